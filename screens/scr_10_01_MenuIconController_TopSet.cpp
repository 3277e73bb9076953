// The top-set icons: home from the world map, room select, the room-editor entry with its
// first seal-delete lesson, and the screenshot icons.
#include <cctype>
#include <string>
#include <vector>

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushTransition.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/core/BindWeak.h"
#include "platform/scene/Scenes.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Ctl = scr_10_01_MenuIconController;
using Home = scr_01_00_HomeBaseControl;
using Edit = scr_01_02_RoomEditController;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;

namespace {
constexpr const char* kRoomSelect = "scn_01_03_RoomSelect";
constexpr const char* kRoomEdit = "scn_01_02_RoomEdit";
// The first-play bit of the seal-delete lesson.
constexpr int kSealDelBit = 1 << static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::SEAL_DEL);

bool IsRequested(const char* scene) {
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  return sm && sm->_Request_GetSceneI(scene);
}

// Over home, with its content package, activated, no interstitial, the package released
// after use.
void LoadOverHome(const char* scene, zorvSceneManager::LoadCompletedCallBack done) {
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  if (!sm) return;
  std::string package = scene;
  for (char& ch : package) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  sm->_Request_LoadScene(scene, std::vector<std::string>{package}, std::move(done), true, false, true);
}
}  // namespace

void Ctl::_OnClick_HomeT() {
  if (!IsClickEnable()) return;
  PlaySelect();
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
}

void Ctl::_OnClick_RoomSelect() {
  if (!IsClickEnable()) return;
  auto* hub = dynamic_cast<scr_01_01_Room102Ctrl*>(Home::_GetNowRoomBaselCtrl());
  if (hub && hub->IsRecordChanging()) return;
  if (IsRequested(kRoomSelect) || IsRequested(kRoomEdit)) return;
  m_IsClickEnable = false;
  _ReqMenuTopClrSubGroup();
  if (auto* tr = zorvTouchPushTransition::Instance()) tr->_Clear();
  scr_01_03_RoomSelectController::m_ref_StartRoomID = Home::_GetNowRoomID();
  LoadOverHome(kRoomSelect, nullptr);
  SetBanner(false);
}

// The editor reads its mode when its scene starts; the mode is set even when the entry
// was refused.
void Ctl::_OnClick_RoomEdit() {
  if (!IsClickEnable()) return;
  PlaySelect();
  _OnClick_RoomEditCommonQue();
  Edit::m_eNowMode = Edit::eMODE_LIST::NORMAL;
}

void Ctl::_OnClick_RoomEditQue() {
  if (!IsClickEnable()) return;
  PlaySelect();
  _OnClick_RoomEditCommonQue();
  Edit::m_eNowMode = Edit::eMODE_LIST::QUESTION;
}

void Ctl::_OnClick_RoomEditCommonQue() {
  if (!IsClickEnable()) return;
  if (IsRequested(kRoomSelect) || IsRequested(kRoomEdit)) return;
  if (Home::_GetNowRoomID() == Home::eROOMID::No102) return;
  engine::Ref<Ctl> self = this;
  LoadOverHome(kRoomEdit, [self](engine::AsyncOperation& op) {
    if (Ctl* c = self.Get()) c->RoomEditLoadSceneEnd(op);
  });
  _ReqClose_Top(eAnimMode::Ani);
}

// The seal-delete lesson, once, the first time the editor opens on a solved room. The
// flag is written by the next save.
void Ctl::RoomEditLoadSceneEnd(engine::AsyncOperation&) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return;
  if (g->_order_GetQuestionRoomState(Home::_GetNowRoomID()) != scr_GameDataInfo::eQROOM_STATE_LIST::EDIT) return;
  const int flags = g->_order_GetFirstPlayFlag();
  if (flags & kSealDelBit) return;
  scr_01_04_RoomEditTutorial::StartSealDel();
  Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_MODIFY_TUTORIAL_HINT),
                         LangugeResourceManager::GetCommonMessage(Msg::POPUP_MODIFY_TUTORIAL_MES10),
                         Win::eWindowTYPE::OkOnly,
                         [](Win*, Win::eMsgWinRESID) { scr_01_04_RoomEditTutorial::EndSealDel(); },
                         engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  g->_order_SetFirstPlayFlag(flags | kSealDelBit);
}

void Ctl::_OnClick_ScreenShot() {
  if (!IsClickEnable()) return;
  if (!IsFieldMode()) {
    scr_00_30_CameraShareControl::_ShutterON();
    return;
  }
  scr_00_30_CameraShareControl::_ShutterON(nullptr, engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
  // The board clears for the capture; without an overlay nothing would bring it back.
  if (scr_00_30_CameraShareControl::refacc) ReqBlackBoardAlpha(0.0f);
}

// Installed only in field modes; the other branch runs when the mode changed while the
// overlay was up.
void Ctl::_OnRelaseScreenShot() {
  if (IsFieldMode()) {
    ReqBlackBoardAlpha(m_fDefBlackBoardAlpha);
  } else {
    scr_03_91_FieldManagerCtrl::SetPause(false);
  }
}
