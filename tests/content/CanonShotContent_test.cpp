// The cannon shot's content: the tuning file reaches the game, the cannon, the conveyor,
// their templates and the finish's stage-2 thresholds; sizes let every layout stand; the
// cannon, conveyor handle and lamps lie inside the canvas less the bars; bad tuning values
// and bad conveyor weights each give a Warning.
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/CanonShotTuning.h"
#include "content/minigames/MgScenes.h"
#include "minigames/Mg01Navi.h"
#include "minigames/Mg07Balloon.h"
#include "minigames/Mg07BalloonManager.h"
#include "minigames/Mg07Bullet.h"
#include "minigames/Mg07CanonManager.h"
#include "minigames/Mg07CatFoodManager.h"
#include "minigames/Mg07ItemBase.h"
#include "minigames/Mg07Main.h"
#include "minigames/MgFinish.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controller.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "tests/content/MgContentFixture.h"

namespace {
using content::CanonShotTuning;
using CanonShotContent = mgcontent::MgContentTest;
using Item = Mg07ItemBase::eTYPE_LIST;
namespace p2 = engine::physics2d;

// Spawns the template to read its box, because a template reference has no components to ask. A
// missing node or box gives a zero size instead of a null access.
engine::Vec2 BoxOf(const engine::TemplateRef& t) {
  engine::Node* n = engine::Spawn(t);
  auto* box = n ? n->Get<p2::BoxCollider2D>() : nullptr;
  return box ? box->Size() : engine::Vec2(0.0f);
}

TEST_F(CanonShotContent, TheSceneHoldsWhatTheGameReads) {
  // The expected values come from the same tuning file the scene is built from, so retuning the
  // game does not break this test. It checks that the values arrive, not what they are.
  const CanonShotTuning t = CanonShotTuning::Load();
  // No warning means that no value of the file was replaced by its default, which would otherwise
  // go unnoticed in the comparisons below.
  EXPECT_EQ(Warnings(CanonShotTuning::kPath), 0);
  ASSERT_TRUE(engine::Scenes::Load("04_07_CanonShot"));
  RunFrames(1);
  Mg07Main* g = engine::FindFirst<Mg07Main>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->m_MaxTime, t.maxTime);
  EXPECT_EQ(g->m_CreateFeverItemTime, t.createFeverItemTime);
  EXPECT_TRUE(g->m_Navi && g->m_BgAnim && g->m_ItemGetEffect && g->m_SeChain && g->m_SeChainFast && g->m_SeChainChange);
  // FindParam gives an index, so 0 is a valid find and a negative number means the trigger is
  // missing.
  for (const char* trig : {"IsBlink_1", "IsBlink_2"}) EXPECT_GE(g->m_BgAnim->GetController()->FindParam(trig), 0) << trig;
  Mg07CanonManager* c = g->m_CanonManager.Get();
  ASSERT_TRUE(c && c->m_Canon);
  EXPECT_EQ(c->m_ShotPower, t.shotPower);
  EXPECT_TRUE(c->m_SeReload && c->m_SeShot);
  engine::Node* bullet = engine::Spawn(c->m_BulletTemplate);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->Tag(), MgCommon::TAG_OBJ);
  EXPECT_EQ(bullet->Get<Mg07Bullet>()->m_AttackPoint, 1);
  const p2::Body2D* body = bullet->Get<p2::Body2D>();
  EXPECT_EQ(body->Type(), p2::BodyType2D::Kinematic);
  EXPECT_EQ(body->Mass(), 1.0f);
  // Gravity does not move a kinematic body, so this scale has an effect only if the body is made
  // dynamic. It must be set all the same, or such a shot would fly without falling.
  EXPECT_GT(body->GravityScale(), 0.0f);
  EXPECT_TRUE(body->Continuous());
  EXPECT_NE(bullet->Get<p2::CircleCollider2D>(), nullptr);
  EXPECT_EQ(g->m_AutoShotTime, t.autoShotTime);
  EXPECT_TRUE(c->m_SeBigShot);
  engine::Node* strong = engine::Spawn(c->m_StrongBulletTemplate);
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(strong->Get<Mg07Bullet>()->m_AttackPoint, Mg07CanonManager::kStrongAttack);
  // The strong shot differs in its attack points but must keep the same radius as the normal one.
  EXPECT_EQ(strong->Get<p2::CircleCollider2D>()->Radius(), bullet->Get<p2::CircleCollider2D>()->Radius());
  Mg07BalloonManager* bm = g->m_BalloonManager.Get();
  ASSERT_NE(bm, nullptr);
  // The pause between balloons is a curve; its two ends must be the start and end values of the
  // tuning.
  EXPECT_FLOAT_EQ(bm->m_CreateCurve.Evaluate(0.0f), t.balloonPauseStart);
  EXPECT_FLOAT_EQ(bm->m_CreateCurve.Evaluate(1.0f), t.balloonPauseEnd);
  engine::Node* balloon = engine::Spawn(bm->m_TemplateBalloon);
  ASSERT_NE(balloon, nullptr);
  Mg07Balloon* bl = balloon->Get<Mg07Balloon>();
  EXPECT_TRUE(bl->m_Colider && bl->m_BreakEffect && bl->m_SeHit && bl->m_SeBreak);
  ASSERT_TRUE(bl->m_BreakAnim);
  EXPECT_FALSE(bl->m_BreakAnim->enabled());
  // Without gravity a balloon does not fall on its own.
  EXPECT_EQ(balloon->Get<p2::Body2D>()->GravityScale(), 0.0f);

  Mg07CatFoodManager* m = g->m_CatFoodManager.Get();
  ASSERT_NE(m, nullptr);
  // The tuning's list is copied into a vector so that the two can be compared by ==.
  EXPECT_EQ(m->m_ItemRatioList, std::vector<int>(t.itemRatio.begin(), t.itemRatio.end()));
  EXPECT_EQ(m->m_TowerRatioList, std::vector<int>(6, 10));
  EXPECT_TRUE(m->m_Chain && m->m_ChainRev && m->m_HandleAnim);
  // tmpl is a reference into the manager's own fields, so the table is valid just as long as the
  // manager is. Power-up and fever items carry 0 points, as their effect is not a number from the
  // tuning.
  struct One {
    const engine::TemplateRef& tmpl;
    Item type;
    int point;
  } items[] = {{m->m_CatFoodTemplate, Item::CATFOOD, t.canPoint},     {m->m_BigCatFoodTemplate, Item::CATFOOD_BIG, t.bigCanPoint},
               {m->m_RareTemplate, Item::RARE, t.rareCount},          {m->m_TimeTemplate, Item::TIME, t.timeSeconds},
               {m->m_PowerupTemplate, Item::POWUP, 0},                {m->m_FeverTemplate, Item::FEVER, 0}};
  for (const One& o : items) {
    SCOPED_TRACE(engine::EnumName(o.type));
    engine::Node* n = engine::Spawn(o.tmpl);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Get<Mg07ItemBase>()->m_eType, o.type);
    EXPECT_EQ(n->Get<Mg07ItemBase>()->m_Point, o.point);
    // Items must be dynamic bodies, otherwise they would neither fall nor rest on each other.
    EXPECT_EQ(n->Get<p2::Body2D>()->Type(), p2::BodyType2D::Dynamic);
  }
  engine::Node* plate = engine::Spawn(m->m_PlateTemplate);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->LocalPosition(), engine::Vec3(0.0f));
  // Looked up through the constant in Mg07Bullet, so that renaming the node in the content without
  // the constant is noticed here.
  engine::Node* lower = plate->FindDescendant(Mg07Bullet::kPlateName);
  ASSERT_NE(lower, nullptr);
  EXPECT_NE(lower->Get<p2::BoxCollider2D>(), nullptr);

  // A can between two columns, under the row pitch; a can centred between two big cans 0.6
  // either side rests on both.
  const engine::Vec2 can = BoxOf(m->m_CatFoodTemplate), big = BoxOf(m->m_BigCatFoodTemplate);
  EXPECT_LT(can.x, 0.4f);
  EXPECT_LE(can.y, 0.37f);
  // A can in the middle reaches can.x / 2 to the side, and a big can 0.6 away reaches big.x / 2
  // back towards it. They overlap when the sum exceeds 0.6: a can 0.38 wide would need big cans
  // wider than 0.82.
  EXPECT_GT(can.x / 2 + big.x / 2, 0.6f);

  engine::Node* finish = engine::Spawn(engine::TemplateRef{content::kMgFinishTemplate});
  MgFinish* f = finish->Get<MgFinish>();
  // The finish keeps its thresholds in one flat list. Levels 1 to 3 read entries 9 to 11 and are
  // compared with trophy entries 0 to 2.
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(f->m_AryEvaluationPoint[size_t(8 + level)], t.trophy[size_t(level - 1)]);
}

