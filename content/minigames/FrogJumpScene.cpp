// The frog jump's scene "04_01_FrogJump": a pond seen from the side, the bank with the
// mother frog and the queue at the left, leaves drifting right to left on the water, three
// rain clouds over the landing reach and the drag guide over the front frog. Tuning comes
// from assets/minigames/FrogJump.json.
#include <string>
#include <vector>

#include "content/minigames/FrogJumpTuning.h"
#include "content/minigames/MgSceneParts.h"
#include "content/minigames/MgScenes.h"
#include "minigames/Mg01FrogController.h"
#include "minigames/Mg01FrogManager.h"
#include "minigames/Mg01ItemData.h"
#include "minigames/Mg01LeafManager.h"
#include "minigames/Mg01Main.h"
#include "minigames/Mg01Navi.h"
#include "minigames/Mg01Rain.h"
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
using Type = Mg01ItemData::eTYPE_LIST;

constexpr const char* kScene = "04_01_FrogJump";
constexpr const char* kFrog = "prf_04_01_Frog";
constexpr const char* kLeaf = "prf_04_01_Leaf";
constexpr const char* kSplash = "prf_04_01_Splash";
constexpr const char* kLandMark = "prf_04_01_LandMark";
constexpr const char* kItemGet = "prf_04_01_ItemGet";
constexpr const char* kFrogAnimator = "Mg/Animators/ant_04_01_Frog";
constexpr const char* kMotherAnimator = "Mg/Animators/ant_04_01_MotherFrog";
constexpr const char* kLeafAnimator = "Mg/Animators/ant_04_01_Leaf";
constexpr const char* kCloudAnimator = "Mg/Animators/ant_04_01_Cloud";
constexpr const char* kDropsAnimator = "Mg/Animators/ant_04_01_Drops";
constexpr const char* kPopAnimator = "Mg/Animators/ant_04_01_Pop";

// Where things stand (world units); the water level is Mg01FrogController::FALL_POS_Y.
constexpr float kBankY = -1.15f;   // a waiting frog's feet, as high as a frog on a leaf
// A leaf's centre. The frog's feet belong 0.3 above it, which gives kBankY: -1.45 + 0.3 = -1.15.
// Change one and the other must follow.
constexpr float kLeafY = -1.45f;
// Just outside the picture: the backdrop ends at 10.24, and a 2.5 wide leaf centred at 11.6 has
// its left edge at 10.35, so it drifts in rather than appearing.
constexpr float kLeafFromX = 11.6f;
constexpr float kLeafToX = -1.7f;
// Narrower than the 2.5 wide picture, so the outer 0.15 at either tip does not hold a frog.
constexpr Vec2 kLeafHit{2.2f, 0.3f};
constexpr Vec2 kFrogHit{0.3f, 0.3f};
constexpr float kFrogHitY = 0.75f;  // brought down to the feet by the jump's offset
// With hit boxes 1.2 wide the clouds cover 0.0 to 1.2, 2.0 to 3.2 and 4.0 to 5.2, which leaves dry
// gaps of 0.8 between them.
constexpr float kRainX[3] = {0.6f, 2.6f, 4.6f};
constexpr float kRainSeconds = 3.0f;
constexpr int kNaviPoints = 5;

// Indexed by the item type's number, so the order must follow the enum.
const char* const kItemArt[FrogJumpTuning::kTypes] = {"", "Coin", "Rare", "Time", "BigCoin", "PowUp", "Fever"};

std::string Art(const std::string& name) { return "Sprites/Mg/spr_04_01_Img_" + name; }
std::string Se(const std::string& name) { return "Sounds/SE/snd_04_01_se_" + name; }
// Both the registration and the leaf manager's list build names through this function, so they
// agree for each type without a second table.
std::string ItemTemplate(int type) { return "prf_04_01_Item_" + std::string(engine::EnumName(static_cast<Type>(type))); }

engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& art, Vec3 pos,
                            Vec2 size, int order) {
  return mgparts::Picture(parent, name, Art(art), pos, size, order);
}

