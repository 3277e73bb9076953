#pragma once
// Sequences of the tower's machine and floor: a timeline under the scene's "Sequence"
// root filled track by track, each track naming the node it binds.
//   auto* seq = Timeline(b, "seq_03_07_Lift2F", 1.0, [&](Tracks& t) { t.Move(car, a, c); t.Show(floor2F, true); });
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {
class Node;
}

namespace content::standin::clocktower {

class Tracks {
 public:
  Tracks(engine::timeline::TimelineBuilder& t, double seconds) : m_t(t), m_seconds(seconds) {}
  // Shown for the whole sequence, then left on or off.
  void Show(engine::Node* node, bool after);
  // Moved from one local place to another over the sequence.
  void Move(engine::Node* node, engine::Vec3 from, engine::Vec3 to);
  // Turned about z from one angle to another (degrees) over the sequence.
  void Turn(engine::Node* node, float fromDeg, float toDeg);
  // Tipped about z to the angle and back to level, half the sequence each way.
  void Tip(engine::Node* node, float peakDeg);
  engine::timeline::TimelineBuilder& Builder() { return m_t; }
  double Seconds() const { return m_seconds; }
  const std::vector<std::pair<std::string, engine::Node*>>& Bindings() const { return m_bind; }

 private:
  std::string NextName(const char* kind);
  engine::timeline::TimelineBuilder& m_t;
  double m_seconds;
  std::vector<std::pair<std::string, engine::Node*>> m_bind;
};

engine::Node* Timeline(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::function<void(Tracks&)>& fill);

}  // namespace content::standin::clocktower
