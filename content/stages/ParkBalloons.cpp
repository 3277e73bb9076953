/*
 * Builds three touch balloons over objects in the scene, with the sequences they boot and a sign
 * under each that opens its balloon again. AddParkBalloons prepares the camera and the placeholder
 * sheet, then one function per object places the node, hangs a balloon on it and wires the
 * controller to sequences under the shared "Sequence" root. Each sequence is a Director holding a
 * timeline whose tracks reach their targets by track name. The bench's icon track stays unbound
 * here and gets its target in ParkCatIcons.cpp, so AddParkBalloons has to run before
 * AddParkCatIcons.
 */
#include "content/stages/ParkBalloons.h"

#include <string>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkCat.h"
#include "content/stages/ParkLoaders.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/tracks/tlt_03_95_TouchTracks.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Both axes use 80 pixels to the unit: 80 / 80 = 1.0 and 48 / 80 = 0.6. The sprite loader and the
// 2D box share this size, so the touch area matches the picture.
constexpr engine::Vec2 kBalloonSize{1.0f, 0.6f};  // 80 x 48 pixels in the sprite-info list

// The sheet has no picture: placeholders of the list's sizes.
void DeclareBalloonSheet() {
  // These sprite names have to match the ones passed to BalloonNode letter for letter.
  engine::render::Placeholders::DeclareSheet(kParkBalloonSheet, {{"spr_03_01_Park_Bln_Signpost", {80, 48}},
                                                                 {"spr_03_01_Park_Bln_Bench", {80, 48}},
                                                                 {"spr_03_01_Park_Bln_Well", {80, 48}}});
}

// Height follows depth z alone: the ground height of a default StageLayout at z, plus the lift. x
// has no part in it.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// The sign under a balloon, in view above its object: its tap opens the balloon again.
void Opener(engine::NodeBuilder obj, engine::NodeBuilder seqRoot, const std::string& name, engine::Node* bln) {
  // The sign is a child of the object and not of the balloon, so it stays in view while the
  // balloon is switched off.
  auto sign = parkpzl::Sign(obj.Child(name + "_Sign").Pos({0.0f, 0.95f, -0.1f}), {0.5f, 0.35f}, name);
  parkpzl::AddBalloonOpener(sign, seqRoot, name, bln);
}

// The balloon's node above its object: its sprite and a 2D box of the same size.
engine::NodeBuilder BalloonNode(engine::NodeBuilder obj, const std::string& name, const char* sprite) {
  // The offset counts from the object, which has its own lift: the signpost stands 0.6 above the
  // ground, so its balloon hangs at 2.2.
  auto bln = obj.Child(name).Pos({0.0f, 1.6f, -0.2f});
  AddParkSpriteLoader(bln, kParkBalloonSheet, sprite, kBalloonSize);
  bln.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize(kBalloonSize); });
  return bln;
}

// A sequence object under the scene's "Sequence" root with one bound track.
engine::NodeBuilder Sequence(engine::NodeBuilder root, const std::string& name, std::shared_ptr<tl::TimelineAsset> asset,
                             const char* track, engine::Node* bound) {
  auto seq = root.Child(name);
  // The set-up captures the parameters by reference and moves the asset out, which relies on Add
  // running it before this function returns.
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(std::move(asset));
    // With a null target the track name is ignored and the Director gets no binding, as for the
    // bench's boot sequence.
    if (bound) d.SetBinding(track, bound);
  });
  return seq;
}

void Signpost(engine::NodeBuilder obj, engine::NodeBuilder seqRoot) {
  auto post = obj.Child("Signpost").Pos(OnGround(-3.0f, 1.0f, 0.6f));
  // The lamp starts switched off, so that the sequence has something to show.
  auto lamp = obj.Child("Lamp").Pos(OnGround(-1.6f, 1.4f, 1.2f)).Active(false);
  lamp.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.4f, 0.4f});
    v.SetColor({1.0f, 0.9f, 0.4f, 1.0f});
  });
  tl::TimelineBuilder t(1.0);
  // The clip fills the whole 1.0 s timeline, and the after-play state keeps the lamp lit once it
  // has ended.
  t.Activation("Lamp").Clip(0.0, 1.0).After(tl::AfterPlay::Active);
  auto seq = Sequence(seqRoot, "seq_03_01_Signpost", t.Build("Sequence/seq_03_01_Signpost"), "Lamp", lamp.node());
  auto bln = BalloonNode(post, "bln_Signpost", "spr_03_01_Park_Bln_Signpost");
  bln.Add<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>([&](scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 0;
    c.BootSequenceObject = seq.node();
  });
  Opener(post, seqRoot, "Signpost", bln.node());
}

