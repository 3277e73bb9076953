#include "content/home/HomeScenes.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "content/home/HubRoom.h"
#include "content/home/RoomCharacters.h"
#include "content/home/SealPictures.h"
#include "content/home/StandInRoom.h"
#include "framework/zorvSceneManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "minigames/MgCommon.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_01_00_HomeLinks.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;
using Home = scr_01_00_HomeBaseControl;
using RoomId = scr_01_00_HomeBaseControl_eROOMID;
using Ctl = scr_00_00_SystemBaseControl;
using Menu = scr_10_01_MenuIconController;

constexpr const char* kSheetIconWall = "Home/spr_01_00_Img_SheetIcon_Wall";
constexpr const char* kSheetIconFloor = "Home/spr_01_00_Img_SheetIcon_Floor";
constexpr const char* kRoomSelectButton = "Sprites/Img/spr_01_03_Btn_Room";

void BuildHomeScene(engine::SceneBuilder& b) {
  // The sprite list names the sheets this declares.
  DeclareSealPictures();
  engine::render::Placeholders::Declare(kSheetIconWall, {240.0f, 240.0f});
  engine::render::Placeholders::Declare(kSheetIconFloor, {240.0f, 240.0f});
  b.Root(Home::kSceneName).Add<Home>([](Home& h) {
    h.m_CharaTemplate = engine::TemplateRef{kRoomCharaTemplate};
    for (int i = 0; i < kRoomCatTemplates; ++i) h.m_CatTemplateList.push_back(engine::TemplateRef{RoomCatTemplate(i)});
    h.m_SheetIconList = {nullptr, engine::render::Sprites::Load(kSheetIconWall),
                         engine::render::Sprites::Load(kSheetIconFloor)};
    h.ItrSpriteListFile = engine::Assets::LoadText(kItrSpriteList);
  });
}

// The room of a loaded room scene: its root tagged as a room.
scr_01_01_RoomBaseCtrl* LoadedRoom(const std::string& scene) {
  engine::Scene* s = engine::Scenes::Find(scene);
  if (!s) return nullptr;
  for (engine::Node* root : s->RootNodes()) {
    if (root->Tag() == Home::kRoomTag) return root->Get<scr_01_01_RoomBaseCtrl>();
  }
  return nullptr;
}

void ChooseRoom(RoomId room) {
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  if (!sm) return;
  const std::string scene = RoomSceneName(room);
  sm->_Request_LoadScene(
      scene,
      [scene, room](engine::AsyncOperation&) {
        zorvSceneManager* m = zorvSceneManager::refacc.Get();
        if (scr_01_01_RoomBaseCtrl* r = LoadedRoom(scene)) Home::_ChangeAtachRoomBaseCtrl(r);
        if (m) {
          m->_Request_UnloadScene(scene);
          m->_Request_UnloadScene("scn_01_03_RoomSelect");
        }
        if (Home* h = Home::refacc.Get()) h->_RoomIdleStart(room);
      },
      true, false);
}

void InstallHomeLinks() {
  scr_01_00_HomeLinks::ReqMenuTopFocus = [](bool first) {
    Menu* m = Menu::refacc.Get();
    return m && m->_ReqMenuTopFocus(first);
  };
  scr_01_00_HomeLinks::ReqMenuTopSetSubGroup = [](zorvTouchPushActGroup* g, bool clear) {
    if (Menu* m = Menu::refacc.Get()) m->_ReqMenuTopSetSubGroup(g, clear);
  };
  scr_01_00_HomeLinks::OnClickRoomSelect = [] {
    if (Menu* m = Menu::refacc.Get()) m->_OnClick_RoomSelect();
  };
  scr_01_00_HomeLinks::ReqMenuOpenTop = [] {
    if (Menu* m = Menu::refacc.Get()) m->_ReqOpen_Top();
  };
  scr_01_00_HomeLinks::IsGalleryNewRelease = [] { return scr_10_07_00_Gallery_EntranceController::IsExistNewRelease(); };
  scr_01_00_HomeLinks::StartMiniGame = [](int bonus) { MgCommon::StartMiniGame(static_cast<MgCommon::eBonusSTAGE>(bonus)); };
}
}  // namespace

std::string RoomSceneName(RoomId room) { return std::string(Home::kRoomScenePrefix) + std::string(engine::EnumName(room)); }

void RegisterHomeScenes() {
  engine::Content::Scene(Home::kSceneName, &BuildHomeScene);
  for (int i = 0; i < static_cast<int>(RoomId::_nMAX); ++i) {
    const auto room = static_cast<RoomId>(i);
    const std::string root = "Room" + std::string(engine::EnumName(room));
    engine::Content::Scene(RoomSceneName(room), [room, root](engine::SceneBuilder& b) {
      if (room == RoomId::No102) {
        BuildHubRoom(b.Root(root));
      } else {
        BuildStandInRoom(b.Root(root), room);
      }
    });
  }
  RegisterHubRoomTimelines();
  InstallHomeLinks();
}

void BuildRoomSelectButtons(engine::NodeBuilder canvas) {
  for (int i = 0; i < static_cast<int>(RoomId::_nMAX); ++i) {
    const std::string name(engine::EnumName(static_cast<RoomId>(i)));
    // Room r: column r mod 3 of floor r div 3, the top floor at the top.
    const engine::Vec2 pos{-520.0f + 520.0f * float(i % 3), -300.0f + 300.0f * float(i / 3)};
    canvas.Child("Btn_Room_" + name).With(ub::Rect(Anchors::Center, pos, {420, 220}))
        .With(ub::Image(kRoomSelectButton)).With(ub::Button())
        .Child("Label").With(ub::Rect(Anchors::Bottom, {0, 50}, {400, 100})).With(ub::Text(name.substr(2), 48));
  }
}

void WireRoomSelectButtons(engine::Node* root) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  for (int i = 0; i < static_cast<int>(RoomId::_nMAX); ++i) {
    const auto room = static_cast<RoomId>(i);
    engine::Node* n = root->FindPath("Canvas/Btn_Room_" + std::string(engine::EnumName(room)));
    if (!n) continue;
    n->Activate(g && g->IsOpenRoom(room));
    if (auto* button = n->Get<engine::ui::Button>()) button->Clicked().Connect([room] { ChooseRoom(room); });
  }
}

}  // namespace content
