#include "app/App.h"

#include <fmt/format.h>

#include <filesystem>
#include <ostream>

#include "content/RegisterAll.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Prefs.h"

namespace app {
namespace {

std::filesystem::path AssetRoot() {
  if (const char* a = std::getenv("WF_ASSETS"); a && *a) return a;
  return WF_SOURCE_ASSETS;
}

int DumpPrefs(const Options& o, std::ostream& out) {
  auto prefs = engine::Prefs::Open(o.dataDir);
  if (!prefs) {
    out << "cannot open the preference store in " << o.dataDir << "\n";
    return 1;
  }
  for (const auto& e : prefs->Dump()) {
    out << engine::DumpLine(e) << '\n';
  }
  return 0;
}

}  // namespace

int Run(const Options& o, std::ostream& out) {
  if (o.dumpPrefs) return DumpPrefs(o, out);

  engine::Log::SetForced(o.forceLog);
  engine::Engine engine;
  if (o.seedGiven) engine.Rand().Seed(o.seed);
  if (o.trace) engine.SetTraceSink([&out](const std::string& line) { out << line << '\n' << std::flush; });

  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  engine::Assets::SetRoot(AssetRoot());
  engine::Prefs::OpenInstance(o.dataDir);

  content::RegisterAll();
  const std::string& boot = engine::Content::BootScene();
  if (boot.empty() || !engine::Scenes::Load(boot)) {
    engine::Log::Error("no boot scene to open");
    engine::Prefs::CloseInstance();
    return 1;
  }

  const float dt = 1.0f / static_cast<float>(engine.FrameRate());
  long long frames = 0;
  while (!engine.QuitRequested()) {
    if (o.frames && frames >= *o.frames) break;
    engine.Step(dt);
    ++frames;
  }
  engine::Prefs::CloseInstance();  // an orderly quit commits
  return 0;
}

}  // namespace app
