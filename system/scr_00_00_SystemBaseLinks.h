#pragma once
// Where the system base reaches screens of later subsystems (title, home, world map,
// result, field, mini games, menu bar, package download). Each screen installs its entry
// while it is built; an empty entry does nothing, or answers neutrally, so the flow never
// stops on a screen that is not built yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "platform/core/Object.h"

struct scr_00_00_SystemBaseLinks {
  using CheckPtr = zorvFadeControl::CheckPtr;
  // One gift record of an extra stage (m_ItemTYPE: Pigment 0, SealSheet 1, Clothes 2, Motion 3).
  struct GiftPARAM_I {
    int m_ItemTYPE = 0;
    int m_ItemID = 0;
    int m_ItemNUM = 0;
  };

  // scr_10_01_MenuIconController._SetMenuMainMode (None 0).
  inline static std::function<void(int)> _SetMenuMainMode;
  // scr_03_91_FieldBootManagerCtrl.ShutdownFieldMain(isHideBanner).
  inline static std::function<void(bool)> ShutdownFieldMain;
  // scr_03_91_FieldManagerCtrl.CallOnApplicationPause and IsPlayFieldSequence.
  inline static std::function<void(bool)> CallOnApplicationPause;
  inline static std::function<bool()> IsPlayFieldSequence;
  // scr_10_01_MenuIconController SetEnableHome and SetEnableOption; present while the menu bar exists.
  inline static std::function<void(bool)> SetEnableHome;
  inline static std::function<void(bool)> SetEnableOption;
  // A development start set by the executable: asked where the start-up flow would open
  // the title with the fade it hands over; true when it took over (the title is not opened).
  inline static std::function<bool(engine::Ref<zorvFadeControl>)> DevelopmentStart;
  // MgBootMain.UnloadScene and MgCommon.RequestPause on the running mini game.
  inline static std::function<void()> MgUnloadScene;
  inline static std::function<void()> MgRequestPause;
  // scr_01_00_HomeBaseControl.refacc.RoomStart.
  inline static std::function<void()> RoomStart;
  // scr_02_WorldMapController.m_eNowMode (NORMAL 0, NEW_ROAD 1).
  inline static std::function<void(int)> SetWorldMapMode;
  // scr_10_12_ResultBoot: m_eKind and GetAssetBundleName().
  inline static std::function<void(int)> SetResultKind;
  inline static std::function<std::string()> GetResultAssetBundleName;
  // scr_10_12_ResultStageClearControl._SetStageGetPig, both forms, SaveResultData, m_ref_AtachFadeCtrl.
  inline static std::function<void(int, int, int, int)> _SetStageGetPig;
  inline static std::function<void(int, const std::vector<int>&)> _SetStageGetPigList;
  inline static std::function<void(std::function<void(int)>)> SaveResultData;
  inline static std::function<void(engine::Ref<zorvFadeControl>)> SetResultFadeCtrl;
  // scr_10_13_ResultEventControl._RequestCallResultEvent(stage).
  inline static std::function<void(int)> _RequestCallResultEvent;
  // scr_02_WorldMapExtraStagePoupCtrl.GetExStageGift and ArrayGiftModelList.
  inline static std::function<std::vector<GiftPARAM_I>(int, int)> GetExStageGift;
  inline static std::function<int(int)> ArrayGiftModelList;
  // scr_00_40_AssetBundleDLManager.StartCheckCache and IsCacheReady (ready when absent).
  inline static std::function<void()> StartCheckCache;
  inline static std::function<bool()> IsCacheReady;
  // scr_00_40_AssetBundleDLManager.IsDLAssetBundle(name): a downloadable package (none when absent).
  inline static std::function<bool(const std::string&)> IsDLAssetBundle;

  // scr_40_00_TitleController.m_AtachFadeCtrl: the fade the title releases when ready.
  inline static engine::Ref<zorvFadeControl> m_TitleAtachFadeCtrl;
  // The screens' static wait checks (home, world map), shared with the screens.
  static const CheckPtr& HomeFadeInWaitCheckI();
  static const CheckPtr& WorldMapFadeInWaitCheckI();

  // Result kinds of scr_10_12_ResultBoot.eKIND_KIST.
  static constexpr int STAGE_CLEAR = 0, STAGE_CLEAR9 = 1, MINIGAME = 2, OMAKE_CLEAR = 3, TUTORIAL_CLEAR = 4;
  // scr_CharaModelInfo.eCharaModelID count: no costume.
  static constexpr int kNoCostume = 54;
};
