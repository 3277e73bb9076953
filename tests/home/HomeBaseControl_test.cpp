// The home screen over the booted system scene: the boot from status 0 to 18, the
// announcements, cat placements, the question-room guard with its windows, the hand-over to
// a mini game, the layout save and the assembled texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/home/HomeScenes.h"
#include "content/templates/MessageWindows.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "minigames/MgCommon.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Find.h"
#include "platform/scene/Content.h"
#include "platform/storage/Assets.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "screens/scr_02_WorldMapController.h"
#include "system/scr_10_00_MessageWindowPigNotEnough.h"
#include "tests/home/HomeFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using RoomId = Home::eROOMID;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;
using Msg = LanguageCommonData::eMSG_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using R = Win::eMsgWinRESID;

// Tests drive the real home through the fixture's frame loop and judge it by three things: the
// record behind G(), the static state of the home, and the trace lines it logs. GoHome brings up a
// booted home; tests that need to look at it earlier, or to change something between the title and
// the request, spell the same steps out themselves.
class HomeTest : public hometest::HomeFixture {
 protected:
  // Null while no home is live, so wait conditions test H() before they read a status from it.
  static Home* H() { return Home::refacc.Get(); }

  // Boots to the title, prepares the record and goes home until the home has booted and
  // the fade has gone.
  void GoHome(const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    // The order matters: the record is only filled once the title is up, and it must be complete
    // before the request, because the boot picks its room and announcements from it. prepare runs
    // after the two defaults, so a test can replace them.
    BootToTitle();
    scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
    content::SetMessageWindowTemplates(*rsrc);
    G()._order_SetOpenRoomId(9, false);
    G()._order_SetFirstPlayFlag(39);
    if (prepare) prepare(G());
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    // A failed ASSERT here leaves GoHome only; the calling test still goes on to its next line.
    // The second wait is separate because the fade outlasts status 18.
    ASSERT_TRUE(RunUntil([] { return H() && H()->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
  }
  // The open window, waited for.
  Win* OpenWindow() {
    // Windows already asked to close, or not yet taking clicks, are passed over, so after an
    // answer this finds the follow-up window and not the one on its way out. With several
    // candidates the last one visited wins; null means none came within the limit.
    Win* w = nullptr;
    RunUntil([&] {
      for (Win* c : engine::FindAll<Win>()) {
        if (!c->IsCloseRequested() && c->m_IsClickEnable) w = c;
      }
      return w != nullptr;
    }, 300);
    return w;
  }
  // The frames after the close request give the home time to act on the answer, so a test can
  // check the outcome or call this again for the next window.
  void AnswerWindow(R res) {
    Win* w = OpenWindow();
    ASSERT_TRUE(w);
    RunFrames(30);
    w->_ReqClose(res);
    RunFrames(30);
  }
  // Keeps what follows ": home ", which is 7 characters long: a line ending in ": home idle No102"
  // gives "idle No102". Lines without that mark are dropped, and the order is kept.
  std::vector<std::string> HomeTrace() const {
    std::vector<std::string> out;
    for (auto& l : trace) {
      if (auto at = l.find(": home "); at != std::string::npos) out.push_back(l.substr(at + 7));
    }
    return out;
  }
  // The whole line has to match, counts included: "announce sheets No202" would not find "announce
  // sheets No202 3".
  bool HomeTraced(const std::string& line) const {
    for (auto& l : HomeTrace()) {
      if (l == line) return true;
    }
    return false;
  }
  // A question room open (its stage cleared, the question tutorial done) and LOCK.
  static void OpenLocked(scr_GameDataInfo& g, RoomId room) {
    g._order_SetQuestionTutorial(true);
    // Stage numbers have no place for No102, so No101 uses stage 0 and the rooms after No102 use
    // their enum value less one. No201 gets stage 2, the id the world-map test below expects.
    g._order_SetStageClearParam(room == RoomId::No101 ? 0 : static_cast<int>(room) - 1, 1);
    g._order_SetQuestionRoomState(room, State::LOCK);
  }
};

// ---- texts ----

std::string Piece(Msg m) { return "[" + std::to_string(static_cast<int>(m)) + "]"; }

// Piece stands in for the message table and prints each id in brackets, so the expected strings
// show which messages are joined and in what order, whatever the real wording is.
TEST(HomeTexts, SheetAndShortageTextsByLanguage) {
  struct Case {
    int lang, n;
    const char* sheets;
    const char* shortage;  // pigment 2 (yellow, 151)
  };
  // Each language has a row for one and for four, since languages 1 and 2 switch message with the
  // count: 146 for one, 147 for more. The others use 147 for both. Language 2 also puts that
  // message before the colour, and language 7 gives empty texts.
  const Case cases[] = {
      {0, 1, "[176]1[178]", "[151][147]1[148]"},      {0, 4, "[176]4[178]", "[151][147]4[148]"},
      {1, 1, "1[176][178]", "[148]1[151][146]"},      {1, 4, "4[176][178]", "[148]4[151][147]"},
      {2, 1, "1[176][178]", "[148]1[146][151]"},      {2, 4, "4[176][178]", "[148]4[147][151]"},
      {3, 1, "[178]1[176]", "[148]1[151][147]"},      {3, 4, "[178]4[176]", "[148]4[151][147]"},
      {4, 1, "[178]1[176]", "[148]1[151][147]"},      {4, 4, "[178]4[176]", "[148]4[151][147]"},
      {5, 1, "[176]1[178]", "[151][147]1[148]"},      {5, 4, "[176]4[178]", "[151][147]4[148]"},
      {7, 1, "", ""},                                  {7, 4, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(home::NewSheetText(c.lang, c.n, Piece), c.sheets) << "language " << c.lang << " n " << c.n;
    EXPECT_EQ(home::ShortageText(c.lang, 2, c.n, Piece), c.shortage) << "language " << c.lang << " n " << c.n;
  }
  // Ids outside 1..7 take blue's text; the rare pigment too.
  EXPECT_EQ(home::ShortageText(1, 8, 2, Piece), "[148]2[149][147]");
  EXPECT_EQ(home::ShortageText(1, 0, 2, Piece), "[148]2[149][147]");
  EXPECT_EQ(home::ChallengeTitle(0, Piece), "[143][165]");
  // Room 8 takes id 172, not 165 + 8 = 173, so the title's id is not simply the room's value added
  // to the first one.
  EXPECT_EQ(home::ChallengeTitle(8, Piece), "[143][172]");
}

// Only the text before the first comma counts as the path, so a leading comma is as bad as an
// empty string. Absolute paths, parent steps, backslashes and spaces give a result that tests
// false.
TEST(HomeSpriteList, OnlyPackagedPathsAreRead) {
  EXPECT_EQ(Home::SpriteListPath("Home/Seals/GrpS0001"), "Home/Seals/GrpS0001");
  EXPECT_EQ(Home::SpriteListPath("Home/Seals/GrpS0001_F,x,y"), "Home/Seals/GrpS0001_F");
  for (const char* bad : {"", ",Home/Seals", "/etc/passwd", "../Home/Seals", "Home/../x", "Home\\Seals", "Home/Se als"}) {
    EXPECT_FALSE(Home::SpriteListPath(bad)) << bad;
  }
}

// ---- boot ----

TEST_F(HomeTest, BootsTheHubRoomAndReleasesTheFade) {
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No102);  // no home yet
  GoHome([](scr_GameDataInfo& g) {
    auto list = std::make_shared<scr_GameDataInfo::ItrSealList>();
    auto n = std::make_shared<scr_GameDataInfo::InteriorSealSettingI>();
    n->m_SetBaseLyaer = scr_GameDataInfo::InteriorSealSettingI::eSetBaseLayer::FloorPiece_01;
    n->m_ItrSealObjName = "spr_01_01_Img_Itr_Bed_00_Table";
    n->m_set_upx = 12;
    n->m_set_upy = 2;
    list->push_back(n);
    // Index 1 is No102's layout, the same number as in the RoomEdit_1_ keys checked further down.
    // This one seal is what the boot reports as "interiors 1".
    g._gdiUtil_SetItrSealSettingIList(1, list);
  });
  const auto t = HomeTrace();
  // Only the start of the trace is compared, which pins the jump from status 1 to 16 and the room
  // being built right after status 18. Later lines are checked by themselves.
  const std::vector<std::string> statuses(t.begin(), t.begin() + 5);
  EXPECT_EQ(statuses, (std::vector<std::string>{"status 1", "status 16", "status 17", "status 18 room scn_01_01_RoomNo102",
                                                 "room No102 interiors 1"}));
  // The room lives on under the home after its scene's unload.
  EXPECT_FALSE(engine::Scenes::Find("scn_01_01_RoomNo102"));
  ASSERT_TRUE(Home::_GetNowRoomBaselCtrl());
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl()->node()->Parent(), H()->node());
  EXPECT_TRUE(HomeTraced("idle No102"));
  // Seal pictures were bound from the sprite list.
  EXPECT_TRUE(scr_SealInteriorInfo::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Bed_00_Table")->m_RefSprRsrcBase);

  // The room hangs under the home by now, so unloading the home's scene takes both away. The
  // static getters must cope with that: no room control, and No102 as the room id, as before the
  // first home.
  engine::Scenes::Unload(Home::kSceneName);
  RunFrames(3);
  EXPECT_FALSE(H());
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No102);
  EXPECT_FALSE(Home::_GetNowRoomBaselCtrl());
}

// GoHome cannot be used here: it waits until the home has booted, and this test has to catch the
// home while it still waits for a room that never shows up.
TEST_F(HomeTest, ARoomSceneWithoutATaggedRootGivesWayToTheHub) {
  BootToTitle();
  // No203's scene without its room.
  engine::Content::Scene("scn_01_01_RoomNo203", [](engine::SceneBuilder& b) { b.Root("Empty"); });
  content::SetMessageWindowTemplates(*scr_SysCommonRsrcInfo::Instance());
  G()._order_SetOpenRoomId(9, false);
  G()._order_SetFirstPlayFlag(39);
  G()._order_SetQuestionRoomState(RoomId::No203, State::OPEN);
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
  ASSERT_TRUE(RunUntil([] { return H() && H()->m_HomeCtrlStatus == Home::kStatusWait; }, 900));
  // Stops five frames short of the limit to show that the home does not give up early; the next
  // wait then lets it pass the limit and fall back to the hub.
  RunFrames(Home::kRoomWaitFrames - 5);
  EXPECT_EQ(H()->m_HomeCtrlStatus, Home::kStatusWait);
  ASSERT_TRUE(RunUntil([] { return H()->m_HomeCtrlStatus == Home::kStatusBooted; }, 60));
  EXPECT_TRUE(HomeTraced("status 18 room scn_01_01_RoomNo102"));
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No102);
}

// ---- announcements ----

TEST_F(HomeTest, ASolvedRoomBootsItsOwnSceneAndAnnouncesItsSheets) {
  GoHome([](scr_GameDataInfo& g) { g._order_SetQuestionRoomState(RoomId::No202, State::OPEN); });
  EXPECT_TRUE(HomeTraced("status 18 room scn_01_01_RoomNo202"));
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No202);
  EXPECT_TRUE(HomeTraced("announce sheets No202 3"));
  // Announcing the sheets is what moves the room from OPEN to EDIT, so they are not announced
  // again on the next visit.
  EXPECT_EQ(G()._order_GetQuestionRoomState(RoomId::No202), State::EDIT);
  // In memory only.
  G()._order_Load_QuestionRoomState();
  EXPECT_EQ(G()._order_GetQuestionRoomState(RoomId::No202), State::LOCK);
}

