#pragma once
// The phases of one frame, in the order Engine::Step runs them. This table is the order:
// the engine walks it, and a test holds it to the hooks each phase calls.
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

enum class FramePhase : uint8_t {
  None,             // between frames
  Clock,            // frame count and frame times
  PlatformEvents,   // input snapshot, screen size, background and focus notices
  Deliveries,       // posted callbacks, then asynchronous operations
  Start,            // start hooks of components enabled since the last start pass
  FixedSteps,       // per 0.02 s step: OnFixedStep, physics, physics callbacks
  StartAfterFixed,  // start hooks of components enabled during the fixed steps
  UiDispatch,       // pointer raycast and UI events
  Frame,            // OnFrame
  Tasks,            // tasks whose wait is over
  Animation,        // animators, directors, particles, video
  AfterFrame,       // OnAfterFrame
  Audio,            // volumes, ended sources
  Render,           // cameras, overlays, debug interface
  AfterRender,      // captures of the drawn frame
  EndOfFrame,       // end-of-frame tasks
  Destruction,      // deferred destruction
  FrameEnd,         // module bookkeeping after destruction
};

struct FramePhaseInfo {
  FramePhase phase;
  std::string_view name;
};

inline constexpr std::array<FramePhaseInfo, 17> kFramePhases{{
    {FramePhase::Clock, "clock"},
    {FramePhase::PlatformEvents, "platform events"},
    {FramePhase::Deliveries, "deliveries"},
    {FramePhase::Start, "start"},
    {FramePhase::FixedSteps, "fixed steps"},
    {FramePhase::StartAfterFixed, "start after fixed steps"},
    {FramePhase::UiDispatch, "ui"},
    {FramePhase::Frame, "frame"},
    {FramePhase::Tasks, "tasks"},
    {FramePhase::Animation, "animation"},
    {FramePhase::AfterFrame, "after frame"},
    {FramePhase::Audio, "audio"},
    {FramePhase::Render, "render"},
    {FramePhase::AfterRender, "after render"},
    {FramePhase::EndOfFrame, "end of frame"},
    {FramePhase::Destruction, "destruction"},
    {FramePhase::FrameEnd, "frame end"},
}};

// "between frames" for None.
constexpr std::string_view FramePhaseName(FramePhase p) {
  for (const auto& info : kFramePhases) {
    if (info.phase == p) return info.name;
  }
  return "between frames";
}

}  // namespace engine
