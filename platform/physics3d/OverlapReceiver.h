#pragma once
// Trigger callbacks: a component on a collider's node (or on its body's node) that also
// derives from OverlapReceiver hears of that collider's trigger overlaps after each
// physics step. As the engine does, disabled components hear them too.
namespace engine::physics3d {

class Collider3D;

class OverlapReceiver {
 public:
  virtual ~OverlapReceiver() = default;
  virtual void OnOverlapBegin(Collider3D& /*other*/) {}
  // Once per physics step while the overlap lasts, from the step after the begin on.
  virtual void OnOverlapStay(Collider3D& /*other*/) {}
  virtual void OnOverlapEnd(Collider3D& /*other*/) {}
};

}  // namespace engine::physics3d
