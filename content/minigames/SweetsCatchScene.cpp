// The sweets catch's scene "04_02_SweetsCatch": a sweet shop wall with six doors, five
// throwers (two friends, an ice thrower, two fever friends), the bear catcher on the floor,
// the two arrow buttons under it and the control-mode button. Tuning comes from
// assets/minigames/SweetsCatch.json.
#include <string>
#include <vector>

#include "content/minigames/MgSceneParts.h"
#include "content/minigames/MgScenes.h"
#include "content/minigames/SweetsCatchTuning.h"
#include "minigames/Mg02FallObjBase.h"
#include "minigames/Mg02Main.h"
#include "minigames/Mg02PlayerManager.h"
#include "minigames/Mg02ThrowChara.h"
#include "minigames/Mg02TouchArrow.h"
#include "minigames/MgCommon.h"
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
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Vec2;
using engine::Vec3;
using engine::anim::ClipBuilder;
using engine::anim::Curve;
using engine::anim::Curve3;
using engine::ui::Anchors;
using mgparts::Polyline;
using mgparts::Uniform;
using Sprites = engine::render::Sprites;
using Type = Mg02FallObjBase::eTYPE_LIST;
using Kind = Mg02ThrowChara::eKIND_LIST;

constexpr const char* kScene = "04_02_SweetsCatch";
constexpr const char* kIce = "prf_04_02_Ice";
constexpr const char* kEffGet = "prf_04_02_EffGet";
constexpr const char* kEffRare = "prf_04_02_EffGetRare";
constexpr const char* kEffCake = "prf_04_02_EffCake";
constexpr const char* kEffHit = "prf_04_02_EffHit";
constexpr const char* kBearAnimator = "Mg/Animators/ant_04_02_Bear";
constexpr const char* kPopAnimator = "Mg/Animators/ant_04_02_Pop";
constexpr float kDoorY = 1.5f;  // under the flow's score and timer panels
// Centres are 2 apart and a door picture is 1.5 wide, so 0.5 of wall shows between neighbours.
// BuildScene counts to six by itself, so a change in the number of doors has to be made there too.
constexpr float kDoorX[6] = {-5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f};
constexpr float kCatcherY = -3.0f;
constexpr float kArrowY = -4.25f;
constexpr float kArrowX = 3.0f;
constexpr int kHudOrder = 20;  // under the flow's HUD

// Art("Ice") gives "Sprites/Mg/spr_04_02_Img_Ice". The Picture helper below calls this itself, so
// it takes the bare name; a full path would get the prefix twice.
std::string Art(const std::string& name) { return "Sprites/Mg/spr_04_02_Img_" + name; }
std::string Se(const std::string& name) { return "Sounds/SE/snd_04_02_se_" + name; }
// RegisterTemplates and the scene's m_SweetList both take the name from here, which keeps entry i
// tied to the same template in both.
std::string SweetTemplate(int i) { return "prf_04_02_Sweet_" + std::to_string(i); }

engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& art, Vec3 pos,
                            Vec2 size, int order) {
  return mgparts::Picture(parent, name, Art(art), pos, size, order);
}

// The entry number matters only for SWEETS: entry 0 is the candy, and another entry of that type
// is a donut, so default entries 0 and 1 look different. ICE never comes this way, as its template
// names its art directly.
std::string SweetArt(int entry, Type type) {
  switch (type) {
    case Type::SWEETS: return entry == 0 ? "Candy" : "Donut";
    case Type::SWEETS_BIG: return "Cake";
    case Type::RARE: return "Rare";
    case Type::TIME: return "Time";
    case Type::POWUP: return "PowUp";
    case Type::FEVER: return "Fever";
    default: return "Candy";
  }
}