void RegisterAnimators() {
  engine::Content::Controller(kFrogAnimator, [](engine::anim::ControllerBuilder& c) {
    // Bools, not triggers: the jump pose is held as long as IsJump stays set, and clearing it is
    // what leads back to Idle.
    c.Bool("IsJump").Bool("IsFall");
    auto& base = c.Layer("Base Layer");
    base.State("Idle", ClipBuilder(1.2f, true)
                           .Scale("Body", {Polyline({{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}),
                                           Polyline({{0, 1}, {0.6f, 0.94f}, {1.2f, 1}}), Curve::Constant(1)})
                           .Build("mot_04_01_FrogIdle"))
        .Default();
    base.State("Jump", ClipBuilder(0.3f, false)
                           .Scale("Body", {Polyline({{0, 1}, {0.3f, 0.85f}}), Polyline({{0, 1}, {0.3f, 1.2f}}),
                                           Curve::Constant(1)})
                           .Build("mot_04_01_FrogJump"));
    base.State("Fall", ClipBuilder(0.15f, false)
                           .Scale("Body", Uniform(Polyline({{0, 1}, {0.15f, 0.2f}})))
                           .Build("mot_04_01_FrogFall"));
    base.Transition("Idle", "Jump").When("IsJump");
    base.Transition("Jump", "Idle").When("IsJump", engine::anim::IfNot).Duration(0.1f);
    // Falling can start from any state, and no transition leads out of Fall, so it is the last
    // pose of this controller.
    base.AnyTransition("Fall").When("IsFall");
  });
  engine::Content::Controller(kMotherAnimator, [](engine::anim::ControllerBuilder& c) {
    c.Trigger("ActionTrigger");
    auto& base = c.Layer("Base Layer");
    base.State("Idle", ClipBuilder(1.0f, true).Build("mot_04_01_MotherIdle")).Default();
    base.State("Action", ClipBuilder(0.4f, false)
                             .Scale("", Uniform(Polyline({{0, 1}, {0.15f, 1.15f}, {0.4f, 1}})))
                             .Build("mot_04_01_MotherAction"));
    // Action can be entered from Idle alone, so the 0.4 second swell plays to its end before
    // another one starts.
    base.Transition("Idle", "Action").When("ActionTrigger");
    base.Transition("Action", "Idle").ExitTime(1.0f);
  });
  engine::Content::Controller(kLeafAnimator, [](engine::anim::ControllerBuilder& c) {
    // Read when the controller is built and fixed in the clip from then on. The scale keys below
    // start the sinking 0.6 seconds before the end, so the crossing time must be longer than that
    // for the keys to stay in order.
    const float cross = FrogJumpTuning::Load().leafCrossSeconds;
    c.Float("Speed", 1.0f);
    ClipBuilder k(cross, false);
    // The clip moves the leaf itself, 13.3 units to the left at constant height, so the leaf's
    // position is a matter of playback time.
    k.Position("", Curve3::Linear(0.0f, {kLeafFromX, kLeafY, 0}, cross, {kLeafToX, kLeafY, 0}));
    // Sinks under the bank at the end, with whatever rides on it.
    k.Scale("", Uniform(Polyline({{0, 1}, {cross - 0.6f, 1}, {cross, 0}})));
    // The parameter multiplies the playback rate: at 2 a leaf crosses in half the time, and the
    // sinking at the end is shortened along with it.
    c.Layer("Base Layer").State("Drift", k.Build("mot_04_01_LeafDrift")).SpeedParam("Speed").Default();
  });
  engine::Content::Controller(kCloudAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(kRainSeconds, false);
    // Fades in over 0.4 seconds, stays full until 2.6 and is gone at 3.0. The clip does not loop,
    // so the cloud stays invisible afterwards.
    k.Alpha("", Polyline({{0, 0}, {0.4f, 1}, {kRainSeconds - 0.4f, 1}, {kRainSeconds, 0}}));
    c.Layer("Base Layer").State("Cloud", k.Build("mot_04_01_Cloud")).Default();
  });
  engine::Content::Controller(kDropsAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(0.4f, true);
    // The rain picture slides down 0.3 and jumps back, over and over, which reads as falling
    // drops. The clip sets the local position outright, so its first key has to match the height
    // of 1.3 that BuildRain gives the drops.
    k.Position("", Curve3::Linear(0.0f, {0, 1.3f, 0}, 0.4f, {0, 1.0f, 0}));
    c.Layer("Base Layer").State("Drops", k.Build("mot_04_01_Drops")).Default();
  });
  engine::Content::Controller(kPopAnimator, [](engine::anim::ControllerBuilder& c) {
    ClipBuilder k(0.5f, false);
    // Overshoots to 1.3 halfway and ends at full size, so the clip itself does not hide the
    // effect.
    k.Scale("", Uniform(Polyline({{0, 0.4f}, {0.25f, 1.3f}, {0.5f, 1.0f}})));
    c.Layer("Base Layer").State("Pop", k.Build("mot_04_01_Pop")).Default();
  });
}

