#pragma once
// The field HUD's get presentation: the root "Sequence" with the four get sequences, and
// the get-item window under "Canvas_UI/RectMask/Get_Item", which the in-sequences show
// (with the item's or paint's picture) and the out-sequences hide again.
namespace engine {
class SceneBuilder;
}

namespace content {
void AddFieldHudGetSequences(engine::SceneBuilder& b);
}  // namespace content
