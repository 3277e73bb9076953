#pragma once
// The menu bar from its stand-in scene over a headless engine with message windows, the
// save owner, the touch-group stack and a scene manager; helpers read the slots, the
// groups and the top set as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/core/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "tests/system/MessageWindowFixture.h"

namespace content {
void RegisterPlayableDirectorTemplate();
}

namespace menubartest {
using Ctl = scr_10_01_MenuIconController;
using Mode = Ctl::eMenuMainMode;
using Icon = Ctl::eMenuIcon;
using Room = scr_01_00_HomeBaseControl::eROOMID;
using QState = scr_GameDataInfo::eQROOM_STATE_LIST;

class MenuBar : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::RegisterPlayableDirectorTemplate();
    content::RegisterMenuBarScene();
    auto u = engine::Node::Create("zorvUtils")->Add<zorvUtils>();
    u->m_InstancePrf_PlayableDirector = {"prf_zorvPlayableDirector"};
    zorvSceneManager::_Create();
    scenes = zorvSceneManager::refacc.Get();
    ASSERT_NE(scenes, nullptr);
    ASSERT_TRUE(engine::Scenes::Load("scn_10_01_UI_Icn_Base"));
    RunFrames(2);
    bar = Ctl::refacc.Get();
    ASSERT_NE(bar, nullptr);
  }
  scr_GameDataInfo& G() { return *game; }
  engine::ui::Button* B(Icon i) { return bar->m_ArryButtons[size_t(i)].Get(); }
  // H hidden, G greyed, S shown and interactable, for slots 1 to 14.
  std::string Slots() {
    std::string s;
    for (int i = 1; i < Ctl::kIconCount; ++i) {
      engine::ui::Button* b = bar->m_ArryButtons[size_t(i)].Get();
      const bool placed = b && b->node()->IsOwnActive() && b->node()->Parent();
      s += !placed ? 'H' : b->Interactable() ? 'S' : 'G';
    }
    return s;
  }
  static std::vector<std::string> Names(zorvTouchPushActGroup* g) {
    std::vector<std::string> out;
    for (const auto& o : g->m_AtachActionObjects) out.push_back(o ? o->m_CtrlName : "?");
    return out;
  }
  std::vector<std::string> TopSet() {
    std::vector<std::string> out;
    for (const auto& b : bar->m_ArryTopSetBtns) {
      for (int i = 0; i < Ctl::kIconCount; ++i) {
        if (b && bar->m_ArryButtons[size_t(i)] == b) out.push_back(std::string(engine::EnumName(Icon(i))));
      }
    }
    return out;
  }
  float Y(size_t pos) {
    return bar->m_ArryRightIconsPosObject[pos]->Get<engine::ui::RectLayout>()->AnchoredPosition().y;
  }
  bool Requested(const std::string& scene) const { return scenes->_Request_GetSceneI(scene) != nullptr; }
  // The focused object's control name in a group, "" when none.
  static std::string Focus(zorvTouchPushActGroup* g) {
    auto* f = g->m_RefNowFocusObject();
    return f ? f->m_CtrlName : "";
  }

  Ctl* bar = nullptr;
  zorvSceneManager* scenes = nullptr;
};
}  // namespace menubartest
