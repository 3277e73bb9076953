#pragma once
// The berth's colour game switch: a press plays its click sequence and only that
// sequence's end moves the panel on (+1, wrapping), so presses while it runs are refused.
// The two rail sprites show the shown colour and the one before it; while the sequence
// runs the shown colour is already the next one.
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"

namespace engine::render {
class SpriteView;
}

class scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  void Init() override;
  // Without panels or colours the rails keep their sprites (one Warning per switch).
  void CallLateUpdate() override;
  bool IsEnableClick() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                   int pnlAdd) override;
  void OnStartSeq();
  void OnCompleteSeq();

  std::vector<std::shared_ptr<engine::render::Sprite>> ArrayColorSpriteList;
  engine::Ref<engine::Node> SequenceObjectOnClick;
  engine::Ref<engine::render::SpriteView> RailSprite_Top;
  engine::Ref<engine::render::SpriteView> RailSprite_Bottom;
  bool m_bIsPlaySeq = false;

 private:
  // The panel after `idx`, 0 past the last.
  int NextPanel(int idx) const { return idx + 1 < PanelCount ? idx + 1 : 0; }
  void ShowOnRail(engine::render::SpriteView* rail, int panel);
  bool m_bWarnedRail = false;
};
