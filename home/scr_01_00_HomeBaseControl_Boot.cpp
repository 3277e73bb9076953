// The home's boot: the seal-sprite task, the room scene's request, the attach of its room
// and the release of the fade's wait check.
#include <fmt/format.h>

#include <string_view>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/zorvSceneManager.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/formats/Lines.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Asset.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Home = scr_01_00_HomeBaseControl;
using Room = scr_01_01_RoomBaseCtrl;

namespace {
// Drives the boot as a state machine that OnFrame advances, from the sprite list to an attached
// and started room. The seal sprites are registered first, then the room scene is requested, and
// its load callback moves the tagged root under the home and has the emptied scene unloaded.
// WaitRoom polls for that room and releases the fade's wait check. Each path out of the wait must
// end in that release or in a new request, because the fade into the home holds until then.
constexpr std::string_view kFrameSuffix = "_F";

// ASCII letters, digits, underscore and slash only. Dots are refused, so a path can hold neither
// ".." nor a file extension, and backslashes and spaces fail too.
bool SafeChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
}
}  // namespace

std::optional<std::string> Home::SpriteListPath(const std::string& line) {
  // The path ends at the first comma: "Seal/Chair,2" gives "Seal/Chair". Without a comma, find
  // returns npos and the whole line is taken.
  const std::string path = line.substr(0, line.find(','));
  if (path.empty() || path.front() == '/') return std::nullopt;
  for (char c : path) {
    if (!SafeChar(c)) return std::nullopt;
  }
  return path;
}

// Sprites are keyed by their texture's name, and a frame shares the key of its seal: texture
// "Chair_F" registers as "Chair" with frame true, texture "Chair" under the same key with frame
// false. Returns the number of sprites registered.
int Home::RegisterSealSprites(const std::string& path) {
  int n = 0;
  for (const auto& spr : engine::render::Sprites::LoadAll(path)) {
    std::string name = spr->GetTexture() ? spr->GetTexture()->Name() : std::string();
    // The length test must come first: for a shorter name the unsigned subtraction would wrap and
    // substr would throw.
    const bool frame = name.size() >= kFrameSuffix.size() &&
                       std::string_view(name).substr(name.size() - kFrameSuffix.size()) == kFrameSuffix;
    if (frame) name.resize(name.size() - kFrameSuffix.size());
    scr_SealInteriorInfo::_SetRpfSprRsrc(name, spr, frame);
    ++n;
  }
  return n;
}

void Home::SetStatus(int status, const std::string& extra) {
  m_HomeCtrlStatus = status;
  // The extra text is appended as it is, so callers bring their own leading space.
  home::Trace(fmt::format("status {}{}", status, extra));
}

void Home::OnFrame() {
  switch (m_HomeCtrlStatus) {
    case kStatusStart:
      // Leaves status 0 before the first step, so the task is set up once. The list is read in
      // this frame, walked in the next, and the third frame sets status 16.
      SetStatus(kStatusSprites);
      m_SpriteStep = 0;
      LoadAssetBundle();
      break;
    case kStatusRequest:
      RequestRoomScene();
      break;
    case kStatusWait:
      WaitRoom();
      break;
    default:
      // Statuses 1 to 15 belong to the sprite task; 18 falls through here and does nothing more.
      if (m_HomeCtrlStatus > kStatusStart && m_HomeCtrlStatus < kStatusRequest) LoadAssetBundle();
      break;
  }
}

// One step a frame: read the list, walk it, then hand over to the room request.
void Home::LoadAssetBundle() {
  // The counter moves on before the step runs, so each call does exactly one step.
  switch (m_SpriteStep++) {
    case 0:
      m_SpriteList.clear();
      if (ItrSpriteListFile) {
        for (const std::string& line : engine::ReadLines(ItrSpriteListFile->text())) m_SpriteList.push_back(line);
      }
      break;
    case 1: {
      std::string last;
      for (const std::string& line : m_SpriteList) {
        if (line.empty() || line.front() == ',') continue;  // no path to load
        const auto path = SpriteListPath(line);
        if (!path) {
          engine::Log::Warning("sprite list: skipped \"{}\": not a packaged resource path", line);
          continue;
        }
        // Only neighbouring repeats are dropped: lines A, A, B, A load A, B and A again. The list
        // should therefore keep lines of one path together.
        if (*path == last) continue;
        last = *path;
        RegisterSealSprites(*path);
      }
      break;
    }
    default:
      SetStatus(kStatusRequest);
      break;
  }
}

