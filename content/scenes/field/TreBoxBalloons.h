#pragma once
// The treasure-box balloons of "scn_03_00_TreBox", on the box window of its builder: the
// window is the box balloon (four key-paint places, the falling key animated through
// "spr_03_00_Que_Tre_Key_Anim_0" to "_15"); the paint balloon lies over it (four
// painted panels, the treasure picture, the not-paint sound) and is drawn after it, so
// a tap on the window reaches the paint balloon first and still counts as on the box.
// The four painting sequences play the stage box's own paint sequences through their
// control tracks and close both balloons at their end; the manager's sequences take the
// balloons' tracks:
//   in        the paint balloon shown with the window; then waits for the window to close
//   out       the paint balloon hidden with the window
//   complete  the treasure picture, the stage box's completion, both balloons shown
#include "platform/scene/SceneBuilder.h"

namespace engine::timeline {
class Director;
class TimelineBuilder;
}  // namespace engine::timeline
class scr_03_95_TUEC_BalloonTreBoxCtrl;

namespace content {

inline constexpr const char* kTreBoxKeyAnimator = "Objects/Animators/ant_03_00_Que_Tre_Key";

enum class TreBoxSeq { In, Out, Complete };

struct TreBoxBalloonNodes {
  engine::Node* paint = nullptr;
  engine::Node* treasure = nullptr;
  scr_03_95_TUEC_BalloonTreBoxCtrl* box = nullptr;
};

// The box balloon on window, the paint balloon after it on canvas, the painting
// sequences under seqRoot.
TreBoxBalloonNodes AddTreBoxBalloons(engine::NodeBuilder canvas, engine::NodeBuilder window, engine::NodeBuilder seqRoot);
// The balloons' tracks in one of the manager's sequences of that length, and their
// bindings on its director.
void AddTreBoxBalloonTracks(engine::timeline::TimelineBuilder& t, TreBoxSeq kind, double seconds);
void BindTreBoxBalloonTracks(engine::timeline::Director& d, TreBoxSeq kind, const TreBoxBalloonNodes& n);

}  // namespace content
