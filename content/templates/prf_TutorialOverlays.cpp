// Each overlay: a canvas over the screens with a full-screen touch-blocking mask, one
// pointer timeline per member of the tutorial's timeline list, and the tutorial itself.
#include <memory>
#include <string>

#include "content/templates/TutorialOverlays.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Enum.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_ClosetTutorial.h"
#include "system/scr_10_00_Stage1Tutorial.h"
#include "system/scr_10_00_TutorialSelRoom.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

constexpr int kTutorialOrder = 20000;
constexpr engine::Color kMaskColor{0.0f, 0.0f, 0.0f, 0.0f};

// The overlay's parts under `root`, wired into tutorial `T` with timelines named after
// the members of its timeline list.
template <typename T>
void BuildOverlay(engine::NodeBuilder root, int timelines) {
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kTutorialOrder)).With(ub::Fit(2048, 1152));
  auto mask = canvas.Child("CommonMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kMaskColor));
  std::vector<engine::Ref<engine::timeline::Director>> list;
  for (int i = 0; i < timelines; ++i) {
    std::string name(engine::EnumName(static_cast<typename T::eTIMELINE_LIST>(i)));
    auto asset = std::make_shared<engine::timeline::TimelineAsset>("tl_" + name);
    asset->SetDuration(kTutorialTimelineSeconds);
    list.push_back(canvas.Child("seq_" + name).Add<engine::timeline::Director>([asset](engine::timeline::Director& d) {
      d.SetPlayOnEnable(false);
      d.SetAsset(asset);
    }));
  }
  engine::ui::Canvas* c = canvas.node()->Get<engine::ui::Canvas>();
  root.Add<T>([&](T& t) {
    t.m_TimeLineList = list;
    t.m_CommonMask = mask.node();
    t.m_Canvas = c;
  });
}
}  // namespace

void RegisterTutorialOverlays() {
  engine::Content::Scene(scr_10_00_ClosetTutorial::kSceneName, [](engine::SceneBuilder& b) {
    BuildOverlay<scr_10_00_ClosetTutorial>(b.Root("TutorialCloset"), 16);
  });
  engine::Content::Scene(scr_10_00_Stage1Tutorial::kSceneName, [](engine::SceneBuilder& b) {
    BuildOverlay<scr_10_00_Stage1Tutorial>(b.Root("TutorialSelStage"), 4);
  });
  engine::Content::Template(kTutorialSelRoomTemplate, [](engine::TemplateBuilder& t) {
    BuildOverlay<scr_10_00_TutorialSelRoom>(t.Root(), 6);
  });
}

}  // namespace content
