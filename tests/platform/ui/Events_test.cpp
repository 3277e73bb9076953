// Pointer event delivery: the order of enter, down, up, click and exit; clicks after a
// drag; releases elsewhere; buttons that take no click; scroll views taking the drag;
// hooks, synthesised events and the input module's touch 0.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/PointerHooks.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using Names = std::vector<std::string>;

namespace {

constexpr Vec2 kCentre{1024, 576};

class EventsTest : public wftest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // A button with an image, counting its clicks.
  Button* MakeButton(Node* parent, const char* name, Vec2 pos, int* clicks) {
    Node* n = Box(parent, name, pos, {200, 200});
    auto b = n->Add<Button>();
    b->Clicked().Connect([clicks] { ++*clicks; });
    return b.Get();
  }
  Node* canvas = nullptr;
};

TEST_F(EventsTest, TapDeliversEnterDownUpClickExitInOrder) {
  Record(Box(canvas, "btn", {0, 0}, {200, 200}));
  Press(kCentre);
  EXPECT_EQ(Events(), (Names{"btn:Enter", "btn:Down"}));
  Release(kCentre);
  // Lifting the finger ends the hover too, so Exit follows the click although the pointer never
  // moved off.
  EXPECT_EQ(Events(), (Names{"btn:Enter", "btn:Down", "btn:Up", "btn:Click", "btn:Exit"}));
  EXPECT_EQ(EventSystem::Current().Data().clickCount, 1);
}

TEST_F(EventsTest, FrontMostOfOverlappingObjectsTakesTheEvents) {
  Record(Box(canvas, "under", {0, 0}, {400, 400}));
  // Both boxes cover the centre, as this one spans 974 to 1174 in x. Its canvas's order of 3 puts
  // it in front, and the box behind gets no event at all.
  Record(Box(MakeCanvas("Top", 3), "over", {50, 0}, {200, 200}));
  Tap(kCentre);
  EXPECT_EQ(Events(), (Names{"over:Enter", "over:Down", "over:Up", "over:Click", "over:Exit"}));
}

TEST_F(EventsTest, DragThatEndsOnTheSameObjectStillClicks) {
  Record(Box(canvas, "btn", {0, 0}, {200, 200}));
  Press(kCentre);
  Move(kCentre + Vec2(40, 0));
  Move(kCentre + Vec2(80, 30));
  // (80, 30) is still within the box's half size of 100, so press and release share an object. No
  // Drag shows up because the recorder handles none.
  Release(kCentre + Vec2(80, 30));
  EXPECT_EQ(Events(), (Names{"btn:Enter", "btn:Down", "btn:Up", "btn:Click", "btn:Exit"}));

  // Also when the object handles the drag itself.
  Events().clear();
  Node* dragged = Box(canvas, "dragged", {-500, 0}, {200, 200});
  auto hooks = dragged->Add<PointerHooks>();
  int clicks = 0, drags = 0;
  hooks->Add(PointerEventKind::Click, [&](PointerEventData&) { ++clicks; });
  hooks->Add(PointerEventKind::Drag, [&](PointerEventData&) { ++drags; });
  Press(kCentre - Vec2(500, 0));
  Move(kCentre - Vec2(450, 0));
  Release(kCentre - Vec2(450, 0));
  // Handling its own drag doesn't cost the object its click. What cancels a click is another node
  // taking the drag, as in the scroll view test.
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ReleaseElsewhereGivesNoClick) {
  Record(Box(canvas, "a", {-300, 0}, {200, 200}));
  Record(Box(canvas, "b", {300, 0}, {200, 200}));
  Press(kCentre - Vec2(300, 0));
  Move(kCentre + Vec2(300, 0));  // enter and exit follow the pointer while it is down
  Release(kCentre + Vec2(300, 0));
  // Up goes to the node that was pressed, even with the pointer over b by then, and b gets neither
  // Down nor Click.
  EXPECT_EQ(Events(), (Names{"a:Enter", "a:Down", "a:Exit", "b:Enter", "a:Up", "b:Exit"}));
  Events().clear();
  Press(kCentre - Vec2(300, 0));
  // No move comes first, so a is still the entered node at the release; its Exit therefore comes
  // after Up here, not before it as above.
  Release(kCentre + Vec2(900, 0));  // on nothing
  EXPECT_EQ(Events(), (Names{"a:Enter", "a:Down", "a:Up", "a:Exit"}));
}

TEST_F(EventsTest, EnterAndExitReachEveryNodeUpToTheSharedParent) {
  Node* group = RectNode(canvas, "group", {0, 0}, {1000, 400});
  Record(group);
  Record(Box(group, "a", {-300, 0}, {200, 200}));
  Record(Box(group, "b", {300, 0}, {200, 200}));
  Press(kCentre - Vec2(300, 0));
  Move(kCentre + Vec2(300, 0));
  Release(kCentre + Vec2(300, 0));
  // The group has down and up handlers, so it takes the press of its children.
  EXPECT_EQ(Events(), (Names{"a:Enter", "group:Enter", "a:Down", "a:Exit", "b:Enter", "a:Up", "b:Exit",
                             "group:Exit"}));
}

