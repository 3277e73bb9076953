// The boot scene: the first scene the application opens. It holds the framework service
// with its common canvas (start-up white screen, black bars) and the 2D util camera, the
// content-package cache, the download manager of fetched packages and the boot step
// with its camera.
#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "data/AssetBundleManager.h"
#include "data/ConstantDefines.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "framework/zorvUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_00_00_SystemBoot.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Anchors;
namespace ub = engine::ui::build;

// The common canvas is drawn above every screen and fade.
constexpr int kCommonCanvasOrder = 32000;

engine::Ref<engine::ui::RectLayout> Bar(engine::NodeBuilder canvas, const char* name, Anchors a, Vec2 pivot) {
  auto bar = canvas.Child(name).With(ub::Rect(a, {0, 0}, {0, 0}, pivot)).With(ub::Image("", Color::Black));
  return bar.Get<engine::ui::RectLayout>();
}

void BuildUtils(engine::SceneBuilder& b) {
  auto root = b.Root("zorvUtils");
  auto canvas = root.Child("CommonCanvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCommonCanvasOrder));
  auto left = Bar(canvas, "BlackScreen_Left", Anchors{{0, 0}, {0, 1}}, {0, 0.5f});
  auto right = Bar(canvas, "BlackScreen_Right", Anchors{{1, 0}, {1, 1}}, {1, 0.5f});
  auto top = Bar(canvas, "BlackScreen_Top", Anchors{{0, 1}, {1, 1}}, {0.5f, 1});
  auto bottom = Bar(canvas, "BlackScreen_Bottom", Anchors{{0, 0}, {1, 0}}, {0.5f, 0});
  // The start-up screen only covers; touches go through to the windows below it.
  auto fadeScreen = canvas.Child("FadeScreen").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", Color::White));
  fadeScreen.Get<engine::ui::Image>()->SetHitTarget(false);
  root.Path("Cameras/UtilCamera2D").Pos({0, 0, -10}).Add<engine::render::Camera>([](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetClearColor(Color::Black);
    c.SetDepth(-100);
  });
  root.Add<zorvUtils>([&](zorvUtils& u) {
    u.m_AtachBlackScreenRT_Left = left;
    u.m_AtachBlackScreenRT_Right = right;
    u.m_AtachBlackScreenRT_Top = top;
    u.m_AtachBlackScreenRT_Bottom = bottom;
    u.m_AtachObjectFadeCtrlPrf = engine::TemplateRef{kFadeTemplate};
    u.m_InstancePrf_PlayableDirector = engine::TemplateRef{"prf_zorvPlayableDirector"};
    u.m_InstancePrf_TranslucentBack = engine::TemplateRef{"prf_zorvTranslucentBack"};
  });
}

void BuildBootScene(engine::SceneBuilder& b) {
  BuildUtils(b);
  b.Root("AssetBundleManager").Add<AssetBundleManager>();
  // Which packaged list names the downloaded packages is a setting.
  b.Root("AssetBundleDLManager").Add<scr_00_40_AssetBundleDLManager>([](scr_00_40_AssetBundleDLManager& m) {
    using Settings = ConstantDefines::Settings;
    m.DLAssetBundleListFile = engine::Assets::LoadText("download/" + Settings::Get(Settings::kDlAssetBundleList));
  });
  auto boot = b.Root("SystemBoot");
  boot.Child("BootCamera").Add<engine::render::Camera>([](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetClearColor(Color::Black);
  });
  boot.Add<scr_00_00_SystemBoot>();
}

}  // namespace

void RegisterBootScene() {
  engine::Content::Scene("scn_00_00_SystemBoot", BuildBootScene);
  engine::Content::SetBootScene("scn_00_00_SystemBoot");
}

}  // namespace content
