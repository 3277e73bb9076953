#pragma once
// Panel switches of the placement puzzles: each tap steps the switch through its panels;
// the puzzle drives them from its own step and reads IsCorrect. A tap that arrives while
// the switch may not act is dropped, never queued.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::render {
class Sprite;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventCtrl;
class scr_03_00_FieldAudioClipData;

class scr_03_95_PzlAddProc_SwitchInfoBaseCtrl : public engine::Component {
 public:
  // One sprite renderer to change per panel; a target of its own switches the renderer
  // for this and every later entry.
  struct ReplaceInfoI {
    engine::Ref<engine::Node> ReplaceTargetObject;
    std::shared_ptr<engine::render::Sprite> ReplaceTargetSprite;
    std::vector<std::shared_ptr<engine::render::Sprite>> ReplaceSpriteList;
  };

  virtual void Init();
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                          bool bIsEnableTch);
  virtual void ResetPanelIndex();
  virtual void CallLateUpdate() {}
  virtual bool IsEnableClick();
  virtual void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                           int pnlAdd);
  virtual bool IsCorrect();

  void CheckTouch(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd,
                  bool bIsEnableTch);
  int GetNowPanelIndex() const { return m_iNowPnlIdx; }
  // A panel from a save record: outside 0 .. PanelCount - 1 it leaves the current panel
  // and warns, since the record may not be this build's.
  void LoadPanelIndex(int value);

  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent_Forward;
  engine::Ref<scr_03_00_FieldAudioClipData> PushSEData;
  int PanelCount = 0;
  int DefaultPanelIndex = 0;
  int CorrectPanelIndex = 0;
  int m_iNowPnlIdx = 0;
  float m_fClickWaitNoAnimMAX = 0.0f;
  float m_fClickWaitNoAnim = 0.0f;

 protected:
  // Without panels a tap changes nothing.
  bool HasPanels() const { return PanelCount > 0; }
};

// Plays a switch's press sound through the field sound when the data hold a clip.
void PlayPzlPushSE(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, const scr_03_00_FieldAudioClipData* data);
// Counts a switch's remaining tap wait down, not below 0.
inline void CountPzlWaitDown(float& wait, float deltaTime) {
  if (wait > 0.0f) wait = wait > deltaTime ? wait - deltaTime : 0.0f;
}