void RegisterAnimators() {
  engine::Content::Controller(kBearAnimator, [](engine::anim::ControllerBuilder& c) {
    c.Bool("IsWalk").Trigger("Hit");
    auto& base = c.Layer("Base Layer");
    // Height dips to 0.96 at half a second and is back at 1 when the clip ends, so the loop closes
    // without a jump. The walk below closes the same way, at -4 degrees.
    base.State("Bear_idle", ClipBuilder(1.0f, true)
                                .Scale("Body", {Curve::Constant(1), Polyline({{0, 1}, {0.5f, 0.96f}, {1.0f, 1}}),
                                                Curve::Constant(1)})
                                .Build("mot_04_02_BearIdle"))
        .Default();
    base.State("Bear_walk", ClipBuilder(0.4f, true)
                                .Rotation("Body", {Curve::Constant(0), Curve::Constant(0),
                                                   Polyline({{0, -4}, {0.2f, 4}, {0.4f, -4}})})
                                .Build("mot_04_02_BearWalk"));
    base.State("Bear_hit", ClipBuilder(0.5f, false)
                               .Rotation("Body", {Curve::Constant(0), Curve::Constant(0),
                                                  Polyline({{0, 0}, {0.1f, 15}, {0.2f, -15}, {0.3f, 10}, {0.5f, 0}})})
                               .Build("mot_04_02_BearHit"));
    // Starts squashed to 0.85 and grows back to full height, the size the idle starts from.
    base.State("Bear_inactivity", ClipBuilder(0.8f, false)
                                      .Scale("Body", {Curve::Constant(1), Polyline({{0, 0.85f}, {0.8f, 1}}),
                                                      Curve::Constant(1)})
                                      .Build("mot_04_02_BearInactivity"));
    base.Transition("Bear_idle", "Bear_walk").When("IsWalk");
    base.Transition("Bear_walk", "Bear_idle").When("IsWalk", engine::anim::IfNot);
    // A hit cuts into whatever state is playing. The way back runs through Bear_hit (0.5 s) and
    // Bear_inactivity (0.8 s) to the idle, about 1.3 s in all; "IsWalk" is tested only in idle and
    // walk, so a walk shows again only after that.
    base.AnyTransition("Bear_hit").When("Hit");
    base.Transition("Bear_hit", "Bear_inactivity").ExitTime(1.0f);
    base.Transition("Bear_inactivity", "Bear_idle").ExitTime(1.0f);
  });
  engine::Content::Controller(kPopAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(0.6f, false);
    // Grows from 0.3 past full size to 1.3 at 0.25 s, then settles at 1.0 by 0.6 s. The clip does
    // not loop, so the pop plays once.
    k.Scale("", Uniform(Polyline({{0, 0.3f}, {0.25f, 1.3f}, {0.6f, 1.0f}})));
    c.Layer("Base Layer").State("Pop", k.Build("mot_04_02_Pop")).Default();
  });
}

// An object that falls: its picture, a trigger circle tagged "Mg_Object", its rules.
void BuildFalling(engine::TemplateBuilder& tb, const std::string& art, float size, Type type, int point, float idle,
                  bool hitEffect) {
  // Tag, collider and rules share the root node, so what touches the trigger finds the tag and the
  // Mg02FallObjBase on the same object.
  auto root = tb.Root().Tag(MgCommon::TAG_OBJ);
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(art)));
    v.SetSize({size, size});
    v.SetSortingOrder(3);
  });
  root.Add<engine::physics2d::CircleCollider2D>([&](engine::physics2d::CircleCollider2D& c) {
    // A little inside the picture's edge: size 0.75 gives radius 0.3 against a half width of
    // 0.375, so a near miss at the corners does not count as a touch.
    c.SetRadius(size * 0.4f);
    c.SetTrigger(true);
  });
  root.Add<Mg02FallObjBase>([&](Mg02FallObjBase& f) {
    f.m_eType = type;
    f.m_Point = point;
    f.m_IdleTime = idle;
    f.m_FallCurve = Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});  // falling faster and faster
    // Set for the ice and the big cake; for the others m_HitEffect stays as the component made it.
    if (hitEffect) f.m_HitEffect = {kEffHit};
    f.m_SeThrow = engine::audio::Clips::Load(Se(type == Type::ICE ? "ThrowIce" : "Throw"));
  });
}

