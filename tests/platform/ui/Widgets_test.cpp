// Widget state and events: sliders set from code and by the pointer, toggles, scroll
// clamping and scroll bars, dropdowns and text fields.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Drives sliders, toggles, buttons, scroll views, dropdowns and text fields both through their
// setters and with a finger, and checks state, events and the rects they move. Each test gets a
// fresh overlay canvas from the fixture, with kCentre as its middle, so a tap at kCentre plus an
// offset lands on a box placed at that offset. Press, Move and Release each run one frame, while
// results of setters are mostly read directly. Listeners append to local lists, which makes
// missing, extra or reordered events show up in one comparison.
constexpr Vec2 kCentre{1024, 576};

class WidgetsTest : public wftest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  Node* canvas = nullptr;
};

// The list ends at 1.0 because 5.0 is cut to the top of the default range before it is reported,
// and the silent 0.5 changes the value without an entry.
TEST_F(WidgetsTest, SliderSetFromCodeRaisesChangeOncePerNewValue) {
  Node* n = Box(canvas, "slider", {0, 0}, {400, 40});
  auto s = n->Add<Slider>();
  std::vector<float> seen;
  s->Changed().Connect([&](float v) { seen.push_back(v); });
  s->SetValue(0.1f);
  s->SetValue(0.2f);
  s->SetValue(0.2f);  // unchanged: no event
  s->SetValue(5.0f);  // clamped
  s->SetValueSilently(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.2f, 1.0f}));
  EXPECT_FLOAT_EQ(s->Value(), 0.5f);

  s->SetRange(0, 10);
  s->SetWholeNumbers(true);
  // Whole numbers round to the nearest, so 3.6 becomes 4, and 4 in a range of 0 to 10 is 0.4
  // normalized.
  s->SetValue(3.6f);
  EXPECT_FLOAT_EQ(s->Value(), 4.0f);
  EXPECT_FLOAT_EQ(s->Normalized(), 0.4f);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFill) {
  Node* n = Box(canvas, "slider", {0, 0}, {400, 40});
  auto s = n->Add<Slider>();
  Node* fill = RectNode(n, "fill", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  s->SetFill(fill->Get<RectLayout>());
  int changes = 0;
  s->Changed().Connect([&](float) { ++changes; });
  // The slider spans 400 pixels, 200 either side of the centre: 100 to the right is 300 / 400 =
  // 0.75, and 100 to the left is 100 / 400 = 0.25.
  Press(kCentre + Vec2(100, 0));  // three quarters along
  EXPECT_FLOAT_EQ(s->Value(), 0.75f);
  Move(kCentre + Vec2(-100, 10));
  Release(kCentre + Vec2(-100, 10));
  EXPECT_FLOAT_EQ(s->Value(), 0.25f);
  // The press and the move each change the value; the release is at the point of the move and adds
  // nothing.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(fill->Get<RectLayout>()->Width(), 100.0f);

  s->SetInteractable(false);  // display only
  // This point would give 390 / 400 = 0.975 if the slider still took the pointer.
  Tap(kCentre + Vec2(190, 0));
  EXPECT_FLOAT_EQ(s->Value(), 0.25f);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndFindsItsLabel) {
  Node* n = Box(canvas, "toggle", {0, 0}, {100, 100});
  auto t = n->Add<Toggle>();
  // The checkmark is itself a hit target over the middle of the toggle, so a tap that lands on it
  // while it shows must still flip the toggle.
  Node* check = Box(n, "check", {0, 0}, {50, 50});
  t->SetCheckmark(check->Get<engine::ui::Image>());
  Node* label = RectNode(n, "label", {120, 0}, {200, 50});
  label->Add<engine::ui::Text>()->SetText("news");
  std::vector<bool> seen;
  t->Changed().Connect([&](bool on) { seen.push_back(on); });
  Tap(kCentre);
  Tap(kCentre);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check->Get<engine::ui::Image>()->enabled());
  // No call hands the label to the toggle; it is found through the Text on a child node.
  ASSERT_NE(t->Label(), nullptr);
  EXPECT_EQ(t->Label()->GetText(), "news");
}

