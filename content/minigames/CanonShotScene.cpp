// The cannon shot's scene "04_07_CanonShot": a cat's kitchen wall with two blinking lamps,
// the cannon on the left with its drag guide, the balloon spawner between it and the chain
// conveyor on the right with its handle, and the templates of the towers (plate, cans, big
// cans, rare cans, time, power-up and fever items), the plain and strong bullets, the
// balloon with its burst and the item effect. Tuning comes from
// assets/minigames/CanonShot.json.
#include <string>
#include <vector>

#include "content/minigames/CanonShotTuning.h"
#include "content/minigames/MgSceneParts.h"
#include "content/minigames/MgScenes.h"
#include "minigames/Mg01Navi.h"
#include "minigames/Mg07Balloon.h"
#include "minigames/Mg07BalloonManager.h"
#include "minigames/Mg07Bullet.h"
#include "minigames/Mg07CanonManager.h"
#include "minigames/Mg07CatFoodManager.h"
#include "minigames/Mg07ItemBase.h"
#include "minigames/Mg07Main.h"
#include "minigames/MgCommon.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using engine::Vec2;
using engine::Vec3;
using engine::anim::ClipBuilder;
using engine::anim::Curve;
using engine::anim::Curve3;
using mgparts::Polyline;
using mgparts::Uniform;
using Sprites = engine::render::Sprites;
using Type = Mg07ItemBase::eTYPE_LIST;
namespace p2 = engine::physics2d;

constexpr const char* kScene = "04_07_CanonShot";
constexpr const char* kPlate = "prf_04_07_Plate";
constexpr const char* kBullet = "prf_04_07_Bullet";
constexpr const char* kStrongBullet = "prf_04_07_StrongBullet";
constexpr const char* kBalloon = "prf_04_07_Balloon";
constexpr const char* kEffBreak = "prf_04_07_EffBreak";
constexpr const char* kBreakAnimator = "Mg/Animators/ant_04_07_BalloonBreak";
constexpr const char* kEffGet = "prf_04_07_EffGet";
constexpr const char* kBackAnimator = "Mg/Animators/ant_04_07_Back";
constexpr const char* kHandleAnimator = "Mg/Animators/ant_04_07_Handle";
constexpr const char* kPopAnimator = "Mg/Animators/ant_04_07_Pop";
constexpr float kCanonX = -7.6f;
constexpr float kCanonY = -2.2f;
// The tower code owns this x, so the frame and chains stay centred on the column where
// Mg07CatFoodTower puts its plates; moving the conveyor means changing kPlateX there.
constexpr float kConveyorX = Mg07CatFoodTower::kPlateX;
constexpr float kChainOffset = 1.4f;
constexpr int kNaviPoints = 5;
// A can fills a cell of the layout: half the column pitch of cans (0.4) and the row pitch.
constexpr Vec2 kCanSize{0.36f, 0.34f};
// A big can is as flat as a can and wide enough that a can centred between two of them
// (0.6 either side) rests on both.
constexpr Vec2 kBigCanSize{1.0f, 0.34f};
constexpr Vec2 kItemSize{0.36f, 0.34f};
// Heights are measured from the tower's origin. A can centred at y 0.05 is 0.34 high, so its
// underside lies at 0.05 - 0.17 = -0.12, and that is where the plate's top must be.
constexpr float kPlateTop = 0.05f - kCanSize.y / 2.0f;  // the bottom row rests on it
constexpr float kPlateThickness = 0.2f;
// Two big cans centred 0.6 either side reach 0.6 + 0.5 = 1.1 from the middle, and half the plate
// is 1.15, so they just fit. Widening the cans or their spacing needs a wider plate.
constexpr float kPlateWidth = 2.3f;
constexpr float kBulletRadius = 0.18f;
constexpr engine::Vec2 kBalloonSize{0.8f, 1.1f};

std::string Art(const std::string& name) { return "Sprites/Mg/spr_04_07_Img_" + name; }
std::string Se(const std::string& name) { return "Sounds/SE/snd_04_07_se_" + name; }

engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& art, Vec3 pos,
                            Vec2 size, int order) {
  return mgparts::Picture(parent, name, Art(art), pos, size, order);
}

// One row per item template: the type its component reports, the name it is registered under, its
// picture, and the size shared by picture and collider.
struct ItemKind {
  Type type;
  const char* tmpl;
  const char* art;
  Vec2 size;
};
// The order of the rows matters, because BuildConveyor picks templates by index, from 0 for the
// can to 5 for the fever item. Insert or move a row and those indexes must follow. NONE has no
// row, since it has no template here.
constexpr ItemKind kItems[] = {
    {Type::CATFOOD, "prf_04_07_CatFood", "CatFood", kCanSize},
    {Type::CATFOOD_BIG, "prf_04_07_BigCatFood", "BigCatFood", kBigCanSize},
    {Type::RARE, "prf_04_07_Rare", "Rare", kCanSize},
    {Type::TIME, "prf_04_07_Time", "Time", kItemSize},
    {Type::POWUP, "prf_04_07_PowUp", "PowUp", kItemSize},
    {Type::FEVER, "prf_04_07_Fever", "Fever", kItemSize},
};

// The meaning of the number depends on the type: score points for the two cans, a count for the
// rare can, seconds for the time item. Power-up and fever fall to the default and carry 0.
int PointOf(Type type, const CanonShotTuning& t) {
  switch (type) {
    case Type::CATFOOD: return t.canPoint;
    case Type::CATFOOD_BIG: return t.bigCanPoint;
    case Type::RARE: return t.rareCount;
    case Type::TIME: return t.timeSeconds;
    default: return 0;
  }
}

// A lamp lit bright for a moment, dim before and after.
engine::anim::ColorCurve Flash(float seconds) {
  // The peak comes early, at 30% of the flash: for 0.6 seconds the curve climbs from 0.45 to 1 in
  // 0.18 seconds and sinks back over the remaining 0.42. Just the third of the four channels
  // moves; the others are held at 1.
  const float peak = seconds * 0.3f;
  const Curve dim = Polyline({{0, 0.45f}, {peak, 1.0f}, {seconds, 0.45f}});
  return {Curve::Constant(1), Curve::Constant(1), dim, Curve::Constant(1)};
}

void RegisterAnimators() {
  engine::Content::Controller(kBackAnimator, [](engine::anim::ControllerBuilder& c) {
    // The blink clips find the lamps by child name below the node that carries the animator, so
    // "Img_Lamp_1" and "Img_Lamp_2" must match the names given in BuildBack.
    c.Trigger("IsBlink_1").Trigger("IsBlink_2");
    auto& base = c.Layer("Base Layer");
    base.State("Idle", ClipBuilder(1.0f, true).Build("mot_04_07_BackIdle")).Default();
    base.State("Blink_1", ClipBuilder(0.6f, false).Tint("Img_Lamp_1", Flash(0.6f)).Build("mot_04_07_Blink1"));
    // The second blink lights both lamps, not just the second one, with the same curve so that
    // they rise and fall together.
    base.State("Blink_2", ClipBuilder(0.6f, false)
                              .Tint("Img_Lamp_1", Flash(0.6f))
                              .Tint("Img_Lamp_2", Flash(0.6f))
                              .Build("mot_04_07_Blink2"));
    // Entering from any state lets Blink_2 cut in while Blink_1 is still running, without first
    // going back to Idle.
    base.AnyTransition("Blink_1").When("IsBlink_1");
    base.AnyTransition("Blink_2").When("IsBlink_2");
    // Exit time is a fraction of the clip, so 1.0 lets the whole 0.6 seconds play before the lamps
    // return to Idle.
    base.Transition("Blink_1", "Idle").ExitTime(1.0f);
    base.Transition("Blink_2", "Idle").ExitTime(1.0f);
  });
  // The handle turns once in two seconds. The loop shows no jump, because -360 degrees is the same
  // pose as 0; an end value that is not a full turn would make it snap back.
  engine::Content::Controller(kHandleAnimator, [](engine::anim::ControllerBuilder& c) {
    c.Layer("Base Layer")
        .State("Turn", ClipBuilder(2.0f, true)
                           .Rotation("", {Curve::Constant(0), Curve::Constant(0), Curve::Linear(0, 0, 2.0f, -360)})
                           .Build("mot_04_07_HandleTurn"))
        .Default();
  });
  // The burst swells to 1.4 by 0.15 seconds and shrinks to nothing by 0.4. It does not loop, so
  // the picture stays at scale zero instead of popping up again.
  engine::Content::Controller(kBreakAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(0.4f, false);
    k.Scale("", Uniform(Polyline({{0, 1.0f}, {0.15f, 1.4f}, {0.4f, 0.0f}})));
    c.Layer("Base Layer").State("Break", k.Build("mot_04_07_BalloonBreak")).Default();
  });
  // Overshoots to 1.3 and settles at full size. Unlike the balloon's burst it does not hide the
  // picture at the end, so an effect stays visible until its node goes.
  engine::Content::Controller(kPopAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(0.6f, false);
    k.Scale("", Uniform(Polyline({{0, 0.3f}, {0.25f, 1.3f}, {0.6f, 1.0f}})));
    c.Layer("Base Layer").State("Pop", k.Build("mot_04_07_Pop")).Default();
  });
}

