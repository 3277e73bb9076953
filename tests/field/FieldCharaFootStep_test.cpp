// Foot steps: which set a step takes, when its effect is made, which clip sounds and at
// what volume, the feet trigger on the stand-in stage and the door balloon.
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaFootCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/anim/fx/Particles.h"
#include "platform/audio/Source.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "tests/field/FieldCharaFixture.h"
#include "tests/support/TestClips.h"

namespace fieldtest {
namespace {

using StepSet = scr_03_92_FieldCharFootStepEffCtrl;
// Builds foot step sets by hand, fires the step event directly and reads from the trace which tag
// and clip the character chose. Set() only collects sets in a list; a test then passes that list
// to SetFootStepEffList and calls Step() after it, so the order is sets, list, steps. The constant
// names the effect template that SetUp registers and the sets refer to. Later tests replace parts
// of this path with real movement over a trigger box, or call the overlap callbacks of the feet
// themselves.
constexpr const char* kEffect = "test_prf_FootStep";

class FieldCharaFootStep : public FieldCharaTest {
 protected:
  void SetUp() override {
    FieldCharaTest::SetUp();
    engine::Content::Template(kEffect, [](engine::TemplateBuilder& t) {
      // One particle system sits at the root and one in a child, so a test can tell that the
      // effect's whole tree is collected: the character's array must hold 2 entries, not 1.
      t.Root().Add<engine::fx::Particles>();
      t.Root().Child("sub").Add<engine::fx::Particles>();
    });
  }
  // Appends in call order, and that order matters because a later set wins over an earlier one
  // with the same tag. The returned pointer belongs to the node created here; the list holds
  // engine references to it.
  StepSet* Set(const std::string& tag, std::vector<std::string> clips, bool effect = true) {
    auto* s = engine::Node::Create("FootStep_" + tag)->Add<StepSet>().Get();
    s->ColliderTag = tag;
    if (effect) s->FootStepEffObj = engine::TemplateRef{kEffect};
    std::vector<StepSet::ClipPtr> list;
    for (const auto& c : clips) list.push_back(wftest::MakeClip(c, 0.3f));
    s->SetFootStepSEList(list);
    sets.emplace_back(s);
    return s;
  }
  engine::Node* GroundOf(const std::string& tag) {
    engine::Node* n = engine::Node::Create("ground_" + tag);
    // The tag is all this ground needs, as Step() puts the node straight into the character's list
    // and no collider takes part.
    n->SetTag(tag);
    return n;
  }
  // One step on the given ground (none: nothing under the feet); the clip it traced.
  std::string Step(engine::Node* on = nullptr) {
    // Clearing first ties the result to this step alone; a step that traces nothing returns an
    // empty string and not the clip of the step before.
    trace.clear();
    chara->m_lstOnTriStayObjs.clear();  // as after a frame
    if (on) chara->AddOnTriStayObj(on);
    chara->CallOnFootStep("L");
    const auto l = Lines("field footstep ");
    // Lines() has already cut everything up to the colon, so "field footstep Untagged Sounds/def"
    // comes back as "Untagged Sounds/def".
    return l.empty() ? std::string() : l.back().substr(std::string("field footstep ").size());
  }
  std::vector<engine::Ref<StepSet>> sets;
};

TEST_F(FieldCharaFootStep, TheLastMatchingSetWinsTheDefaultTakesTheRestAndAnOverrideLastsTheSequence) {
  Set("Untagged", {"Sounds/def"});
  Set("Field_Sand", {"Sounds/sand_a"});
  Set("Field_Sand", {"Sounds/sand_b"});
  StepSet* forced = Set("Forced", {"Sounds/forced"});
  chara->SetFootStepEffList(sets);
  engine::Node* sand = GroundOf("Field_Sand");
  EXPECT_EQ(Step(sand), "Field_Sand Sounds/sand_b");
  EXPECT_EQ(Step(GroundOf("Field_Grass")), "Untagged Sounds/def");
  EXPECT_EQ(Step(), "Untagged Sounds/def");
  chara->StartPlaySequence(false);
  chara->SetOverWriteFootStepEff(forced);
  // The override wins even though the sand under the feet has matching sets of its own.
  EXPECT_EQ(Step(sand), "Forced Sounds/forced");
  chara->EndPlaySequence();
  EXPECT_EQ(Step(sand), "Field_Sand Sounds/sand_b");
}

TEST_F(FieldCharaFootStep, TheEffectIsMadeAtTheFirstStepOnANewGroundAndRestartedWhileItStays) {
  Set("Untagged", {"Sounds/def"});
  Set("Field_Sand", {"Sounds/sand"});
  chara->SetFootStepEffList(sets);
  Step();
  engine::Node* first = chara->m_pUseFootStepEffObj.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), chara->node());
  EXPECT_EQ(chara->m_aryUseFootStepEffPSs.size(), 2u);
  Step();
  // The same node after a second step shows that the effect was restarted and not built anew.
  EXPECT_EQ(chara->m_pUseFootStepEffObj.Get(), first);
  EXPECT_TRUE(chara->m_aryUseFootStepEffPSs[1]->IsPlaying(false));
  engine::Node* sand = GroundOf("Field_Sand");
  Step(sand);
  engine::Node* onSand = chara->m_pUseFootStepEffObj.Get();
  EXPECT_NE(onSand, first);
  EXPECT_TRUE(first->IsDestroyed());
  Step(sand);
  EXPECT_EQ(chara->m_pUseFootStepEffObj.Get(), onSand);
  chara->DestroyFootEff();
  EXPECT_EQ(chara->m_pUseFootStepEffObj.Get(), nullptr);
  // The ground has not changed since the last step, yet a new effect must appear: after
  // DestroyFootEff the character may not rely on the ground alone to decide whether one is needed.
  Step(sand);
  EXPECT_NE(chara->m_pUseFootStepEffObj.Get(), nullptr);
}

