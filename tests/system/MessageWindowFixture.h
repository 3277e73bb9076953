#pragma once
// A headless engine with what message windows stand on: the window templates and
// timelines, the touch-group stack, the common resources with pigment pictures, a save
// owner over an in-memory store and the language texts "msg<id>". Handlers record what
// they hear, with the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/MessageWindows.h"
#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "tests/data/SaveDataFixture.h"
#include "tests/support/EngineFixture.h"

namespace msgwintest {

using Win = scr_10_00_MessageWindowBaseCtrl;
using Res = Win::eMsgWinRESID;

class MessageWindowTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Content::Clear();
    content::RegisterMessageWindows();
    engine::render::Screen::SetSize(2048, 1152);
    SaveDataManager::SetStore(&store);
    engine::Node* services = engine::Node::Create("Services");
    transition = services->Add<zorvTouchPushTransition>().Get();
    rsrc = services->Add<scr_SysCommonRsrcInfo>().Get();
    content::SetMessageWindowTemplates(*rsrc);
    for (int i = 0; i < 9; ++i) {
      rsrc->m_InstanceImgSpr_ViewGftPigments[static_cast<size_t>(i)] = engine::render::Sprite::Whole(
          "pig" + std::to_string(i), std::make_shared<engine::render::Texture>("pigtex" + std::to_string(i), 4, 4));
    }
    game = services->Add<scr_GameDataInfo>().Get();
    auto lang = services->Add<LangugeResourceManager>();
    for (int i = 0; i < LanguageCommonData::kMessageCount; ++i) {
      lang->m_CommonList.push_back({"ID" + std::to_string(i), "msg" + std::to_string(i)});
    }
    RunFrames(1);
  }
  void TearDown() override {
    SaveDataManager::SetStore(nullptr);
    engine::Content::Clear();
    EngineTest::TearDown();
  }

  // A handler that notes "<prefix>:<result>@<frame>".
  Win::MessageWindowResultHandller Note(const std::string& prefix = "result") {
    return [this, prefix](Win*, Res r) {
      heard.push_back(prefix + ":" + std::string(engine::EnumName(r)) + "@" + std::to_string(engine::Clock::Frame()));
    };
  }
  // What was heard, without the frames.
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.substr(0, h.find('@')));
    return out;
  }
  static uint64_t FrameOf(const std::string& entry) { return std::stoull(entry.substr(entry.find('@') + 1)); }

  static bool IsOpen(const Win* w) {
    auto* g = w ? w->m_AtachTouchPushActGrp_MsgWinMain.Get() : nullptr;
    return g && g->m_InputActionEnable;
  }
  // Steps until the window takes input; false when it never does.
  bool Open(const Win* w, int maxFrames = 30) {
    return RunUntil([w] { return IsOpen(w); }, maxFrames);
  }

  // A touch pressed in one frame and released in the next, at a UI node's centre.
  void Tap(const engine::Node* n) {
    auto at = engine::ui::NodeScreenCenter(n);
    ASSERT_TRUE(at.has_value());
    Tap(*at);
  }
  void Tap(engine::Vec2 at) {
    engine::input::Touches::InjectPress(0, at);
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, at);
    RunFrames(1);
  }
  // A point of the screen that no window body covers.
  static constexpr engine::Vec2 kAside{60.0f, 60.0f};
  void Tap(const engine::ui::Button* b) { Tap(b->node()); }

  savetest::RecordingStore store;
  zorvTouchPushTransition* transition = nullptr;
  scr_SysCommonRsrcInfo* rsrc = nullptr;
  scr_GameDataInfo* game = nullptr;
  std::vector<std::string> heard;
};

}  // namespace msgwintest
