/*
 * Two factories hand out one hidden component type, attached to a node or free-standing, whose
 * hooks all bump a single counter.
 */
#include "bench/support/FrameStepHooks.h"

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace bench {
namespace {

struct Spin : engine::Component {
  int counter = 0;
  void OnFixedStep() override { ++counter; }
  void OnFrame() override { ++counter; }
  void OnAfterFrame() override { ++counter; }
};

}  // namespace

engine::Component* AddSpin(engine::Node* node) { return node->Add<Spin>().Get(); }
// The caller owns this one, and no node is attached.
std::unique_ptr<engine::Component> MakeSpin() { return std::make_unique<Spin>(); }

}  // namespace bench
