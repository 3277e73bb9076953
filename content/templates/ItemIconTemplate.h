#pragma once
// The carousel's icon view: "IcnImage" (the slot's picture, with the icon's tap area,
// which answers at the touch-down) and "EffImage" (the tap highlight, off until tapped).
namespace content {

inline constexpr const char* kItemIconTemplate = "tpl_10_01_ItemIcon";
void RegisterItemIconTemplate();

}  // namespace content