TEST_F(FieldCharaFootStep, OneClipPlaysEveryStepAndTwoAlternate) {
  Set("Untagged", {"Sounds/one"});
  Set("Field_Sand", {"Sounds/a", "Sounds/b"});
  chara->SetFootStepEffList(sets);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Step(), "Untagged Sounds/one");
  engine::Node* sand = GroundOf("Field_Sand");
  std::string before = Step(sand);
  for (int i = 0; i < 6; ++i) {
    const std::string now = Step(sand);
    // Which of the two clips comes first is left open. With only two, never repeating the previous
    // one already means strict alternation.
    EXPECT_NE(now, before);
    before = now;
  }
}

TEST_F(FieldCharaFootStep, AStageWithoutADefaultOrAMatchPlaysNothing) {
  Set("Field_Sand", {"Sounds/sand"});
  chara->SetFootStepEffList(sets);
  // Grass matches no set and there is no Untagged one to fall back on, so neither an effect nor a
  // sound player may be created.
  EXPECT_EQ(Step(GroundOf("Field_Grass")), "");
  EXPECT_EQ(chara->m_pUseFootStepEffObj.Get(), nullptr);
  EXPECT_EQ(chara->m_pSndPlayerFootStepSE, nullptr);
}

TEST_F(FieldCharaFootStep, TheVolumeIsTheLowerOfItsOwnAndTheFieldsTimesTheOption) {
  engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
  auto owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
  auto snd = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
  hub->SoundMngCtrl = snd;
  snd->Init(hub.Get());
  RunFrames(1);
  // The rows count on this instance being the one behind refacc, so that is checked before the
  // option is written to it.
  ASSERT_EQ(scr_GameDataInfo::refacc.Get(), owner.Get());
  owner->_SetParam_LocalOptionSoundSEValue(0.5f);
  Set("Untagged", {"Sounds/long"});
  // A five second clip replaces the 0.3 second one from Set(), so the sound cannot run out while
  // its volume is being read.
  sets.back()->SetFootStepSEList({wftest::MakeClip("Sounds/long", 5.0f)});
  chara->SetFootStepEffList(sets);
  struct Row {
    float own, field, volume;
  };
  // The expected volume is min(own, field) times the option of 0.5: 0.6 * 0.5 = 0.3, then 0.4 *
  // 0.5 = 0.2. In the last row the own volume of 2.0 is held down by the field's 1.0, giving 0.5.
  for (const Row& r : {Row{1.0f, 0.6f, 0.3f}, Row{0.4f, 0.6f, 0.2f}, Row{2.0f, 1.0f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << r.own << " " << r.field);
    snd->m_fSEVol = r.field;
    Step();
    ASSERT_NE(chara->m_pSndPlayerFootStepSE, nullptr);
    // Comes after the step, because the assertion above has then shown that there is a player
    // whose volume can change.
    chara->SetFootStepSEVol(r.own);
    EXPECT_FLOAT_EQ(chara->m_pSndPlayerFootStepSE->m_Volume, r.volume);
  }
}

TEST_F(FieldCharaFootStep, WalkingOntoAnotherGroundSwitchesTheEffectAtTheFirstStepThere) {
  Set("Untagged", {"Sounds/def"});
  Set("Field_Sand", {"Sounds/sand"});
  chara->SetFootStepEffList(sets);
  // A patch of sand on the ramp, one unit to the right of the start.
  engine::Node* patch = engine::Node::Create("sand");
  patch->SetTag("Field_Sand");
  // Centred at x 2.5 and 2 wide, the box covers x from 1.5 to 3.5. The walk runs from 0 to 4, so
  // the first steps fall on untagged ground and later ones on sand.
  patch->SetPosition({2.5f, Ground(1.0f), 1.0f});
  auto box = patch->Add<engine::physics3d::BoxCollider3D>();
  box->SetSize({2.0f, 0.3f, 2.0f});
  // As a trigger the box reports overlaps without blocking the walk.
  box->SetTrigger(true);
  Move(Ahead(4, 0));
  std::vector<std::string> steps;
  for (int f = 0; f < 150 && !chara->IsArriveAtPos(); ++f) {
    RunFrames(1);
    for (const auto& l : Lines("field footstep ")) steps.push_back(l);
    // Emptied each frame so that a step is collected once and not again in every later frame.
    trace.clear();
  }
  ASSERT_FALSE(steps.empty());
  // Searching backwards from position 0 can only match at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(steps.front().rfind("field footstep Untagged", 0), 0u) << steps.front();
  EXPECT_NE(std::find_if(steps.begin(), steps.end(),
                         [](const std::string& s) { return s.rfind("field footstep Field_Sand", 0) == 0; }),
            steps.end());
}

// Counts pickups in place of the base class's own reaction, so a test can see how often the feet
// triggered one.
struct CountingPigment : scr_03_00_BasePigmentCtrl {
  int taken = 0;
  void GetFromContact() override { ++taken; }
};

TEST_F(FieldCharaFootStep, TheFeetListWhatTheyStandOnButPigmentsAndPickPigmentsUp) {
  auto* foot = chara->node()->FindPath("obj_CharFoot")->Get<scr_03_92_FieldCharaFootCtrl>();
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->m_FieldCharaCtrl.Get(), chara.Get());
  engine::Node* pigment = engine::Node::Create("pigment");
  pigment->SetTag("Field_Pigment");
  auto counter = pigment->Add<CountingPigment>();
  // The pigment gets two colliders for two rules. This child has no tag or pigment component of
  // its own, so a pickup through it must find the component on the parent; the other collider sits
  // on the tagged node and checks that pigments stay out of the ground list.
  engine::Node* pigmentBody = engine::Node::Create("body", pigment);
  auto pigmentCol = pigmentBody->Add<engine::physics3d::SphereCollider3D>();
  auto tagged = pigment->Add<engine::physics3d::SphereCollider3D>();
  engine::Node* ground = GroundOf("Field_Sand");
  auto groundCol = ground->Add<engine::physics3d::BoxCollider3D>();

  // The callbacks are called by hand from here on, so anything already listed must go before
  // entries are counted.
  chara->m_lstOnTriStayObjs.clear();
  foot->OnOverlapStay(*groundCol);
  // Reporting the same ground twice must still leave a single entry.
  foot->OnOverlapStay(*groundCol);
  foot->OnOverlapStay(*tagged);
  ASSERT_EQ(chara->m_lstOnTriStayObjs.size(), 1u);
  EXPECT_EQ(chara->m_lstOnTriStayObjs[0].Get(), ground);
  foot->OnOverlapBegin(*pigmentCol);
  // Ground has no pigment to pick up, so the count stays at 1.
  foot->OnOverlapBegin(*groundCol);
  EXPECT_EQ(counter->taken, 1);
  RunFrames(1);
  EXPECT_TRUE(chara->m_lstOnTriStayObjs.empty());  // cleared after the frame
}

TEST_F(FieldCharaFootStep, TheDoorBalloonShowsTheStagesSprite) {
  auto sprite = engine::render::Sprites::Load("Sprites/Test/spr_not_open");
  stage->CharNotDoorOpenBalloonSprite = sprite;
  // No frame runs after the stage gets its sprite, so this call itself has to bring the sprite to
  // the balloon; reading the balloon before it would not show that.
  engine::Node* seq = chara->GetNotDoorOpenSeqObj();
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->Name(), "seq_03_00_Que_Tre_Dor_NoCat_00");
  EXPECT_EQ(chara->node()->FindPath("bln_03_00_Que_Catdoor")->Get<engine::render::SpriteView>()->GetSprite(), sprite);
}

}  // namespace
}  // namespace fieldtest
