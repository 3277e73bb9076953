// The enabled cameras come in find order (persistent scene, then load order, each in
// pre-order, a node's components before its children), whatever order they were made
// in: after every change the list is what a whole-tree find gives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Find.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

using List = std::vector<Camera*>;

List FoundByWalk() {
  List out;
  for (Camera* c : FindAll<Camera>()) {
    if (c->IsEnabledInTree()) out.push_back(c);
  }
  return out;
}

class CameraFindOrder : public wftest::RenderTest {
 protected:
  Camera* Cam(Node* n) { return n->Add<Camera>().Get(); }
  Node* Find(const char* name) { return FindActiveByName(name); }
};

TEST_F(CameraFindOrder, AllIsTheWholeTreeFindAfterEachChange) {
  // Made in an order unlike the find order: a child's camera before its parent's, a
  // later scene's before an earlier one's.
  Content::Scene("second", [](SceneBuilder& b) {
    b.Root("s2").Child("deep").Child("deeper").Add<Camera>();
  });
  Content::Scene("first", [](SceneBuilder& b) {
    b.Root("s1a");
    b.Root("s1b").Add<Camera>();
  });
  Node* top = Node::Create("top");
  Node* child = Node::Create("child", top);
  Camera* childCam = Cam(child);
  Camera* topCam = Cam(top);
  Node* later = Node::Create("later");
  Cam(later);
  Scenes::Load("first");
  RunFrames(1);
  Scenes::Load("second");
  RunFrames(1);
  ASSERT_TRUE(Find("s1b") && Find("s2/deep/deeper"));

  const std::function<void()> steps[] = {
      [] {},
      [&] { Cam(child); },                              // a second camera on one node
      [&] { Cam(top); },                                // found before the child's first
      [&] { Cam(Find("s1a")); },                        // an earlier root of a later-loaded scene
      [&] { later->SetSiblingIndex(0); },               // roots reordered
      [&] { child->SetSiblingIndex(0); Node::Create("first child", top)->SetSiblingIndex(0); },
      [&] { Find("s2")->Child(0)->Reparent(top, false); },  // into another scene
      [&] { E().MarkPersistent(Find("s1b")); },         // the persistent scene comes first
      [&] { top->Activate(false); },
      [&] { top->Activate(true); childCam->SetEnabled(false); },
      [&] { topCam->node()->Reparent(Find("s1a"), true); },
      [&] { Scenes::Load("first"); RunFrames(1); },     // the same scene loaded again, last
      [&] { Scenes::Unload("first"); RunFrames(1); },   // the older one goes
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i]();
    const List walked = FoundByWalk();
    EXPECT_EQ(Camera::All(), walked);
    EXPECT_GE(walked.size(), 3u);
  }
}

}  // namespace
