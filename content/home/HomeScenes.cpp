#include "content/home/HomeScenes.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "content/home/HubRoom.h"
#include "content/home/RoomCharacters.h"
#include "content/home/RoomEditTutorialContent.h"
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
#include "framework/zorvUtilSoundManager.h"
#include "screens/scr_00_30_CameraShareControl.h"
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
void BuildHomeScene(engine::SceneBuilder& b) {
  // The sprite list names the sheets this declares.
  DeclareSealPictures();
  // The sizes are declared before the loads further down ask for the same names.
  engine::render::Placeholders::Declare(kSheetIconWall, {240.0f, 240.0f});
  engine::render::Placeholders::Declare(kSheetIconFloor, {240.0f, 240.0f});
  b.Root(Home::kSceneName).Add<Home>([](Home& h) {
    h.m_CharaTemplate = engine::TemplateRef{kRoomCharaTemplate};
    for (int i = 0; i < kRoomCatTemplates; ++i) h.m_CatTemplateList.push_back(engine::TemplateRef{RoomCatTemplate(i)});
    // Entry 0 stays null, so the wall icon is at index 1 and the floor icon at index 2.
    h.m_SheetIconList = {nullptr, engine::render::Sprites::Load(kSheetIconWall),
                         engine::render::Sprites::Load(kSheetIconFloor)};
    h.ItrSpriteListFile = engine::Assets::LoadText(kItrSpriteList);
  });
  BuildRoomEditTutorial(b);
}

// The menu links look up the controller at each call and not here, so they can be installed before
// a menu exists. Without one, the questions answer false and the requests do nothing.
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
  scr_01_00_HomeLinks::IsMenuRightOpen = [] {
    Menu* m = Menu::refacc.Get();
    return m && m->_IsCheckOpen_Right();
  };
  scr_01_00_HomeLinks::ReqMenuOpenTop = [] {
    if (Menu* m = Menu::refacc.Get()) m->_ReqOpen_Top();
  };
  scr_01_00_HomeLinks::IsGalleryNewRelease = [] { return scr_10_07_00_Gallery_EntranceController::IsExistNewRelease(); };
  scr_01_00_HomeLinks::PlayMenuSelectSound = [] {
    Menu* m = Menu::refacc.Get();
    // No menu or an empty sound name means silence, and the same goes for a sound manager that is
    // not there.
    if (!m || m->m_SE_Itm_Select.empty()) return;
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m->m_SE_Itm_Select);
  };
  scr_01_00_HomeLinks::ShutterON = [](std::function<void()> onStart, std::function<void()> onRelease) {
    scr_00_30_CameraShareControl::_ShutterON(std::move(onStart), std::move(onRelease));
  };
  // The link carries the stage as a plain int, which must hold a value of eBonusSTAGE.
  scr_01_00_HomeLinks::StartMiniGame = [](int bonus) { MgCommon::StartMiniGame(static_cast<MgCommon::eBonusSTAGE>(bonus)); };
}
}  // namespace

// The enumerator's spelling becomes part of the scene name, so renaming a room id renames its
// scene too.
std::string RoomSceneName(RoomId room) { return std::string(Home::kRoomScenePrefix) + std::string(engine::EnumName(room)); }

void RegisterHomeScenes() {
  engine::Content::Scene(Home::kSceneName, &BuildHomeScene);
  for (int i = 0; i < static_cast<int>(RoomId::_nMAX); ++i) {
    const auto room = static_cast<RoomId>(i);
    const std::string root = "Room" + std::string(engine::EnumName(room));
    // Room and root are captured by value, because the loop's own variables are gone if the
    // builder runs later.
    engine::Content::Scene(RoomSceneName(room), [room, root](engine::SceneBuilder& b) {
      if (room == RoomId::No102) {
        BuildHubRoom(b.Root(root));
      } else {
        BuildStandInRoom(b.Root(root), room);
      }
    });
  }
  RegisterHubRoomTimelines();
  RegisterRoomSelectScene();
  RegisterRoomEditTutorial();
  InstallHomeLinks();
}

}  // namespace content
