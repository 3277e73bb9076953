/*
 * Applies the engine settings, asks for the shared shaders and requests the system scenes as one
 * pack, then starts analytics. Its camera serves only until the pack's activation handler destroys
 * it.
 */
#include "system/scr_00_00_SystemBoot.h"

#include "data/AssetBundleManager.h"
#include "framework/zorvSceneManager.h"
#include "online/AnalyticsController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"

namespace {
zorvSceneManager::ReqPackSceneINFO PackEntry(const char* scene) {
  zorvSceneManager::ReqPackSceneINFO e;
  e.m_ReqSceneInfo = std::make_shared<zorvSceneManager::ReqSceneINFO>();
  e.m_ReqSceneInfo->m_SceneName = scene;
  return e;
}
}  // namespace

void scr_00_00_SystemBoot::OnStart() {
  engine::Log::SetEnabled(false);
  engine::Engine& e = engine::Engine::Current();
  e.SetVSync(false);
  e.SetFrameRate(30);
  // The first child with a camera wins; with none, m_Camera keeps what it already held.
  for (engine::Node* child : node()->Children()) {
    if (auto* cam = child->Get<engine::render::Camera>()) {
      m_Camera = cam;
      break;
    }
  }
  if (AssetBundleManager* abm = AssetBundleManager::Instance()) abm->Load("10_00_common_shaders");
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) {
    // The handler runs later, when this component may be gone, so it goes through a Ref and checks
    // it.
    engine::Ref<scr_00_00_SystemBoot> me(this);
    zorvSceneManager::LoadPackSceneActivedEventHandler onActive;
    onActive += [me](engine::Ref<engine::Object>) {
      scr_00_00_SystemBoot* boot = me.Get();
      // Takes the camera's whole node, not just the component.
      if (boot && boot->m_Camera) engine::Destroy(boot->m_Camera->node());
    };
    // Two scenes but three packages: the audio package has no scene of its own in the pack.
    mgr->_Request_LoadPackScenes(0, {PackEntry("scn_00_00_SystemBaseControl"), PackEntry("scn_10_01_UI_Icn_Base")},
                                 std::vector<std::string>{"scn_00_00_systembasecontrol", "scn_10_01_ui_icn_base",
                                                          "field_audio_03_00_common"},
                                 onActive, nullptr);
  }
  AnalyticsController::Initialize();
}
