#include "app/App.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <ostream>
#include <thread>

#include "app/DownloadScreenStart.h"
#include "app/ExtraStagePopupStart.h"
#include "app/ResultStart.h"
#include "app/FieldStart.h"
#include "app/MiniGameStart.h"
#include "app/RoomStart.h"
#include "data/scr_SealInteriorInfo.h"
#include "online/zorvNCMBSetting.h"
#include "online/zorvUtilCryption.h"
#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "data/ConstantDefines.h"
#include "platform/ads/NastHost.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Seed.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/crypto/Prepare.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Script.h"
#include "platform/input/ScriptRunner.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/PackageFetcher.h"
#include "platform/net/Reachability.h"
#include "platform/render/FontAside.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/StandInWorkers.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PackageCache.h"
#include "platform/storage/Packages.h"
#include "platform/storage/Prefs.h"

namespace app {

engine::backend::ServerOptions BackendOptions() {
  engine::backend::ServerOptions options;
  options.publicFilesPrefix = ConstantDefines::AssetBundleList::PUBLIC_FILES_URL();
  return options;
}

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
  for (const auto& e : prefs->Dump()) out << engine::DumpLine(e) << '\n';
  return 0;
}

// Secrets never go to the plain store, whoever asks for them.
void DeclareProtectedKeys() {
  for (const auto& k : ProtectedPrefKeys()) engine::Prefs::DeclareProtected(k);
}

// --set-pref items, committed before the boot scene is opened.
// Values are not logged: settings may hold keys.
bool ApplySettings(const Options& o) {
  for (const auto& [name, value] : o.settings) {
    if (!ConstantDefines::Settings::Set(name, value)) {
      engine::Log::Error("--setting: '{}' is not a setting or the value is refused", name);
      return false;
    }
  }
  return true;
}

bool ApplySetPrefs(const Options& o) {
  if (o.setPrefs.empty()) return true;
  auto& prefs = engine::Prefs::Instance();
  for (const auto& p : o.setPrefs) {
    bool ok = false;
    switch (p.kind) {
      case PrefSetting::Kind::Int: ok = prefs.Put(p.key, p.intValue); break;
      case PrefSetting::Kind::Float: ok = prefs.Put(p.key, p.floatValue); break;
      case PrefSetting::Kind::String: ok = prefs.Put(p.key, std::string_view(p.stringValue)); break;
    }
    if (!ok) {
      engine::Log::Error("--set-pref: the store refused the key '{}'", p.key);
      return false;
    }
  }
  if (!prefs.Commit()) {
    engine::Log::Error("--set-pref: the preference store could not be written");
    return false;
  }
  return true;
}

bool StartScript(const Options& o) {
  if (o.script.empty()) return true;
  auto parsed = engine::input::LoadScript(o.script);
  if (!parsed.script) {
    engine::Log::Error("{}", parsed.error);
    return false;
  }
  engine::input::ScriptHost host;
  host.screenSize = [] { return engine::render::Screen::Size(); };
  host.locate = [](const engine::Node* n) { return engine::render::NodeScreenPoint(n); };
  host.screenshot = [](const std::string& f) { engine::render::Capture::Screenshot(f); };
  engine::input::InputSystem::Get().RunScript(std::make_shared<engine::input::ScriptRunner>(*parsed.script, host));
  return true;
}

// The stand-in picture table, parsed on a thread of its own and handed to the drawing
// before the content is made (the first stand-in drawn, in the first frame, would parse
// it there); none when the table is missing, which the drawing finds for itself.
std::future<engine::render::PictureTable> ParsePicturesAside() {
  using engine::render::Placeholders;
  auto text = engine::Assets::LoadText(Placeholders::kPictureTablePath);
  if (!text) return {};
  return std::async(std::launch::async, [text] {
    return engine::render::PictureTable::Parse(text->text(), std::string(Placeholders::kPictureTablePath) + ".tsv");
  });
}

// The sealed config's key, derived beside the start-up under the packaged pass phrase
// (read here without keeping it): the first frame opens the config with it.
void DeriveConfigKeyAside() {
  auto settings = engine::Assets::LoadText(zorvUtilCryption::kSettingsPath);
  auto pass = settings ? zorvUtilCryption::ParseDefSettings(settings->text()) : std::nullopt;
  auto sealed = pass ? engine::Assets::LoadText(zorvNCMBSetting::kDefaultSettingPath) : nullptr;
  if (sealed) zorvUtilCryption::DeriveKeyAside(sealed->bytes(), *pass);
}

// The script stops the run when it failed; a finished script lets the run go on.
bool ScriptFailed() {
  auto& runner = engine::input::InputSystem::Get().Script();
  return runner && runner->Failed();
}

