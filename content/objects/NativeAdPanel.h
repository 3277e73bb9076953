#pragma once
// The panel a native ad is laid out on, as the ads manager's object and the loading
// overlays carry it: "AdmobNativeImage" (hidden) > "Canvas_Main" > "ImageMain" holding
// the headline, body, call-to-action button, ad-choices logo and the ad badge.
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Text.h"

class AdmobNativeImage;

namespace content {

// With canvasOrder above 0 the panel has a canvas of its own at that order; at 0 it
// draws in the canvas of the parent it is built under.
engine::Ref<AdmobNativeImage> BuildNativeAdPanel(engine::NodeBuilder parent, int canvasOrder);
// A wrapping label centred at pos, as the ad panels set their texts.
engine::Ref<engine::ui::Text> NativeAdLabel(engine::NodeBuilder parent, const char* name, engine::Vec2 pos,
                                            engine::Vec2 size, float fontSize, engine::ui::TextAlign align,
                                            engine::Color color);

}  // namespace content
