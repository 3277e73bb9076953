/*
 * Builds four timeline directors that grow or shrink the "Get_Item" node and switch it on or off,
 * then hands them to the component on "UI_Icn_Field_ex". The item and paint pairs share the same
 * motion and the same target and differ only in their names. Both nodes have to be built before
 * this runs: without "Get_Item" nothing is made, and without the component the sequences exist but
 * are handed to nobody.
 */
#include "content/scenes/field/FieldHudGetSequences.h"

#include <memory>
#include <string>

#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace tl = engine::timeline;
namespace ub = engine::ui::build;
using engine::Vec3;
using M = scr_03_00_FieldCmn_UIExMngCtrl;

constexpr double kInSec = 0.5;
constexpr double kOutSec = 0.3;

// In: the window grows in and stays shown. Out: it shrinks and is hidden at the end.
std::shared_ptr<tl::TimelineAsset> GetTimeline(const std::string& name, bool in) {
  const double sec = in ? kInSec : kOutSec;
  engine::anim::ClipBuilder scale(static_cast<float>(sec), false);
  // In eases from 0.3 to full size over 0.5 s; out runs evenly from full size back to 0.3 over 0.3
  // s.
  scale.Scale("", in ? engine::anim::Curve3::EaseInOut(0.0f, Vec3(0.3f), static_cast<float>(sec), Vec3(1.0f))
                     : engine::anim::Curve3::Linear(0.0f, Vec3(1.0f), static_cast<float>(sec), Vec3(0.3f)));
  tl::TimelineBuilder t(sec);
  t.Animation("Get_Item").Clip(0.0, sec, scale.Build("mot_" + name));
  t.Activation("Get_Item Show").Clip(0.0, sec).After(in ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  return t.Build("Sequence/" + name);
}

// The two binding names must match the track names in GetTimeline, since that is how scale and
// activation reach the node.
engine::Node* GetSequence(engine::NodeBuilder root, const std::string& name, bool in, engine::Node* getItem) {
  auto seq = root.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(GetTimeline(name, in));
    d.SetBinding("Get_Item", getItem);
    d.SetBinding("Get_Item Show", getItem);
  });
  return seq.node();
}
}  // namespace

void AddFieldHudGetSequences(engine::SceneBuilder& b) {
  auto getItem = b.Node("Canvas_UI/RectMask/Get_Item");
  if (!getItem.node()) return;
  // The window under the picture: a tap on it, or anywhere, ends the presentation.
  getItem.Child("Window_GetItem")
      .Sibling(0)
      .With(ub::Rect(engine::ui::Anchors::Center, {0, 0}, {440, 440}))
      .With(ub::Image({}, engine::Color(1.0f, 0.97f, 0.85f, 0.95f)))
      .Add<scr_03_95_TUEC_WindowGetItemCtrl>();
  // AddOlderFieldHud looks this root up to hang its paint sequences under it, so this function has
  // to run first.
  auto seqRoot = b.Root(M::STR_SEQ_ROOT_OBJ_NAME);
  engine::Node* node = getItem.node();
  engine::Node* itemIn = GetSequence(seqRoot, "seq_10_01_Icn_Get_Item_IN", true, node);
  engine::Node* itemOut = GetSequence(seqRoot, "seq_10_01_Icn_Get_Item_OUT", false, node);
  engine::Node* paintIn = GetSequence(seqRoot, "seq_10_01_Icn_Get_Paint_IN", true, node);
  engine::Node* paintOut = GetSequence(seqRoot, "seq_10_01_Icn_Get_Paint_OUT", false, node);
  // The component takes the window node as well as the sequences, so it can reach the very node
  // that the timelines switch.
  if (auto m = b.Node("UI_Icn_Field_ex").Get<M>()) {
    m->GetItemSeqDrawObj = node;
    m->SeqObjGetItemIN = itemIn;
    m->SeqObjGetItemOUT = itemOut;
    m->SeqObjGetPaintIN = paintIn;
    m->SeqObjGetPaintOUT = paintOut;
  }
}

}  // namespace content