// `endProcess`: the process ends with a run that got through (see EndProcess), without
// the engine's teardown and without waiting for the libraries still loading beside it.
int RunGame(const Options& o, std::ostream& out, bool endProcess) {
  if (o.dumpPrefs) return DumpPrefs(o, out);

  engine::Log::SetForced(o.forceLog);
  engine::Log::SetEchoLevel(o.forceLog ? engine::LogType::Log : engine::LogType::Warning);
  engine::Engine engine;
  engine::Assets::SetRoot(AssetRoot());
  // The threads of the start-up are made first: a thread made while another thread's
  // dlopen maps and relocates waits until it ends.
  engine::render::detail::OpenFontAside();
  engine::render::detail::StartDrawingAside();
  std::future<engine::render::PictureTable> pictures = ParsePicturesAside();
  DeriveConfigKeyAside();
  // OpenSSL's tables are made beside the start-up, and the libraries loaded by name are
  // loaded now on a thread of their own, so that no frame waits for the dynamic loader
  // (the first request or picture would, in its frame).
  std::jthread prepareCrypto([] { engine::crypto::Prepare(); });
  std::jthread loadLibraries([] {
    engine::net::Curl();
    engine::render::Images();
  });
  if (o.seedGiven) engine.Rand().Seed(o.seed);
  if (o.trace) engine.SetTraceSink([&out](const std::string& line) { out << line << '\n' << std::flush; });

  // The folder holds the user name and the support id: owner-only, whatever made it.
  // Every module writes below it (preferences, backend, cache, analytics), so new files
  // are made owner-only for the whole process rather than module by module.
  ::umask(077);
  engine::PrepareDataFolder(o.dataDir);
  DeclareProtectedKeys();
  if (!ApplySettings(o)) return 2;
  engine::Prefs::OpenInstance(o.dataDir);
  if (!ApplySetPrefs(o)) {
    engine::Prefs::CloseInstance();
    return 2;
  }
  engine::PackageCache::OpenInstance(o.dataDir);
  engine::net::InstallPackageFetcher();
  engine::ads::NastHost::Install(o.dataDir);
  if (!o.network.empty()) engine::net::Network::SetOverride(engine::net::Network::ParseMode(o.network));
  auto& backend = engine::backend::Backend::Open(o.dataDir, BackendOptions());
  // What the operator keeps on the server, applied before its first request is served;
  // a bad seed is logged and the game goes on.
  backend.GetServer()->WhenOpened([root = AssetRoot()](engine::backend::Server& server) {
    engine::backend::Seed::ApplyFile(server, root / "backend" / "seed.json", root);
  });

  auto& device = engine::device::DeviceSystem::Get();
  device.SetAppVersion(WF_VERSION);
  if (!o.lang.empty()) device.SetLanguageSetting(o.lang);
  device.SetLaunchUrls(!o.headless);

  if (!engine::render::Backend::Open(o.headless, o.width, o.height)) {
    engine::Log::Error("cannot open the {}", o.headless ? "offscreen renderer" : "window");
    return 1;
  }
  engine::render::RegisterAssetKinds();
  engine::input::InputSystem::Get();
  if (!o.headless) engine::audio::AudioSystem::Get().OpenDevice();

  int code = 0;
  if (pictures.valid()) engine::render::Placeholders::UsePictures(pictures.get());
  content::SetUseServer(o.useServer);
  content::RegisterAll();
  if (const std::string& why = scr_SealInteriorInfo::_CostTableError(); !why.empty()) {
    engine::Log::Error("the seals have no costs: {}", why);
  }
  InstallFieldStart(o);
  InstallMiniGameStart(o);
  InstallExtraStagePopupStart(o);
  InstallResultStart(o);
  InstallDownloadScreenStart(o);
  InstallRoomStart(o);
  const std::string& boot = engine::Content::BootScene();
  if (boot.empty() || !engine::Scenes::Load(boot)) {
    engine::Log::Error("no boot scene to open");
    code = 1;
  } else if (!StartScript(o)) {
    code = 2;
  }

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  long long frames = 0;
  while (code == 0 && !engine.QuitRequested()) {
    if (o.frames && frames >= *o.frames) break;
    float dt = 1.0f / static_cast<float>(engine.FrameRate());
    if (!o.headless) {
      // Real time, paced to the frame rate; the engine caps a long frame itself.
      auto target = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(dt));
      std::this_thread::sleep_until(target);
      auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    if (o.beforeFrame) o.beforeFrame();
    engine.Step(dt);
    ++frames;
    if (o.afterFrame && !o.afterFrame()) break;
    if (ScriptFailed()) code = 2;
    // A hidden or minimised window runs no frames until it returns; real time goes on.
    if (!o.headless) {
      if (const double away = engine::input::InputSystem::Get().IdleWhileBackground(); away > 0.0) {
        engine.AddRealTime(away);
        last = clock::now();
      }
    }
  }
  if (code == 0) code = engine.ExitCode();
  if (code == 0 && !o.screenshot.empty() && !engine::render::Capture::ScreenshotNow(o.screenshot)) {
    engine::Log::Error("cannot write the screenshot {}", o.screenshot);
    code = 1;
  }
  engine::Prefs::CloseInstance();  // an orderly quit commits
  // Packages are process-wide: a later run in this process opens them afresh.
  engine::Packages::CloseAll(false);
  // The catalogue outlives the engine: its bound pictures go with the engine, not after it.
  scr_SealInteriorInfo::_RefSprRsrcReset();
  // An offscreen output holds nothing but memory, which goes with an ending process.
  if (!endProcess || !o.headless) engine::render::Backend::Close();
  if (endProcess) {
    out.flush();
    EndProcess(code);
  }
  return code;
}

}  // namespace

int Run(const Options& o, std::ostream& out) { return RunGame(o, out, false); }

void RunAndEnd(const Options& o, std::ostream& out) {
  const int code = RunGame(o, out, true);
  out.flush();
  EndProcess(code);
}

}  // namespace app
