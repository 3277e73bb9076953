// A scene written the way content writes one, read back through the live tree.
#include <gtest/gtest.h>

#include "platform/math/Euler.h"
#include "tests/platform/scene/SceneFixture.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// Registers a scene and a button template the way game content does, loads the scene, and checks
// the live tree against what the builders described. Building runs from the root downwards,
// references are either passed along as they are made or wired in Later callbacks, and component
// hooks run only once the tree is ready. Two more tests cover builders that go wrong: failed
// lookups and a thrown exception are logged, and the scene is activated all the same.
struct Label : Component {
  std::string text;
  int size = 10;
};

struct Menu : Component {
  Ref<Label> title;         // set inline from a Ref kept while building
  Ref<Node> firstButton;    // a node built further down, wired in Later
  Ref<Label> placedLabel;   // a component inside a template instance
  // Tells three cases apart: -1 means OnCreate never ran, -2 that it ran with no title set, and
  // any other value is the title's size at that moment.
  int createdWith = -1;
  void OnCreate() override { createdWith = title ? title->size : -2; }
};

// A module shortcut: a free function used through With().
auto Caption(std::string text, int size) {
  // Text and size are captured by value because the returned function is called after Caption has
  // returned.
  return [text, size](NodeBuilder& n) {
    n.Add<Label>([&](Label& l) {
      l.text = text;
      l.size = size;
    });
  };
}

// Only stores the builders under their names; the nodes come into being when the scene is loaded.
void RegisterContent() {
  Content::Template("prf_Button", [](TemplateBuilder& t) {
    t.Root().Tag("Button");
    t.Root().Path("Frame/Text").With(Caption("OK", 24));
    t.Later([t] { t.Node("Frame/Text").Tag("ButtonText"); });
  });
  Content::Scene("scn_Title", [](SceneBuilder& b) {
    auto canvas = b.Root("Canvas").Layer("UI").Tag("MainCanvas");
    auto title = canvas.Child("Title").Pos({0, 200, 0}).Rot({0, 0, 90}).Scale(2).With(Caption("Wispfell", 48));
    // The label already exists during building, so a reference to it can be handed to Menu below,
    // before any hook runs.
    Ref<Label> titleLabel = title.Get<Label>();
    auto menu = canvas.Path("Menu/Panel").Add<Menu>([titleLabel](Menu& m) { m.title = titleLabel; });
    auto buttons = canvas.Path("Menu/Buttons");  // "Menu" is reused
    buttons.Place("prf_Button").Name("Start");
    auto quit = buttons.Place("prf_Button").Name("Quit");
    // Quit is placed after Start and then moved to index 0, so the final order is Quit, Start.
    quit.Sibling(0);
    // Both instances contain a "Frame/Text", so the search starts at this instance's own node to
    // get the right one.
    Ref<Label> quitText = quit.node()->FindPath("Frame/Text")->Get<Label>();
    canvas.Child("Hidden").Active(false).Add<Probe>([](Probe& p) { p.id = "hidden"; });
    b.Root("Services").Persistent().Add<Probe>([](Probe& p) { p.id = "svc"; });
    // Menu is added before the buttons exist, so these two fields are filled in once the rest is
    // built. The Start button is found by its full path from the scene root.
    b.Later([&b, menu, quitText] {
      menu->firstButton = b.Node("Canvas/Menu/Buttons/Start").node();
      menu->placedLabel = quitText;
    });
  });
  Content::SetBootScene("scn_Title");
}

