#pragma once
// A stand-in set that uses the field's object, sound, touch-event and puzzle track kinds
// in one sequence, with the objects its tracks act on. A tap on "tch_StandIn_Kinds"
// plays "seq_StandIn_Kinds":
//   0.1  the puzzle kinds (no stage-6 or stage-7 puzzle here: they do nothing)
//   0.2  "Kinds_Lamp" on; the transfer has put "Kinds_Marker" up and "Kinds_Copy" on
//        "Kinds_Source" when the sequence began
//   0.4  "Kinds_Prop" hops (a trigger); "Kinds_Held" bobs on the timeline without its
//        controller until the end
//   0.5  an effect of "Kinds_Sound", 0.8 an event effect; the music dips to half and
//        comes back (0.8 to 1.8); the action icon "Kinds_Icon" boots
//   1.9  the lamp off; 2.0 "bln_StandIn_Kinds" opens, the sequence waits for it and a
//        touch outside it closes it and cancels the rest
// Names are under the given object root (outside "Obj", whose poses the stage record
// keeps); the sequence object goes under seqRoot.
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline constexpr const char* kTrackKindsEvent = "tch_StandIn_Kinds";
inline constexpr const char* kTrackKindsSequence = "seq_StandIn_Kinds";
inline constexpr const char* kTrackKindsBalloon = "bln_StandIn_Kinds";
// The gate track, bound by a stage that has a gate for it.
inline constexpr const char* kTrackKindsGateTrack = "Kinds Gate";

// at: the set's place on the ground (its event stands there). Returns the sequence object.
engine::NodeBuilder AddTrackKindsSet(engine::SceneBuilder& b, engine::NodeBuilder objRoot, engine::NodeBuilder seqRoot,
                      engine::Vec3 at);

// The set in the Park, in front right of the start.
void AddParkTrackKinds(engine::SceneBuilder& b);

}  // namespace content::standin
