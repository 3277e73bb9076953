#pragma once
// The menu pop-ups from their scenes over the message-window fixture (save owner over a
// recording store, language texts, touch-group stack) with the pop-up frame's templates,
// a sound manager and the catalogue's icon sheets.
#include <gtest/gtest.h>

#include <string>

#include "content/models/CharaModels.h"
#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Scenes.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "tests/system/MessageWindowFixture.h"

namespace content {
void RegisterPlayableDirectorTemplate();
void RegisterTranslucentBackTemplate();
}  // namespace content

namespace menupopuptest {

class MenuPopupTest : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::RegisterPlayableDirectorTemplate();
    content::RegisterTranslucentBackTemplate();
    content::RegisterPopupFrameTimelines();
    content::RegisterCharaIconSheets();
    content::RegisterOptionScene();
    content::RegisterShopScene();
    content::RegisterPigListScene();
    auto u = engine::Node::Create("zorvUtils")->Add<zorvUtils>();
    u->m_InstancePrf_PlayableDirector = {"prf_zorvPlayableDirector"};
    u->m_InstancePrf_TranslucentBack = {"prf_zorvTranslucentBack"};
    sound = engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>().Get();
    RunFrames(1);
  }

  // Loads the pop-up's scene and steps until its group takes input.
  template <typename T>
  T* Open(const std::string& scene) {
    if (!engine::Scenes::Load(scene)) return nullptr;
    T* found = nullptr;
    const bool open = RunUntil([&] {
      found = engine::FindFirst<T>();
      auto* g = found ? found->m_AtachTouchPushActGrp_PopUpMain.Get() : nullptr;
      return g && g->m_InputActionEnable;
    }, 60);
    return open ? found : nullptr;
  }
  static bool Focused(zorvTouchPushActGroup* g, const std::string& name) { return g && g->_IsCheckFocus(name); }

  zorvUtil::SoundManager* sound = nullptr;
};

}  // namespace menupopuptest
