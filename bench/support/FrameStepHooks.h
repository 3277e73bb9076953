#pragma once
// The component of the frame-step benchmark, defined in its own translation unit so
// that neither side of the comparison can see its type and devirtualise its hooks.
#include <memory>

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace bench {

// Adds one hook-counting component to a node, as game code would.
engine::Component* AddSpin(engine::Node* node);
// The same component on its own, for the plain loop.
std::unique_ptr<engine::Component> MakeSpin();

}  // namespace bench
