#pragma once
// Time of the current engine.
#include <cstdint>

namespace engine {

struct Clock {
  static float Delta();          // scaled frame time; 0.02 inside fixed steps
  static float UnscaledDelta();
  static float Scale();
  static void SetScale(float s);
  static double Elapsed();       // scaled seconds since start-up
  static double UnscaledElapsed();
  static double RealSeconds();   // since start-up, background stays included
  static uint64_t Frame();
  static constexpr float FixedStep() { return 0.02f; }
};

}  // namespace engine