// A can or item: its picture, a box that stacks, a body the shots knock about.
void BuildItem(engine::TemplateBuilder& tb, const ItemKind& k, int point) {
  auto root = tb.Root();
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(k.art)));
    v.SetSize(k.size);
    v.SetSortingOrder(3);
  });
  // A big can weighs twice as much as the other items, so the same hit gives it half the change in
  // speed.
  root.Add<p2::Body2D>([&](p2::Body2D& b) { b.SetMass(k.type == Type::CATFOOD_BIG ? 2.0f : 1.0f); });
  root.Add<p2::BoxCollider2D>([&](p2::BoxCollider2D& c) { c.SetSize(k.size); });
  // Takes the base class, so one filler serves both component types added below.
  auto fill = [&](Mg07ItemBase& m) {
    m.m_eType = k.type;
    m.m_Point = point;
  };
  // Just the plain and the big can become Mg07CatFood. The rare can, though drawn at can size, is
  // a plain Mg07ItemBase like the time, power-up and fever items.
  if (k.type == Type::CATFOOD || k.type == Type::CATFOOD_BIG) {
    root.Add<Mg07CatFood>(fill);
  } else {
    root.Add<Mg07ItemBase>(fill);
  }
}

// A shot: its picture, a circle riding kinematic in the barrel until it is fired.
void BuildBullet(engine::TemplateBuilder& tb, const char* art, int attack) {
  const CanonShotTuning t = CanonShotTuning::Load();
  auto root = tb.Root().Tag(MgCommon::TAG_OBJ);
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(art)));
    // The picture's side is the collider's diameter, 0.36, so what the player sees touching is
    // what the physics touches.
    v.SetSize({kBulletRadius * 2.0f, kBulletRadius * 2.0f});
    v.SetSortingOrder(4);
  });
  root.Add<p2::Body2D>([&](p2::Body2D& b) {
    b.SetType(p2::BodyType2D::Kinematic);  // rides in the barrel until the shot
    b.SetMass(1.0f);
    // Has no effect while the body is kinematic; gravity starts to pull once the shot makes it
    // dynamic. With a mass of 1, an impulse of 12 means a starting speed of 12, so changing the
    // mass also changes how far shots fly.
    b.SetGravityScale(t.bulletGravity);
    // A fast shot could otherwise skip over a can or the 0.2 thick plate between two physics steps
    // without a contact.
    b.SetContinuous(true);
  });
  root.Add<p2::CircleCollider2D>([](p2::CircleCollider2D& c) { c.SetRadius(kBulletRadius); });
  root.Add<Mg07Bullet>([&](Mg07Bullet& m) {
    m.m_AttackPoint = attack;
    m.m_SeHitCan = engine::audio::Clips::Load(Se("HitCan"));
    m.m_SeHitPlate = engine::audio::Clips::Load(Se("HitPlate"));
  });
}

