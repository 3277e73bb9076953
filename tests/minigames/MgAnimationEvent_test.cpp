// The games' animation events: the collider of the event's own node, else its parent's.
#include "minigames/MgAnimationEvent.h"
#include "platform/anim/Events.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::physics2d::BoxCollider2D;

class MgAnimationEventTest : public wftest::EngineTest {
 protected:
  // Sends an event that carries just a method name to the node, as a key in an animation clip
  // would.
  void Send(engine::Node* n, const char* method) {
    engine::anim::EventKey k;
    k.method = method;
    engine::anim::DispatchEvent(n, k, nullptr);
  }
};

TEST_F(MgAnimationEventTest, SwitchesItsOwnColliderElseTheParents) {
  engine::Node* parent = engine::Node::Create("Leaf");
  auto parentBox = parent->Add<BoxCollider2D>();
  engine::Node* child = engine::Node::Create("Anim");
  child->Reparent(parent, false);
  child->Add<MgAnimationEvent>();
  engine::Node* own = engine::Node::Create("Item");
  auto ownBox = own->Add<BoxCollider2D>();
  own->Add<MgAnimationEvent>();

  // The child has no collider of its own, so its event has to reach the parent's box, while the
  // item's event stays on its own.
  Send(child, "DisableCollider");
  Send(own, "DisableCollider");
  EXPECT_FALSE(parentBox->enabled());
  EXPECT_FALSE(ownBox->enabled());
  Send(child, "EnableCollider");
  EXPECT_TRUE(parentBox->enabled());
  // Enabling through the child must leave the item's box off, which shows that an event switches
  // one collider and not both.
  EXPECT_FALSE(ownBox->enabled());
}
}  // namespace
