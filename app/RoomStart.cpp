/*
 * Turns a room name from the options into a one-shot callable in DevelopmentStart, which sets up
 * what the room needs and then requests its scene. Pictures, scene registration, camera raycasts
 * and the editor come first; the switch to edit mode waits for the load's callback.
 */
#include "app/RoomStart.h"

#include "content/home/SealPictures.h"
#include "content/home/StandInRoom.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Find.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/ui/EventSystem.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace app {
namespace {
using Links = scr_00_00_SystemBaseLinks;
using Editor = scr_01_02_RoomEditController;

void OpenRoom(scr_01_00_HomeBaseControl_eROOMID room) {
  if (content::DeclareSealPictures()) content::BindSealPictures();
  // The scene has to be registered before the load request at the end can name it.
  content::RegisterStandInRoomScene(room);
  // The home screen's camera takes presses on the interiors' touch boxes; the framework
  // camera stands in for it here.
  if (zorvUtils* u = zorvUtils::refacc.Get(); u && u->m_Camera) u->m_Camera->SetRaycasts2D(true);
  engine::ui::EventSystem::Current();
  auto editor = engine::Node::Create("RoomEditStandIn")->Add<Editor>();
  editor->m_priv_EditCtrlStatus = Editor::eEditCtrlSTTUS::SealMove;
  editor->m_InstanceSprImg_01_02_Img_Range = engine::render::Sprites::Load(content::kRangePicture);
  // The stand-in editor lets the room's interiors be dragged, flipped and dropped.
  const auto editable = [](engine::AsyncOperation&) {
    // Looked up inside the callback because the room's control is expected only once the scene has
    // loaded; if none is found, the mode stays as it was.
    if (auto* r = engine::FindFirst<scr_01_01_RoomBaseCtrl>()) r->_ChangeReq_RoomCtrlMode(scr_01_01_RoomBaseCtrl::eRoomCtrlMode::Edit_Move);
  };
  if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_LoadScene(content::kStandInRoomScene, editable, true, false);
}
}  // namespace

void InstallRoomStart(const Options& o) {
  if (o.room.empty()) return;
  const auto room = engine::EnumParse<scr_01_00_HomeBaseControl_eROOMID>(o.room);
  // A name that matches no room ID leaves DevelopmentStart untouched, just as an empty one does.
  if (!room) return;
  Links::DevelopmentStart = [id = *room](engine::Ref<zorvFadeControl> fade) {
    if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
    OpenRoom(id);
    // Cleared after the last use of id, since emptying the slot can destroy the running lambda and
    // its captures.
    Links::DevelopmentStart = nullptr;
    return true;
  };
}

}  // namespace app
