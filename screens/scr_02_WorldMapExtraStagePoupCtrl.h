#pragma once
// The world map's extra-stage pop-up: four panels, one per extra stage of a stage, with
// play buttons, locks, clear stamps and the rewards the next clear pays. The first
// opening after a new clear plays that panel's unlock timeline before the buttons take
// input. Its window id is NONE, so closing unloads no pop-up scene.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "screens/scr_02_WorldMapExtraStageConfigCtrl.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace engine::ui {
class Button;
}
class zorvTouchPushActObject;

class scr_02_WorldMapExtraStagePoupCtrl : public scr_10_00_PopUpWindowController,
                                          public engine::ui::PointerClickHandler {
 public:
  using Config = scr_02_WorldMapExtraStageConfigCtrl;
  using GiftPARAM_I = Config::GiftPARAM_I;
  using SpriteListPARAM_I = Config::SpriteListPARAM_I;
  using eFieldSTAGE = Config::eFieldSTAGE;
  using PlayHandler = std::function<void(Config*)>;

  static constexpr int kExStageCount = 4;
  static constexpr int kStageCount = 9;
  static constexpr int kGiftModelCount = 18;

  // eEX_STAGE_GIFT_MODEL: stage, then extra stage 2 or 4 (_01_02 0 ... _09_04 17).
  static const std::array<scr_CharaModelInfo::eCharaModelID, kGiftModelCount> ArrayGiftModelList;
  using GiftPair = std::array<GiftPARAM_I, 2>;
  static const std::array<std::array<GiftPair, kExStageCount>, kStageCount> ArrayBefClearGifts;
  static const std::array<GiftPair, kStageCount> ArrayAftClearGifts;
  static const std::array<std::array<GiftPair, kExStageCount>, 2> ArrayAftClearGifts_Stg09;

  engine::Ref<Config> m_AtachExStageCofig_1, m_AtachExStageCofig_2, m_AtachExStageCofig_3, m_AtachExStageCofig_4;
  engine::Ref<engine::ui::Button> m_AtachBTN_PlayExStage_1, m_AtachBTN_PlayExStage_2, m_AtachBTN_PlayExStage_3,
      m_AtachBTN_PlayExStage_4;
  Config::SpriteLists m_AtachSpr_GiftRepList;
  std::array<engine::Ref<Config>, kExStageCount> m_aryExStageCofigCtrls;
  std::array<engine::Ref<zorvTouchPushActObject>, kExStageCount> m_aryTchPushBtn_PlayExStage;
  eFieldSTAGE m_eFieldStageID = eFieldSTAGE::_01;
  int m_iRelExStage = -1;
  engine::Ref<engine::Node> m_BlackBoard;

  // The two rewards the next clear of the extra stage pays: the before-clear table while
  // it was never cleared, else the after-clear ones. Empty for a stage or extra stage
  // outside the tables.
  static std::vector<GiftPARAM_I> GetExStageGift(int stage, int exStage);
  // The costume of a Clothes reward; no costume (54) for an index outside the list.
  static scr_CharaModelInfo::eCharaModelID GiftModel(int index);
  // Puts both into the system base's links, which the extra-stage clear reads.
  static void InstallLinks();

  void _CallExtraStagePopup(eFieldSTAGE stage, PlayHandler handler);
  void _ReqCloseStagePopup() { _BackButton_OnClick(); }
  bool IsActive() const { return m_CtrlStatus != 0; }

  // A tap on the backdrop closes an open pop-up.
  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void _OpenEndEventFunc(zorvPlayableDirector* ppd) override;
  void _CloseEndEventFunc(zorvPlayableDirector* ppd) override;
  void _InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) override;

 private:
  void OpenPanels();
  void StartOpening();
  void SetGroupActions(bool on);
};