void Home::RequestRoomScene() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const eROOMID open = g ? g->_order_GetQuestionOpenRoomId() : eROOMID::NONE;
  // The enum name completes the scene name: No201 gives "scn_01_01_RoomNo201".
  RequestRoomScene(open == eROOMID::NONE ? std::string(kHubRoomScene)
                                         : std::string(kRoomScenePrefix) + std::string(engine::EnumName(open)));
}

void Home::RequestRoomScene(const std::string& scene) {
  m_NowTargetRoomSceneName = scene;
  // Cleared before the request, so that a load callback that runs early is not undone; the fresh
  // counter gives the hub fallback its full wait.
  m_NowTargetRoomBaseCtrl = nullptr;
  m_RoomWaitFrames = 0;
  std::optional<std::vector<std::string>> packages;
  if (const scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get(); sys && sys->m_bIsNeedLoadHomeAB) {
    packages = std::vector<std::string>{scene, "scn_01_03_RoomSelect", "field_audio_03_00_common",
                                        "field_audio_03_09_flowers", scene};
  }
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) {
    engine::Ref<Home> self(this);
    sm->_Request_LoadScene(
        scene, packages,
        [self](engine::AsyncOperation&) {
          if (Home* h = self.Get()) h->AttachLoadedRoom();
        },
        true, false, false);
  }
  // Set even without a scene manager; the wait then runs out and the boot still finishes.
  SetStatus(kStatusWait);
}

void Home::AttachLoadedRoom() {
  engine::Scene* scene = engine::Scenes::Find(m_NowTargetRoomSceneName);
  // Nothing is attached, and WaitRoom's frame limit takes over.
  if (!scene) return;
  for (engine::Node* root : scene->RootNodes()) {
    if (root->Tag() != kRoomTag) continue;
    // A root needs both the tag and the room component; the first one that has them wins.
    if (Room* room = root->Get<Room>()) {
      m_NowTargetRoomBaseCtrl = room;
      root->Reparent(node(), true);
      s_NowRoomID = room->m_AtachRoomID;
      s_NowRoomBaseCtrl = room;
      break;
    }
  }
  // Comes after the reparent: the room now hangs under the home and does not go with its scene.
  // The scene is also released when it held no room.
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(m_NowTargetRoomSceneName);
}

// Status 17: the attached room has started; a room scene without a room gives way to the hub.
void Home::WaitRoom() {
  Room* room = m_NowTargetRoomBaseCtrl.Get();
  if (room && room->m_IsStart) {
    ref_FadeInWaitCheckI()->_CheckOK();
    SetStatus(kStatusBooted, " room " + m_NowTargetRoomSceneName);
    home::Trace(fmt::format("room {} interiors {}", engine::EnumName(room->m_AtachRoomID),
                            room->node()->FindAllInSubtree<scr_01_01_RoomInteriorCtrl>(true).size()));
    return;
  }
  // The limit counts only frames without a room; one that is attached but not started is waited
  // for without limit. The 300th such frame falls through.
  if (room || ++m_RoomWaitFrames < kRoomWaitFrames) return;
  engine::Log::Error("home: room scene {} has no root tagged \"{}\"; booting {}", m_NowTargetRoomSceneName, kRoomTag,
                     kHubRoomScene);
  // The hub is tried once as a replacement; if it was the scene that failed, asking again would
  // loop.
  if (m_NowTargetRoomSceneName != kHubRoomScene) {
    RequestRoomScene(kHubRoomScene);
    return;
  }
  // Not even the hub has a room: let the fade in rather than hold it for ever.
  ref_FadeInWaitCheckI()->_CheckOK();
  SetStatus(kStatusBooted, " room none");
}
