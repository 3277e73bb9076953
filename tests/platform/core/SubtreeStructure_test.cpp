// Per-node structure stamps: after each change, every node whose walk (up from it, or down
// from the top of its tree through it and below) would see something else has a new stamp,
// and nodes in other trees keep theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using wftest::EngineTest;

namespace {
// Has no hooks, so only its presence, enabled state and destruction can change a listing.
struct Part : Component {};

// What a walk finds at one node: its name, activity and components (its order comes apart).
std::string Own(const Node& n) {
  // The first sign is the node's own activity and the second its activity in the tree: an active
  // node under an inactive parent reads "name+-". An x marks a destroyed node and a p one in a
  // persistent scene.
  std::string s = n.Name() + (n.IsOwnActive() ? "+" : "-") + (n.IsActiveInTree() ? "+" : "-") +
                  (n.IsDestroyed() ? "x" : "") + (n.GetScene() && n.GetScene()->IsPersistent() ? "p" : "");
  for (auto& c : n.Components()) {
    // The address stands for the component's identity, so swapping one component for another of
    // the same type still changes the text.
    s += "[" + std::to_string(reinterpret_cast<uintptr_t>(c.get())) + (c->enabled() ? "e" : "d") +
         (c->IsDestroyed() ? "x" : "") + "]";
  }
  return s;
}

std::string Up(const Node* n) {
  std::string s;
  // Lists the node itself first and its root last; a null start gives an empty string.
  for (; n; n = n->Parent()) s += Own(*n) + "/";
  return s;
}

std::string Below(const Node& n) {
  std::string s = "(" + Own(n);
  // The brackets keep the shape visible: a child and a grandchild read differently from two
  // children, even with the same names.
  for (size_t i = 0; i < n.ChildCount(); ++i) s += Below(*n.Child(i));
  return s + ")";
}

// A node's order against its siblings (a root's against the scene's roots, and its scene's
// against the scenes): for each name, whether it comes first.
using Order = std::map<std::string, bool>;
// For a2 under a this holds a1 as true, as it comes first, plus an entry for each other scene.
// Entries are keyed by name, so peers need distinct names or one would overwrite the other.
Order OrderOf(const Node& n) {
  std::vector<const Node*> peers;
  if (n.Parent()) {
    for (size_t i = 0; i < n.Parent()->ChildCount(); ++i) peers.push_back(n.Parent()->Child(i));
  } else if (n.GetScene()) {
    for (const Node* r : n.GetScene()->RootNodes()) peers.push_back(r);
  }
  Order o;
  bool before = true;
  for (const Node* p : peers) {
    // The node itself gets no entry; it only marks the point where the answer turns from true to
    // false.
    if (p == &n) before = false;
    else o[p->Name()] = before;
  }
  before = true;
  for (Scene* s : Engine::Current().Scenes()) {
    if (s == n.GetScene()) before = false;
    else o["scene " + s->Name()] = before;
  }
  return o;
}

std::vector<Order> OrdersUp(const Node* n) {
  std::vector<Order> out;
  // One entry for each level up to the root, so a move of an ancestor among its siblings shows for
  // everything below it.
  for (; n; n = n->Parent()) out.push_back(OrderOf(*n));
  return out;
}

// Only what both kept counts: a peer gone or new changes no order between the others.
bool OrdersChanged(const std::vector<Order>& a, const std::vector<Order>& b) {
  // A different depth means the node was moved to another level, which counts as a change by
  // itself.
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    for (auto& [name, first] : a[i]) {
      auto it = b[i].find(name);
      if (it != b[i].end() && it->second != first) return true;
    }
  }
  return false;
}

// What a node's walks found before the change, next to the two stamps read at that moment. up and
// upVersion belong to the walk to the root; chain and chainVersion also take in everything below
// the node.
struct Seen {
  std::string up, chain;
  std::vector<Order> orders;
  uint64_t upVersion = 0, chainVersion = 0;
};

using Nodes = std::map<std::string, Node*>;
using Step = std::function<void()>;  // runs a frame

struct Case {
  const char* name;
  std::function<void(Nodes&, const Step&)> change;
  // A node left out of this set is not required to keep its stamps; it is only checked to move
  // them when its walks changed.
  std::set<std::string> kept;  // nodes whose stamps must stay
};

// Destroys a node and runs a frame, which takes it out.
std::function<void(Nodes&, const Step&)> DestroyedAndRemoved(const char* which) {
  // Captures the pointer and not the text, so the name passed in has to outlive the table, as a
  // string literal does.
  return [which](Nodes& n, const Step& step) {
    Destroy(n[which]);
    step();
  };
}