TEST_F(SceneTest, ContentStyleSceneBuildsTheTreeFieldsAndReferences) {
  RegisterContent();
  auto op = Scenes::Load(Content::BootScene());
  ASSERT_TRUE(op);
  RunFrames(1);
  ASSERT_TRUE(op->done);
  Scene* s = op->GetScene();
  ASSERT_EQ(s->RootNodes().size(), 1u);  // "Services" moved to the persistent scene
  Node* canvas = s->RootNodes()[0];
  // The layer was given by name; "UI" resolves to number 5.
  EXPECT_EQ(canvas->Layer(), 5);
  EXPECT_EQ(canvas->Tag(), "MainCanvas");

  Node* title = canvas->FindPath("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->LocalPosition(), Vec3(0, 200, 0));
  EXPECT_TRUE(QuatEqual(title->LocalRotation(), Euler(0, 0, 90)));
  EXPECT_EQ(title->LocalScale(), Vec3(2));
  EXPECT_EQ(title->Get<Label>()->text, "Wispfell");

  Node* menuNode = canvas->FindPath("Menu/Panel");
  ASSERT_NE(menuNode, nullptr);
  // Two children, Panel and Buttons, show that the second Path call found the existing "Menu"
  // instead of making another.
  EXPECT_EQ(canvas->FindPath("Menu")->ChildCount(), 2u);
  Menu* menu = menuNode->Get<Menu>();
  // The value 48 is the title's size, so the reference was in place when OnCreate ran; -2 would
  // mean that it came too late.
  EXPECT_EQ(menu->createdWith, 48);  // fields are set before any hook
  Node* buttons = canvas->FindPath("Menu/Buttons");
  ASSERT_EQ(buttons->ChildCount(), 2u);
  EXPECT_EQ(buttons->Child(0)->Name(), "Quit");
  EXPECT_EQ(buttons->Child(1)->Name(), "Start");
  // Compares with the node at index 1, so the reference must have followed Start itself and not
  // its place before the reordering.
  EXPECT_EQ(menu->firstButton.Get(), buttons->Child(1));
  EXPECT_EQ(menu->placedLabel.Get(), buttons->Child(0)->FindPath("Frame/Text")->Get<Label>());
  EXPECT_EQ(buttons->Child(1)->Tag(), "Button");
  // This tag comes from the template's own Later callback, so it shows that the callback ran for a
  // placed instance too.
  EXPECT_EQ(buttons->Child(1)->FindPath("Frame/Text")->Tag(), "ButtonText");
  EXPECT_EQ(buttons->Child(1)->FindPath("Frame/Text")->Get<Label>()->size, 24);
  EXPECT_EQ(buttons->Child(1)->FindPath("Frame/Text")->FullPath(), "Canvas/Menu/Buttons/Start/Frame/Text");

  ASSERT_EQ(E().PersistentScene()->RootNodes().size(), 1u);
  EXPECT_EQ(E().PersistentScene()->RootNodes()[0]->Name(), "Services");
  // Inactive at load: no hooks until first activation.
  auto lines = FrameTrace(1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden.create"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "svc.create"), 1);
}

TEST_F(SceneTest, BuilderLookupsThatFailLogAndAddNothing) {
  Content::Scene("A", [](SceneBuilder& b) {
    b.Root("r");
    auto missing = b.Node("r/nope");
    // A failed lookup gives an empty builder, and calls on it give empty results in turn, so a
    // chain of calls does nothing instead of crashing.
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.Add<Label>());
    EXPECT_FALSE(missing.Child("x"));
    auto placed = b.Node("r").Place("prf_Missing");
    // A missing template still leaves a node, named after the template, so the gap is visible in
    // the tree and later calls have something to act on.
    EXPECT_TRUE(placed);
    EXPECT_EQ(placed.node()->Name(), "prf_Missing");
    b.Node("r").Layer("NoSuchLayer");
  });
  auto op = Scenes::Load("A");
  RunFrames(1);
  ASSERT_TRUE(op->done);
  // These errors also prove that the builder ran; otherwise its own expectations would never have
  // been checked.
  EXPECT_TRUE(LoggedError("r/nope"));
  EXPECT_TRUE(LoggedError("prf_Missing"));
  EXPECT_TRUE(LoggedError("NoSuchLayer"));
}

TEST_F(SceneTest, AThrowingBuilderIsLoggedAndTheSceneStillActivates) {
  Content::Scene("A", [](SceneBuilder& b) {
    b.Root("r").Add<Probe>([](Probe& p) { p.id = "r"; });
    // Thrown after one root has been built: that root is kept and its hooks still run on
    // activation.
    throw std::runtime_error("bad content");
  });
  auto op = Scenes::Load("A");
  RunFrames(1);
  EXPECT_TRUE(op->done);
  // Hooks are held back while a scene is being built. An exception must not leave them that way,
  // or later components would never get theirs.
  EXPECT_FALSE(E().HooksSuppressed());
  auto lines = FrameTrace(1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.create"), 1);
}

}  // namespace