void BuildFrog(engine::TemplateBuilder& tb) {
  auto root = tb.Root();
  root.Add<engine::physics2d::Body2D>([](engine::physics2d::Body2D& b) {
    b.SetGravityScale(0.0f);  // the jump routine draws the arc
    b.SetFreezeRotation(true);
  });
  // The root stands for the feet. The 0.8 high picture is centred 0.3 above it and so reaches 0.1
  // below, which lets the frog look seated on the leaf.
  auto body = Picture(root, "Body", "Frog", {0, 0.3f, 0}, {0.8f, 0.8f}, 2);
  body.With(engine::anim::AnimatorSetup{kFrogAnimator});
  // The tagged box is a child so that it can be shifted apart from the root. At rest it spans 0.6
  // to 0.9 above the feet: for a waiting frog that is -0.55 to -0.25, well over a leaf's box,
  // which ends at -1.30.
  root.Child("Hit").Pos({0, kFrogHitY, 0}).Tag(MgCommon::TAG_PLAYER).Add<engine::physics2d::BoxCollider2D>(
      [](engine::physics2d::BoxCollider2D& c) { c.SetSize(kFrogHit); });
  root.Add<Mg01FrogController>([](Mg01FrogController& f) {
    f.m_SprashTemplate = {kSplash};
    f.m_NoneTemplate = {kLandMark};
    f.m_SeCoin = engine::audio::Clips::Load(Se("Coin"));
    f.m_SeJump = engine::audio::Clips::Load(Se("Jump"));
    f.m_SeFall = engine::audio::Clips::Load(Se("Fall"));
  });
}

void BuildLeaf(engine::TemplateBuilder& tb) {
  // Starts on the drift clip's first key, so the leaf does not show up somewhere else before the
  // animator has run.
  auto root = tb.Root().Pos({kLeafFromX, kLeafY, 0}).Tag(MgCommon::TAG_OBJ);
  root.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art("Leaf")));
    v.SetSize({2.5f, 0.7f});
    v.SetSortingOrder(0);
  });
  root.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize(kLeafHit); });
  root.With(engine::anim::AnimatorSetup{kLeafAnimator});
}

void BuildItem(engine::TemplateBuilder& tb, int type, int score) {
  // The offset is local. On a leaf at kLeafY it puts the item's centre at -1.45 + 0.42 = -1.03.
  auto root = tb.Root().Pos({0, 0.42f, -0.05f});
  // A type without an art name gets no picture but still gets its Mg01ItemData, so a leaf's load
  // can be asked for its type in the same way either way.
  if (kItemArt[type][0] != '\0') {
    root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
      v.SetSprite(Sprites::Load(Art(std::string("Item_") + kItemArt[type])));
      v.SetSize(type == static_cast<int>(Type::BIGCOIN) ? Vec2{0.8f, 0.8f} : Vec2{0.6f, 0.6f});
      v.SetSortingOrder(1);
    });
  }
  root.Add<Mg01ItemData>([&](Mg01ItemData& d) {
    d.m_eType = static_cast<Type>(type);
    d.m_Score = score;
    // An item of type NONE keeps its effect unset, as there is nothing to collect.
    if (type != static_cast<int>(Type::NONE)) d.m_GetEffect = {kItemGet};
  });
}

