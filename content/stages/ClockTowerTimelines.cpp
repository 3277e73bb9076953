/*
 * Builds short node animations as timeline assets, each played by a director on a child of the
 * "Sequence" root. The caller's fill function adds tracks through a helper that writes to one
 * shared timeline builder and notes which node each track drives. The asset is built and those
 * pairs become the director's bindings only once fill has returned, so tracks have to be added
 * inside it. A track added straight on the exposed builder gets no binding here.
 */
#include "content/stages/ClockTowerTimelines.h"

#include "content/stages/ParkPuzzles.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"

namespace content::standin::clocktower {
namespace tl = engine::timeline;
using engine::Vec3;

// The number is the count of bindings so far, so a Show followed by a Move gives "Shown 0" and
// "Move 1". Each track method must record its binding after taking a name, or the next track of
// that kind would repeat it.
std::string Tracks::NextName(const char* kind) { return std::string(kind) + " " + std::to_string(m_bind.size()); }

void Tracks::Show(engine::Node* node, bool after) {
  const std::string name = NextName("Shown");
  m_t.Activation(name).Clip(0.0, m_seconds).After(after ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  m_bind.emplace_back(name, node);
}

void Tracks::Move(engine::Node* node, engine::Vec3 from, engine::Vec3 to) {
  const std::string name = NextName("Move");
  const float s = static_cast<float>(m_seconds);
  engine::anim::ClipBuilder c(s, false);
  c.Position("", engine::anim::Curve3::EaseInOut(0.0f, from, s, to));
  m_t.Animation(name).Clip(0.0, m_seconds, c.Build("mot_" + name));
  m_bind.emplace_back(name, node);
}

void Tracks::Turn(engine::Node* node, float fromDeg, float toDeg) {
  const std::string name = NextName("Turn");
  const float s = static_cast<float>(m_seconds);
  engine::anim::ClipBuilder c(s, false);
  c.Rotation("", engine::anim::Curve3::EaseInOut(0.0f, {0.0f, 0.0f, fromDeg}, s, {0.0f, 0.0f, toDeg}));
  m_t.Animation(name).Clip(0.0, m_seconds, c.Build("mot_" + name));
  m_bind.emplace_back(name, node);
}

void Tracks::Tip(engine::Node* node, float peakDeg) {
  const std::string name = NextName("Tip");
  // Both clips share one track, so one binding serves them. Each has its own clock starting at 0:
  // in a 1 s sequence the second plays from 0.5 to 1.0, yet its keys run from 0 to 0.5.
  const float h = static_cast<float>(m_seconds * 0.5);
  engine::anim::ClipBuilder there(h, false), back(h, false);
  there.Rotation("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(0.0f), h, {0.0f, 0.0f, peakDeg}));
  back.Rotation("", engine::anim::Curve3::EaseInOut(0.0f, {0.0f, 0.0f, peakDeg}, h, Vec3(0.0f)));
  m_t.Animation(name).Clip(0.0, h, there.Build("mot_" + name + "_there")).Clip(h, m_seconds, back.Build("mot_" + name + "_back"));
  m_bind.emplace_back(name, node);
}

engine::Node* Timeline(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::function<void(Tracks&)>& fill) {
  tl::TimelineBuilder t(seconds);
  Tracks tracks(t, seconds);
  fill(tracks);
  auto seq = parkpzl::SequenceRoot(b).Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    for (const auto& [track, node] : tracks.Bindings()) d.SetBinding(track, node);
  });
  return seq.node();
}

}  // namespace content::standin::clocktower