TEST_F(CanonShotContent, TheCannonHandleAndLampsLieInsideTheCanvasLessTheBars) {
  ASSERT_TRUE(engine::Scenes::Load("04_07_CanonShot"));
  RunFrames(1);
  // Half of the 1944 by 1048 pixel area, divided by 100 pixels per unit, with the origin in its
  // middle.
  constexpr float kHalfW = 9.72f, kHalfH = 5.24f;  // (52, 52)-(1996, 1100) at 100 per unit
  for (const char* path : {"04_07_CanonShot/Cannon/Img_Base", "04_07_CanonShot/Cannon/Barrel/Img_Barrel",
                           "04_07_CanonShot/Game/Conveyor/Handle", "04_07_CanonShot/Img_Back/Img_Lamp_1",
                           "04_07_CanonShot/Img_Back/Img_Lamp_2", "04_07_CanonShot/Img_Back/Img_Cat"}) {
    SCOPED_TRACE(path);
    engine::Node* n = engine::FindActiveByName(path);
    ASSERT_NE(n, nullptr);
    const auto* v = n->Get<engine::render::SpriteView>();
    ASSERT_NE(v, nullptr);
    const engine::Vec3 p = n->Position();
    // The sprite is taken as centred on its node, so half its size is added and subtracted to get
    // the four edges.
    const engine::Vec2 half = v->Size() / 2.0f;
    EXPECT_GE(p.x - half.x, -kHalfW);
    EXPECT_LE(p.x + half.x, kHalfW);
    EXPECT_GE(p.y - half.y, -kHalfH);
    EXPECT_LE(p.y + half.y, kHalfH);
  }
}