// Shared by the balloon's burst and the item effect. Sorting order 6 draws it over balloons (5),
// shots (4) and items (3), and the pop is the animator's default state, so it needs no trigger.
void BuildEffect(engine::TemplateBuilder& tb, const char* art, float size) {
  auto root = tb.Root();
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(art)));
    v.SetSize({size, size});
    v.SetSortingOrder(6);
  });
  root.With(engine::anim::AnimatorSetup{kPopAnimator});
}

// A balloon: a capsule moved on its path by code, heavy enough to bounce a plain shot; the
// burst animation waits switched off.
void BuildBalloon(engine::TemplateBuilder& tb) {
  auto root = tb.Root();
  // The picture is a child so that the burst clip, which scales the node holding the animator,
  // leaves the root with its body and collider alone.
  auto picture = Picture(root, "Img_Balloon", "Balloon", {0, 0, 0}, kBalloonSize, 5);
  picture.With(engine::anim::AnimatorSetup{kBreakAnimator});
  // Left enabled, the animator would play the burst, its default state, as soon as the balloon
  // appeared. Mg07Balloon gets the reference below to switch it on.
  if (auto* a = picture.Get<engine::anim::Animator>().Get()) a->SetEnabled(false);
  root.Add<p2::Body2D>([](p2::Body2D& b) {
    // No gravity, since the balloon would otherwise sink away from its path; with rotation frozen,
    // off-centre hits cannot tip it over.
    b.SetGravityScale(0.0f);
    b.SetMass(Mg07Balloon::kMass);
    b.SetFreezeRotation(true);
  });
  // The capsule is 0.72 by 0.99, a tenth smaller than the picture, so a shot must overlap the
  // drawn edge slightly before it counts as a hit.
  root.Add<p2::CapsuleCollider2D>([](p2::CapsuleCollider2D& c) { c.SetSize(kBalloonSize * 0.9f); });
  root.Add<Mg07Balloon>([&](Mg07Balloon& m) {
    m.m_BreakEffect = {kEffBreak};
    m.m_BreakAnim = picture.Get<engine::anim::Animator>();
    m.m_SeHit = engine::audio::Clips::Load(Se("BalloonHit"));
    m.m_SeBreak = engine::audio::Clips::Load(Se("BalloonBreak"));
  });
}

