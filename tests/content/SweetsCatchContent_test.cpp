// The sweets catch's content: the tuning file reaches the game, its templates and the
// finish's stage-1 thresholds; the scene holds what the game reads (six doors, the five
// throwers by kind, both arrows with their buttons, "Button_Control", the catcher's
// animator with its two named states); bad values keep their defaults with a Warning.
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/MgScenes.h"
#include "content/minigames/SweetsCatchTuning.h"
#include "minigames/Mg02FallObjBase.h"
#include "minigames/Mg02Main.h"
#include "minigames/Mg02TouchArrow.h"
#include "minigames/MgFinish.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteView.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "tests/content/MgContentFixture.h"

namespace {
using content::SweetsCatchTuning;
using SweetsCatchContent = mgcontent::MgContentTest;
using Kind = Mg02ThrowChara::eKIND_LIST;

// Takes most expected numbers from the tuning file itself, loaded separately from the scene.
// Editing a weight, a point or the time limit in the file therefore needs no change here, while a
// value lost on its way into the game does fail.
TEST_F(SweetsCatchContent, TheSceneHoldsWhatTheGameReads) {
  const SweetsCatchTuning t = SweetsCatchTuning::Load();
  // A warning naming the file would mean that some value fell back to its default, and the
  // comparisons below would then no longer show what the file says.
  EXPECT_EQ(Warnings(SweetsCatchTuning::kPath), 0);
  ASSERT_TRUE(engine::Scenes::Load("04_02_SweetsCatch"));
  RunFrames(1);
  Mg02Main* g = engine::FindFirst<Mg02Main>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->m_MaxTime, t.maxTime);
  ASSERT_EQ(g->m_SweetList.size(), 7u);
  // Entries 0, 4 and 6 have a set type, whatever the file says: SWEETS, TIME and FEVER. The other
  // four take theirs from the file.
  const Mg02FallObjBase::eTYPE_LIST fixed[7] = {Mg02FallObjBase::eTYPE_LIST::SWEETS, t.sweets[1].type, t.sweets[2].type,
                                                t.sweets[3].type, Mg02FallObjBase::eTYPE_LIST::TIME, t.sweets[5].type,
                                                Mg02FallObjBase::eTYPE_LIST::FEVER};
  // One index ties three things together: the template in m_SweetList, its weight in m_SweetRatio
  // and the entry in the file. Type and point sit on the falling object, so the template has to be
  // spawned to read them.
  for (size_t i = 0; i < 7; ++i) {
    engine::Node* n = engine::Spawn(g->m_SweetList[i]);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Get<Mg02FallObjBase>()->m_eType, fixed[i]) << i;
    EXPECT_EQ(n->Get<Mg02FallObjBase>()->m_Point, t.sweets[i].point) << i;
    EXPECT_EQ(g->m_SweetRatio[i], t.sweets[i].weight) << i;
  }
  ASSERT_EQ(g->m_DamageList.size(), 1u);
  EXPECT_EQ(engine::Spawn(g->m_DamageList[0])->Get<Mg02FallObjBase>()->m_eType, Mg02FallObjBase::eTYPE_LIST::ICE);
  EXPECT_EQ(g->m_DoorList.size(), 6u);
  // Tallies the throwers by the number of their kind, which must be 0, 1 or 2 to fit the array.
  // The expected 2, 1 and 2 add up to the five throwers.
  int kinds[3] = {0, 0, 0};
  for (auto& th : g->m_ThrowCharaList) {
    ++kinds[static_cast<int>(th->m_eKind)];
    EXPECT_EQ(th->m_SpriteList.size(), 2u);
  }
  EXPECT_EQ(kinds[0], 2);
  EXPECT_EQ(kinds[1], 1);
  EXPECT_EQ(kinds[2], 2);
  // The paths begin with the scene's name, and the lookup is for active nodes, so both arrows must
  // be switched on after loading.
  for (const char* arrow : {"04_02_SweetsCatch/Btn_ArrowL", "04_02_SweetsCatch/Btn_ArrowR"}) {
    engine::Node* n = engine::FindActiveByName(arrow);
    ASSERT_NE(n, nullptr) << arrow;
    EXPECT_NE(n->Get<Mg02TouchArrow>(), nullptr);
  }
  EXPECT_TRUE(g->m_ArrowL && g->m_ArrowR);
  engine::Node* control = engine::FindActiveByName(Mg02Main::kControlButton);
  ASSERT_NE(control, nullptr);
  EXPECT_NE(control->Get<engine::ui::Button>(), nullptr);
  engine::anim::Animator* bear = g->m_Chara->m_Animator.Get();
  ASSERT_NE(bear, nullptr);
  // The state names include the layer, "Base Layer.", unlike the short names used for other
  // animators.
  for (const char* s : {"Base Layer.Bear_hit", "Base Layer.Bear_inactivity"}) {
    EXPECT_GE(bear->GetController()->FindState(0, s), 0) << s;
  }
  engine::Node* finish = engine::Spawn(engine::TemplateRef{content::kMgFinishTemplate});
  MgFinish* f = finish->Get<MgFinish>();
  // Levels 1 to 3 of the file's trophy list, at indices 0 to 2, land in thresholds 5 to 7 of the
  // shared finish template.
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(f->m_AryEvaluationPoint[size_t(4 + level)], t.trophy[size_t(level - 1)]);
}

TEST_F(SweetsCatchContent, BadValuesKeepTheirDefaultsWithAWarningEach) {
  // A default-built tuning supplies the expected fallbacks, so the test does not repeat their
  // values.
  const SweetsCatchTuning d;
  const SweetsCatchTuning t = SweetsCatchTuning::Parse(
      R"({"moveSize": -1, "sweets": [{"type": "RARE"}, {"point": 15}, {}, {}, {"type": "ICE"}, {"idle": 9}, {}]})",
      "test");
  EXPECT_EQ(t.moveSize, d.moveSize);
  EXPECT_EQ(t.sweets[0].type, d.sweets[0].type);  // entry 0 stays the plain sweet
  EXPECT_EQ(t.sweets[1].point, 15);
  EXPECT_EQ(t.sweets[4].type, d.sweets[4].type);
  EXPECT_EQ(t.sweets[5].idle, d.sweets[5].idle);
  // The four are the negative moveSize, the type RARE on entry 0, the type ICE on entry 4 and the
  // idle of 9 on entry 5. The point of 15 is accepted, and the empty entries keep their defaults
  // without a warning.
  EXPECT_EQ(Warnings("test: "), 4);
  // A list of the wrong length is reported once as a whole, not once per entry, and the defaults
  // stay. The second argument is the label that the warning begins with.
  const SweetsCatchTuning six = SweetsCatchTuning::Parse(R"({"sweets": [{}, {}]})", "short");
  EXPECT_EQ(Warnings("short: \"sweets\" is not a list of seven"), 1);
  EXPECT_EQ(six.sweets[1].point, d.sweets[1].point);
}

}  // namespace
