/*
 * Plays a parsed script by pushing touch events and engine notices, one Tick per frame. Tick first
 * finishes what an earlier command left open, such as a release or the next drag move, and
 * otherwise runs commands through Start until one uses up the frame. Positions are converted to
 * screen pixels when a command starts and kept for its later steps.
 */
#include "platform/input/ScriptRunner.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"

namespace engine::input {
namespace {
constexpr int kFinger = 0;
}

ScriptRunner::ScriptRunner(Script script, ScriptHost host) : m_script(std::move(script)), m_host(std::move(host)) {}

Vec2 ScriptRunner::ToScreen(Vec2 design) const {
  // With no size hook the canvas stands in for the screen, giving scale 1 and no offset, so design
  // units pass through unchanged.
  const Vec2 screen = m_host.screenSize ? m_host.screenSize() : kDesignCanvas;
  return DesignToScreen(design, screen);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  m_error = fmt::format("{}:{}: {}", m_script.source, c.line, what);
  m_done = true;
  Log::Error("Script: {}", m_error);
}

void ScriptRunner::Tick() {
  if (m_done) return;
  TouchTracker& touches = InputSystem::Get().Tracker();
  switch (m_step) {
    case Step::Release:
      touches.Push({TouchEventKind::Release, kFinger, m_to});
      m_step = Step::None;
      // Returning here puts the next command in a later frame, so a release and the following
      // press are not pushed in the same Tick.
      return;
    case Step::Drag:
      ++m_dragAt;
      if (m_dragAt <= m_dragFrames) {
        // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the last move reaches the end point and the
        // release follows a frame later.
        const float t = float(m_dragAt) / float(m_dragFrames);
        touches.Push({TouchEventKind::Move, kFinger, m_from + (m_to - m_from) * t});
      } else {
        touches.Push({TouchEventKind::Release, kFinger, m_to});
        m_step = Step::None;
      }
      return;
    case Step::Return:
      Engine::Current().NotifyBackground(false);
      m_step = Step::None;
      return;
    case Step::None:
      break;
  }
  while (!m_done) {
    // The frame that reads "wait 2" is the first one counted: it leaves 1, the next leaves 0, and
    // the one after runs the next command. "wait 0" goes straight on.
    if (m_wait > 0) {
      --m_wait;
      return;
    }
    if (m_next >= m_script.commands.size()) {
      m_done = true;
      return;
    }
    const ScriptCommand& c = m_script.commands[m_next++];
    if (Start(c)) return;
    // Start returns false both when the node was found and when it is still missing; a count of 0
    // or more marks the second case.
    if (c.op == ScriptOp::WaitNode && m_nodeWait >= 0) {
      --m_next;  // still waiting: the same line again next frame
      return;
    }
  }
}

bool ScriptRunner::Start(const ScriptCommand& c) {
  TouchTracker& touches = InputSystem::Get().Tracker();
  switch (c.op) {
    case ScriptOp::Wait:
      m_wait = c.frames;
      return false;
    case ScriptOp::Tap:
      m_from = m_to = ToScreen(c.from);
      touches.Push({TouchEventKind::Press, kFinger, m_from});
      m_step = Step::Release;
      return true;
    case ScriptOp::Drag:
      m_from = ToScreen(c.from);
      m_to = ToScreen(c.to);
      m_dragFrames = c.frames;
      m_dragAt = 0;
      touches.Push({TouchEventKind::Press, kFinger, m_from});
      m_step = Step::Drag;
      return true;
    case ScriptOp::TapNode: {
      Node* n = FindActiveByName(c.text);
      if (!n) {
        Fail(c, fmt::format("no active node '{}'", c.text));
        return true;
      }
      std::optional<Vec2> at;
      // Both locators answer in screen pixels, so the result skips ToScreen.
      if (const NodeLocator& ui = InputSystem::Get().Locator()) at = ui(n);
      if (!at && m_host.locate) at = m_host.locate(n);
      if (!at) {
        Fail(c, fmt::format("the node '{}' is not on the screen", c.text));
        return true;
      }
      m_from = m_to = *at;
      touches.Push({TouchEventKind::Press, kFinger, m_from});
      m_step = Step::Release;
      return true;
    }
    case ScriptOp::Background:
      Engine::Current().NotifyBackground(true);
      // The absence is simulated by adding the seconds to real time; the script does not sleep,
      // and the return notice goes out on the next Tick.
      Engine::Current().AddRealTime(double(c.seconds));
      m_step = Step::Return;
      return true;
    case ScriptOp::Screenshot:
      if (!m_host.screenshot) {
        Fail(c, "screenshots are not available");
        return true;
      }
      m_host.screenshot(c.text);
      return false;
    case ScriptOp::WaitNode:
      if (FindActiveByName(c.text)) {
        // Resetting to -1 lets Tick move on to the next command in this same frame, and starts the
        // next wait-node from a fresh count.
        m_nodeWait = -1;
        return false;
      }
      if (++m_nodeWait > c.frames) {
        m_nodeWait = -1;
        Fail(c, fmt::format("no active node '{}' after {} frames", c.text, c.frames));
        return true;
      }
      return false;
    case ScriptOp::Quit:
      Engine::Current().Quit();
      m_done = true;
      return true;
  }
  return false;
}

}  // namespace engine::input
