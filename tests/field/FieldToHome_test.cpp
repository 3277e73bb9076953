// The field's route home: the visit's play time and the record reach the store with the
// save before the fade, home is requested, the quit is reported, and the field shuts
// down only at the fade-out's end; from the tutorial no play time changes.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "framework/zorvUtils.h"
#include "platform/render/Camera.h"
#include "online/AnalyticsController.h"
#include "platform/analytics/Analytics.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using engine::analytics::Event;
using engine::analytics::EventKind;
using engine::analytics::Params;
using engine::analytics::Service;
using UI = scr_03_00_FieldCmn_UIMngCtrl;
using StageID = scr_03_91_FieldManagerCtrl::eFieldStageID;
using ExID = scr_03_91_FieldManagerCtrl::eFieldExStageID;

std::vector<Event> Of(EventKind kind) {
  std::vector<Event> out;
  for (const auto& e : Service::Recorded())
    if (e.kind == kind) out.push_back(e);
  return out;
}

struct HomeCase {
  const char* name;
  StageID stage;
  ExID ex;
};
const HomeCase kHomes[] = {
    {"Stage", StageID::_02, ExID::_NONE},
    {"ExtraStage", StageID::_02, ExID::_02},
    {"Tutorial", StageID::_Tutorial, ExID::_NONE},
};

class FieldToHome : public StageSwitchTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(FieldToHome, Case) {
  const HomeCase& c = GetParam();
  const bool tutorial = c.stage == StageID::_Tutorial;
  const int s = static_cast<int>(c.stage), ex = static_cast<int>(c.ex);
  BootToTitle();
  info->_order_SetStagePlayTime(1, 5.0f);
  info->_order_SetExStagePlayTime(1, 1, 7.0f);
  Service::ClearRecorded();
  if (tutorial) {
    Boot::BootTutorialFieldMain(nullptr);
    ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 400));
  } else {
    StartStage(c.stage, c.ex, false);
    // An extra stage's introduction waits for a window; it is not the subject here.
    Hub::SetPause(false);
  }
  RunFrames(60);
  const float seconds = H().GetPlayTime();
  ASSERT_GT(seconds, 1.9f);
  trace.clear();
  UI::_Field_to_Home();
  // Before the fade: the time added and in the store with the whole record.
  const float stored = tutorial ? 5.0f : (ex < 0 ? 5.0f : 7.0f) + seconds;
  if (ex < 0) {
    EXPECT_FLOAT_EQ(info->_order_GetStagePlayTime(1), tutorial ? 5.0f : stored);
    EXPECT_FLOAT_EQ(store.GetFloat("StagePlayTime_1", 0.0f), tutorial ? 5.0f : stored);
  } else {
    EXPECT_FLOAT_EQ(info->_order_GetExStagePlayTime(1, 1), stored);
    EXPECT_FLOAT_EQ(info->_order_GetStagePlayTime(1), 5.0f);
  }
  EXPECT_FLOAT_EQ(info->_order_GetStagePlayTime(9), 0.0f);
  if (!tutorial) {
    EXPECT_EQ(FieldLines(), (std::vector<std::string>{"home", "record saved stage 1 ex " + std::to_string(ex) +
                                                                  " sub 0 playing 1"}));
    EXPECT_TRUE(ex < 0 ? info->_order_field_IsPlaying(s) : info->_order_omake_IsPlaying(s, ex));
  } else {
    EXPECT_EQ(FieldLines(), std::vector<std::string>{"home"});
  }
  // The quit under the stay's id, first clear with no clear yet, and the seconds.
  const auto starts = Of(EventKind::LevelStart);
  const auto quits = Of(EventKind::LevelQuit);
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].name, starts[0].name);
  using AC = AnalyticsController;
  Service::ClearRecorded();
  AC::StageQuit(tutorial ? AC::eStageID::TUTORIAL : AC::ConvetStageID(c.stage, c.ex), true, seconds);
  const auto expected = Of(EventKind::LevelQuit);
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(quits[0].name, expected[0].name);
  EXPECT_EQ(quits[0].params, expected[0].params);
  // The field stays until the fade-out's end, then shuts down with the system camera on.
  EXPECT_TRUE(Hub::m_pRefAcc);
  EXPECT_TRUE(engine::Exists<zorvFadeControl>());
  ASSERT_TRUE(RunUntil([this] { return Traced("field shutdown"); }, 60));
  if (auto& cam = zorvUtils::refacc->m_Camera) { EXPECT_TRUE(cam->node()->IsOwnActive()); }
  EXPECT_TRUE(RunUntil([] { return engine::Exists<scr_03_91_FieldBootManagerCtrl>() == false; }, 60));
}
INSTANTIATE_TEST_SUITE_P(Table, FieldToHome, ::testing::ValuesIn(kHomes),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace fieldtest