// The caller picks the sorting order relative to the frog's 2: the splash (3) and the collected
// item's effect (4) are drawn over it, the landing mark (1) beneath it.
void BuildEffect(engine::TemplateBuilder& tb, const std::string& art, Vec2 size, int order) {
  auto root = tb.Root();
  root.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(Art(art)));
    v.SetSize(size);
    v.SetSortingOrder(order);
  });
  root.With(engine::anim::AnimatorSetup{kPopAnimator});
}

void RegisterTemplates() {
  engine::Content::Template(kFrog, BuildFrog);
  engine::Content::Template(kLeaf, BuildLeaf);
  for (int type = 0; type < FrogJumpTuning::kTypes; ++type) {
    // The type is captured by value because the loop variable is gone by the time a builder may
    // run. The score is looked up from the tuning at that later point.
    engine::Content::Template(ItemTemplate(type), [type](engine::TemplateBuilder& tb) {
      BuildItem(tb, type, FrogJumpTuning::Load().score[size_t(type)]);
    });
  }
  engine::Content::Template(kSplash, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "Splash", {1.2f, 1.0f}, 3); });
  engine::Content::Template(kLandMark, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "LandMark", {0.9f, 0.3f}, 1); });
  engine::Content::Template(kItemGet, [](engine::TemplateBuilder& tb) { BuildEffect(tb, "ItemGet", {0.9f, 0.9f}, 4); });
}

// Builds one rain node per entry of kRainX; the literal 3 in the loop has to match that array's
// length.
engine::Ref<Mg01RainManager> BuildRain(engine::NodeBuilder root) {
  auto manager = root.Child("RainManager");
  std::vector<engine::Ref<Mg01Rain>> rains;
  for (int i = 0; i < 3; ++i) {
    auto rain = manager.Child("Rain_" + std::to_string(i)).Pos({kRainX[i], 0, 0});
    auto cloud = Picture(rain, "Cloud", "Cloud", {0, 3.7f, 0}, {2.6f, 1.6f}, 5);
    cloud.With(engine::anim::AnimatorSetup{kCloudAnimator});
    auto drops = Picture(rain, "Drops", "Rain", {0, 1.3f, 0}, {1.4f, 4.2f}, 4);
    drops.With(engine::anim::AnimatorSetup{kDropsAnimator});
    // The box is centred at 1.2 and 4.4 high, so it spans -1.0 to 3.4. It catches a frog's box at
    // rest height yet ends above the leaves, whose boxes stop at -1.30.
    rain.Child(Mg01Rain::kHitName).Pos({0, 1.2f, 0}).Tag(MgCommon::TAG_OBJ).Add<engine::physics2d::BoxCollider2D>(
        [](engine::physics2d::BoxCollider2D& c) { c.SetSize({1.2f, 4.4f}); });
    rains.push_back(rain.Add<Mg01Rain>([&](Mg01Rain& r) {
      r.m_CloudAnim = cloud.Get<engine::anim::Animator>();
      r.m_RainAnim = drops.Get<engine::anim::Animator>();
    }));
    // Switched off after its parts are wired, so no rain falls until the node is activated. Its
    // two animators wait with it.
    rain.Active(false);
  }
  return manager.Add<Mg01RainManager>([&](Mg01RainManager& m) { m.m_RainList = rains; });
}

