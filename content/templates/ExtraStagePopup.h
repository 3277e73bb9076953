#pragma once
// The stand-in extra-stage pop-up that the world map places in its scene.
namespace content {

inline constexpr const char* kExtraStagePopupTemplate = "prf_02_WorldMapExtraStagePoup";

// The template, its unlock timelines, and the reward links of the system base.
void RegisterExtraStagePopup();

}  // namespace content
