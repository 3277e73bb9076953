// The gallery entrance over saves: which releases play and when, the buttons and their
// focus, the all-released effect, the bits stored only at the end, the count-down frozen
// under the screenshot overlay, IsExistNewRelease, and the viewer's loading fade whose
// handler runs after the entrance's scene is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "tests/screens/GalleryFixture.h"

namespace {
using namespace gallerytest;
using Texts = std::vector<std::string>;

// One save and what a visit to it must show. The numbers in cleared are stage indexes from 0, so 0
// stands for STAGE_01 and 8 for STAGE_09, while bits is indexed by ObjId.
struct Row {
  const char* name;
  int bits;
  std::vector<int> cleared;
  Texts releases;
  std::string buttons;
  std::string focus;
  std::string effect;  // "" none, "anim" or "shown"
};
constexpr int kAll = Entrance::kAllReleased;
// A release is due when its condition holds and its bit is still clear. In
// StageTwoDueBetweenReleasedOnes the first three stages are cleared and bits already holds the
// opening, stage 1 and stage 3, so only STAGE_02 plays. The buttons strings keep the order in
// which the entrance lists its objects, which is not id order.
const Row kRows[] = {
    {"FirstVisitPlaysTheOpeningAlone", 0, {}, {"gallery release OPENING"}, "gallery buttons OPENING",
     "GalleryObj_OPENING", ""},
    {"OpeningAndTwoStagesDue", 0, {0, 1},
     {"gallery release OPENING", "gallery release STAGE_01", "gallery release STAGE_02"},
     "gallery buttons STAGE_01 OPENING STAGE_02", "GalleryObj_STAGE_01", ""},
    {"StageTwoDueBetweenReleasedOnes", Bit(ObjId::OPENING) | Bit(ObjId::STAGE_01) | Bit(ObjId::STAGE_03), {0, 1, 2},
     {"gallery release STAGE_02"}, "gallery buttons STAGE_01 STAGE_03 OPENING STAGE_02", "GalleryObj_STAGE_01", ""},
    {"AllReleasedOnArrival", kAll, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {},
     "gallery buttons STAGE_06 STAGE_04 STAGE_07 STAGE_01 STAGE_09 STAGE_03 STAGE_05 OPENING STAGE_02 STAGE_08",
     "GalleryObj_STAGE_01", "shown"},
    {"TheTenthReleasedDuringTheVisit", kAll & ~Bit(ObjId::STAGE_09), {0, 1, 2, 3, 4, 5, 6, 7, 8},
     {"gallery release STAGE_09"},
     "gallery buttons STAGE_06 STAGE_04 STAGE_07 STAGE_01 STAGE_09 STAGE_03 STAGE_05 OPENING STAGE_02 STAGE_08",
     "GalleryObj_STAGE_01", "anim"},
    {"ClearedButNotCountedStagesStayDark", Bit(ObjId::OPENING), {}, {}, "gallery buttons OPENING",
     "GalleryObj_OPENING", ""},
};

// SetUp boots the game anew for each row, so no bits or trace lines carry over from one row to the
// next.
class GalleryEntranceSaves : public Gallery, public ::testing::WithParamInterface<Row> {};

TEST_P(GalleryEntranceSaves, PlayTheDueReleasesThenListTheButtons) {
  const Row& r = GetParam();
  Save(r.bits, r.cleared);
  Entrance* e = OpenEntrance();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery buttons").empty(); }, 300));
  // The extra frames let a late effect start and would also expose a surplus release or a second
  // button line, since the checks below compare whole lists.
  RunFrames(30);
  EXPECT_EQ(Lines("gallery release"), r.releases);
  EXPECT_EQ(Lines("gallery buttons"), Texts{r.buttons});
  EXPECT_EQ(Focus(e->m_AtachTouchPushActGrp_GE.Get()), r.focus);
  // The object buttons first, then the screenshot and Back.
  const Texts names = Names(e->m_AtachTouchPushActGrp_GE.Get());
  // Stops the test here on a short list, because size() - 2 is unsigned and would wrap around to a
  // huge index.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "ScrnShotButton");
  EXPECT_EQ(names.back(), "BackButton");
  // An empty effect demands that no such line was traced at all; otherwise exactly one is
  // expected, such as "gallery allreleased anim".
  EXPECT_EQ(Lines("gallery allreleased"), r.effect.empty() ? Texts{} : Texts{"gallery allreleased " + r.effect});
  EXPECT_EQ(e->EffObjAllRelease->IsOwnActive(), !r.effect.empty());
  // The bits after the visit are the saved ones plus one for each release played. For
  // OpeningAndTwoStagesDue that is 0 with the bits of OPENING, STAGE_01 and STAGE_02 added.
  int expected = r.bits;
  for (const std::string& l : r.releases) {
    for (int id = 0; id < Entrance::kObjCount; ++id) {
      if (l == "gallery release " + std::string(engine::EnumName(static_cast<ObjId>(id)))) expected |= 1 << id;
    }
  }
  EXPECT_EQ(info->_order_GetGalleryReleaseFlag(), expected);
  // Checks both directions: an object with its bit set is lit, and one without it stays dark.
  for (int id = 0; id < Entrance::kObjCount; ++id) {
    EXPECT_EQ(e->ArrayGelleryObj[size_t(id)].m_pObject->IsOwnActive(), bool(expected & (1 << id))) << id;
  }
}

// Found by gtest through the argument's type, so a failing row is reported by its name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The row names become test name suffixes, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, GalleryEntranceSaves, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

using GalleryEntrance = Gallery;

// 0.2 s of 1/30 s frames in float: the next release starts on the seventh frame; the
// buttons come when the last release timeline (0.6 s) has ended.
TEST_F(GalleryEntrance, ReleasesStartSevenFramesApartAndTheButtonsAfterTheLastEnds) {
  Save(0, {0, 1});
  ASSERT_NE(OpenEntrance(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery buttons").empty(); }, 300));
  // FrameOf matches the whole line and gives -1 when it is missing, so the button line must name
  // exactly these three objects in this order.
  const int a = FrameOf("gallery release OPENING"), b = FrameOf("gallery release STAGE_01"),
            c = FrameOf("gallery release STAGE_02"), d = FrameOf("gallery buttons STAGE_01 OPENING STAGE_02");
  EXPECT_EQ(b - a, 7);
  EXPECT_EQ(c - b, 7);
  // 0.6 s is 18 frames at 1/30 s; the upper bound leaves two frames of slack.
  EXPECT_GE(d - c, 18);
  EXPECT_LE(d - c, 20);
}

TEST_F(GalleryEntrance, TheScreenshotOverlayFreezesTheCountDown) {
  Save(0, {0, 1});
  Entrance* e = OpenEntrance();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(RunUntil([&] { return FrameOf("gallery release OPENING") >= 0; }, 300));
  scr_00_30_CameraShareControl::_ShutterON();
  ASSERT_TRUE(scr_00_30_CameraShareControl::refacc);
  // Read after the overlay is up and with one release played, so this is the wait still left
  // before STAGE_01.
  const float left = e->m_fWaitPlayRelSeq;
  // Far longer than the seven-frame gap, so a count-down that still ran would have played STAGE_01
  // by now.
  RunFrames(40);
  EXPECT_EQ(e->m_fWaitPlayRelSeq, left);
  EXPECT_EQ(Lines("gallery release"), Texts{"gallery release OPENING"});
  const int released = static_cast<int>(engine::Clock::Frame());
  ASSERT_TRUE(scr_00_30_CameraShareControl::refacc);
  scr_00_30_CameraShareControl::refacc->_Release();
  ASSERT_TRUE(RunUntil([&] { return FrameOf("gallery release STAGE_01") >= 0; }, 60));
  // The wait left at the freeze is no longer than one full gap, so the release may take at most
  // seven frames from here.
  EXPECT_LE(FrameOf("gallery release STAGE_01") - released, 7);
}

TEST_F(GalleryEntrance, LeavingBeforeTheLastReleaseEndsKeepsTheOldBits) {
  Save(0, {0, 1});
  Entrance* e = OpenEntrance();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(Settle());
  // Two of the three due releases have started and STAGE_02 is still to come, so the visit is left
  // before its end.
  ASSERT_TRUE(RunUntil([&] { return FrameOf("gallery release STAGE_01") >= 0; }, 300));
  e->_OnClickButton_Back();
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<Entrance>(); }, 300));
  Settle();
  EXPECT_EQ(info->_order_GetGalleryReleaseFlag(), 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs->Int("GalRelFlg", -1), 0);
  EXPECT_TRUE(Lines("gallery buttons").empty());
  EXPECT_TRUE(Entrance::IsExistNewRelease());
  // The next visit plays them again.
  ASSERT_NE(OpenEntrance(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery buttons").empty(); }, 300));
  // OpenEntrance clears the trace, so these three lines all belong to the second visit.
  EXPECT_EQ(Lines("gallery release").size(), 3u);
}

TEST_F(GalleryEntrance, IsExistNewReleaseUntilTheVisitHasRevealedIt) {
  // The opening needs no cleared stage, so an empty save already has something new.
  Save(0, {});
  EXPECT_TRUE(Entrance::IsExistNewRelease());
  Save(Bit(ObjId::OPENING), {});
  EXPECT_FALSE(Entrance::IsExistNewRelease());
  // Stage index 0 is STAGE_01, now cleared but without its bit. Save first resets all nine clears,
  // so each call describes a complete state.
  Save(Bit(ObjId::OPENING), {0});
  EXPECT_TRUE(Entrance::IsExistNewRelease());
  ASSERT_NE(OpenEntrance(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery buttons").empty(); }, 300));
  EXPECT_FALSE(Entrance::IsExistNewRelease());
  Save(kAll, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(Entrance::IsExistNewRelease());
}

// The fade's handler unloads the entrance and is still running when the scene goes; it
// keeps only statics, which the viewer consumes.
TEST_F(GalleryEntrance, TheViewerFadeOutlivesTheEntranceAndTheViewerReleasesIt) {
  // Both objects requested below are already released, so the second request is not turned down
  // for want of a release.
  Save(Bit(ObjId::OPENING) | Bit(ObjId::STAGE_01), {0});
  Entrance* e = OpenEntrance();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery buttons").empty(); }, 300));
  Entrance::_RequestToGalleryHome(ObjId::STAGE_01);
  // A second request while the fade runs is refused.
  Entrance::_RequestToGalleryHome(ObjId::OPENING);
  EXPECT_EQ(Entrance::m_eGalleryMainRefObjID, ObjId::STAGE_01);
  ASSERT_TRUE(RunUntil([] { return bool(Entrance::m_ref_FadeCtrl); }, 60));
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<Entrance>(); }, 5));
  ASSERT_TRUE(RunUntil([] { return engine::Exists<Viewer>(); }, 60));
  // Gives the new viewer time to take over the static fade reference and empty it.
  RunFrames(2);
  EXPECT_FALSE(Entrance::m_ref_FadeCtrl);
  ASSERT_TRUE(Settle());
  // The viewer opens on the first request's object at its page 0, and the refused request leaves
  // no page line.
  EXPECT_EQ(Lines("gallery page"), Texts{"gallery page STAGE_01 0"});
}

}  // namespace
