#pragma once
// Instances of templates and copies of live subtrees. Both run the creation and enable
// hooks of the new active nodes before returning, so a caller reads the components at once
// and sets fields before the start hooks of the next start pass.
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine {

class Node;

// Runs the template's builder into a fresh subtree: under `parent` with the root's local
// values kept, else as the last root of the active scene. The root is named after the
// template's root with "(Clone)" appended, as run-time instances are. Null, with an error,
// for an empty or unknown template.
Node* Spawn(const TemplateRef& tmpl, Node* parent = nullptr);
// The same, with the root placed at a world position and rotation.
Node* Spawn(const TemplateRef& tmpl, Vec3 worldPos, Quat worldRot, Node* parent = nullptr);

// Deep copy of a live subtree: names (the root gets "(Clone)"), own active flags, tags,
// layers, local transforms and components by their copy constructors. Every Ref inside the
// copied components that pointed into the source subtree points to the copy; references
// leaving it are kept. A component that cannot be copied is skipped with an error (Refs to
// it read as null in the copy). Under `parent` local values are kept; without one the copy
// is a root of the active scene at the source's world position and rotation.
Node* Clone(Node* source, Node* parent = nullptr);

}  // namespace engine