void BuildEffect(engine::TemplateBuilder& tb, const std::string& art, float y, Vec2 size) {
  auto root = tb.Root().Pos({0, y, -0.2f});
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(art)));
    v.SetSize(size);
    // Above the falling objects (3), the bear (2) and the arrows (5), so none of them hides the
    // effect.
    v.SetSortingOrder(6);
  });
  root.With(engine::anim::AnimatorSetup{kPopAnimator});
}

void RegisterTemplates() {
  for (int i = 0; i < SweetsCatchTuning::kEntries; ++i) {
    // The index is captured by value because the callback may outlive this loop's variable. The
    // tuning is read inside the callback, so each run of it takes the file's values afresh, apart
    // from the copy BuildScene holds.
    engine::Content::Template(SweetTemplate(i), [i](engine::TemplateBuilder& tb) {
      const auto e = SweetsCatchTuning::Load().sweets[size_t(i)];
      // Size and hit effect follow the type and not the entry number: if the file makes entry 2 a
      // RARE, it shrinks from 0.95 to 0.75 and loses the hit effect.
      const bool big = e.type == Type::SWEETS_BIG;
      BuildFalling(tb, SweetArt(i, e.type), big ? 0.95f : 0.75f, e.type, e.point, e.idle, big);
    });
  }
  engine::Content::Template(kIce, [](engine::TemplateBuilder& tb) {
    // The ice is no tuning entry: its 0 points and 0.2 s rest are fixed here.
    BuildFalling(tb, "Ice", 0.75f, Type::ICE, 0, 0.2f, true);
  });
  engine::Content::Template(kEffGet, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffGet", 1.0f, {0.9f, 0.9f}); });
  engine::Content::Template(kEffRare, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffRare", 1.0f, {1.0f, 1.0f}); });
  engine::Content::Template(kEffCake, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffCake", 1.1f, {1.2f, 1.2f}); });
  engine::Content::Template(kEffHit, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "EffHit", 0.0f, {0.9f, 0.9f}); });
}

// Builds the catcher as three nodes: the parent holds the physics body and the manager, "Body" the
// picture and its animator, and "Hit" the trigger that carries the player tag. The picture's clips
// therefore turn and squash "Body" without touching the catching area.
engine::Ref<Mg02PlayerManager> BuildCatcher(engine::NodeBuilder root, const SweetsCatchTuning& t) {
  auto catcher = root.Child("Catcher").Pos({0, kCatcherY, 0});
  catcher.Add<engine::physics2d::Body2D>([](engine::physics2d::Body2D& b) {
    b.SetGravityScale(0.0f);  // walked by code
    b.SetFreezeRotation(true);
  });
  auto body = Picture(catcher, "Body", "Bear", {0, 0, 0}, {1.7f, 1.7f}, 2);
  body.With(engine::anim::AnimatorSetup{kBearAnimator});
  // Covers only the bear's upper part: centred 0.45 up and 0.6 high, it spans 0.15 to 0.75 over
  // the catcher's centre, while the picture reaches 0.85.
  catcher.Child("Hit").Pos({0, 0.45f, 0}).Tag(MgCommon::TAG_PLAYER).Add<engine::physics2d::BoxCollider2D>(
      [](engine::physics2d::BoxCollider2D& c) {
        c.SetSize({1.3f, 0.6f});
        c.SetTrigger(true);
      });
  return catcher.Add<Mg02PlayerManager>([&](Mg02PlayerManager& m) {
    m.m_CakeEffectGet = {kEffCake};
    m.m_EffectGet = {kEffGet};
    m.m_EffectGetRare = {kEffRare};
    // The animator has to be attached to "Body" before this line, or there is nothing for Get to
    // find.
    m.m_Animator = body.Get<engine::anim::Animator>();
    m.m_MoveSize = t.moveSize;
    m.m_ScaleSize = t.scaleSize;
    m.m_MaxScaleSize = t.maxScaleSize;
    m.m_SeGet = engine::audio::Clips::Load(Se("Get"));
    m.m_SeScale = engine::audio::Clips::Load(Se("Scale"));
    m.m_SeHit = engine::audio::Clips::Load(Se("Hit"));
  });
}

// Builds the throwers in table order and returns them in that order: friends at 0 and 1, the ice
// thrower at 2, fever friends at 3 and 4. A new row needs both a "_Ready" and a "_Throw" picture.
std::vector<engine::Ref<Mg02ThrowChara>> BuildThrowers(engine::NodeBuilder root) {
  struct One {
    const char* name;
    Kind kind;
    const char* art;
  } ones[] = {{"Friend_0", Kind::FRIEND, "Friend"}, {"Friend_1", Kind::FRIEND, "Friend"},
              {"Enemy_0", Kind::ENEMY, "Enemy"},     {"FeverFriend_0", Kind::FEVER_FRIEND, "FeverFriend"},
              {"FeverFriend_1", Kind::FEVER_FRIEND, "FeverFriend"}};
  auto throwers = root.Child("Throwers");
  std::vector<engine::Ref<Mg02ThrowChara>> out;
  for (const One& o : ones) {
    // They all start at x 0, between the two middle doors, and not in a doorway; only the height
    // already matches the doors.
    auto n = throwers.Child(o.name).Pos({0, kDoorY, -0.1f});
    Picture(n, "Picture", std::string(o.art) + "_Ready", {0, 0, 0}, {1.2f, 1.2f}, 1);
    out.push_back(n.Add<Mg02ThrowChara>([&](Mg02ThrowChara& c) {
      c.m_eKind = o.kind;
      // Index 0 is the ready pose, the same picture the node starts with, and index 1 the throwing
      // pose.
      c.m_SpriteList = {Sprites::Load(Art(std::string(o.art) + "_Ready")), Sprites::Load(Art(std::string(o.art) + "_Throw"))};
    }));
  }
  return out;
}

// One direction picks both the picture and the state handed to Mg02TouchArrow, so the two cannot
// disagree. The sprite view is returned because Mg02Main keeps a reference to it.
engine::Ref<engine::render::SpriteView> BuildArrow(engine::NodeBuilder root, const char* name, float x,
                                                   Mg02PlayerManager::eSTATE_LIST dir) {
  auto arrow = Picture(root, name, dir == Mg02PlayerManager::eSTATE_LIST::WALK_L ? "ArrowL" : "ArrowR",
                       {x, kArrowY, 0}, {1.1f, 1.1f}, 5);
  arrow.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) {
    c.SetSize({1.1f, 1.1f});
    c.SetTrigger(true);
  });
  arrow.Add<Mg02TouchArrow>([&](Mg02TouchArrow& a) { a.m_eArrowState = dir; });
  return arrow.Get<engine::render::SpriteView>();
}

