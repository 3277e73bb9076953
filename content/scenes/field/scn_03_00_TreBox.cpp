/*
 * Builds the treasure-box window on an overlay canvas, the three timelines that open, close and
 * complete it, and the manager component that receives them. The order matters: the window and its
 * balloons must exist before BoxSequence can bind tracks to them, and the finished sequence nodes
 * are then stored in the manager's fields. The window starts inactive, and each timeline's
 * activation track decides whether it stays up once the sequence has ended.
 */
#include "content/scenes/field/scn_03_00_TreBox.h"

#include "content/scenes/field/TreBoxBalloons.h"

#include <string>

#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace tl = engine::timeline;
namespace ub = engine::ui::build;
using engine::ui::Anchors;
using Mng = scr_03_00_FieldCmn_TreBoxMngCtrl;

// The window opens over its in-sequence, closes over its out-sequence and stays open
// for the completion.
engine::NodeBuilder BoxSequence(engine::NodeBuilder root, const std::string& name, double seconds, engine::Node* window,
                                bool open, TreBoxSeq kind, const TreBoxBalloonNodes& balloons) {
  tl::TimelineBuilder t(seconds);
  // The clip spans the whole sequence, so the window shows throughout even when closing; only the
  // state left afterwards differs. The 0.5 s out-sequence is the one that passes false.
  t.Activation("Window").Clip(0.0, seconds).After(open ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  AddTreBoxBalloonTracks(t, kind, seconds);
  auto asset = t.Build("TreBox/Sequence/" + name);
  auto seq = root.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    // The binding name must equal the activation track's name, and the balloons need the same kind
    // here as when their tracks were added.
    d.SetAsset(asset);
    d.SetBinding("Window", window);
    BindTreBoxBalloonTracks(d, kind, balloons);
  });
  return seq;
}

std::shared_ptr<engine::anim::Controller> WindowAnimator() {
  engine::anim::ControllerBuilder c;
  engine::anim::ClipBuilder sway(2.0f, true);
  // Scale grows linearly from 1.0 to 1.02 over the two seconds, so it stands at 1.01 after one.
  sway.Scale("", engine::anim::Curve3::Linear(0.0f, engine::Vec3(1.0f), 2.0f, engine::Vec3(1.02f)));
  c.Layer("Base Layer").State("Wait", sway.Build("mot_03_00_TreBox_Window_Wait")).Default();
  return c.Build("Objects/Animators/ant_03_00_TreBox_Window");
}
}  // namespace

TreBoxManagerNodes AddTreBoxManager(engine::SceneBuilder& b) {
  auto canvas = b.Root("Canvas_TreBox").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 30)).With(ub::Fit(2048, 1152));
  auto window = canvas.Child("Window").With(ub::Rect(Anchors::Center, {0, 80}, {900, 600})).Active(false);
  window.With(ub::Image({}, engine::Color(0.95f, 0.9f, 0.8f, 1.0f)));
  window.Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(WindowAnimator()); });
  auto image = [&](const char* name, engine::Vec2 pos) {
    return window.Child(name).With(ub::Rect(Anchors::Center, pos, {240, 240})).With(ub::Image({}, engine::Color::White));
  };
  // The pictures are 240 wide and set 280 apart, which leaves a gap of 40 between neighbours.
  auto lockless = image("img_TreBox_Lockless", {-280, 0});
  auto open = image("img_TreBox_Open", {0, 0});
  auto key = image("img_TreBox_Key", {280, 0});
  auto mngRoot = b.Root("TreBoxMng");
  auto seqRoot = mngRoot.Child("Sequence");
  engine::Node* win = window.node();
  // Has to come before the sequences, since each one binds its tracks to the nodes returned here.
  const TreBoxBalloonNodes balloons = AddTreBoxBalloons(canvas, window, seqRoot);
  auto in = BoxSequence(seqRoot, "seq_03_00_TreBox_IN", 0.5, win, true, TreBoxSeq::In, balloons);
  auto out = BoxSequence(seqRoot, "seq_03_00_TreBox_OUT", 0.5, win, false, TreBoxSeq::Out, balloons);
  auto complete = BoxSequence(seqRoot, "seq_03_00_TreBox_COMPLETE", 1.0, win, true, TreBoxSeq::Complete, balloons);
  auto mng = mngRoot.Add<Mng>([&](Mng& m) {
    m.SeqObj_TreBoxIN = in.node();
    m.SeqObj_TreBoxOUT = out.node();
    m.SeqObj_TreBoxCOMPLETE = complete.node();
    m.m_ImageLockless = lockless.node()->Get<engine::ui::Image>();
    m.m_ImageOpen = open.node()->Get<engine::ui::Image>();
    m.m_ImageKey = key.node()->Get<engine::ui::Image>();
  });
  return {mng, balloons.box, balloons.paint, seqRoot.node()};
}

void BuildTreBoxScene(engine::SceneBuilder& b) { AddTreBoxManager(b); }

}  // namespace content
