// The pigment list: nine rows of a pigment picture and a four-digit count, three columns.
#include <fmt/format.h>

#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "content/templates/NumberDisplay.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_06_PigListController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;
using Ctl = scr_10_06_PigListController;

constexpr const char* kScene = "scn_10_06_PigList";

void Build(engine::SceneBuilder& b) {
  PopupFrame f = BuildPopupFrame(b, kScene, {1500, 820});
  std::array<engine::Ref<scr_10_00_CmnNumImageControl>, Ctl::kPigmentKinds> counts;
  // Kinds fill the grid row by row: id % 3 picks the column, 480 units apart, and id / 3 the row,
  // 230 apart going down. Kind 5 lands in column 2, row 1, at x = 480, y = -10.
  for (int id = 0; id < Ctl::kPigmentKinds; ++id) {
    const float x = -480.0f + 480.0f * static_cast<float>(id % 3);
    const float y = 220.0f - 230.0f * static_cast<float>(id / 3);
    auto cell = f.body.Child(fmt::format("Pig_{:02}", id)).With(ub::Rect(Anchors::Center, {x, y}, {440, 200}));
    cell.Child("Img_Pig").With(ub::Rect(Anchors::Center, {-140, 0}, {150, 150}))
        .With(ub::Image(fmt::format("Sprites/Img/spr_02_Img_Pig_{:02}", id)));
    // The index here is the pigment kind's id, and the loop further down copies the controls under
    // the same index.
    counts[static_cast<std::size_t>(id)] = DigitNumber(cell, "Num_Count", {70, 0}, 90.0f, 4);
  }
  f.root.Add<Ctl>([&](Ctl& c) {
    c.m_PopupWindowID = Ctl::ePOPUPWINDOWID::PIGLIST;
    f.Wire(c);
    // The bound is the local array's size, kPigmentKinds, so the controller's array needs a place
    // for each kind.
    for (std::size_t i = 0; i < counts.size(); ++i) c.m_ArryPigCntCtrl[i] = counts[i];
  });
}
}  // namespace

void RegisterPigListScene() { engine::Content::Scene(kScene, Build); }

}  // namespace content
