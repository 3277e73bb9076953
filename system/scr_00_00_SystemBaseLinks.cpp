/*
 * Holds the two wait checks that the home and world map screens share with the system base, and
 * returns the whole link table to its empty state on a statics reset. The entries themselves live
 * in the header.
 */
#include "system/scr_00_00_SystemBaseLinks.h"

#include "platform/core/Statics.h"

namespace {
using Links = scr_00_00_SystemBaseLinks;
Links::CheckPtr NewCheck(const char* label) { return std::make_shared<zorvFadeControl::InWaitCHECK_I>(label); }
// Built on first use, so the order in which files set up their statics does not matter. The
// reference lets the reset put a new check in place.
Links::CheckPtr& Home() {
  static Links::CheckPtr c = NewCheck("scr_01_00_HomeBaseControl");
  return c;
}
Links::CheckPtr& WorldMap() {
  static Links::CheckPtr c = NewCheck("Worldmap to Field");
  return c;
}
// An entry added to the header needs its line here too, or its old target outlives the reset.
ENGINE_STATICS_RESET([] {
  Home() = NewCheck("scr_01_00_HomeBaseControl");
  WorldMap() = NewCheck("Worldmap to Field");
  Links::m_TitleAtachFadeCtrl = nullptr;
  Links::_SetMenuMainMode = nullptr;
  Links::ShutdownFieldMain = nullptr;
  Links::CallOnApplicationPause = nullptr;
  Links::IsPlayFieldSequence = nullptr;
  Links::SetEnableHome = nullptr;
  Links::SetEnableOption = nullptr;
  Links::DevelopmentStart = nullptr;
  Links::MgUnloadScene = nullptr;
  Links::MgRequestPause = nullptr;
  Links::RoomStart = nullptr;
  Links::SetWorldMapMode = nullptr;
  Links::SetResultKind = nullptr;
  Links::GetResultAssetBundleName = nullptr;
  Links::_SetStageGetPig = nullptr;
  Links::_SetStageGetPigList = nullptr;
  Links::SaveResultData = nullptr;
  Links::SetResultFadeCtrl = nullptr;
  Links::_RequestCallResultEvent = nullptr;
  Links::GetExStageGift = nullptr;
  Links::ArrayGiftModelList = nullptr;
  Links::StartCheckCache = nullptr;
  Links::IsCacheReady = nullptr;
  Links::IsDLAssetBundle = nullptr;
});
}  // namespace

const Links::CheckPtr& Links::HomeFadeInWaitCheckI() { return Home(); }
const Links::CheckPtr& Links::WorldMapFadeInWaitCheckI() { return WorldMap(); }