TEST_F(EventsTest, ButtonsThatTakeNoClick) {
  int clicks = 0, parentClicks = 0;
  Node* holder = Box(canvas, "holder", {0, 0}, {600, 600});
  // Counts the clicks that get past the button, so that a swallowed click can be told from one
  // passed on.
  holder->Add<PointerHooks>()->Add(PointerEventKind::Click, [&](PointerEventData&) { ++parentClicks; });
  Button* button = MakeButton(holder, "button", {0, 0}, &clicks);

  button->SetInteractable(false);  // swallowed: drawn tinted, no click anywhere
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(parentClicks, 0);
  EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Tints().disabled);

  button->SetInteractable(true);
  holder->Add<GroupAlpha>()->SetInteractable(false);  // a group above turns it off
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  holder->Get<GroupAlpha>()->SetInteractable(true);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  button->SetEnabled(false);  // a disabled component handles nothing: the parent gets it
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // One after four taps: the tap under the disabled group and the successful one didn't reach the
  // holder either, only the tap with the button's component disabled.
  EXPECT_EQ(parentClicks, 1);
}

TEST_F(EventsTest, ScrollViewTakingTheDragCancelsTheClick) {
  Node* view = RectNode(canvas, "view", {0, 0}, {400, 400});
  view->Add<engine::ui::Image>();
  Node* content = RectNode(view, "content", {0, 0}, {400, 1200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
  auto scroll = view->Add<engine::ui::ScrollView>();
  scroll->SetContent(content->Get<RectLayout>());
  scroll->SetHorizontal(false);
  // 1 is the top, where the content's offset is 0, so the offsets below read directly as the
  // distance dragged.
  scroll->SetVerticalPosition(1.0f);
  int clicks = 0;
  // Hung by its top edge 100 px below the content's top at y 776, the item spans 476 to 676 and so
  // lies under the centre.
  Node* item = RectNode(content, "item", {0, -100}, {200, 200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
  item->Add<engine::ui::Image>();
  item->Add<Button>()->Clicked().Connect([&clicks] { ++clicks; });
  Record(item);
  RunFrames(1);

  const Vec2 at = kCentre;
  Press(at);
  Move(at + Vec2(0, 60));
  EXPECT_NEAR(content->Get<RectLayout>()->AnchoredPosition().y, 60.0f, 1e-3f);  // under the finger
  Release(at + Vec2(0, 60));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Events(), (Names{"item:Enter", "item:Down", "item:Up", "item:Exit"}));
  EXPECT_GT(content->Get<RectLayout>()->AnchoredPosition().y, 60.0f);  // and on by inertia
  // Inertia could carry the item out from under the next press. The 60 px drag alone puts its
  // lower edge at 536, still below the press at 576.
  scroll->StopMovement();

  // A short move under the drag threshold still clicks.
  Press(at);
  Move(at + Vec2(0, 5));
  Release(at + Vec2(0, 5));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, SynthesisedEventsGoUpToTheFirstHandler) {
  Node* parent = Box(canvas, "parent", {0, 0}, {400, 400});
  Record(parent);
  Node* child = RectNode(parent, "child", {0, 0}, {10, 10});
  PointerEventData data;
  EXPECT_EQ(SendPointerEvent(child, PointerEventKind::Click, data), parent);
  // The child handles nothing, so the call above climbed and returned the node that took the
  // event. Nothing up the chain handles Drag, hence nullptr.
  EXPECT_EQ(SendPointerEvent(child, PointerEventKind::Drag, data), nullptr);
  EXPECT_EQ(Events(), (Names{"parent:Click"}));
}

TEST_F(EventsTest, HooksGetTheEventData) {
  Node* target = Box(canvas, "target", {0, 0}, {400, 400});
  std::vector<Vec2> presses;
  Node* pressNode = nullptr;
  target->Add<PointerHooks>()->Add(PointerEventKind::Click, [&](PointerEventData& e) {
    presses.push_back(e.pressPosition);
    pressNode = e.pressNode.Get();
    EXPECT_EQ(e.currentHit.node.Get(), target);
    EXPECT_EQ(e.enteredNode.Get(), target);
  });
  Press(kCentre + Vec2(10, 0));
  Release(kCentre + Vec2(20, 0));
  // Also fails if the hook never ran, in which case its own checks would have been skipped
  // unnoticed.
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], kCentre + Vec2(10, 0));
  EXPECT_EQ(pressNode, target);
}

TEST_F(EventsTest, TouchZeroOfTheInputModuleIsThePointer) {
  int clicks = 0;
  MakeButton(canvas, "button", {0, 0}, &clicks);
  input::InputSystem::Get();
  RunFrames(1);
  input::Touches::InjectPress(0, kCentre);
  input::Touches::InjectRelease(0, kCentre);  // one frame apart, as every phase lasts one
  RunFrames(1);
  EXPECT_EQ(clicks, 0);
  // The first frame takes only the press: the button is held and no click has come, although the
  // release is already injected. The later frames deliver it.
  EXPECT_EQ(EventSystem::Current().PressedNode(), canvas->FindPath("button"));
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::Current().PressedNode(), nullptr);
}

}  // namespace
