// The result display's count from its stand-in template: frame-exact steps, the end
// timeline, a gain of 0, the mini game's steps and the costume picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/scenes/ResultScenes.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "screens/scr_10_12_PigmentData.h"
#include "screens/scr_10_12_ResultCommon.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "tests/screens/ResultContentFixture.h"

namespace {
using Display = scr_10_12_PigmentData;
using Step = Display::eSTEP_LIST;

// Counts a result display up frame by frame and checks its steps, numbers, sounds and timelines; a
// derived fixture does the same for the picture of a costume display. Make spawns a display, gives
// it a step and an end timeline and runs one frame so that it can find its number display, which
// must happen before a count starts. Count then starts it and notes the frame of every change,
// while other tests step by hand. The sound callback adds to a counter shared by all displays of a
// test, so a loop has to reset it.
class PigmentDataTest : public resulttest::ContentTest {
 protected:
  // A display of pigment 2 with its own step and end timelines, each on a holder node.
  Display* Make(int gain) {
    // The template's suffix 2 and the pigment passed to Init name the same pigment, so they have
    // to be changed together.
    engine::Node* n = engine::Spawn(engine::TemplateRef{std::string(content::kResultPigTemplate) + "2"});
    Display* d = n ? n->Get<Display>() : nullptr;
    if (!d) return nullptr;
    d->Init(Display::ePigmentID::_02_Yel, gain, NewDirector(content::kResultCountSeq),
            NewDirector(content::kResultCountEndSeq), nullptr, [this] { ++sounds; });
    RunFrames(1);  // start hook: finds the number display
    return d;
  }
  // The director sits under a holder of its own because the display removes the holders when it
  // ends; tests see that as its director references turning false.
  engine::timeline::Director* NewDirector(const char* timeline) {
    engine::Node* holder = engine::Node::Create("holder");
    auto d = engine::Node::Create("PD", holder)->Add<engine::timeline::Director>();
    d->SetAsset(engine::timeline::Timelines::Load(timeline));
    holders.push_back(holder);
    return d.Get();
  }
  // Frames run until the end timeline starts, counted from the first step's frame.
  struct Trace {
    std::vector<int> stepFrames;  // frame of each number change, from StartCoutUp
    int endTimelineFrame = -1;
    int endFrame = -1;
  };
  // The frame limit stops a display that never ends. Its endFrame then stays at -1, which fails
  // the check that the end comes after the end timeline.
  Trace Count(Display& d, int maxFrames) {
    Trace t;
    d.StartCoutUp();
    // Read after the start, so only changes made during the counted frames are recorded as steps.
    int shown = d.m_NowNum;
    for (int f = 1; f <= maxFrames && d.m_eStep != Step::END; ++f) {
      RunFrames(1);
      if (d.m_NowNum != shown) t.stepFrames.push_back(f);
      shown = d.m_NowNum;
      // A gain of 0 also waits in END_WAIT, but with the number still at 0, so it does not count
      // as a start of the end timeline.
      if (t.endTimelineFrame < 0 && d.m_eStep == Step::END_WAIT && d.m_NowNum > 0) t.endTimelineFrame = f;
      if (d.m_eStep == Step::END) t.endFrame = f;
    }
    return t;
  }
  int Shown(Display& d) { return d.m_NumCtrl ? d.m_NumCtrl->m_iNumber : -1; }
  int sounds = 0;
  std::vector<engine::Ref<engine::Node>> holders;
};

// For a gain of 3 the number changes on frames 2, 8 and 14. The end timeline starts on frame 14
// with the last change, and 14 - 2 + 1 is 13, the same as 6 * 2 + 1.
TEST_F(PigmentDataTest, AGainOfNEndsAfterSixTimesNMinusOnePlusOneFrames) {
  for (int n : {1, 3, 10}) {
    SCOPED_TRACE(n);
    sounds = 0;
    Display* d = Make(n);
    ASSERT_NE(d, nullptr);
    const Trace t = Count(*d, 200);
    ASSERT_EQ(static_cast<int>(t.stepFrames.size()), n);
    EXPECT_EQ(t.stepFrames.front(), 2) << "START takes one frame, the first step comes on the first COUNTUP frame";
    for (std::size_t k = 1; k < t.stepFrames.size(); ++k) EXPECT_EQ(t.stepFrames[k] - t.stepFrames[k - 1], 6);
    EXPECT_EQ(t.endTimelineFrame - t.stepFrames.front() + 1, 6 * (n - 1) + 1);
    EXPECT_GT(t.endFrame, t.endTimelineFrame) << "END only after the end timeline has played";
    EXPECT_EQ(d->m_eStep, Step::END);
    EXPECT_EQ(Shown(*d), n);
    EXPECT_EQ(sounds, n);
    EXPECT_FALSE(d->m_FirstDirector) << "the timelines' holders are removed at the end";
    EXPECT_FALSE(d->m_CountupDirector);
  }
}

// With a gain of 1 the first step is also the last, so the display goes straight to the end
// timeline.
TEST_F(PigmentDataTest, AGainOfOnePlaysOnlyTheEndTimeline) {
  Display* d = Make(1);
  ASSERT_NE(d, nullptr);
  engine::timeline::Director* step = d->m_FirstDirector.Get();
  bool stepPlayed = false, endPlayed = false;
  d->StartCoutUp();
  for (int f = 0; f < 60 && d->m_eStep != Step::END; ++f) {
    RunFrames(1);
    // The reference is tested before the raw pointer is used, because the director is removed
    // together with its holder at the end.
    if (d->m_FirstDirector && step->IsPlaying()) stepPlayed = true;
    if (d->m_CountupDirector && d->m_CountupDirector->IsPlaying()) endPlayed = true;
  }
  EXPECT_FALSE(stepPlayed);
  EXPECT_TRUE(endPlayed);
  EXPECT_EQ(d->m_eStep, Step::END);
  EXPECT_EQ(Shown(*d), 1);
}

// Nothing is to be counted, so the start goes directly to END_WAIT and the next frame ends it.
// GetResult follows the step, with 1 while waiting and 2 at the end.
TEST_F(PigmentDataTest, AGainOfZeroEndsOnTheNextFrameWithoutAStep) {
  Display* d = Make(0);
  ASSERT_NE(d, nullptr);
  d->StartCoutUp();
  EXPECT_EQ(d->m_eStep, Step::END_WAIT);
  EXPECT_EQ(d->GetResult(), 1);
  RunFrames(1);
  EXPECT_EQ(d->m_eStep, Step::END);
  EXPECT_EQ(d->GetResult(), 2);
  EXPECT_EQ(d->m_NowNum, 0);
  EXPECT_EQ(sounds, 0);
  EXPECT_FALSE(d->m_EffectCountupObj->IsOwnActive());
}

// Here the caller sets the pace: each call raises the number by one without StartCoutUp, so the
// step stays NONE until the gain is reached.
TEST_F(PigmentDataTest, MiniGameCountUpAtTheGainOnlySetsEndWait) {
  Display* d = Make(2);
  ASSERT_NE(d, nullptr);
  d->MiniGameCountUp();
  EXPECT_EQ(d->m_NowNum, 1);
  EXPECT_EQ(d->m_eStep, Step::NONE) << "a step before the last leaves the step alone";
  d->MiniGameCountUp();
  EXPECT_EQ(d->m_NowNum, 2);
  EXPECT_EQ(d->m_eStep, Step::END_WAIT);
  RunUntil([d] { return d->m_eStep == Step::END; }, 60);
  ASSERT_EQ(d->m_eStep, Step::END);
  // The count is already full, so the number and the sounds stay at 2, yet the step goes back from
  // END to END_WAIT.
  d->MiniGameCountUp();
  EXPECT_EQ(d->m_eStep, Step::END_WAIT);
  EXPECT_EQ(d->m_NowNum, 2);
  EXPECT_EQ(sounds, 2);
}

TEST_F(PigmentDataTest, EventCutShowsTheGainAndEnds) {
  Display* d = Make(7);
  ASSERT_NE(d, nullptr);
  d->StartCoutUp();
  // Three frames bring the number only to 1 of 7, so the cut falls in the middle of the count. The
  // ten frames after it run past frame 8, where the next step would have come.
  RunFrames(3);
  d->EventCut();
  EXPECT_EQ(d->m_eStep, Step::END);
  EXPECT_EQ(Shown(*d), 7);
  EXPECT_FALSE(d->m_FirstDirector);
  RunFrames(10);
  EXPECT_EQ(d->m_NowNum, 7);
}

// The costume display from the control's builder: the icon replaces the picture when the
// catalogue has it, else the template's picture stays.
class PigmentDataCostume : public PigmentDataTest {
 protected:
  using Ctl = scr_10_12_ResultStageClearControl;
  // The builder takes the template from the common part and places the display under the canvas,
  // so both are set before CreateModelData is called.
  Display* Build() {
    engine::Node* n = engine::Node::Create("result");
    auto ctl = n->Add<Ctl>();
    ctl->SetEnabled(false);  // only the builder is under test
    auto common = n->Add<scr_10_12_ResultCommon>();
    common->m_ModelTemplate = {content::kResultModelTemplate};
    ctl->m_ResultCommon = common;
    ctl->m_Canvas = engine::Node::Create("canvas");
    Display* d = ctl->CreateModelData(Ctl::eCharaModelID::_00_Def);
    if (d) { EXPECT_EQ(d->node()->Parent(), ctl->m_Canvas.Get()); }
    return d;
  }
  // An image without a sprite gives an empty name, so a missing picture fails the comparison
  // instead of being dereferenced.
  static std::string Picture(Display* d) {
    auto sprite = d->m_PigObj->Get<engine::ui::Image>()->GetSprite();
    return sprite ? sprite->Name() : std::string();
  }
};

TEST_F(PigmentDataCostume, TheIconReplacesTheTemplatePicture) {
  Display* d = Build();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Picture(d), scr_CharaModelInfo::GetCharaModelDateInfo(Ctl::eCharaModelID::_00_Def)->m_IconDataName);
  // A costume counts as a single piece and belongs to no pigment, which the kind _nMAX stands for.
  EXPECT_EQ(d->m_Num, 1);
  EXPECT_EQ(d->m_eKind, Display::ePigmentID::_nMAX);
}

TEST_F(PigmentDataCostume, ACostumeWhoseIconIsNotFoundKeepsTheTemplatePicture) {
  // Cleared before the build, since the icon is looked up while the display is being made.
  engine::render::Placeholders::Clear();  // no icon sheets
  Display* d = Build();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Picture(d), "spr_10_12_Img_Cloth");
}
}  // namespace