TEST_F(CanonShotContent, BadValuesKeepTheirDefaultsWithAWarningEach) {
  const CanonShotTuning d;
  // Four of the five values are bad: two are negative, itemRatio has just three entries and the
  // trophy thresholds do not rise (5, 3, 9). canPoint is good and must be taken over, so one bad
  // value does not discard the rest.
  const CanonShotTuning t = CanonShotTuning::Parse(
      R"({"shotPower": -1, "canPoint": 12, "bigCanPoint": -4, "itemRatio": [1, 2, 3], "trophy": [5, 3, 9]})", "test");
  EXPECT_EQ(t.shotPower, d.shotPower);
  EXPECT_EQ(t.canPoint, 12);
  EXPECT_EQ(t.bigCanPoint, d.bigCanPoint);
  EXPECT_EQ(t.itemRatio, d.itemRatio);
  EXPECT_EQ(t.trophy, d.trophy);
  // The name passed to Parse begins each warning, which lets the count pick out those of this
  // text.
  EXPECT_EQ(Warnings("test: "), 4);
}

TEST_F(CanonShotContent, AnAutomaticShotTimeUnderTheReloadWarnsAtTheSceneBuild) {
  engine::Node* n = engine::Node::Create("Game");
  // The node is switched off while the component is added and filled, so the check that runs on
  // activation sees the value set here and not the default.
  n->Activate(false);
  // 0.25 s lies just under the 0.3 s that the warning names as the limit.
  n->Add<Mg07Main>()->m_AutoShotTime = 0.25f;
  n->Activate(true);
  EXPECT_EQ(Warnings("Mg07Main: m_AutoShotTime 0.25 s is under 0.3 s"), 1);
}

TEST_F(CanonShotContent, BadConveyorWeightsWarnAtTheSceneBuild) {
  engine::Node* n = engine::Node::Create("Conveyor");
  // Inactive for the same reason as above: both lists must be in place before activation checks
  // them.
  n->Activate(false);
  auto m = n->Add<Mg07CatFoodManager>();
  m->m_TowerRatioList = {5, 5};  // the appended weights then reach position 8
  // Weights that sum to 0 give a weighted draw nothing to choose from.
  m->m_ItemRatioList = {0, 0, 0, 0, 0, 0, 0};
  n->Activate(true);
  // The two lists are checked independently, so one activation reports both.
  EXPECT_EQ(Warnings("Mg07CatFoodManager: m_TowerRatioList has 2 scene weights"), 1);
  EXPECT_EQ(Warnings("Mg07CatFoodManager: the item weights sum to 0"), 1);
}

}  // namespace
