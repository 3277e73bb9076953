// The window body grows in from 70 % and shrinks back out; a room picture stays shown.
#include "content/timelines/MessageWindowTimelines.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"

namespace content {
namespace {
using engine::anim::ClipBuilder;
using engine::anim::Curve3;

// The node names lead from the window's root, which the track is bound to, down to the body, so
// renaming a node in the window means changing this path too.
constexpr const char* kBody = "Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl";
constexpr float kSmall = 0.7f;

// One eased clip fills the whole timeline. Opening goes from 0.7 to 1.0 in 0.3 s and closing from
// 1.0 to 0.7 in 0.2 s, so closing starts at the size where opening ended.
void Scaled(engine::timeline::TimelineBuilder& t, const char* name, double seconds, float from, float to) {
  const float s = static_cast<float>(seconds);
  ClipBuilder k(s, false);
  k.Scale(kBody, Curve3::EaseInOut(0.0f, engine::Vec3(from), s, engine::Vec3(to)));
  t.Duration(seconds);
  t.Animation(kMsgWinTrack).Clip(0.0, seconds, k.Build(name));
}
}  // namespace

// Each name constant is both the key a timeline is registered under and, for the two scaling ones,
// the name of its clip.
void RegisterMessageWindowTimelines() {
  engine::Content::Timeline(kMsgWinSeqIn, [](engine::timeline::TimelineBuilder& t) {
    Scaled(t, kMsgWinSeqIn, kMsgWinInSeconds, kSmall, 1.0f);
  });
  engine::Content::Timeline(kMsgWinSeqOut, [](engine::timeline::TimelineBuilder& t) {
    Scaled(t, kMsgWinSeqOut, kMsgWinOutSeconds, 1.0f, kSmall);
  });
  engine::Content::Timeline(kMsgWinSeqOpenRoom, [](engine::timeline::TimelineBuilder& t) {
    t.Duration(kMsgWinOpenRoomSeconds);
    t.Activation(kMsgWinRoomTrack).Clip(0.0, kMsgWinOpenRoomSeconds).After(engine::timeline::AfterPlay::Active);
  });
}

}  // namespace content
