#pragma once
// Pieces the authored stages share on the stand-in ground:
//   auto bln = BalloonOn(obj, seqs, "BookShelf", OnGround(5, 3.6f, 0.5f), look::kWood, "spr_...");
// The object is tapped through a 2D box and opens its balloon again, so a tap elsewhere
// never loses the balloon; both carry the picture.
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

// A point on the stand-in ramp at x and depth z, lifted above the ground.
engine::Vec3 OnRamp(float x, float z, float lift);
// The scene's root of that name, made when no earlier piece made it.
engine::NodeBuilder RootNamed(engine::SceneBuilder& b, const std::string& name);
// The object `name` under obj at `at` and its balloon "bln_<name>" above it.
engine::NodeBuilder BalloonOn(engine::NodeBuilder obj, engine::NodeBuilder seqs, const std::string& name,
                              engine::Vec3 at, engine::Color colour, const std::string& picture);

// The field camera keeps x 0: a stage narrower than the ramp stays wholly in view.
void HoldViewAcross(engine::SceneBuilder& b);

// The carousel's pictures of the stage's items on its stage manager's node: code -> the
// sprite "Sprites/Field/<name>" (a picture of the table); other codes have none.
void AddItemSprites(engine::NodeBuilder stageMng, const std::vector<std::pair<int, std::string>>& items);

}  // namespace content::standin
