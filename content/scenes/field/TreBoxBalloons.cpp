/*
 * Builds the two treasure-box balloons and the timeline parts that drive them. AddTreBoxBalloons
 * fills the given window with four places and a falling key, lays a hidden paint balloon at the
 * same position, and makes one paint sequence per place. The nodes it returns go to
 * BindTreBoxBalloonTracks, which ties them to the tracks that AddTreBoxBalloonTracks put into the
 * caller's timeline. Both track functions must be given the same kind, or tracks and bindings will
 * not match.
 */
#include "content/scenes/field/TreBoxBalloons.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/core/scr_03_94_ClipRebind_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonPaintTreBoxCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_95_TouchTracks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace tl = engine::timeline;
namespace ub = engine::ui::build;
using engine::ui::Anchors;

constexpr int kKeyFrames = 16;
constexpr float kKeySeconds = 1.6f;
constexpr float kPlaceY = -220.0f;
constexpr engine::Vec2 kPlaceSize{120.0f, 120.0f};
// Index i stands for the same letter throughout: place, painted panel, sprite and sequence.
constexpr std::array<const char*, 4> kLetters = {"a", "b", "c", "d"};
// These names join the track and binding functions at the end, so they are kept in one place.
constexpr const char* kPaintTrack = "Paint Balloon";
constexpr const char* kWaitTrack = "Wait Box";
constexpr const char* kTreasureTrack = "Treasure On";
constexpr const char* kCompletionTrack = "PlayTimeLine_Completion";

// The four places lie at x -270, -90, 90 and 270, centred on the balloon, with 60 free between
// pictures 120 wide.
float PlaceX(size_t i) { return -270.0f + 180.0f * static_cast<float>(i); }

std::string KeySprite(int frame) { return fmt::format("Sprites/Field/TreBox/spr_03_00_Que_Tre_Key_Anim_{}", frame); }

std::shared_ptr<engine::anim::Controller> KeyController() {
  engine::anim::ClipBuilder fall(kKeySeconds, true);
  std::vector<std::pair<float, std::string>> keys;
  // Sixteen pictures over 1.6 s give 0.1 s each. Picture 15 starts at 1.5 s, so it too gets its
  // full time before the loop begins again.
  for (int f = 0; f < kKeyFrames; ++f) keys.emplace_back(kKeySeconds * static_cast<float>(f) / kKeyFrames, KeySprite(f));
  fall.Sprite("", std::move(keys));
  engine::anim::ControllerBuilder c;
  c.Layer("Base Layer").State("Fall", fall.Build("mot_03_00_Que_Tre_Key_Fall")).Default();
  return c.Build(kTreBoxKeyAnimator);
}

// Panel i lights up, the stage box's paint i plays, both balloons close at the end.
engine::Node* PaintSequence(engine::NodeBuilder seqRoot, size_t i, engine::Node* panel, engine::Node* window,
                            engine::Node* paint) {
  // The steps are timed to follow one another: the panel lights up at 0.2 s, the paint clip ends
  // at 1.2 s, and both balloons are switched off from 1.3 s. Closing earlier would cut the paint
  // short.
  tl::TimelineBuilder t(1.4);
  t.Custom<tlt_03_94_ChangeActivationTrack>("Panel On").track()->AddEnableClip(0.2, 0.3);
  // This track's name carries the paint's letter. No binding is set for it below, unlike for the
  // three activation tracks.
  t.Control(fmt::format("PlayTimeLine_Paint_{}", kLetters[i])).Clip(0.0, 1.2);
  t.Custom<tlt_03_94_ChangeActivationTrack>("Paint Off").track()->AddDisableClip(1.3, 1.4);
  t.Custom<tlt_03_94_ChangeActivationTrack>("Box Off").track()->AddDisableClip(1.3, 1.4);
  const std::string name = fmt::format("seq_03_00_TreBox_Paint_{}", kLetters[i]);
  auto seq = seqRoot.Child(name);
  // Each binding name must equal its track name above. "Box Off" closes the window with the places
  // and the key, "Paint Off" the balloon laid over it.
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("TreBox/Sequence/" + name));
    d.SetBinding("Panel On", panel);
    d.SetBinding("Paint Off", paint);
    d.SetBinding("Box Off", window);
  });
  seq.Add<scr_03_94_ClipRebind_TreBoxCtrl>();
  return seq.node();
}
}  // namespace

