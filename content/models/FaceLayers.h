#pragma once
// The face layers a character's or cat's animator carries at indices 1 and 2: a still sync
// layer, and on the add layer a wait with a blink on "iFaceAddPtn" 1 (a short squash of the
// given node) that returns to the wait at its end.
#include <string>

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Curve.h"

namespace content {

inline void AddBlinkFaceLayers(engine::anim::ControllerBuilder& c, const std::string& syncLayer,
                               const std::string& addLayer, const std::string& node, const std::string& clip,
                               float seconds, float squash) {
  namespace anim = engine::anim;
  c.Layer(syncLayer).State("FaceSync_Def").Default();
  auto& add = c.Layer(addLayer);
  add.State("FaceAdd_Wait").Default();
  anim::ClipBuilder blink(seconds, false);
  blink.Scale(node, anim::Curve3::Linear(0.0f, {1, 1, 1}, seconds, {1, squash, 1}));
  add.State("FaceAdd_Blink", blink.Build(clip));
  add.Transition("FaceAdd_Wait", "FaceAdd_Blink").When("iFaceAddPtn", anim::Eq, 1.0f);
  add.Transition("FaceAdd_Blink", "FaceAdd_Wait").ExitTime(1.0f);
}

}  // namespace content
