/*
 * Forwards each call to the time state of the current engine and keeps none itself, so a call
 * without a running engine throws std::logic_error from Engine::Current.
 */
#include "platform/core/Clock.h"

#include "platform/core/Engine.h"

namespace engine {

float Clock::Delta() { return Engine::Current().Time().delta; }
float Clock::UnscaledDelta() { return Engine::Current().Time().unscaledDelta; }
float Clock::Scale() { return Engine::Current().Time().scale; }
// Negative scales are stored as 0: -0.5 gives 0.
void Clock::SetScale(float s) { Engine::Current().Time().scale = s < 0.0f ? 0.0f : s; }
double Clock::Elapsed() { return Engine::Current().Time().elapsed; }
double Clock::UnscaledElapsed() { return Engine::Current().Time().unscaledElapsed; }
double Clock::RealSeconds() { return Engine::Current().Time().realSeconds; }
uint64_t Clock::Frame() { return Engine::Current().Time().frame; }

}  // namespace engine
