#pragma once
// One row of the records pop-up: its get button, comment, reward, progress count with
// threshold and slider, and the trophy with its come-in and upgrade timelines. The
// controller fills it; the row only shows what it is given and reports get clicks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "screens/scr_10_05_RecordEnums.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace engine::timeline {
class Director;
}
namespace engine::render {
class Sprite;
}
namespace engine {
class Node;
}
class scr_10_00_CmnNumImageControl;

class scr_10_05_RecordSetCtrl : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using eItemTYPE = scr_GameDataInfo::eItemTYPE;

  // One level of one record: its reward, threshold and comment.
  struct CheckPARAM_I {
    eItemTYPE m_ItemTYPE = eItemTYPE::Pigment;
    int m_ItemID = 0;
    int m_ItemNUM = 0;
    int m_CheckMax = 1;
    std::string m_Comment;
  };
  using OnClickGetItemEventHandller = std::function<void(scr_10_05_RecordSetCtrl*)>;

  scr_10_05_RecordController_eRecordTYPE m_AtachRecordType = scr_10_05_RecordController_eRecordTYPE::StageClear;
  scr_10_05_RecordController_eRecordLEVEL m_AtachRecordLevel = scr_10_05_RecordController_eRecordLEVEL::Lv1;
  CheckPARAM_I m_AtachCheckParamI;
  bool m_AccessEnable = false;
  OnClickGetItemEventHandller m_OnClickGetItemEventHandller;

  engine::Ref<engine::ui::Image> m_AtachGiftButtonComp;
  engine::Ref<engine::ui::Button> m_AtachGiftButton;
  SpritePtr m_AtachiSprite_BtnDisable, m_AtachiSprite_BtnEnable, m_AtachiSprite_BtnComplete;
  engine::Ref<engine::ui::Text> m_AtachCommentText;
  engine::Ref<engine::ui::Image> m_AtachItemImage;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachNumCtrl_Item;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachNumCtrl_ChkCnt;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachNumCtrl_ChkMax;
  engine::Ref<engine::ui::Slider> m_AtachCheckSlider;
  engine::Ref<engine::ui::Image> m_AtachiImage_Trophy;
  engine::Ref<engine::ui::Image> m_AtachiImage_TrophyOverWrite;
  std::vector<SpritePtr> m_ArryLevSprites;  // a trophy per level
  engine::Ref<engine::timeline::Director> m_AtachPD_Get00;    // the first trophy comes in
  engine::Ref<engine::timeline::Director> m_AtachPD_Get01;    // the trophy upgrades
  engine::Ref<engine::timeline::Director> m_AtachPD_Refresh;  // the comment changes
  engine::Ref<engine::Node> m_AtachiObject_TextOverW;         // its animation event writes the comment
  int m_TmpLv_m_Get01Lv = 0;
  std::string m_strTmpCommText;
  bool m_bReqPlayTorophyGetSE = false;

  // Stores m_AccessEnable and shows the enabled or disabled button, sized to its sprite.
  void _SetButtonEnable(bool IsEnable);
  // Whether the get button takes clicks at all (off while the pop-up closes).
  void _SetButtonAccessEnable(bool IsEnable);
  void _SetCheckCntMax(int _cnt, int _max, bool IsSliderValue);
  void _SetItemParams(SpritePtr _imgSprite, int _num);
  // Without animation the text is set at once; with it the refresh timeline's event does.
  void _SetComment(const std::string& _Comment, bool bAnim);
  void _SetTrophyImage(int _level, bool IsActive, bool bIsAnim);
  void _SetTrophyImage(int _level);
  void _SetComplete();
  void _OnClick_GetItem();
  SpritePtr _GetItemSprite() const;
  void _SetCheckSliderValue(float val);
  // Writes the pending comment (the refresh timeline's evCommReflesh).
  void _RefTmpComment();

 protected:
  void OnCreate() override;

 private:
  SpritePtr LevelSprite(int level) const;
  void ShowButton(const SpritePtr& sprite);
  void OnUpgradeEnd();
};

// On the comment-overwrite node: its animation event writes the row's pending comment.
class scr_10_05_RecordSetTextOverWCtrl : public engine::Component {
 public:
  engine::Ref<scr_10_05_RecordSetCtrl> m_pParCtrl;
  void evCommReflesh();

 protected:
  void OnCreate() override;
};

// An animation-event receiver whose after-achieve event does nothing.
class scr_10_05_AnimEvent : public engine::Component {
 public:
  void eAfterAchieve() {}

 protected:
  void OnCreate() override;
};
