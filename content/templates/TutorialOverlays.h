#pragma once
// The home tutorials' overlays: the scenes "scn_10_00_TutorialCloset" and
// "scn_10_00_TutorialSelStage", and the room-select overlay's template, which home places
// in its own scene.
namespace content {

inline constexpr const char* kTutorialSelRoomTemplate = "prf_10_00_TutorialSelRoom";
// Each timeline of the overlays lasts this long.
inline constexpr double kTutorialTimelineSeconds = 0.5;

void RegisterTutorialOverlays();

}  // namespace content
