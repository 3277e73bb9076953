#pragma once
// The manager of an extra-stage scene: it shows the introduction window once per attempt
// (the field paused and the character held meanwhile) and switches on only the objects
// of the extra stage being played. The timer switch and the clear hook come with the
// older-HUD issue.
#include <array>
#include <memory>
#include <vector>

#include "data/LanguageCommonData.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::render {
class Sprite;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_96_ExStageManagerCtrl : public engine::Component {
 public:
  enum class eSTEP_LIST : int { NONE = 0, DIALOG = 1, DIALOG_WAIT = 2, MAX = 3 };
  using eMSG_LIST = LanguageCommonData::eMSG_LIST;
  static constexpr int kExStageCount = 4;
  static constexpr int kFieldStageCount = 9;

  // The objects, start place and pictures of one extra stage.
  class ExStageUseObject_I {
   public:
    std::vector<engine::Ref<engine::Node>> m_aryUseObjects;
    engine::Ref<engine::Node> m_CharaStartPlace;
    std::vector<std::shared_ptr<engine::render::Sprite>> m_SpriteList;

    void SetEnable(bool bFLAG);
    bool IsCharaPlace() const { return bool(m_CharaStartPlace); }
  };

  // The introduction's title by field stage (row) and extra stage (column).
  static const std::array<std::array<eMSG_LIST, kExStageCount>, kFieldStageCount> m_MsgList;

  // Every extra stage but the current one off, the current one on, and its start place
  // (when it has one) as the stage manager's start marker.
  void RefUseObject();
  // Whatever the result: the field goes on.
  void IsEndDialog_MessageWindowResult(scr_10_00_MessageWindowBaseCtrl* _MsgWinCtrl,
                                       scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID _resid);

  std::vector<ExStageUseObject_I> ArrayExStageUseObj = std::vector<ExStageUseObject_I>(kExStageCount);
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ReleaseField();
};