// The window should already have its rectangle when this is called, because the paint balloon
// copies its position and size.
TreBoxBalloonNodes AddTreBoxBalloons(engine::NodeBuilder canvas, engine::NodeBuilder window, engine::NodeBuilder seqRoot) {
  std::array<engine::Ref<engine::ui::Image>, 4> places;
  for (size_t i = 0; i < places.size(); ++i) {
    auto place = window.Child(fmt::format("img_Place_{}", kLetters[i]))
                     .With(ub::Rect(Anchors::Center, {PlaceX(i), kPlaceY}, kPlaceSize))
                     .With(ub::Image({}, engine::Color(0.6f, 0.6f, 0.6f, 1.0f)));
    places[i] = place.Get<engine::ui::Image>();
  }
  // The key shows picture 0 from the start, the same one its animation begins with.
  auto key = window.Child("img_FallKey").With(ub::Rect(Anchors::Center, {0, 200}, {120, 120})).With(ub::Image(KeySprite(0)));
  key.Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(KeyController()); });
  // Places and key must exist by now, since the component is given references to their images.
  auto box = window.Add<scr_03_95_TUEC_BalloonTreBoxCtrl>([&](scr_03_95_TUEC_BalloonTreBoxCtrl& c) {
    c.ArrayPaintImagess = places;
    c.FallKeyImage = key.Get<engine::ui::Image>();
  });

  const auto* rect = window.node()->Get<engine::ui::RectLayout>();
  // A window without a rectangle gives a centred paint balloon of 900 by 600. The copied position
  // only matches if the window is anchored at its centre too, as the paint balloon is.
  const engine::Vec2 pos = rect ? rect->AnchoredPosition() : engine::Vec2(0.0f);
  const engine::Vec2 size = rect ? rect->SizeDelta() : engine::Vec2(900.0f, 600.0f);
  // Its own image is fully transparent, so only the panels and the treasure picture show over the
  // window beneath.
  auto paint = canvas.Child("bln_PaintTreBox")
                   .With(ub::Rect(Anchors::Center, pos, size))
                   .With(ub::Image({}, engine::Color(1, 1, 1, 0)))
                   .Active(false);
  std::array<engine::Ref<engine::Node>, 4> panels;
  std::vector<std::shared_ptr<engine::render::Sprite>> painted;
  for (size_t i = 0; i < panels.size(); ++i) {
    const std::string sprite = fmt::format("Sprites/Field/TreBox/spr_03_00_Que_Tre_Painted_{}", kLetters[i]);
    // A panel has the same offset and size as the place with its letter, so once lit it covers the
    // grey place exactly. It starts hidden and its paint sequence switches it on.
    panels[i] = paint.Child(fmt::format("pnl_Paint_{}", kLetters[i]))
                    .With(ub::Rect(Anchors::Center, {PlaceX(i), kPlaceY}, kPlaceSize))
                    .With(ub::Image(sprite))
                    .Active(false)
                    .node();
    // The same picture is also kept in a list, so the component can use it apart from the panel.
    painted.push_back(engine::render::Sprites::Load(sprite));
  }
  // The picture is left empty here; the component gets the image as GetTresureDraw, and the
  // Complete kind's track switches the node on.
  auto treasure =
      paint.Child("img_GetTresure").With(ub::Rect(Anchors::Center, {0, 200}, {160, 160})).With(ub::Image()).Active(false);
  std::vector<engine::Ref<engine::Node>> paintSeqs;
  for (size_t i = 0; i < panels.size(); ++i) {
    // The sequences bind to the panels, the window and the paint balloon, so they are made only
    // after all of these exist.
    paintSeqs.emplace_back(PaintSequence(seqRoot, i, panels[i].Get(), window.node(), paint.node()));
  }
  // The sequences, panels and sprites are handed over in the same order, a to d, so one index
  // picks matching entries from each.
  paint.Add<scr_03_95_TUEC_BalloonPaintTreBoxCtrl>([&](scr_03_95_TUEC_BalloonPaintTreBoxCtrl& c) {
    c.GetTresureDraw = treasure.Get<engine::ui::Image>();
    c.NotPaint_SE = engine::audio::Clips::Tone("se_03_00_TreBox_NotPaint");
    c.ArrayPaintSeqObject = paintSeqs;
    c.ArrayPaintPanelObject = panels;
    c.ArrayPaintedSprite = painted;
  });
  return {paint.node(), treasure.node(), box.Get()};
}

// Out alone leaves the paint balloon hidden at the end; the other kinds keep it shown.
void AddTreBoxBalloonTracks(tl::TimelineBuilder& t, TreBoxSeq kind, double seconds) {
  t.Activation(kPaintTrack).Clip(0.0, seconds).After(kind == TreBoxSeq::Out ? tl::AfterPlay::Inactive : tl::AfterPlay::Active);
  // The wait clip is placed in proportion to the length: in a sequence of 1 s it runs from 0.6 to
  // 0.8.
  if (kind == TreBoxSeq::In) t.Custom<tlt_03_95_PostWaitTouchEventTrack>(kWaitTrack).Clip(seconds * 0.6, seconds * 0.8);
  if (kind == TreBoxSeq::Complete) {
    t.Custom<tlt_03_94_ChangeActivationTrack>(kTreasureTrack).track()->AddEnableClip(0.0, 0.1);
    // The completion clip starts when the treasure's enable clip ends at 0.1 s and runs to the
    // end, so the sequence has to be longer than 0.1 s.
    t.Control(kCompletionTrack).Clip(0.1, seconds);
  }
}

// The conditions mirror those in AddTreBoxBalloonTracks, so a track added for one kind only is
// also bound for that kind only. A track added there needs its binding here.
void BindTreBoxBalloonTracks(tl::Director& d, TreBoxSeq kind, const TreBoxBalloonNodes& n) {
  d.SetBinding(kPaintTrack, n.paint);
  if (kind == TreBoxSeq::In) d.SetBinding(kWaitTrack, n.box);
  if (kind == TreBoxSeq::Complete) {
    d.SetBinding(kTreasureTrack, n.treasure);
    // Its control clip plays the stage box's completion sequence.
    if (d.node()) d.node()->Add<scr_03_94_ClipRebind_TreBoxCtrl>();
  }
}

}  // namespace content