void BuildControlButton(engine::SceneBuilder& b) {
  auto canvas = b.Root("Canvas_SweetsCatch").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kHudOrder))
                    .With(ub::Fit(2048, 1152));
  // Name and first label come from Mg02Main's constants, so a rename there carries over. Measured
  // from the centre of the 2048 by 1152 layout, the button spans 520 to 920 across and 388 to 472
  // up, inside the upper right corner.
  auto button = canvas.Child(Mg02Main::kControlButton).With(ub::Rect(Anchors::Center, {720, 430}, {400, 84}))
                    .With(ub::Image(Art("Btn_Control"), {0.95f, 0.72f, 0.35f, 1.0f})).With(ub::Button());
  auto text = button.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(Mg02Main::kToSwipeText, 30));
  if (auto* t = text.Get<engine::ui::Text>().Get()) {
    t->SetColor({0.25f, 0.16f, 0.10f, 1.0f});
    // The label stretches over the whole button; as a hit target it could take the presses meant
    // for the button under it.
    t->SetHitTarget(false);
  }
}

// Builds the nodes first and Mg02Main last, since that component is given references to the doors,
// arrows, catcher, throwers and the parent for falling items. Sorting orders run from wall (-10),
// floor (-6), shut doors (-3) and open doors (-2) to throwers (1) and bear (2).
void BuildScene(engine::SceneBuilder& b) {
  const SweetsCatchTuning t = SweetsCatchTuning::Load();
  mgparts::Camera(b, {0.98f, 0.86f, 0.90f, 1.0f}, true);
  auto root = b.Root(kScene);
  Picture(root, "Img_Back", "Back", {0, 0, 0}, {20.48f, 11.52f}, -10);
  // Spans -5.8 to -3.7, down past the wall's lower edge at -5.76. The bear's picture ends at
  // -3.85, so its feet stand on the floor.
  Picture(root, "Img_Floor", "Floor", {0, -4.75f, 0}, {20.48f, 2.1f}, -6);
  std::vector<engine::Ref<engine::Node>> doors;
  auto doorRoot = root.Child("Doors");
  for (int i = 0; i < 6; ++i) {
    Picture(doorRoot, "Frame_" + std::to_string(i), "DoorShut", {kDoorX[i], kDoorY, 0.1f}, {1.5f, 1.9f}, -3);
    // The open picture lies over the shut one and starts hidden, so opening a door means
    // activating this node. Only the open pictures go into the list, with index i at kDoorX[i].
    auto open = Picture(doorRoot, "Door_" + std::to_string(i), "DoorOpen", {kDoorX[i], kDoorY, 0.05f}, {1.5f, 1.9f}, -2);
    open.Active(false);
    doors.emplace_back(open.node());
  }
  auto throwers = BuildThrowers(root);
  auto fall = root.Child("FallItems");
  auto catcher = BuildCatcher(root, t);
  auto arrowL = BuildArrow(root, "Btn_ArrowL", -kArrowX, Mg02PlayerManager::eSTATE_LIST::WALK_L);
  auto arrowR = BuildArrow(root, "Btn_ArrowR", kArrowX, Mg02PlayerManager::eSTATE_LIST::WALK_R);
  BuildControlButton(b);
  root.Child("Game").Add<Mg02Main>([&](Mg02Main& m) {
    m.m_MaxTime = t.maxTime;
    m.m_ScoreSprite = Sprites::Load(Art("Score"));
    m.m_Bgm = engine::audio::Clips::Load("Sounds/snd_04_SweetsCatch_Bgm");
    // Two lists with matching indices: weight i belongs to template i, so both must grow together.
    // By default entry 0 weighs 50 and the cake 8, while the fever item at index 6 weighs 0.
    for (int i = 0; i < SweetsCatchTuning::kEntries; ++i) {
      m.m_SweetList.push_back({SweetTemplate(i)});
      m.m_SweetRatio.push_back(t.sweets[size_t(i)].weight);
    }
    m.m_DamageList = {{kIce}};
    m.m_DoorList = doors;
    m.m_ArrowL = arrowL;
    m.m_ArrowR = arrowR;
    m.m_Chara = catcher;
    m.m_FallItemManager = fall.node();
    m.m_ThrowCharaList = throwers;
    m.m_CreateFeverItemTime = t.createFeverItemTime;
    m.m_SeFootA = engine::audio::Clips::Load(Se("FootA"));
    m.m_SeFootB = engine::audio::Clips::Load(Se("FootB"));
  });
}
}  // namespace

// Registers the animators and templates ahead of the scene, which refers to them by name.
void RegisterSweetsCatchScene() {
  RegisterAnimators();
  RegisterTemplates();
  engine::Content::Scene(kScene, BuildScene);
}

}  // namespace content
