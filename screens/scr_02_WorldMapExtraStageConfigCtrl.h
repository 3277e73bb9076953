#pragma once
// One panel of the extra-stage pop-up: the stage and extra-stage numbers, a play button
// or a lock, the clear stamp, the two rewards and the unlock timeline.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace engine::render {
class Sprite;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class scr_10_00_CmnNumImageControl;
class zorvPlayableDirector;

class scr_02_WorldMapExtraStageConfigCtrl : public engine::Component {
 public:
  // One reward; the same record the stage clear of the system base reads.
  using GiftPARAM_I = scr_00_00_SystemBaseLinks::GiftPARAM_I;
  using eItemTYPE = scr_GameDataInfo::eItemTYPE;
  using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  // The pictures of one item type, by item id.
  struct SpriteListPARAM_I {
    std::vector<SpritePtr> m_SpriteList;
  };
  static constexpr int kItemTypeCount = static_cast<int>(eItemTYPE::_nMAX);
  using SpriteLists = std::array<SpriteListPARAM_I, kItemTypeCount>;

  struct AtachGiftPARAM_I {
    engine::Ref<engine::ui::Image> m_AtachImg_Gift;
    engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_Gift_0;
  };

  engine::Ref<engine::timeline::Director> m_AtachPD_Clear;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_StageID;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_ExStageID;
  engine::Ref<engine::ui::Button> m_AtachBtn_Play;
  engine::Ref<engine::ui::Button> m_AtachBtn_Lock;
  AtachGiftPARAM_I m_AtachGift_Gift_0;
  AtachGiftPARAM_I m_AtachGift_Gift_1;
  engine::Ref<engine::ui::Image> m_AtachImg_Clear;
  std::function<void(scr_02_WorldMapExtraStageConfigCtrl*)> m_OnClickGetItemEventHandller;
  eFieldSTAGE m_eFieldID = eFieldSTAGE::_01;
  int m_eExStageID = 0;

  static GiftPARAM_I Gift(eItemTYPE type, int id, int num) { return {static_cast<int>(type), id, num}; }

  // Stores both and shows them counted from 1.
  void SetExStageID(eFieldSTAGE stage, int exStage);
  void SetPlayBtn(bool isShow);
  void SetLockBtn(bool isShow);
  void SetIsClear(bool isShow);
  void SetGift(const GiftPARAM_I& gift0, const GiftPARAM_I& gift1, const SpriteLists& sprites);
  // Plays the unlock timeline and calls endHandler at its end (at once without one).
  void ReqPlayClear(std::function<void()> endHandler);
  void OnClick_PlayExStage();
  // The lock drawn closed: opaque, the closed key shown and the open one hidden.
  void ResetState();

 private:
  static void SetGiftPARAM(AtachGiftPARAM_I& slot, const GiftPARAM_I& gift, const SpriteLists& sprites);
};