engine::Ref<Mg01Navi> BuildNavi(engine::NodeBuilder root) {
  // Belongs to the scene root rather than to a frog, so it stays put at x -3.0 and y -0.25 while
  // frogs come and go.
  auto navi = root.Child("Navi").Pos({-3.0f, kBankY + 0.9f, -0.5f});
  std::vector<engine::Ref<engine::Node>> points;
  for (int i = 0; i < kNaviPoints; ++i) {
    // The points start on one spot, and their order in the list is the order of creation. Mg01Navi
    // receives them through m_PointList, so spreading them along the drag is left to it.
    points.emplace_back(Picture(navi, "Point_" + std::to_string(i), "NaviPoint", {0, 0, 0}, {0.22f, 0.22f}, 6).node());
  }
  auto arrow = Picture(navi, "Arrow", "NaviArrow", {0, 0, 0}, {0.6f, 0.6f}, 6);
  return navi.Add<Mg01Navi>([&](Mg01Navi& n) {
    n.m_Arrow = arrow.node();
    n.m_PointList = points;
  });
}

// Mg01Main comes last, since it is handed the leaf, frog and rain managers, the guide and the
// mother's animator, which must have been built before it.
void BuildScene(engine::SceneBuilder& b) {
  const FrogJumpTuning t = FrogJumpTuning::Load();
  mgparts::Camera(b, {0.55f, 0.80f, 0.90f, 1.0f});
  auto root = b.Root(kScene);
  Picture(root, "Img_Back", "Back", {0, 0, 0}, {20.48f, 11.52f}, -10);
  Picture(root, "Img_Water", "Water", {0, -3.7f, 0}, {20.48f, 4.4f}, -5);
  // The top edge lies at -3.0 + 1.85 = -1.15, exactly kBankY, so waiting frogs stand on the grass.
  // Moving or resizing the picture breaks that match.
  Picture(root, "Img_Bank", "Bank", {-6.9f, -3.0f, 0}, {7.4f, 3.7f}, -4);
  auto mother = Picture(root, "MotherFrog", "MotherFrog", {-7.6f, kBankY + 0.75f, 0}, {1.8f, 1.8f}, 2);
  mother.With(engine::anim::AnimatorSetup{kMotherAnimator});
  auto leaves = root.Child("LeafManager").Add<Mg01LeafManager>([&](Mg01LeafManager& m) {
    m.m_LeafTemplate = {kLeaf};
    // Both lists grow together, one entry per type, so the same index means the same type in each.
    // Skipping a type in one of them would give later items the wrong weight.
    for (int type = 0; type < FrogJumpTuning::kTypes; ++type) {
      m.m_ItemTemplateList.push_back({ItemTemplate(type)});
      m.m_ItemRatioList.push_back(t.weight[size_t(type)]);
    }
    m.m_NextTime = t.leafNextTime;
    m.m_Speed = t.leafSpeed;
  });
  // The manager node itself is at bank height, so a frog placed under it at local y 0 has its feet
  // on the bank.
  auto frogs = root.Child("FrogManager").Pos({0, kBankY, 0}).Add<Mg01FrogManager>([](Mg01FrogManager& m) {
    m.m_FrogTemplate = {kFrog};
  });
  auto rain = BuildRain(root);
  auto navi = BuildNavi(root);
  root.Child("Game").Add<Mg01Main>([&](Mg01Main& m) {
    m.m_MaxTime = t.maxTime;
    m.m_ScoreSprite = Sprites::Load(Art("Score"));
    m.m_Bgm = engine::audio::Clips::Load("Sounds/snd_04_FrogJump_Bgm");
    m.m_LoopSE = engine::audio::Clips::Load(Se("Pond"));
    m.m_LeafManager = leaves;
    m.m_FrogManager = frogs;
    m.m_RainManager = rain;
    m.m_MotherFrogAnim = mother.Get<engine::anim::Animator>();
    m.m_Navi = navi;
    m.m_RainInitTime = t.rainInitTime;
    m.m_RainNextTime = t.rainNextTime;
    m.m_CreateFeverItemTime = t.createFeverItemTime;
  });
}
}  // namespace

// Needed before the scene can be opened by name. The builders are handed over as callbacks, so the
// frog jump's tuning is read where they run, not here.
void RegisterFrogJumpScene() {
  RegisterAnimators();
  RegisterTemplates();
  engine::Content::Scene(kScene, BuildScene);
}

}  // namespace content