// A widget without a target tints the first graphic on its node, found again when the
// graphics change; setting the switch to what it is leaves the tint alone, and a group
// turned off still shows after the frame.
TEST_F(WidgetsTest, TheTintFollowsGraphicsThatComeAndGo) {
  Node* n = RectNode(canvas, "button", {0, 0}, {100, 100});
  auto b = n->Add<Button>();
  b->SetInteractable(false);
  RunFrames(1);
  EXPECT_EQ(b->TargetGraphic(), nullptr);
  auto first = n->Add<engine::ui::Image>();
  RunFrames(1);
  EXPECT_EQ(b->TargetGraphic(), first.Get());
  EXPECT_EQ(first->StateTint(), b->Tints().disabled);
  Destroy(first.Get());
  // The second image is added before a frame runs, so the next search has to pass over the
  // destroyed one and settle on this.
  auto second = n->Add<engine::ui::Image>();
  RunFrames(1);
  EXPECT_EQ(b->TargetGraphic(), second.Get());
  EXPECT_EQ(second->StateTint(), b->Tints().disabled);

  b->SetInteractable(true);
  // The button's own switch recolours the graphic at once, without a frame.
  EXPECT_EQ(second->StateTint(), b->Tints().normal);
  auto group = canvas->Add<GroupAlpha>();
  group->SetInteractable(false);
  // The switch is already on, so this call changes nothing. The group above still makes the button
  // count as disabled, and the frame shows that in the tint.
  b->SetInteractable(true);
  RunFrames(1);
  EXPECT_EQ(second->StateTint(), b->Tints().disabled);
}

class ScrollTest : public WidgetsTest {
 protected:
  // A 400 x 400 view over 1000 x 1200 content, pivot top-left.
  void SetUp() override {
    WidgetsTest::SetUp();
    Node* view = Box(canvas, "view", {0, 0}, {400, 400});
    content = RectNode(view, "content", {0, 0}, {1000, 1200}, {0, 1}, {0, 1}, {0, 1});
    scroll = view->Add<engine::ui::ScrollView>().Get();
    scroll->SetContent(content->Get<RectLayout>());
  }
  Vec2 ContentPos() const { return content->Get<RectLayout>()->AnchoredPosition(); }
  Node* content = nullptr;
  engine::ui::ScrollView* scroll = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionsAreClampedAndPlaceTheContent) {
  struct Case {
    Vec2 set, read, content;
  };
  // The content overhangs the 400 x 400 view by 600 across and 800 down. Its x is -600 times the
  // horizontal position and its y is 800 times one minus the vertical position, since vertical 1
  // is the top: {0.5, 0.5} gives {-300, 400}.
  const Case cases[] = {
      {{0, 1}, {0, 1}, {0, 0}},               // left end, top
      {{1, 0}, {1, 0}, {-600, 800}},          // right end, bottom
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 400}},
      {{-0.6f, 1.4f}, {0, 1}, {0, 0}},        // out of range: clamped
      {{2.0f, -1.0f}, {1, 0}, {-600, 800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y);
    scroll->SetNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->HorizontalPosition(), c.read.x, 1e-5f);
    EXPECT_NEAR(scroll->VerticalPosition(), c.read.y, 1e-5f);
    EXPECT_NEAR(ContentPos().x, c.content.x, 1e-3f);
    EXPECT_NEAR(ContentPos().y, c.content.y, 1e-3f);
  }
}