void Bench(engine::NodeBuilder obj, engine::NodeBuilder seqRoot) {
  auto bench = obj.Child("Bench").Pos(OnGround(0.0f, 3.5f, 0.4f));
  auto bln = BalloonNode(bench, "bln_Bench", "spr_03_01_Park_Bln_Bench");
  tl::TimelineBuilder boot(2.0);
  // The icon is booted at 1.0 s, halfway through the 2.0 s timeline and a second before the
  // sequence completes.
  boot.Custom<tlt_03_95_BootActionIconTrack>(kBenchIconTrack).Clip(1.0, 1.1);  // bound in ParkCatIcons.cpp
  auto bootSeq = Sequence(seqRoot, "seq_03_01_Bench", boot.Build("Sequence/seq_03_01_Bench"), "", nullptr);
  tl::TimelineBuilder close(0.3);
  engine::anim::ClipBuilder shrink(0.3f, false);
  // The empty path animates the bound node itself, here from full scale to a fifth of it over the
  // timeline's 0.3 s.
  shrink.Scale("", engine::anim::Curve3::Linear(0.0f, Vec3(1.0f), 0.3f, Vec3(0.2f)));
  close.Animation("Balloon").Clip(0.0, 0.3, shrink.Build("mot_03_01_Bln_Bench_Close"));
  // The shrink stops at scale 0.2, which is still visible; this track's after-play state is what
  // takes the balloon away.
  close.Activation("Balloon Off").Clip(0.0, 0.3).After(tl::AfterPlay::Inactive);
  auto closeSeq = Sequence(seqRoot, "seq_03_01_Bench_Close", close.Build("Sequence/seq_03_01_Bench_Close"), "Balloon",
                           bln.node());
  // Sequence binds one track only, so the second track on the same balloon is bound here. Without
  // it the balloon would shrink but not be switched off.
  closeSeq.Get<tl::Director>()->SetBinding("Balloon Off", bln.node());
  bln.Add<scr_03_95_TEC_BalloonCallSeqStepCtrl>([&](scr_03_95_TEC_BalloonCallSeqStepCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
    c.BootSequenceObject = bootSeq.node();
    c.PlaySequence_TouchOutside = closeSeq.node();
  });
  Opener(bench, seqRoot, "Bench", bln.node());
}

void Well(engine::NodeBuilder obj, engine::NodeBuilder seqRoot) {
  auto well = obj.Child("Well").Pos(OnGround(3.0f, 1.5f, 0.6f));
  auto bln = BalloonNode(well, "bln_Well", "spr_03_01_Park_Bln_Well");
  // No set-up is passed, so the controller keeps its defaults and has no sequence to boot.
  bln.Add<scr_03_95_TEC_BalloonCallSeqCtrl>();
  Opener(well, seqRoot, "Well", bln.node());
}
}  // namespace

void AddParkBalloons(engine::SceneBuilder& b) {
  // The balloons carry 2D boxes only.
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  // Comes before the balloons, so the sheet is known by the time their sprite loaders are added.
  DeclareBalloonSheet();
  auto obj = b.Node("Obj");
  auto seqRoot = b.Node("Sequence");
  Signpost(obj, seqRoot);
  Bench(obj, seqRoot);
  Well(obj, seqRoot);
  // The nearest object is the signpost at x -3.0, z 1.0, which leaves 1.5 between them on both
  // axes.
  b.Root("tap_Park_Ground").Pos(OnGround(-4.5f, 2.5f));
}

}  // namespace content::standin
