#pragma once
// A headless engine with a screen of a chosen size, helpers that build canvases and
// rects, a finger driven through the input module and a recorder of pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

using Trace = std::shared_ptr<std::vector<std::string>>;

// Records "<node>:<kind>" for every pointer event its node receives.
class Recorder : public engine::Component,
                 public engine::ui::PointerEnterHandler,
                 public engine::ui::PointerExitHandler,
                 public engine::ui::PointerDownHandler,
                 public engine::ui::PointerUpHandler,
                 public engine::ui::PointerClickHandler {
 public:
  Trace trace;
  void OnPointerEnter(engine::ui::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(engine::ui::PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(engine::ui::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(engine::ui::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(engine::ui::PointerEventData&) override { Note("Click"); }

 private:
  void Note(const char* kind) {
    if (trace && node()) trace->push_back(node()->Name() + ":" + kind);
  }
};

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::ui::EventSystem::Current();  // dispatches from the first frame, canvas or not
    Screen(2048, 1152);
  }

  // The screen size render reports from the next phase 2; applied at once here.
  void Screen(int w, int h) {
    engine::render::Screen::SetSize(w, h);
    RunFrames(1);
  }

  engine::Node* MakeCanvas(const std::string& name, int order = 0, bool design = false,
                       engine::ui::CanvasMode mode = engine::ui::CanvasMode::Overlay) {
    engine::Node* n = engine::Node::Create(name);
    if (design) n->Add<engine::ui::CanvasFit>()->SetDesign(engine::ui::kDesignSize);
    auto c = n->Add<engine::ui::Canvas>();
    c->SetMode(mode);
    c->SetSortingOrder(order);
    return n;
  }

  // A node with a rect: centre anchors unless given, position relative to them.
  engine::Node* RectNode(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Vec2 anchorMin = engine::Vec2(0.5f), engine::Vec2 anchorMax = engine::Vec2(0.5f),
                     engine::Vec2 pivot = engine::Vec2(0.5f)) {
    engine::Node* n = engine::Node::Create(name, parent);
    auto r = n->Add<engine::ui::RectLayout>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return n;
  }

  // A rect with a plain image that is hit.
  engine::Node* Box(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color = engine::Color::White) {
    engine::Node* n = RectNode(parent, name, pos, size);
    n->Add<engine::ui::Image>()->SetColor(color);
    return n;
  }

  Recorder* Record(engine::Node* n) {
    auto r = n->Add<Recorder>();
    r->trace = m_trace;
    return r.Get();
  }
  std::vector<std::string>& Events() { return *m_trace; }

  // Finger 0 through the input module, as a device touch comes: one frame per event.
  void Press(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Press, p); }
  void Move(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Move, p); }
  void Release(engine::Vec2 p) { Touch(engine::input::TouchEventKind::Release, p); }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  void Touch(engine::input::TouchEventKind kind, engine::Vec2 p) {
    engine::input::Touches::Inject({kind, 0, p});
    RunFrames(1);
  }

  // Names of the nodes hit at a screen point, front-most first.
  std::vector<std::string> HitNames(engine::Vec2 p);

 private:
  Trace m_trace = std::make_shared<std::vector<std::string>>();
};

inline std::vector<std::string> UiTest::HitNames(engine::Vec2 p) {
  std::vector<std::string> out;
  for (auto& h : engine::ui::PointerRouter::HitAll(p)) out.push_back(h.node ? h.node->Name() : "?");
  return out;
}

}  // namespace wftest
