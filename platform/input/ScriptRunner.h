#pragma once
// Runs a parsed script frame by frame from the input system's phase 2, before the touch
// snapshot, so a tap's press is seen in the frame it runs. Taps and drags use finger 0.
//
// The host connects what input cannot know itself; the app fills it from the render
// module, e.g.
//   ScriptHost host;
//   host.screenSize = [] { return render::Screen::Size(); };
//   host.locate = [](const Node* n) { return render::NodeScreenPoint(n); };
//   host.screenshot = [](const std::string& f) { render::Capture::Screenshot(f); };
//   input::InputSystem::Get().RunScript(std::make_shared<ScriptRunner>(script, host));
// tap-node asks the input system's node locator (the UI's) first, then host.locate.
#include <functional>
#include <optional>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/Script.h"

namespace engine::input {

struct ScriptHost {
  std::function<Vec2()> screenSize;                      // pixels; none: 2048 x 1152
  NodeLocator locate;                                    // tap-node fallback
  std::function<void(const std::string&)> screenshot;    // none: the line fails
};

class ScriptRunner {
 public:
  ScriptRunner(Script script, ScriptHost host);

  // One frame of the script.
  void Tick();

  bool Finished() const { return m_done; }
  // A command that could not run (a node not found, no screenshot hook) stops the
  // script; the reason names the line and is logged as an Error.
  bool Failed() const { return !m_error.empty(); }
  const std::string& Error() const { return m_error; }
  // Index of the next command.
  size_t Next() const { return m_next; }

 private:
  enum class Step { None, Release, Drag, Return };
  bool Start(const ScriptCommand& c);  // true when the command used up this frame
  void Fail(const ScriptCommand& c, const std::string& what);
  Vec2 ToScreen(Vec2 design) const;

  Script m_script;
  ScriptHost m_host;
  size_t m_next = 0;
  bool m_done = false;
  std::string m_error;
  int m_wait = 0;
  Step m_step = Step::None;
  Vec2 m_from{0.0f}, m_to{0.0f};
  int m_dragFrames = 0, m_dragAt = 0;
  int m_nodeWait = -1;  // frames waited for the current wait-node, -1 none
};

}  // namespace engine::input
