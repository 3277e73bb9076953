#pragma once
// A module's share of the frame (physics, UI, animation, audio, rendering ...).
// Core knows the phases; modules register one system per engine.

namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Systems of one phase run in ascending order, then registration order.
  virtual int SystemOrder() const { return 0; }

  virtual void PlatformEvents() {}           // phase 2: input snapshot, screen size
  virtual void BetweenFrames() {}            // phase 3, before operations advance
  virtual void PhysicsStep(float /*dt*/) {}  // phase 5, per fixed step, after OnFixedStep
  virtual void PhysicsCallbacks() {}         // phase 5, per fixed step, after every step
  virtual void UiDispatch() {}               // phase 7
  virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}  // phase 10
  virtual void AudioUpdate(float /*unscaledDt*/) {}            // phase 12
  virtual void Render() {}                   // phase 13
  virtual void AfterRender() {}              // phase 14, before end-of-frame tasks
  virtual void FrameEnd() {}                 // phase 15, after destruction
};

}  // namespace engine
