#pragma once
// The older field HUD beside the carousel, kept hidden (the hub drives the carousel, not
// it): the root "UI_Icn_Field" with its three components; under "Canvas_UI/RectMask" the
// get pictures ("Get_Item/spr_03_01_Itm_Risu_Ha", "Get_Paints/Paints/..."), four paint
// slots and four item views (each with its "prf_10_01_Icn_L_SelectItem" marker) with two
// scroll buttons; and the paint sequences "seq_10_01_Get_Paints_1" to "_4" under the
// "Sequence" root the get presentation made.
namespace engine {
class SceneBuilder;
}

namespace content {
void AddOlderFieldHud(engine::SceneBuilder& b);
}  // namespace content