// Two scenes: a(a1(a1x a1y) a2) b(b1[Part](b1x)) c(c1) in the first, d(d1) in the later one.
const Case kCases[] = {
    {"Rename", [](Nodes& n, const Step&) { n["a1x"]->SetName("a1x2"); }, {"a1y", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"Deactivate", [](Nodes& n, const Step&) { n["a1"]->Activate(false); }, {"a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"ActivateAgain",
     [](Nodes& n, const Step&) {
       // Off and on again ends in the same listing as before, so a1 and the nodes around it are
       // left out of the kept set: their stamps may move or not.
       n["a1"]->Activate(false);
       n["a1"]->Activate(true);
     },
     {"a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"AddComponent", [](Nodes& n, const Step&) { n["a1y"]->Add<Part>(); }, {"a1x", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"DisableComponent", [](Nodes& n, const Step&) { n["b1"]->Get<Part>()->SetEnabled(false); },
     {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"DestroyComponent", [](Nodes& n, const Step&) { Destroy(n["b1"]->Get<Part>()); },
     {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"RemoveDestroyedComponent",
     [](Nodes& n, const Step& step) {
       Destroy(n["b1"]->Get<Part>());
       // The frame takes the destroyed component out, so its entry disappears from the listing
       // where the case above only marks it with an x.
       step();
     },
     {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"ReparentAcrossTrees", [](Nodes& n, const Step&) { n["a1x"]->Reparent(n["b1"]); },
     {"a1y", "a2", "b1x", "c", "c1", "d", "d1"}},
    {"ReparentKeepingLocalValues", [](Nodes& n, const Step&) { n["a1x"]->Reparent(n["b1"], false); },
     {"a1y", "a2", "b1x", "c", "c1", "d", "d1"}},
    {"ChildMadeARoot", [](Nodes& n, const Step&) { n["b1"]->Reparent(nullptr); }, {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"SiblingOrder", [](Nodes& n, const Step&) { n["a2"]->SetSiblingIndex(0); }, {"b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"SiblingOrderAsItIs", [](Nodes& n, const Step&) { n["a2"]->SetSiblingIndex(1); },
     {"a", "a1", "a1x", "a1y", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"DestroyNode", [](Nodes& n, const Step&) { Destroy(n["a1x"]); }, {"a1y", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"DestroyedNodeRemoved", DestroyedAndRemoved("a1x"), {"a1y", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"DestroyRoot", [](Nodes& n, const Step&) { Destroy(n["b"]); }, {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"DestroyedRootRemoved", DestroyedAndRemoved("b"), {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"NewChild", [](Nodes& n, const Step&) { Node::Create("new", n["a2"]); }, {"a1", "a1x", "a1y", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"NewRoot", [](Nodes&, const Step&) { Node::Create("new"); },
     {"a", "a1", "a1x", "a1y", "a2", "b", "b1", "b1x", "c", "c1", "d", "d1"}},
    {"RootMadePersistent", [](Nodes& n, const Step&) { Engine::Current().MarkPersistent(n["b"]); },
     {"a", "a1", "a1x", "a1y", "a2", "c", "c1", "d", "d1"}},
    {"EarlierSceneDropped", [](Nodes& n, const Step&) { Engine::Current().DestroyScene(n["a"]->GetScene()); }, {"d", "d1"}},
};

class SubtreeStructureTest : public EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SubtreeStructureTest, AChangeMovesTheStampsOfTheWalksThatSeeItAndNoOthers) {
  Nodes n;
  n["a"] = Node::Create("a");
  n["a1"] = Node::Create("a1", n["a"]);
  n["a1x"] = Node::Create("a1x", n["a1"]);
  n["a1y"] = Node::Create("a1y", n["a1"]);
  n["a2"] = Node::Create("a2", n["a"]);
  n["b"] = Node::Create("b");
  n["b1"] = Node::Create("b1", n["b"]);
  // The component cases fetch this part from b1, so it has to be there before the change runs.
  n["b1"]->Add<Part>();
  n["b1x"] = Node::Create("b1x", n["b1"]);
  n["c"] = Node::Create("c");
  n["c1"] = Node::Create("c1", n["c"]);
  // A tree in a second scene shows that changes in the first leave it alone, and gives the scenes
  // an order to compare.
  n["d"] = Node::CreateIn(E().CreateScene("later"), "d");
  n["d1"] = Node::Create("d1", n["d"]);
  // Runs before the stamps are read, so nothing the first frame does to new nodes is put down to
  // the change.
  RunFrames(1);
  // Refs and not plain pointers, because some cases free nodes: a ref then reads as empty where a
  // pointer would dangle.
  std::map<std::string, Ref<Node>> live;
  std::map<std::string, Seen> seen;
  for (auto& [name, node] : n) {
    live[name] = node;
    // Joins the walk above the parent with the listing from the node down, so the node appears
    // once. A root has no parent and starts from an empty string.
    seen[name] = {Up(node), Up(node->Parent()) + Below(*node), OrdersUp(node), node->UpStructureVersion(),
                  node->ChainStructureVersion()};
  }
  GetParam().change(n, [this] { RunFrames(1); });
  // The names are the keys from before the change, so a renamed node is still compared with its
  // own earlier record.
  for (auto& [name, ref] : live) {
    const Node* node = ref.Get();
    if (!node) continue;  // destroyed: no walk reaches it
    const Seen& s = seen[name];
    SCOPED_TRACE(name);
    // Checked apart from the listings, since the walk up doesn't show a node's place among its
    // siblings.
    const bool reordered = OrdersChanged(s.orders, OrdersUp(node));
    // This goes one way only: a visible change demands a new stamp, but a new stamp without a
    // visible change fails only for nodes in the kept set.
    if (Up(node) != s.up || reordered) {
      EXPECT_NE(node->UpStructureVersion(), s.upVersion);
    }
    // Orders below show in the subtree's listing.
    if (Up(node->Parent()) + Below(*node) != s.chain || reordered) {
      EXPECT_NE(node->ChainStructureVersion(), s.chainVersion);
    }
    if (GetParam().kept.count(name)) {
      // Tests the table before the stamps: a kept node whose walks did change points to a wrong
      // entry in the case.
      EXPECT_TRUE(Up(node->Parent()) + Below(*node) == s.chain && !reordered) << "the case's kept list is wrong";
      EXPECT_EQ(node->UpStructureVersion(), s.upVersion);
      EXPECT_EQ(node->ChainStructureVersion(), s.chainVersion);
    }
  }
}

// Case names become test names as they stand, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Changes, SubtreeStructureTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
