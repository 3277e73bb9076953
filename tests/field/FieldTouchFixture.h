#pragma once
// The hub's fixture with the real touch poller and touch-event dispatch over a small
// world: a HUD image ("HudImage") over a stage object ("StageObj", a box at the origin)
// over a wide board behind it ("Ground"), another object to the right ("OtherObj"), and
// empty screen in the top-left corner. Touches come through the input module.
#include <string>

#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "platform/input/InputSystem.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {

// Screen points (2048 x 1152, 100 pixels per unit around the centre).
inline constexpr engine::Vec2 kAtObj{1024, 576};     // HudImage, StageObj, Ground
inline constexpr engine::Vec2 kAtOther{1324, 576};   // OtherObj, Ground
inline constexpr engine::Vec2 kAtNothing{100, 1100};

// Finger 0 through the input module, one frame per event, on any engine fixture.
template <typename Fixture>
class WithFinger : public Fixture {
 protected:
  void Touch(engine::input::TouchEventKind kind, engine::Vec2 p) {
    engine::input::Touches::Inject({kind, 0, p});
    this->RunFrames(1);
  }
  void Press(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Press, p); }
  void Move(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Move, p); }
  void Release(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Release, p); }
};

// The real touch poller and dispatch on a hub.
inline void InstallTouchManagers(Hub& hub) {
  hub.m_pTchMngCtrl = std::make_shared<scr_03_91_FieldTouchManagerCtrl>();
  hub.m_pTchEvMngCtrl = std::make_shared<scr_03_91_FieldTchEvManagerCtrl>();
}

class FieldTouchTest : public WithFinger<FieldHubTest> {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    engine::ui::EventSystem::Current();
    engine::render::Screen::SetSize(2048, 1152);
    LoadStage();
    InstallTouchManagers(*hub);
    touch = hub->m_pTchMngCtrl;
    dispatch = hub->m_pTchEvMngCtrl;
    BuildWorld();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    RunFrames(1);
    calls.clear();
  }

  void BuildWorld() {
    engine::Node* cam = engine::Node::Create("cam");
    cam->SetPosition({0, 0, -10});
    auto c = cam->Add<engine::render::Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(5.76f);
    c->SetMain(true);
    c->SetRaycasts3D(true);
    Cube("StageObj", {0, 0, 0}, {1, 1, 1});
    Cube("OtherObj", {3, 0, 0}, {1, 1, 1});
    Cube("Ground", {0, 0, 5}, {10, 10, 1});
    engine::Node* canvas = engine::Node::Create("Hud");
    canvas->Add<engine::ui::Canvas>()->SetMode(engine::ui::CanvasMode::Overlay);
    engine::Node* img = engine::Node::Create("HudImage", canvas);
    auto r = img->Add<engine::ui::RectLayout>();
    r->SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
    r->SetSizeDelta({100, 100});
    img->Add<engine::ui::Image>();
  }
  static engine::Node* Cube(const char* name, engine::Vec3 pos, engine::Vec3 size) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(pos);
    n->Add<engine::physics3d::BoxCollider3D>()->SetSize(size);
    return n;
  }
  static engine::Node* Find(const std::string& name) { return engine::FindActiveByName(name); }

  // The dispatch's "field touch ..." lines since the last call.
  std::vector<std::string> Clicks() {
    std::vector<std::string> out;
    for (const std::string& l : trace) {
      const auto at = l.find("field touch ");
      if (at != std::string::npos) out.push_back(l.substr(at + 12));
    }
    trace.clear();
    return out;
  }

  std::shared_ptr<scr_03_91_FieldTouchManagerCtrl> touch;
  std::shared_ptr<scr_03_91_FieldTchEvManagerCtrl> dispatch;
  std::vector<std::string> trace;
};

}  // namespace fieldtest