void RegisterTemplates() {
  // The builder holds a reference to the row and may run after this loop has ended. That works
  // because kItems has static storage; a local table would leave it dangling. The tuning is loaded
  // when the builder runs, not at registration.
  for (const ItemKind& k : kItems) {
    engine::Content::Template(k.tmpl, [&k](engine::TemplateBuilder& tb) {
      BuildItem(tb, k, PointOf(k.type, CanonShotTuning::Load()));
    });
  }
  engine::Content::Template(kPlate, [](engine::TemplateBuilder& tb) {
    auto root = tb.Root();
    // The slab hangs below its top: -0.12 - 0.1 = -0.22 is its centre. The picture is 0.06 higher
    // than the collider, so its rim shows 0.03 above the line the cans rest on.
    const float y = kPlateTop - kPlateThickness / 2.0f;
    Picture(root, "Img_Plate", "Plate", {0, y, 0.1f}, {kPlateWidth, kPlateThickness + 0.06f}, 2);
    // The collider sits on a child of its own, named by Mg07Bullet's constant rather than a
    // literal, so both sides keep using the same name.
    root.Child(Mg07Bullet::kPlateName).Pos({0, y, 0}).Add<p2::BoxCollider2D>([](p2::BoxCollider2D& c) {
      c.SetSize({kPlateWidth, kPlateThickness});
    });
  });
  engine::Content::Template(kBullet, [](engine::TemplateBuilder& tb) { BuildBullet(tb, "Bullet", 1); });
  engine::Content::Template(kStrongBullet, [](engine::TemplateBuilder& tb) {
    BuildBullet(tb, "StrongBullet", Mg07CanonManager::kStrongAttack);
  });
  engine::Content::Template(kBalloon, BuildBalloon);
  engine::Content::Template(kEffBreak, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffBreak", 1.2f); });
  engine::Content::Template(kEffGet, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffGet", 1.0f); });
}

// The lamps have to be children of the wall picture, because the animator sits there and looks
// them up by name. The returned animator is what Mg07Main receives to trigger the blinks.
engine::Ref<engine::anim::Animator> BuildBack(engine::NodeBuilder root) {
  auto back = Picture(root, "Img_Back", "Back", {0, 0, 1.0f}, {20.48f, 11.52f}, -10);
  Picture(back, "Img_Floor", "Floor", {0, -4.6f, 0}, {20.48f, 2.4f}, -9);
  Picture(back, "Img_Lamp_1", "Lamp", {-4.4f, 2.2f, 0}, {1.0f, 1.0f}, -8);
  Picture(back, "Img_Lamp_2", "Lamp", {-2.0f, 2.2f, 0}, {1.0f, 1.0f}, -8);
  Picture(back, "Img_Cat", "Cat", {-3.6f, -3.0f, 0}, {1.6f, 1.6f}, -7);
  back.With(engine::anim::AnimatorSetup{kBackAnimator});
  return back.Get<engine::anim::Animator>();
}

// Hangs under the barrel, so the guide turns with it and needs no angle of its own.
engine::Ref<Mg01Navi> BuildNavi(engine::NodeBuilder barrel) {
  // Its own up runs along the barrel, so the guide grows where the shot will go.
  auto navi = barrel.Child("Navi").Pos({1.2f, 0.3f, -0.5f}).Rot({0, 0, -90});
  std::vector<engine::Ref<engine::Node>> points;
  for (int i = 0; i < kNaviPoints; ++i) {
    points.emplace_back(Picture(navi, "Point_" + std::to_string(i), "NaviPoint", {0, 0, 0}, {0.22f, 0.22f}, 6).node());
  }
  auto arrow = Picture(navi, "Arrow", "NaviArrow", {0, 0, 0}, {0.6f, 0.6f}, 6);
  return navi.Add<Mg01Navi>([&](Mg01Navi& n) {
    n.m_Arrow = arrow.node();
    n.m_PointList = points;
  });
}

// Carries the two references Mg07Main needs out of BuildCannon.
struct Cannon {
  engine::Ref<Mg07CanonManager> manager;
  engine::Ref<Mg01Navi> navi;
};

Cannon BuildCannon(engine::NodeBuilder root, const CanonShotTuning& t) {
  auto cannon = root.Child("Cannon").Pos({kCanonX, kCanonY, 0});
  // An empty node used as the pivot. The barrel picture is 2.6 long and centred 1.0 ahead of it,
  // reaching from -0.3 to 2.3, so turning the node swings the muzzle around the rear end. The base
  // hangs on the cannon instead and stays upright.
  auto barrel = cannon.Child("Barrel");
  Picture(barrel, "Img_Barrel", "Barrel", {1.0f, 0.3f, 0.2f}, {2.6f, 0.9f}, 3);
  Picture(cannon, "Img_Base", "CanonBase", {0, -0.5f, 0}, {1.8f, 1.4f}, 4);
  Cannon out;
  out.navi = BuildNavi(barrel);
  out.manager = cannon.Add<Mg07CanonManager>([&](Mg07CanonManager& m) {
    m.m_BulletTemplate = {kBullet};
    m.m_StrongBulletTemplate = {kStrongBullet};
    m.m_Canon = barrel.node();
    m.m_ShotPower = t.shotPower;
    m.m_SeReload = engine::audio::Clips::Load(Se("Reload"));
    m.m_SeShot = engine::audio::Clips::Load(Se("Shot"));
    m.m_SeBigShot = engine::audio::Clips::Load(Se("BigShot"));
  });
  return out;
}

void BuildConveyor(engine::NodeBuilder game, const CanonShotTuning& t) {
  auto conveyor = game.Child("Conveyor");
  Picture(conveyor, "Img_Frame", "Conveyor", {kConveyorX, 0, 0.5f}, {3.4f, 11.52f}, -6);
  // The chains' inner edges lie 1.4 - 0.16 = 1.24 from the middle, clear of the plate's 1.15. At
  // 11.8 they are longer than the 11.52 high frame, 0.14 over at either end.
  auto chain = Picture(conveyor, "Chain", "Chain", {kConveyorX - kChainOffset, 0, 0.4f}, {0.32f, 11.8f}, -5);
  auto rev = Picture(conveyor, "ChainRev", "Chain", {kConveyorX + kChainOffset, 0, 0.4f}, {0.32f, 11.8f}, -5);
  auto handle = Picture(conveyor, "Handle", "Handle", {kConveyorX + kChainOffset, -4.5f, 0.3f}, {1.2f, 1.2f}, -4);
  handle.With(engine::anim::AnimatorSetup{kHandleAnimator});
  conveyor.Add<Mg07CatFoodManager>([&](Mg07CatFoodManager& m) {
    // The indexes rely on the row order of kItems.
    m.m_CatFoodTemplate = {kItems[0].tmpl};
    m.m_BigCatFoodTemplate = {kItems[1].tmpl};
    m.m_RareTemplate = {kItems[2].tmpl};
    m.m_TimeTemplate = {kItems[3].tmpl};
    m.m_PowerupTemplate = {kItems[4].tmpl};
    m.m_FeverTemplate = {kItems[5].tmpl};
    m.m_PlateTemplate = {kPlate};
    m.m_Chain = chain.node();
    m.m_ChainRev = rev.node();
    m.m_HandleAnim = handle.Get<engine::anim::Animator>();
    // The position in the list is the item type, starting with NONE at 0, so the weights are
    // copied in order and without gaps.
    m.m_ItemRatioList.assign(t.itemRatio.begin(), t.itemRatio.end());
  });
}

// Mg07Main is added last because it takes references to the cannon, its guide and the wall's
// animator, which must exist by then.
void BuildScene(engine::SceneBuilder& b) {
  const CanonShotTuning t = CanonShotTuning::Load();
  mgparts::Camera(b, {0.96f, 0.90f, 0.78f, 1.0f});
  auto root = b.Root(kScene);
  auto back = BuildBack(root);
  const Cannon cannon = BuildCannon(root, t);
  auto game = root.Child("Game");
  BuildConveyor(game, t);
  root.Child("BalloonManager").Add<Mg07BalloonManager>([&](Mg07BalloonManager& m) {
    m.m_TemplateBalloon = {kBalloon};
    // The curve runs over 0 to 1, not over seconds. With the default pauses of 4.0 and 1.5 it
    // gives 2.75 at 0.5.
    m.m_CreateCurve = Curve::Linear(0.0f, t.balloonPauseStart, 1.0f, t.balloonPauseEnd);
  });
  game.Add<Mg07Main>([&](Mg07Main& m) {
    m.m_MaxTime = t.maxTime;
    m.m_AutoShotTime = t.autoShotTime;
    m.m_ScoreSprite = Sprites::Load(Art("Score"));
    m.m_Bgm = engine::audio::Clips::Load("Sounds/snd_04_CanonShot_Bgm");
    m.m_CanonManager = cannon.manager;
    m.m_Navi = cannon.navi;
    m.m_CreateFeverItemTime = t.createFeverItemTime;
    m.m_ItemGetEffect = {kEffGet};
    m.m_SeChain = engine::audio::Clips::Load(Se("Chain"));
    m.m_SeChainFast = engine::audio::Clips::Load(Se("ChainFast"));
    m.m_SeChainChange = engine::audio::Clips::Load(Se("ChainChange"));
    m.m_BgAnim = back;
  });
}
}  // namespace

// Has to run before the scene is asked for by name. Scene, templates and animators refer to one
// another by the string constants above, so a renamed constant stays consistent but a typed-in
// name would not.
void RegisterCanonShotScene() {
  RegisterAnimators();
  RegisterTemplates();
  engine::Content::Scene(kScene, BuildScene);
}

}  // namespace content
