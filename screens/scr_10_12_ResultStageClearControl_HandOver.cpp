// The result hand-over: the gains and kind every end of play leaves for the result
// screen, and the commit of a result to the save record.
#include <algorithm>

#include "data/LanguageCommonData.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "screens/scr_10_13_ResultEventControl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace {
using Ctl = scr_10_12_ResultStageClearControl;
using Boot = scr_10_12_ResultBoot;
using Kind = Boot::eKIND_KIST;
using Info = scr_GameDataInfo;
using Access = scr_00_10_BackEndAccessManager;

// Leaves the hand-over empty, with no colour, no costume and an empty gain list, for which GainAt
// answers 0 for any pigment.
ENGINE_STATICS_RESET([] {
  Ctl::m_GetPigNumList.clear();
  Ctl::m_TargetePigment = Ctl::ePigmentID::_nMAX;
  Ctl::m_ModelId = Ctl::eCharaModelID::_nMAX;
  Ctl::m_ItemNum = 0.0f;
  Ctl::m_priv_IsFirstClear = false;
  Ctl::m_ref_AtachFadeCtrl = nullptr;
  Ctl::s_MiniGameNo = nullptr;
});

constexpr int kNoColour = static_cast<int>(Ctl::ePigmentID::_nMAX);
constexpr int kNoModel = static_cast<int>(Ctl::eCharaModelID::_nMAX);
constexpr int kClearGiftCount = 5;

// 0..8 a colour (8 the rare), 9 none or all; anything else is none.
Ctl::ePigmentID CheckedColour(int id) {
  // The upper bound is inclusive, so 9 (none or all) passes without a warning, while -1 or 10 is
  // logged and becomes 9.
  if (id >= 0 && id <= kNoColour) return static_cast<Ctl::ePigmentID>(id);
  engine::Log::Warning("result colour {} is no pigment; none used", id);
  return Ctl::ePigmentID::_nMAX;
}
}  // namespace

// Spreads one colour and the rare over a nine-entry list and hands it to the list overload. Colour
// 3 with 20 and 2 rare gives entry 3 = 20, entry 8 = 2 and zeros elsewhere.
void Ctl::_SetStageGetPig(int _ColPigId, int _ColPigGetNum, int _RarPigGetNum, int _ModelId) {
  if (_ModelId < 0 || _ModelId > kNoModel) {
    engine::Log::Warning("result costume {} is no costume; none used", _ModelId);
    _ModelId = kNoModel;
  }
  m_ModelId = static_cast<eCharaModelID>(_ModelId);
  std::vector<int> list(kPigmentCount, 0);
  // Colour 9 has no entry of its own, so its count is dropped here and the rare alone can be
  // gained.
  if (_ColPigId >= 0 && _ColPigId < kPigmentCount) list[static_cast<std::size_t>(_ColPigId)] = _ColPigGetNum;
  // When the colour is itself the rare, its own count stands and the rare count is not added: 8
  // with 5 and 2 leaves 5.
  if (_ColPigId != kRare) list[kRare] = _RarPigGetNum;
  _SetStageGetPig(_ColPigId, list);
}

void Ctl::_SetStageGetPig(int colPigId, const std::vector<int>& getPigNumList) {
  m_GetPigNumList = getPigNumList;
  if (m_GetPigNumList.size() != kPigmentCount) {
    engine::Log::Warning("result gain list of {} entries; nine used", m_GetPigNumList.size());
    // Cuts a longer list and pads a shorter one with zeros, so that pigments 0 to 8 each have an
    // entry.
    m_GetPigNumList.resize(kPigmentCount, 0);
  }
  m_TargetePigment = CheckedColour(colPigId);
}

// Each full 100 points earn one pigment and the remainder is dropped, so 250 points give 2. The
// whole score stays in m_ItemNum, because the screen counts it down from there.
void Ctl::_SetMinigameGetPig(int colPigId, int score, int rareNum) {
  m_ItemNum = static_cast<float>(score);
  _SetStageGetPig(colPigId, score / 100, rareNum, kNoModel);
}

