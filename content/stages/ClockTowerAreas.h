#pragma once
// What the machine room and the floor share: walk-in areas with their walk-to markers and
// the nodes of action icons. Areas lie beyond the stand-in's low wall (x -2 .. 2 at depth
// 3 .. 3.4) and clear of the wall that cannot be crossed (x 4 .. 6 at depth 5.5 .. 5.8), so
// the character reaches each by a walk to its marker.
#include <string>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {
class Node;
}
class scr_03_95_TEC_ActionIconMQCtrl;

namespace content::standin::clocktower {

inline constexpr float kAreaZ = 6.0f;

// The trigger "area_<name>" on the ground at (x, z) under parent and the marker "mk_<name>".
engine::Node* WalkInArea(engine::SceneBuilder& b, engine::NodeBuilder parent, const std::string& name, float x,
                         float z = kAreaZ);
// An action icon's node: its picture, the pointer's circle and the icon animator.
engine::NodeBuilder ActionIconNode(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at,
                                   const std::string& picture);

// A quest icon shown at any step of the quest while the character is in the area.
void ShowInArea(scr_03_95_TEC_ActionIconMQCtrl& icon, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE quest,
                engine::Node* area);

}  // namespace content::standin::clocktower
