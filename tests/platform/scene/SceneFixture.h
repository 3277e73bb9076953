#pragma once
// Scene tests: an engine whose trace is captured, an empty content registry, and a probe
// component that writes its hooks into the trace.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace scenetest {

struct Probe : engine::Component {
  std::string id = "p";
  void OnCreate() override { Say("create"); }
  void OnActivate() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnDeactivate() override { Say("disable"); }
  void OnDestroyed() override { Say("destroyed"); }
  void Say(const char* what) const { engine::Engine::Current().TraceEvent(id + "." + what); }
};

class SceneTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Content::Clear();
    E().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    E().SetTraceSink(nullptr);
    engine::Content::Clear();
    EngineTest::TearDown();
  }

  // The trace lines of frame n, without their "frame n: " prefix.
  std::vector<std::string> FrameTrace(uint64_t n) const {
    std::string prefix = "frame " + std::to_string(n) + ": ";
    std::vector<std::string> out;
    for (auto& l : trace) {
      if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    }
    return out;
  }
  uint64_t Frame() { return E().Time().frame; }
  bool LoggedError(const std::string& needle) const {
    auto lines = LogLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind("Error: ", 0) == 0 && l.find(needle) != std::string::npos;
    });
  }
  // A scene with one root carrying a probe of the given id.
  static void OneProbeScene(const std::string& name, const std::string& id) {
    engine::Content::Scene(name, [id](engine::SceneBuilder& b) {
      b.Root(id).Add<Probe>([id](Probe& p) { p.id = id; });
    });
  }

  std::vector<std::string> trace;
};

}  // namespace scenetest