// Commits the result in a fixed order: clear records first, then the pigment totals, then the
// upload request. The handler gets the answer of that request as an int.
void Ctl::SaveResultData(std::function<void(int)> handler) {
  Info* info = Info::Instance();
  const int s = static_cast<int>(scr_00_00_SystemBaseControl::m_RegNowClearStageID);
  const Kind kind = Boot::m_eKind;
  if (!info) {
    engine::Log::Error("result commit without a save owner");
    return;
  }
  // Must be read before the clear parameter is set to 1 below, or no clear would count as the
  // first. The result screen and the event's skip button use the flag later.
  m_priv_IsFirstClear = kind != Kind::TUTORIAL_CLEAR && info->_order_GetStageClearParam(s) == 0;
  if (kind != Kind::TUTORIAL_CLEAR) {
    // Ends as the highest stage index already cleared, or -1 when there is none, so that index 0
    // can also be new. With 0 to 2 cleared, index 3 earns the gift and a replay of 2 does not.
    int highest = -1;
    for (int i = 0; i < Info::kFieldStageCount; ++i) {
      if (info->_order_GetStageClearParam(i) >= 1) highest = i;
    }
    if (s > highest) {
      using Gift = scr_GiftInfo::OneGiftDATA_I;
      // Adds the stage index to the first message, so the clear messages must stay consecutive and
      // in stage order in eMSG_LIST.
      const auto msg = static_cast<LanguageCommonData::eMSG_LIST>(
          static_cast<int>(LanguageCommonData::eMSG_LIST::GIFT_CLEAR_STAGE_1) + s);
      info->_order_AddGiftList({std::make_shared<Gift>(Gift::kCodeInstallOrClear, Info::eItemTYPE::Pigment, kRare,
                                                       kClearGiftCount, msg)},
                               true);
      info->_order_SetOpenRoomId(s, true);
      if (s == static_cast<int>(Info::eFieldSTAGE::_08)) {
        info->_order_SetStage8ClearState(Info::eSTAGE8CLEAR_STATE_LIST::PLAY);
      }
    }
    // Moves only from NONE to NEW, so a replay does not put a state that has gone further back to
    // NEW.
    if (info->_order_GetExtraStageState(s) == Info::eOMAKE_STATE_LIST::NONE) {
      info->_order_SetExtraStageState(s, Info::eOMAKE_STATE_LIST::NEW);
    }
    info->_order_SetStageClearParam(s, 1);
    info->_order_Save_StageClearParam(s);
  }
  // The costume with value zero is left out; a clear in another costume adds one to the stage's
  // count.
  if ((kind == Kind::STAGE_CLEAR || kind == Kind::STAGE_CLEAR9) &&
      info->_order_GetNowCharaModelID() != eCharaModelID{}) {
    info->_order_SetChangeModelStageClearParam(s, info->_order_GetChangeModelStageClearParam(s) + 1);
  }
  if (kind == Kind::OMAKE_CLEAR) {
    const int ex = static_cast<int>(scr_00_00_SystemBaseControl::m_RegNowClearExtraStageID);
    info->_order_SetExtraStageClearParam(s, ex, info->_order_GetExtraStageClearParam(s, ex) + 1);
    // An extra stage may hand over no costume; then only its clear count changes.
    if (m_ModelId != eCharaModelID::_nMAX) {
      info->_order_SetClothesOpenFlag(m_ModelId, Info::eCLOTH_STATE_LIST::NEW);
      info->_order_SetClosetNewMark(true);
    }
  }
  SaveDataManager::Save();
  // Adds the gains to what the player holds, for every kind of result: 40 held and 12 gained
  // become 52.
  for (int id = 0; id < kPigmentCount; ++id) {
    info->_order_SetPigmentNum(id, info->_order_GetNowPigmentNum(id) + GainAt(id));
  }
  // The handler moves into the callback because the answer may come after this method has
  // returned. An empty handler is allowed.
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, [handler = std::move(handler)](Access::eRESULT r) {
    if (handler) handler(static_cast<int>(r));
  });
}

int Ctl::GainAt(int pigment) {
  if (pigment < 0 || pigment >= static_cast<int>(m_GetPigNumList.size())) return 0;
  return m_GetPigNumList[static_cast<std::size_t>(pigment)];
}

int Ctl::KindNo() { return static_cast<int>(Boot::m_eKind); }

void Ctl::InstallLinks() {
  using Links = scr_00_00_SystemBaseLinks;
  Links::SetResultKind = &Boot::SetKind;
  Links::GetResultAssetBundleName = &Boot::GetAssetBundleName;
  // _SetStageGetPig has two overloads, so each gets its own link and the lambda's argument types
  // pick the right one.
  Links::_SetStageGetPig = [](int p, int n, int r, int m) { _SetStageGetPig(p, n, r, m); };
  Links::_SetStageGetPigList = [](int p, const std::vector<int>& l) { _SetStageGetPig(p, l); };
  Links::SaveResultData = &SaveResultData;
  Links::SetResultFadeCtrl = [](engine::Ref<zorvFadeControl> f) { m_ref_AtachFadeCtrl = f; };
  Links::_RequestCallResultEvent = [](int stage) { scr_10_13_ResultEventControl::_RequestCallResultEvent(stage); };
}
