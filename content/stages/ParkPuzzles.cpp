/*
 * Supplies the building blocks that the Park's pieces share, and starts the puzzles. Panel and
 * Sign make things that can be tapped; ClipSequence and AddBalloonOpener make timeline nodes under
 * the one root that SequenceRoot finds or creates, for components on the pieces to play.
 * AddParkPuzzles lets the camera hit 2D boxes, then has the flowerbed and after it the bells and
 * stones built under the shared nodes.
 */
#include "content/stages/ParkPuzzles.h"

#include "content/animators/PzlAnimators.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"

namespace content::standin {

namespace parkpzl {

engine::NodeBuilder SequenceRoot(engine::SceneBuilder& b) {
  // An existing root is looked for first, so whichever piece is built first makes it and the later
  // ones share it.
  for (engine::Node* n : b.scene()->RootNodes())
    if (n->Name() == "Sequence") return engine::NodeBuilder(n, &b.context());
  return b.Root("Sequence");
}

engine::NodeBuilder ClipSequence(engine::NodeBuilder seqRoot, const std::string& name, double seconds,
                                 std::shared_ptr<engine::anim::Clip> clip, engine::Node* node) {
  engine::timeline::TimelineBuilder t(seconds);
  t.Animation("Clip").Clip(0.0, seconds, std::move(clip));
  auto seq = seqRoot.Child(name);
  seq.Add<engine::timeline::Director>([&](engine::timeline::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    d.SetBinding("Clip", node);
  });
  return seq;
}

engine::NodeBuilder Panel(engine::NodeBuilder n, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(color);
  });
  // The box has the picture's size, so the area that takes the tap is the area seen.
  n.Add<engine::physics2d::BoxCollider2D>([&](engine::physics2d::BoxCollider2D& c) { c.SetSize(size); });
  return n;
}

engine::NodeBuilder Sign(engine::NodeBuilder n, engine::Vec2 size, const std::string& name) {
  auto sign = Panel(n, size, {1.0f, 1.0f, 1.0f, 1.0f});
  // Set after Panel, which adds the view; the white colour leaves the picture untinted.
  if (auto* v = sign.node()->Get<engine::render::SpriteView>()) v->SetSprite(PictureSprite("spr_03_01_Park_Sign_" + name, size));
  return sign;
}

void AddPushSE(engine::NodeBuilder n, const char* clipName) {
  n.Add<scr_03_00_FieldAudioClipData>(
      [&](scr_03_00_FieldAudioClipData& d) { d.AudioClipData = engine::audio::Clips::Tone(clipName); });
}

void AddSwitchAnimator(engine::NodeBuilder n) {
  n.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kPzlSwitchAnimator)); });
}

void AddBalloonOpener(engine::NodeBuilder tap, engine::NodeBuilder seqRoot, const std::string& name,
                      engine::Node* balloon) {
  constexpr double kShowSec = 0.2;
  engine::timeline::TimelineBuilder t(kShowSec);
  // The clip lasts only 0.2 s; the Active setting is what keeps the balloon on once it ends.
  t.Activation("Balloon").Clip(0.0, kShowSec).After(engine::timeline::AfterPlay::Active);
  const std::string seqName = "seq_03_01_" + name + "_Show";
  auto seq = seqRoot.Child(seqName);
  seq.Add<engine::timeline::Director>([&](engine::timeline::Director& d) {
    d.SetAsset(t.Build("Sequence/" + seqName));
    d.SetBinding("Balloon", balloon);
  });
  engine::Node* show = seq.node();
  // The tap node needs a box to receive the tap; Object and the kiosk give it one through Sign or
  // Panel before they call this.
  tap.Add<scr_03_95_TEC_CallSeqCtrl>([show](scr_03_95_TEC_CallSeqCtrl& c) { c.SeqObj = show; });
}

}  // namespace parkpzl

void AddParkPuzzles(engine::SceneBuilder& b) {
  // The puzzles' pieces carry 2D boxes.
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  auto seqRoot = parkpzl::SequenceRoot(b);
  auto que = b.Node("Question");
  parkpzl::AddFlowerbed(b, b.Node("Obj"), que, seqRoot);
  parkpzl::AddBellsAndStones(que, seqRoot);
}

}  // namespace content::standin
