#pragma once
// Clips as content writes them:
//   ClipBuilder k(1.0f, true);
//   k.Position("Arm/Hand", Curve3::Linear(0, {0, 0, 0}, 1, {0, 1, 0}))
//    .Active("fx", {{0.0f, false}, {0.5f, true}})
//    .Sprite("", {{0.0f, "spr_a"}, {0.5f, "spr_b"}})
//    .Event(0.4f, "OnFootStep", "grass");
//   auto clip = k.Build("mot_walk");
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Clip.h"

namespace engine::anim {

class ClipBuilder {
 public:
  ClipBuilder(float length, bool loop) : m_length(length), m_loop(loop) {}

  ClipBuilder& Position(std::string path, Curve3 curve);
  ClipBuilder& Rotation(std::string path, Curve3 eulerDegrees);
  ClipBuilder& Scale(std::string path, Curve3 curve);
  ClipBuilder& Active(std::string path, std::vector<std::pair<float, bool>> keys);
  ClipBuilder& Sprite(std::string path, std::vector<std::pair<float, std::string>> keys);
  ClipBuilder& Tint(std::string path, ColorCurve curve);
  ClipBuilder& Alpha(std::string path, Curve alpha);
  ClipBuilder& Event(float time, std::string method, std::string text = {});
  ClipBuilder& Event(EventKey key);

  std::shared_ptr<Clip> Build(std::string name) const;

 private:
  float m_length;
  bool m_loop;
  std::vector<Clip::TransformTrack> m_transforms;
  std::vector<Clip::ActiveTrack> m_actives;
  std::vector<Clip::SpriteTrack> m_sprites;
  std::vector<Clip::ColorTrack> m_colors;
  std::vector<EventKey> m_events;
};

}  // namespace engine::anim