TEST_F(ScrollTest, DragsStopAtTheEndsAndDisabledViewsStayPut) {
  scroll->SetNormalizedPosition({0, 1});
  // Without inertia the content rests where the drag leaves it, so the positions read after the
  // release are exact.
  scroll->SetInertia(false);
  Press(kCentre);
  Move(kCentre + Vec2(300, -300));  // towards the left and top ends: nothing to show there
  EXPECT_NEAR(ContentPos().x, 0.0f, 1e-3f);
  EXPECT_NEAR(ContentPos().y, 0.0f, 1e-3f);
  // The finger ends far outside the view and the screen; the view that took the press keeps
  // following it and stops at the right and bottom ends.
  Move(kCentre + Vec2(-2000, 2000));
  Release(kCentre + Vec2(-2000, 2000));
  EXPECT_NEAR(scroll->HorizontalPosition(), 1.0f, 1e-5f);
  EXPECT_NEAR(scroll->VerticalPosition(), 0.0f, 1e-5f);

  scroll->SetNormalizedPosition({0, 1});
  // The view's image is still there to be hit, so the drag must be ignored by the switched-off
  // component itself.
  scroll->SetEnabled(false);
  Press(kCentre);
  Move(kCentre + Vec2(-100, 100));
  Release(kCentre + Vec2(-100, 100));
  EXPECT_NEAR(ContentPos().x, 0.0f, 1e-3f);
  EXPECT_NEAR(ContentPos().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ScrollBarsFollowTheViewAndMoveIt) {
  Node* barNode = Box(canvas, "bar", {300, 0}, {20, 400});
  auto bar = barNode->Add<ScrollBar>();
  // Bottom to top makes bar value 1 the top, the same sense as the vertical position, so the two
  // numbers match without being flipped.
  bar->SetDirection(SlideDirection::BottomToTop);
  Node* handle = RectNode(barNode, "handle", {0, 0}, {0, 0});
  bar->SetHandle(handle->Get<RectLayout>());
  scroll->SetVerticalBar(bar.Get());
  scroll->SetVerticalPosition(1.0f);
  EXPECT_FLOAT_EQ(bar->Size(), 400.0f / 1200.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  // The link works both ways: writing the bar moves the content. The handle takes the visible
  // share of the bar, 400 * 400 / 1200, about 133.3 pixels.
  bar->SetValue(0.0f);
  EXPECT_NEAR(scroll->VerticalPosition(), 0.0f, 1e-5f);
  EXPECT_NEAR(handle->Get<RectLayout>()->Height(), 400.0f / 3.0f, 1e-3f);
}

TEST_F(WidgetsTest, DropdownOptionsValueAndPicking) {
  Node* n = Box(canvas, "dropdown", {0, 0}, {300, 60});
  auto d = n->Add<Dropdown>();
  Node* caption = RectNode(n, "caption", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  d->SetCaption(caption->Add<engine::ui::Text>().Get());
  std::vector<int> seen;
  d->Changed().Connect([&](int v) { seen.push_back(v); });
  // Adding options shows the first one in the caption but raises no change, as the list of seen
  // values begins with the 2 from SetValue.
  d->AddOptions({"Japan", "Spain", "Korea"});
  EXPECT_EQ(d->Caption()->GetText(), "Japan");
  d->SetValue(7);  // clamped to the last
  EXPECT_EQ(d->Value(), 2);

  Tap(kCentre);  // opens the list below the dropdown
  ASSERT_TRUE(d->IsOpen());
  // The dropdown's lower edge is 30 below the centre and a row is 60 high, so the second row runs
  // from -90 to -150 with its middle at -120.
  Tap(kCentre + Vec2(0, -30 - 60 - 30));  // the second option
  EXPECT_EQ(d->Value(), 1);
  EXPECT_EQ(d->Caption()->GetText(), "Spain");
  EXPECT_FALSE(d->IsOpen());
  Tap(kCentre);
  Tap(kCentre + Vec2(600, 0));  // beside the list: closes it, nothing picked
  EXPECT_FALSE(d->IsOpen());
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));

  d->ClearOptions();
  EXPECT_TRUE(d->Options().empty());
  EXPECT_EQ(d->Caption()->GetText(), "");
}

// Setting the text from code raises a change even without focus, and markup is kept as typed. An
// insert counts as one change however many characters it brings, so "17" is one entry, and the end
// of editing reports the final text once.
TEST_F(WidgetsTest, TextFieldEditsAndEndsOnAPressElsewhere) {
  Node* n = Box(canvas, "field", {0, 0}, {400, 60});
  auto f = n->Add<TextField>();
  Node* view = RectNode(n, "text", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  f->SetTextView(view->Add<engine::ui::Text>().Get());
  std::vector<std::string> changes, ends;
  f->Changed().Connect([&](const std::string& s) { changes.push_back(s); });
  f->EndEdit().Connect([&](const std::string& s) { ends.push_back(s); });
  f->SetText("<color=#FF5800>ab</color>");
  EXPECT_EQ(f->TextView()->GetText(), "<color=#FF5800>ab</color>");
  f->Insert("x");  // not focused: ignored
  Tap(kCentre);
  EXPECT_TRUE(f->Focused());
  f->SetText("");
  f->Insert("17");
  f->Backspace();
  Tap(kCentre + Vec2(0, 400));
  EXPECT_FALSE(f->Focused());
  EXPECT_EQ(changes, (std::vector<std::string>{"<color=#FF5800>ab</color>", "", "17", "1"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"1"}));
}

}  // namespace

// A label with a floor shrinks to fit on one line, wraps at the floor, and never runs
// past its rect.
TEST_F(WidgetsTest, ALabelWithAFloorShrinksThenWrapsInsideItsRect) {
  if (!engine::render::Fonts::Available()) GTEST_SKIP() << "no font";
  // Hides the fixture's canvas of the same name; the labels go on one fitted to the design size.
  engine::Node* canvas = MakeCanvas("Canvas", 0, true);
  struct Case {
    const char* text;
    bool shrinks, wraps;
  };
  for (const Case& c : {Case{"OK", false, false}, Case{"Go to the title", true, false},
                        Case{"Go back to the title screen and try again later", true, true}}) {
    SCOPED_TRACE(c.text);
    auto* t = RectNode(canvas, "Label", {0, 0}, {300, 100})->Add<engine::ui::Text>().Get();
    t->SetText(c.text);
    t->SetSize(60.0f);
    t->SetMinSize(30.0f);
    // Wrapping is off in the label's own setting, so a wrap in the result of Fit comes from the
    // floor alone.
    t->SetWrap(false);
    const auto f = t->Fit();
    EXPECT_EQ(f.size < 60.0f, c.shrinks);
    EXPECT_EQ(f.wrap, c.wraps);
    // The floor is checked for one-line results only; wrapped text is held to fitting the rect.
    if (!c.wraps) { EXPECT_GE(f.size, 30.0f); }
    EXPECT_TRUE(t->FitsRect());
    t->SetMinSize(0.0f);  // as before: drawn at its size, which may run past
    EXPECT_EQ(t->Fit().size, 60.0f);
    engine::Destroy(t->node());
  }
}
