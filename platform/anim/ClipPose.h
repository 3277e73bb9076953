#pragma once
// The pose loop of a clip's bound transform tracks, in line for the clip's own pose and for
// a settled animator, which poses its clips of transforms without the clip's other steps.
#include <cstddef>

#include "platform/anim/Clip.h"
#include "platform/anim/CurveSpan.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "platform/math/Quat.h"

namespace engine::anim::pose {

template <typename V>
V Blend(V from, V to, float w) {
  return w >= 1.0f ? to : from + (to - from) * w;
}

// A bound track's pose. A setter given what the node holds to the bit does nothing, so that
// is tested first here without the call; the rotation of the same angles as the last ones
// is the one made from them then, and a turn of fixed yaw and pitch makes only its roll.
[[gnu::always_inline]] inline void Bound(Node* n, Channel channel, const Vec3& v, float weight, TrackFacts& f) {
  auto same = [](const Vec3& a, const Vec3& b) {
    return span::Bits(a.x) == span::Bits(b.x) && span::Bits(a.y) == span::Bits(b.y) && span::Bits(a.z) == span::Bits(b.z);
  };
  switch (channel) {
    case Channel::Position:
      if (weight < 1.0f || !same(n->LocalPosition(), v)) n->SetLocalPosition(Blend(n->LocalPosition(), v, weight));
      break;
    case Channel::Rotation: {
      Quat turn;
      if (span::RollOnly(f)) {
        turn = span::RollTurn(f, v);  // `turn` of the facts holds the yaw and pitch factor
      } else {
        if (!f.turned || !same(f.angles, v)) {
          f.angles = v;
          f.turn = Euler(v);
          f.turned = true;
        }
        turn = f.turn;
      }
      n->SetLocalRotation(weight >= 1.0f ? turn : Slerp(n->LocalRotation(), turn, weight));
      break;
    }
    case Channel::Scale:
      if (weight < 1.0f || !same(n->LocalScale(), v)) n->SetLocalScale(Blend(n->LocalScale(), v, weight));
      break;
  }
}

// The transform tracks through a binding that holds for this clip and root (Refresh was
// true); time() gives the clip time, asked only by a track that reads it. Posing a
// transform runs nobody's code, so the binding stays good for them all.
template <typename Time>
[[gnu::always_inline]] inline void Transforms(const Clip& clip, ClipBinding& binding, Time&& time, float weight) {
  const size_t count = clip.transforms.size();
  for (size_t i = 0; i < count; ++i) {
    Node* n = binding.NodeAt(i);
    if (!n) continue;
    const Clip::TransformTrack& tr = clip.transforms[i];
    TrackFacts& f = binding.FactsAt(i);
    if (!f.Holds(tr.curve)) span::FindFacts(tr.curve, f);
    const Vec3 v = f.allFixed ? f.values : span::Together(tr.curve, time(), binding.SegmentsAt(i), f);
    Bound(n, tr.channel, v, weight, f);
  }
}

}  // namespace engine::anim::pose
