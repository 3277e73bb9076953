/*
 * Builds the older HUD's nodes hidden, then puts its components on one root and hands them those
 * nodes. The slots and views are gathered in arrays first, because the components are given
 * references to finished nodes. The scroll buttons are connected last, once the item list they
 * call exists. The canvas mask, "Get_Item" and the sequence root are looked up rather than made,
 * so this runs after AddFieldHudGetSequences.
 */
#include "content/scenes/field/FieldHudOlder.h"

#include <array>
#include <memory>
#include <string>

#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_Paint.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_SelItem.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::ui::Anchors;
using SelItem = scr_03_00_FieldCmn_UIMngCtrl_SelItem;
using Paint = scr_03_00_FieldCmn_UIMngCtrl_Paint;

// Serves as both the timeline's length and its clip's length, so the pictures stay up for the
// whole sequence.
constexpr double kPaintSeqSec = 0.5;
// The item views start right of the left scroll button, which clears the left bar.
constexpr float kItemX = -760.0f;

// The older HUD's pictures are sprite views, as its components draw them.
engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos, float size) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {size, size}));
  n.Add<engine::render::SpriteView>([size](engine::render::SpriteView& v) { v.SetSize({size, size}); });
  return n;
}

// Shows the paint-get pictures for a moment and hides them again.
std::shared_ptr<tl::TimelineAsset> PaintTimeline(const std::string& name) {
  tl::TimelineBuilder t(kPaintSeqSec);
  // The Inactive end state is what hides the pictures again; left active, they would stay on
  // screen after the sequence.
  t.Activation("Get_Paints").Clip(0.0, kPaintSeqSec).After(tl::AfterPlay::Inactive);
  return t.Build("Sequence/" + name);
}
}  // namespace

void AddOlderFieldHud(engine::SceneBuilder& b) {
  auto mask = b.Node("Canvas_UI/RectMask");
  auto getItem = b.Node("Canvas_UI/RectMask/Get_Item");
  Picture(getItem, "spr_03_01_Itm_Risu_Ha", {0, 0}, 300).Active(false);
  // Only this parent starts inactive. The pictures below it stay active themselves, so one
  // activation track on the parent shows or hides them together.
  auto getPaints = mask.Child("Get_Paints").With(ub::Rect(Anchors::Center, {0, 0}, {400, 400})).Active(false);
  auto paints = getPaints.Child("Paints").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  Picture(paints.Child("Itm_Paints").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})), "spr_03_01_Itm_Paints_01_a",
          {0, 0}, 300);
  Picture(paints, "spr_03_00_Eff_Paints_Get_SN", {0, 0}, 360);
  Picture(paints, "spr_03_00_Eff_Paints_Get_Light", {0, 0}, 400);

  // Slots and views along the top left; each shows only once its component says so.
  auto older = mask.Child("UI_Field_Older").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  std::array<engine::Ref<engine::Node>, Paint::kSlotCount> slots;
  for (int i = 0; i < Paint::kSlotCount; ++i) {
    // Node names count from 1 while the array counts from 0: "Paint_1" is slots[0] at x -900, and
    // "Paint_4" is slots[3] at x -570.
    auto slot = older.Child("Paint_" + std::to_string(i + 1))
                    .With(ub::Rect(Anchors::Center, {-900.0f + 110.0f * static_cast<float>(i), 480}, {100, 100}))
                    .Active(false);
    Picture(slot, "Picture", {0, 0}, 90);
    slots[static_cast<size_t>(i)] = slot.node();
  }
  std::array<engine::Ref<engine::Node>, SelItem::kViewCount> views;
  for (int i = 0; i < SelItem::kViewCount; ++i) {
    // Here the names count from 0 like the array. The views sit 150 apart and are 140 wide, so the
    // four stand at x -760, -610, -460 and -310 with a gap of 10.
    auto view = older.Child("Item_" + std::to_string(i))
                    .With(ub::Rect(Anchors::Center, {kItemX + 150.0f * static_cast<float>(i), 340}, {140, 140}))
                    .Active(false);
    // The marker's name comes from the component's own constant, so the two cannot drift apart. It
    // is a little larger than the view, 150 against 140, and so shows as a rim around it.
    view.Child(SelItem::kSelectObjName)
        .With(ub::Rect(Anchors::Center, {0, 0}, {150, 150}))
        .With(ub::Image({}, engine::Color(1, 0.9f, 0.3f, 0.6f)))
        .Active(false);
    Picture(view, "Picture", {0, 0}, 120);
    views[static_cast<size_t>(i)] = view.node();
  }
  // Both buttons differ only in name and x, and both start hidden like the slots and views.
  auto button = [&](const char* name, float x) {
    return older.Child(name)
        .With(ub::Rect(Anchors::Center, {x, 340}, {60, 120}))
        .With(ub::Image({}, engine::Color(0.9f, 0.9f, 0.9f, 0.8f)))
        .With(ub::Button())
        .Active(false);
  };
  // The left button's centre is at x -870 and its right edge at -840, which leaves 10 before the
  // first view's edge at -830.
  auto scrollL = button("Btn_Scroll_L", kItemX - 110.0f);
  // The position follows the view count: with four views it is -760 + 600 = -160, one step past
  // the last view.
  auto scrollR = button("Btn_Scroll_R", kItemX + 150.0f * SelItem::kViewCount);

  auto root = b.Root("UI_Icn_Field");
  root.Add<scr_03_00_FieldCmn_UIMngCtrl>();
  // The component's fields count from 1 and the slots from 0, so each field takes the slot one
  // index lower.
  root.Add<Paint>([&](Paint& p) {
    p.DrawPaintObject_1 = slots[0];
    p.DrawPaintObject_2 = slots[1];
    p.DrawPaintObject_3 = slots[2];
    p.DrawPaintObject_4 = slots[3];
  });
  // The reference to the list is kept because the two click handlers below need it.
  auto list = root.Add<SelItem>([&](SelItem& s) {
    s.ScrollButton_L = scrollL.node();
    s.ScrollButton_R = scrollR.node();
    s.DrawItemObject_0 = views[0];
    s.DrawItemObject_1 = views[1];
    s.DrawItemObject_2 = views[2];
    s.DrawItemObject_3 = views[3];
  });
  // The right button brings the next items into view (offset up, 0), the left one the
  // earlier ones (offset down, 1).
  scrollL.Get<engine::ui::Button>()->Clicked().Connect([list] {
    // The handler holds a reference and looks the component up at each click, so a click after the
    // component is gone does nothing.
    if (SelItem* s = list.Get()) s->OnClick_ScollBtn(1);
  });
  scrollR.Get<engine::ui::Button>()->Clicked().Connect([list] {
    if (SelItem* s = list.Get()) s->OnClick_ScollBtn(0);
  });

  // This finds the existing root instead of making a second one.
  auto seqRoot = b.Node(scr_03_00_FieldCmn_UIMngCtrl::STR_SEQ_ROOT_OBJ_NAME);
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "seq_10_01_Get_Paints_" + std::to_string(i);
    // The four directors have equal timelines under their own names, and all bind the same
    // "Get_Paints" node. The binding name must match the track in PaintTimeline.
    seqRoot.Child(name).Add<tl::Director>([&](tl::Director& d) {
      d.SetAsset(PaintTimeline(name));
      d.SetBinding("Get_Paints", getPaints.node());
    });
  }
}

}  // namespace content