// Two announcements are due at once. The opened room wins and its id is used up, while No201 stays
// OPEN, so its sheets are still there to be announced by a later home.
TEST_F(HomeTest, ARoomOpenedWithASolvedRoomShowsOnlyTheOpening) {
  BootToTitle();
  content::SetMessageWindowTemplates(*scr_SysCommonRsrcInfo::Instance());
  G()._order_SetFirstPlayFlag(39);
  G()._order_SetOpenRoomId(1, false);  // No103
  G()._order_SetQuestionRoomState(RoomId::No201, State::OPEN);
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
  ASSERT_TRUE(RunUntil([] { return H() && H()->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
  // Leaves time for a second announcement to turn up, without which the check for its absence
  // would prove little.
  RunFrames(200);
  EXPECT_TRUE(HomeTraced("announce room-open No103"));
  EXPECT_FALSE(HomeTraced("announce sheets No201 2"));
  EXPECT_EQ(G()._order_GetOpenRoomId(), RoomId::NONE);
  EXPECT_EQ(G()._order_GetQuestionRoomState(RoomId::No201), State::OPEN);
}

TEST_F(HomeTest, No203OpeningShowsBothClosetNoticesAndNoReview) {
  Home::ReqShowRequestReview();
  BootToTitle();
  Home::ReqShowRequestReview();
  content::SetMessageWindowTemplates(*scr_SysCommonRsrcInfo::Instance());
  G()._order_SetFirstPlayFlag(39);
  G()._order_SetOpenRoomId(4, false);  // No203
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
  ASSERT_TRUE(RunUntil([] { return H() && H()->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
  ASSERT_TRUE(RunUntil([this] { return HomeTraced("announce closet"); }, 300));
  AnswerWindow(R::Ok);
  // A new window, not the first again: OpenWindow skips the one that AnswerWindow has asked to
  // close.
  Win* second = OpenWindow();
  ASSERT_TRUE(second);
  ASSERT_TRUE(second->m_AtachText_Title);
  EXPECT_EQ(second->m_AtachText_Title->GetText(), "T286");
  AnswerWindow(R::Ok);
  RunFrames(60);
  EXPECT_FALSE(HomeTraced("announce review"));
  // The review gave way to the closet notices but its request is kept, not dropped.
  EXPECT_TRUE(Home::m_IsReqShowRequestReview);
}

// ---- cats ----

TEST_F(HomeTest, CatsAppearOnlyInEditRoomsAndNeverShareASlot) {
  GoHome([](scr_GameDataInfo& g) {
    for (int s = 0; s < 9; ++s) g._order_SetStageClearParam(s, 1);
  });
  // No room in EDIT: no cat, whatever the clears.
  for (const auto& c : H()->m_RoomCatInfoList) EXPECT_EQ(c.m_eRoom, RoomId::NONE);

  G()._order_SetQuestionRoomState(RoomId::No301, State::EDIT);
  // Copied from the scene's home, because the homes made in the loop sit on bare nodes and have no
  // templates of their own.
  const auto templates = H()->m_CatTemplateList;
  int shared = 0;
  for (int start = 0; start < 200; ++start) {
    engine::Node* n = engine::Node::Create("HomeCats");
    auto h = n->Add<Home>();
    // Has to be set before the next frame runs, as the placements are read straight after it.
    h->m_CatTemplateList = templates;
    RunFrames(1);
    std::set<int> slots;
    for (const auto& c : h->m_RoomCatInfoList) {
      EXPECT_EQ(c.m_eRoom, RoomId::No301);
      slots.insert(static_cast<int>(c.m_ePos));
    }
    EXPECT_EQ(slots.size(), h->m_RoomCatInfoList.size());
    // Adds the cats beyond the first in each home. If the sum stayed at 0, no home ever held two
    // cats and the check for distinct slots would have tested nothing.
    shared += static_cast<int>(h->m_RoomCatInfoList.size()) - 1;
    engine::Destroy(n);
    RunFrames(1);
  }
  EXPECT_GT(shared, 0);
}

TEST_F(HomeTest, ANinthCatTemplateNeverAppears) {
  GoHome([](scr_GameDataInfo& g) {
    for (int s = 0; s < 9; ++s) g._order_SetStageClearParam(s, 1);
    g._order_SetQuestionRoomState(RoomId::No101, State::EDIT);
  });
  const auto cat = H()->m_CatTemplateList.front();
  engine::Node* n = engine::Node::Create("HomeCats");
  auto h = n->Add<Home>();
  // The same template nine times, so only the position in the list can make a difference: indexes
  // 0 to 7 may get a place, while index 8 keeps an entry with no room and no template.
  h->m_CatTemplateList.assign(9, cat);
  RunFrames(1);
  ASSERT_EQ(h->m_RoomCatInfoList.size(), 9u);
  EXPECT_EQ(h->m_RoomCatInfoList[7].m_eRoom, RoomId::No101);
  EXPECT_EQ(h->m_RoomCatInfoList[8].m_eRoom, RoomId::NONE);
  EXPECT_FALSE(h->m_RoomCatInfoList[8].m_Template);
}

// ---- the question-room guard ----

TEST_F(HomeTest, AShortfallInTwoPigmentsReportsTheOneMetFirst) {
  GoHome([](scr_GameDataInfo& g) { OpenLocked(g, RoomId::No101); });
  // Holds a shortfall despite its name: the result tests false only when nothing is missing.
  const auto none = Home::GetNeedQuestionRoomData(RoomId::No101);
  ASSERT_TRUE(none);
  // Every pigment short by the same: the first in the rows' order is named.
  const int first = static_cast<int>(none->m_ePigmentId);
  for (int p = 0; p < 9; ++p) G()._order_SetPigmentNum(p, 0);
  EXPECT_EQ(static_cast<int>(Home::GetNeedQuestionRoomData(RoomId::No101)->m_ePigmentId), first);
  // Enough of it: the next one is named, then none once all suffice.
  G()._order_SetPigmentNum(first, 999);
  const auto next = Home::GetNeedQuestionRoomData(RoomId::No101);
  // The room may need just one pigment, in which case nothing is left to report and there is no
  // second one to compare.
  if (next) {
    EXPECT_NE(static_cast<int>(next->m_ePigmentId), first);
  }
  for (int p = 0; p < 9; ++p) G()._order_SetPigmentNum(p, 999);
  EXPECT_FALSE(Home::GetNeedQuestionRoomData(RoomId::No101));
  // A must-make seal already held drops out of the count.
  EXPECT_FALSE(Home::GetNeedQuestionRoomData(RoomId::No102));
}

TEST_F(HomeTest, CancelOnAConfirmationReopensTheSameShortage) {
  GoHome([](scr_GameDataInfo& g) { OpenLocked(g, RoomId::No103); });
  Enter(RoomId::No103);
  const auto need = Home::GetNeedQuestionRoomData(RoomId::No103);
  ASSERT_TRUE(need);
  // Built from the same query the guard answers with, so the test does not depend on the room's
  // actual recipe.
  const std::string line = "shortfall No103 pigment " + std::to_string(static_cast<int>(need->m_ePigmentId)) +
                           " missing " + std::to_string(need->m_Num);
  EXPECT_TRUE(HomeTraced(line));
  AnswerWindow(R::Back);    // the world-map choice asks
  AnswerWindow(R::Cancel);  // and is taken back
  int shown = 0;
  // Counts exact repeats: one from entering the room and one after the cancel. Reopening with
  // another pigment or amount would leave the count at 1.
  for (auto& l : HomeTrace()) shown += l == line;
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(OpenWindow());
}

TEST_F(HomeTest, TheMiniGameFromNo202IsBonus1WithLastPlayed257) {
  GoHome([](scr_GameDataInfo& g) { OpenLocked(g, RoomId::No202); });
  Enter(RoomId::No202);
  // On the shortage window the results are choices, not a plain dismissal: Cancel picks the mini
  // game and Back the world map. Either leads to a confirmation, where Ok goes ahead and Cancel
  // returns to the shortage.
  AnswerWindow(R::Cancel);  // the mini-game choice
  AnswerWindow(R::Ok);      // confirmed
  ASSERT_TRUE(RunUntil([this] { return HomeTraced("minigame 1 last 257"); }, 300));
  EXPECT_EQ(G()._order_GetLastPlayStageId(), 257);
  EXPECT_EQ(MgCommon::m_MiniGameNo, MgCommon::eBonusSTAGE::_02);
  EXPECT_TRUE(Traced("scene request Mg_BootMain"));
}

TEST_F(HomeTest, TheWorldMapChoiceOpensOnTheRoomsStage) {
  GoHome([](scr_GameDataInfo& g) { OpenLocked(g, RoomId::No201); });
  Enter(RoomId::No201);
  AnswerWindow(R::Back);
  AnswerWindow(R::Ok);
  // Stage 2 is the one OpenLocked cleared for No201. It is in the record before the world map
  // exists, as is the mode, which is static and so outlives the change of scene.
  EXPECT_EQ(G()._order_GetLastPlayStageId(), 2);
  ASSERT_TRUE(RunUntil([] { return engine::Exists<scr_02_WorldMapController>(); }, 300));
  EXPECT_EQ(scr_02_WorldMapController::m_eNowMode, scr_02_WorldMapController::eMODE_LIST::DIRECT_POPUP);
}

TEST_F(HomeTest, ASolvedRoomIsEnteredWithoutAGuard) {
  GoHome([](scr_GameDataInfo& g) {
    OpenLocked(g, RoomId::No103);
    // Replaces the LOCK that OpenLocked has just set. Tutorial and stage clear stay as in the
    // guarded tests, so the state alone decides that no window opens.
    g._order_SetQuestionRoomState(RoomId::No103, State::EDIT);
  });
  Enter(RoomId::No103);
  EXPECT_TRUE(HomeTraced("idle No103"));
  EXPECT_FALSE(HomeTraced("challenge No103"));
  for (auto& l : HomeTrace()) EXPECT_EQ(l.find("shortfall"), std::string::npos) << l;
}

// ---- layout save ----

TEST_F(HomeTest, TheLayoutSaveWritesTheLiveRoomsKeys) {
  GoHome();
  scr_01_01_RoomBaseCtrl* room = Home::_GetNowRoomBaselCtrl();
  ASSERT_TRUE(room);
  const auto* table = scr_SealInteriorInfo::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Bed_00_Table");
  auto* base = room->node()->FindPath("Interior/FloorPiece_01");
  ASSERT_TRUE(base);
  auto* ctrl = room->_NewCreateRoomInteriorCtrl(table, base, 12, 2);
  ASSERT_TRUE(ctrl);
  room->_RoomItrCtrl_NewPut(ctrl, 12, 2, scr_GameDataInfo::InteriorSealSettingI::eSetBaseLayer::FloorPiece_01, true, base);
  room->_ReqChangeWallSeal(scr_SealInteriorInfo::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Wal_00_00"));
  Home::_SealEditSave(true);
  EXPECT_TRUE(HomeTraced("layout saved No102 interiors 1"));
  // The default of -1 tells a missing key from a stored count of 0.
  EXPECT_EQ(SaveDataManager::GetInt("RoomEdit_1_SealNum", -1), 1);
  EXPECT_EQ(SaveDataManager::GetString("RoomEdit_1_wall", ""), "spr_01_01_Img_Itr_Wal_00_00");
  // A fresh record loads the same tree.
  const auto live = room->_GetSearchSealSetteingInfo();
  // An empty record goes live first, so whatever is found after the load can only have come from
  // the store and not from leftovers in memory.
  scr_GameDataInfo::_AtachUGDI(std::make_shared<scr_GameDataInfo::UserGameDataI>());
  G()._order_Load_RoomEditData(1);
  const auto loaded = G()._gdiUtil_GetItrSealSettingIList(1);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->size(), live.size());
  EXPECT_EQ((*loaded)[0]->m_ItrSealObjName, live[0]->m_ItrSealObjName);
  EXPECT_EQ((*loaded)[0]->m_set_upx, live[0]->m_set_upx);
  EXPECT_EQ((*loaded)[0]->m_set_upy, live[0]->m_set_upy);
  EXPECT_EQ((*loaded)[0]->m_SetBaseLyaer, live[0]->m_SetBaseLyaer);
  EXPECT_EQ(G()._gdiUtil_GetWallSealName(1), "spr_01_01_Img_Itr_Wal_00_00");
}

}  // namespace

namespace {
TEST_F(HomeTest, ALanguageOutsideTheTableGivesEmptyTextsInWindowsThatStillOpen) {
  GoHome([](scr_GameDataInfo& g) { OpenLocked(g, RoomId::No103); });
  // Changed only after the boot, so just the guard's window is built in language 7, for which the
  // shortage text is empty. An empty text must not keep the window from opening or change its
  // type.
  lang->m_eLang = static_cast<LangugeResourceManager::eLANG_LIST>(7);
  Enter(RoomId::No103);
  Win* w = OpenWindow();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->m_AtachText_Comment);
  EXPECT_EQ(w->m_AtachText_Comment->GetText(), "");
  EXPECT_TRUE(dynamic_cast<scr_10_00_MessageWindowPigNotEnough*>(w));
}
}  // namespace

namespace {
TEST(RoomEditPaintExit, EachQuestionRoomHasItsPaintMode) {
  using Editor = scr_01_02_RoomEditController;
  // The eight question rooms take modes 3 to 10 without a gap, although No102 lies between No101
  // and No103. The hub and NONE have no paint mode and give -1.
  const std::pair<RoomId, int> rows[] = {{RoomId::No101, 3}, {RoomId::No103, 4}, {RoomId::No201, 5},
                                         {RoomId::No202, 6}, {RoomId::No203, 7}, {RoomId::No301, 8},
                                         {RoomId::No302, 9}, {RoomId::No303, 10}, {RoomId::No102, -1},
                                         {RoomId::NONE, -1}};
  for (const auto& [room, mode] : rows) EXPECT_EQ(Editor::PaintModeOf(room), mode) << engine::EnumName(room);
}

TEST_F(HomeTest, ASolvedRoomsExitOpensTheWorldMapInItsPaintMode) {
  GoHome();
  // Must leave no fade behind, or the real request on the next lines would start in the middle of
  // one.
  scr_01_02_RoomEditController::_RequestSolvedExit(RoomId::No102);  // no paint: nothing
  EXPECT_FALSE(engine::Exists<zorvFadeControl>());
  scr_01_02_RoomEditController::_RequestSolvedExit(RoomId::No202);
  EXPECT_EQ(static_cast<int>(scr_02_WorldMapController::m_eNowMode), 6);
  ASSERT_TRUE(RunUntil([] { return engine::Exists<scr_02_WorldMapController>(); }, 300));
  EXPECT_TRUE(Traced("roomedit paint exit No202 mode 6"));
}
}  // namespace

namespace {
using Editor = scr_01_02_RoomEditController;
using Access = scr_00_10_BackEndAccessManager;

class RoomEditFinTest : public HomeTest {
 protected:
  // An editor on a bare node, without its scene: enough for the save, finish and play-time logic,
  // but with no buttons to click. The node owns it, so the pointer is only good while the node
  // lives.
  Editor* MakeEditor() { return engine::Node::Create("RoomEditor")->Add<Editor>().Get(); }
};

TEST_F(RoomEditFinTest, TheEditorClosesOnceTheUploadAndTheFinishHaveBothEnded) {
  GoHome();
  Editor* e = MakeEditor();
  RunFrames(1);
  e->SaveSealEditData();
  // No seals were placed, yet the count is written as 0, not left out.
  EXPECT_EQ(SaveDataManager::GetInt("RoomEdit_1_SealNum", -1), 0);
  EXPECT_NE(SaveDataManager::GetString("SealHave_spr_01_01_Img_Itr_Wal_00_00", ""), "");
  RunFrames(30);
  // The status is a set of bits: 1 for the ended upload, 2 for the finish. Thirty frames with only
  // the first must not close the editor; ClickFin adds the second, 1 + 2 = 3, and 255 then marks
  // it closed.
  EXPECT_EQ(e->m_priv_EditFinStatus, 1);  // saved, the finish still to come
  e->ClickFin();
  ASSERT_TRUE(RunUntil([&] { return e->m_priv_EditFinStatus == 255; }, 60));
  EXPECT_TRUE(Traced("roomedit fin bits 3"));
  EXPECT_TRUE(Traced("roomedit close"));
}

TEST_F(RoomEditFinTest, AnUploadAskedWhileAnotherAccessRunsIsAskedAgainAfterIt) {
  GoHome();
  ASSERT_TRUE(Access::refacc.Get());
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, nullptr);
  // Without an access really under way the upload would be taken at once and the retry never
  // reached.
  ASSERT_TRUE(Access::IsExec());
  Editor* e = MakeEditor();
  e->SaveSealEditData();  // ignored by the sequencer now, asked again later
  e->ClickFin();
  // A longer limit than in the test above, since the running access has to end before the upload
  // can be asked again.
  ASSERT_TRUE(RunUntil([&] { return e->m_priv_EditFinStatus == 255; }, 300));
}

TEST_F(RoomEditFinTest, ThePlayTimeStopsAtExactlyItsCap) {
  GoHome();
  Editor* e = MakeEditor();
  // Starts 0.01 below the cap, so over five frames any step above 0.002 would carry the sum past
  // it. Exact comparison of the floats works because the time is held at the constant itself.
  e->m_fTotalPlayTime = Editor::MEASURE_PLAY_TIME_MAX - 0.01f;
  e->StartMeasurePlayTime();
  RunFrames(5);
  EXPECT_EQ(e->m_fTotalPlayTime, Editor::MEASURE_PLAY_TIME_MAX);
}
}  // namespace

namespace {
using Editor = scr_01_02_RoomEditController;
using Mode = scr_01_01_RoomBaseCtrl::eRoomCtrlMode;

class RoomEditSceneTest : public HomeTest {
 protected:
  Editor* OpenEditor() {
    GoHome();
    Enter(RoomId::No103);
    // EXPECT and not ASSERT, since ASSERT needs a function that returns void. Callers check the
    // returned pointer instead, which is null when the editor did not come up.
    EXPECT_TRUE(engine::Scenes::Load(Editor::kSceneName));
    RunFrames(2);
    return Editor::refacc.Get();
  }
  static engine::ui::Button* Btn(Editor* e, const char* name) {
    // Gives null both for a missing node and for a node without a button, so one check covers the
    // two.
    engine::Node* n = e->node()->FindPath(std::string("Canvas_RoomEdit/") + name);
    return n ? n->Get<engine::ui::Button>() : nullptr;
  }
};

TEST_F(RoomEditSceneTest, TheStartKeepsClicksOffUntilTheBackgroundTimelineEnds) {
  Editor* e = OpenEditor();
  ASSERT_TRUE(e);
  for (const char* b : {"Btn_Delete", "Btn_Change", "Btn_Fin", "Btn_Back", "Btn_Hint"}) EXPECT_TRUE(Btn(e, b)) << b;
  EXPECT_FALSE(e->m_IsClickEnable);
  EXPECT_EQ(H()->_GetNowRoomBaselCtrl()->_GetRoomCtrlMode(), Mode::Edit_Move);
  EXPECT_FALSE(e->m_Button_Hint->node()->IsOwnActive());  // NORMAL: no hint
  e->_OnClick_Change();  // ignored while the gate is closed
  // Still the starting value: a click during the opening timeline is dropped, not kept for later.
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::Unknow);
  ASSERT_TRUE(RunUntil([&] { return e->m_IsClickEnable; }, 120));
  EXPECT_TRUE(e->m_IsMeasurePlayTime);
}

TEST_F(RoomEditSceneTest, ChangeBackDeleteAndFinWalkTheStatusesAndClose) {
  Editor* e = OpenEditor();
  ASSERT_TRUE(e);
  ASSERT_TRUE(RunUntil([&] { return e->m_IsClickEnable; }, 120));
  e->_OnClick_Change();
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealEdit);
  EXPECT_EQ(H()->_GetNowRoomBaselCtrl()->_GetRoomCtrlMode(), Mode::ModeChange);
  e->_OnClick_Back();  // ignored: the sheets are still sliding in
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealEdit);
  // Change and the Back out of the sheets each close the click gate while things slide, so every
  // step waits for it to open. Delete and the Back from it leave the gate open and need no wait.
  ASSERT_TRUE(RunUntil([&] { return e->m_IsClickEnable; }, 120));
  e->_OnClick_Back();
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealMove);
  ASSERT_TRUE(RunUntil([&] { return e->m_IsClickEnable; }, 120));
  e->_OnClick_Delete();  // clicks come back at once
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealDelete);
  EXPECT_EQ(H()->_GetNowRoomBaselCtrl()->_GetRoomCtrlMode(), Mode::Edit_Delete);
  EXPECT_TRUE(e->m_IsClickEnable);
  e->_OnClick_Back();
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealMove);
  EXPECT_TRUE(e->m_IsClickEnable);
  // This one click is enough to reach 255: no separate SaveSealEditData call is needed, unlike
  // with ClickFin. The gate closes at once, so no further click can get in while the editor
  // finishes.
  e->_OnClick_Fin();
  EXPECT_FALSE(e->m_IsClickEnable);
  ASSERT_TRUE(RunUntil([&] { return e->m_priv_EditFinStatus == 255; }, 300));
  EXPECT_TRUE(Traced("roomedit close"));
}
}  // namespace
