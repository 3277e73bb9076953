// The game's analytics events: names, parameters and the edge rules, as tables of calls
// and the events the service then holds.
#include <functional>

#include "online/AnalyticsController.h"
#include "platform/analytics/Analytics.h"
#include "tests/online/AdsFixture.h"

namespace adstest {
namespace {

using AC = AnalyticsController;
using engine::analytics::Event;
using engine::analytics::EventKind;
using engine::analytics::Params;
using engine::analytics::Service;
using S = AC::eStageID;
using P = AC::eAD_PROC_LIST;

// Runs tables of analytics calls and compares the answer and the one event the service then holds.
// The controller keeps its state in static members such as m_HintID and the last camera action, so
// the cases of a table run in order and a later one may depend on an earlier one.
class Analytics : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    AC::Initialize();
  }
  struct Case {
    const char* name;
    // Deferred, so the call runs after the recorded events are cleared and in its turn among the
    // cases.
    std::function<bool()> call;
    bool answer;
    // The event sent: kind, name, parameters; none when nothing may be sent.
    std::optional<Event> sent;
  };
  // Fills kind, name and parameters; the remaining fields stay blank, which lets a recorded event
  // be compared without them.
  static Event Ev(EventKind k, std::string name, Params p = {}) { return Event{k, std::move(name), std::move(p), {}, {}, {}, {}, {}, 0.0f}; }
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Service::ClearRecorded();
      EXPECT_EQ(c.call(), c.answer);
      auto got = Service::Recorded();
      // An absent event demands an empty record whatever the answer was: a call may return true
      // and still send nothing.
      if (!c.sent) {
        EXPECT_TRUE(got.empty());
        continue;
      }
      // Leaves Check on a wrong count, because got[0] is read next; the cases after it are then
      // not run.
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(engine::analytics::EventName(got[0].kind), engine::analytics::EventName(c.sent->kind));
      EXPECT_EQ(got[0].name, c.sent->name);
      // The recorded event is rebuilt through Ev first, so only kind, name and parameters enter
      // the text compared.
      EXPECT_EQ(Service::ToJsonLine(Ev(got[0].kind, got[0].name, got[0].params)),
                Service::ToJsonLine(Ev(c.sent->kind, c.sent->name, c.sent->params)));
    }
  }
};

// Covers the level events and the rounding of times. Clear times become whole minutes rounded
// down: 125 s gives 2, 59.9 s gives 0, and -3 s gives -1, not 0. clear_time_first is added on a
// first clear alone, while the mini game and question room send their seconds unrounded.
TEST_F(Analytics, LevelEventsSendTheirNamesAndParameters) {
  using B = scr_GameDataInfo::eBonusSTAGE;
  using G = scr_PigmetInfo::ePigmentID;
  using R = AC::eROOMID;
  Check({
      {"first clear in whole minutes", [] { return AC::StageClear(S::Stage3, true, 125.0f); }, true,
       Ev(EventKind::LevelComplete, "Stage3", {{"is_first_clear", true}, {"clear_time", 2}, {"clear_time_first", 2}})},
      {"repeated clear", [] { return AC::StageClear(S::OmakeStage9_4, false, 59.9f); }, true,
       Ev(EventKind::LevelComplete, "OmakeStage9_4", {{"is_first_clear", false}, {"clear_time", 0}})},
      {"tutorial end", [] { return AC::StageClear(S::TUTORIAL, true, 0.0f); }, true,
       Ev(EventKind::LevelComplete, "Tutorial", {{"is_first_clear", true}, {"clear_time", 0}, {"clear_time_first", 0}})},
      {"clear of a stage without a name", [] { return AC::StageClear(static_cast<S>(47), true, 60.0f); }, false, {}},
      {"quit with a negative time", [] { return AC::StageQuit(S::OmakeStage2_4, false, -3.0f); }, true,
       Ev(EventKind::LevelQuit, "OmakeStage2_4", {{"is_first_clear", false}, {"suspend_time", -1}})},
      {"start", [] { return AC::StageStart(S::Stage1, true, false); }, true,
       Ev(EventKind::LevelStart, "Stage1", {{"is_first_clear", true}, {"is_continue", false}})},
      {"mini game with a name", [] { return AC::MiniGameFinish(B::_02, 1234, G::_05_LBl, 3, 95.5f); }, true,
       Ev(EventKind::LevelComplete, "MiniGame002",
          {{"score", 1234}, {"pig_name", std::string("LBlPig")}, {"rare_pig", 3}, {"play_time_minigame", 95.5f}})},
      {"mini game 6 is None", [] { return AC::MiniGameFinish(B::_06, 10, G::_nMAX, 0, 1.0f); }, true,
       Ev(EventKind::LevelComplete, "None",
          {{"score", 10}, {"pig_name", std::string("None")}, {"rare_pig", 0}, {"play_time_minigame", 1.0f}})},
      {"mini game outside the table", [] { return AC::MiniGameFinish(static_cast<B>(9), 1, static_cast<G>(12), 0, 1.0f); },
       false, {}},
      {"question room left", [] { return AC::RoomQuestionQuit(R::No201, 42.5f); }, true,
       Ev(EventKind::LevelQuit, "No201", {{"play_time_roomquestion", 42.5f}, {"clear_time_roomquestion", -1.0f}})},
      {"room edit in minutes", [] { return AC::RoomEditFin(R::NONE, 600.0f); }, true,
       Ev(EventKind::LevelComplete, "None", {{"play_time_roomedit", 10}})},
  });
  // The value sits in the fourth alternative of the variant, the string; std::get below would
  // throw on another one.
  EXPECT_EQ(AC::m_ParametersMiniGame.Find("pig_name")->index(), 3u);
  // Left by the call with mini game 9 and pigment 12: the pigment's empty name was stored before
  // the unknown game made the call return false.
  EXPECT_EQ(std::get<std::string>(*AC::m_ParametersMiniGame.Find("pig_name")), "") << "set before the name test";
}

TEST_F(Analytics, IdsAndStageConversions) {
  using F = AC::eFieldStageID;
  using X = AC::eFieldExStageID;
  using GF = scr_GameDataInfo::eFieldSTAGE;
  using GX = scr_GameDataInfo::eExtraSTAGE;
  EXPECT_EQ(AC::BuildHintID(3, 2, 1, 1, false), "3_2_1_1_Hint");
  // BuildHintID also stores its result, which AdHint later sends as hint_id.
  EXPECT_EQ(AC::m_HintID, "3_2_1_1_Hint");
  EXPECT_EQ(AC::BuildHintID(3, 2, 1, 1, true), "3_2_1_1_Ans");
  // Levels count from 0 in the call and from 1 in the id, so type 2, level 3 gives
  // "ShareCount_Lv4". A type or level outside the table gives an empty id.
  struct Achv {
    int type, level;
    const char* id;
  };
  for (const Achv& a : {Achv{8, 0, "AchvNum_Lv1"}, Achv{2, 3, "ShareCount_Lv4"}, Achv{0, 0, "StageClear_Lv1"},
                        Achv{9, 0, ""}, Achv{0, 4, ""}, Achv{-1, 0, ""}}) {
    EXPECT_EQ(AC::BuildAchvID(a.type, a.level), a.id) << a.type << "," << a.level;
  }
  struct Conv {
    S got, expected;
  };
  // Two overloads are covered, one for each pair of stage enums. An extra stage of _NONE selects
  // the main stage; the end marker, an extra stage of the tutorial and a number outside the enum
  // give Unknown.
  const Conv conversions[] = {
      {AC::ConvetStageID(F::_Tutorial, X::_NONE), S::TUTORIAL},
      {AC::ConvetStageID(F::_nMAX, X::_NONE), S::Unknown},
      {AC::ConvetStageID(F::_09, X::_04), S::OmakeStage9_4},
      {AC::ConvetStageID(F::_03, X::_nMAX), S::Unknown},
      {AC::ConvetStageID(F::_01, X::_01), S::OmakeStage1_1},
      {AC::ConvetStageID(F::_Tutorial, X::_02), S::Unknown},
      {AC::ConvetStageID(static_cast<F>(40), X::_NONE), S::Unknown},
      {AC::ConvetStageID(GF::_nMAX), S::Unknown},
      {AC::ConvetStageID(GF::_05), S::Stage5},
      {AC::ConvetStageID(GF::_02, GX::_nMAX), S::Unknown},
      {AC::ConvetStageID(GF::_02, GX::_03), S::OmakeStage2_3},
  };
  // Compared by name, so a failure prints the members and not bare numbers.
  for (const Conv& c : conversions) EXPECT_EQ(engine::EnumName(c.got), engine::EnumName(c.expected));
  AC::RegistFieldId(F::_02, X::_NONE, "scn_03_02_Field");
  // The stage's name and the field's name are joined by an underscore: "Stage2" and
  // "scn_03_02_Field".
  EXPECT_EQ(AC::m_infFieldId, "Stage2_scn_03_02_Field");
}

// Walks one sequence of button presses. The first BACK after a SAVE or SHARE closes the bar and is
// swallowed with false; a second BACK in a row is reported.
TEST_F(Analytics, CameraBarReportsItsButtonsButNotTheBackThatClosesIt) {
  using A = AC::eCHK_CAMERA_LIST;
  using M = AC::eMenuMainMode;
  // Gives the three places different names, so the suffix of an event shows which one was used:
  // the room in RoomIdle, the place on the world map, the field in an extra stage.
  AC::RegistPlaceId("Home");
  AC::RegistRoomId("No102");
  AC::RegistFieldId(AC::eFieldStageID::_04, AC::eFieldExStageID::_02, "f");
  // The order of these cases matters, as each BACK is judged by the presses before it. The room
  // editor and the mini game answer true without an event, and the BACK after them is still
  // swallowed.
  Check({
      {"save in the home room", [] { return AC::CheckCamera(A::SAVE, M::RoomIdle); }, true,
       Ev(EventKind::ScreenVisit, "CameraSAVE_No102")},
      {"the back that closes the bar", [] { return AC::CheckCamera(A::BACK, M::RoomIdle); }, false, {}},
      {"a second back", [] { return AC::CheckCamera(A::BACK, M::RoomIdle); }, true,
       Ev(EventKind::ScreenVisit, "CameraBACK_No102")},
      {"share on the world map", [] { return AC::CheckCamera(A::SHARE, M::WorldMap); }, true,
       Ev(EventKind::ScreenVisit, "CameraSHARE_Home")},
      {"back after the share", [] { return AC::CheckCamera(A::BACK, M::WorldMap); }, false, {}},
      {"save in an extra stage", [] { return AC::CheckCamera(A::SAVE, M::Field_EX); }, true,
       Ev(EventKind::ScreenVisit, "CameraSAVE_OmakeStage4_2_f")},
      {"room editor: nothing sent", [] { return AC::CheckCamera(A::SAVE, M::RoomEdit); }, true, {}},
      {"mini game: nothing sent", [] { return AC::CheckCamera(A::SHARE, M::MiniGame); }, true, {}},
      {"the last action still counts", [] { return AC::CheckCamera(A::BACK, M::None); }, false, {}},
  });
}

// The event names contain enum member names as declared, so renaming a member changes what is
// sent. "Closet_" joined with _03_Rai gives the doubled underscore of "Closet__03_Rai".
TEST_F(Analytics, ScreenVisitsUseTheDeclaredMemberNames) {
  using T = AC::eCHK_TRESURE_LIST;
  using Gal = AC::eGALLERY_OBJ_ID;
  // A gallery visit ignores the object and the number, while a browse appends both. BuildAchvID(9,
  // 0) gives an empty id, and CheckAchvList then sends nothing and answers false.
  Check({
      {"closet", [] { return AC::CheckCloset(CharaModelCatalogue::eCharaModelID::_03_Rai); }, true,
       Ev(EventKind::ScreenVisit, "Closet__03_Rai")},
      {"gallery request", [] { return AC::CheckTresureBox(T::VISIT, Gal::nMAX, 0); }, true,
       Ev(EventKind::ScreenVisit, "TresureVisit")},
      {"gallery image", [] { return AC::CheckTresureBox(T::BROWSE, Gal::STAGE_03, 2); }, true,
       Ev(EventKind::ScreenVisit, "TresureBrowse_STAGE_03_2")},
      {"sketch book", [] { return AC::CheckSketchbook(CharaModelCatalogue::eCharaMotionID::_09_SING); }, true,
       Ev(EventKind::ScreenVisit, "Sketchbook__09_SING")},
      {"seal stuck", [] { return AC::CheckSealSheet(AC::eCHK_SEALSHEET_LIST::STICK, "spr_a", AC::eROOMID::No303); },
       true, Ev(EventKind::ScreenVisit, "SealStick_spr_a_No303")},
      {"option", [] { return AC::CheckOption(AC::eCHK_OPTION_LIST::PriPolicy); }, true,
       Ev(EventKind::ScreenVisit, "Option_PriPolicy")},
      {"shop", [] { return AC::ShopWindowOpen(AC::eShopPlaceID::Closet); }, true,
       Ev(EventKind::StoreOpened, "premium", {{"shop_place", std::string("Closet")}})},
      {"achievement claimed", [] { return AC::CheckAchvList(AC::BuildAchvID(8, 0)); }, true,
       Ev(EventKind::ItemAcquired, "AchvNum_Lv1")},
      {"achievement without an id", [] { return AC::CheckAchvList(AC::BuildAchvID(9, 0)); }, false, {}},
  });
}

// The phase picks the event kind and the placement its name. An unknown mini game is still sent,
// with an empty name, where MiniGameFinish refuses it; an unknown phase such as 7 sends nothing.
TEST_F(Analytics, AdEventsByPlacementAndNoneWhileAdsAreOff) {
  // The gift id depends on the phase too: GIFT_CLEAR_STAGE_1 + 3 is sent as "ClrStage4" for a skip
  // but as "gift_in" for an offer.
  Check({
      {"hint offer", [] { return AC::AdHint(P::OFFER, S::Stage2); }, true,
       Ev(EventKind::AdOffer, "AdHint", {{"hint_stage_name", std::string("Stage2")}, {"hint_id", std::string("")}})},
      {"hint start with the built id", [] {
         // Built inside the call because the offer in the case before clears the stored hint id;
         // built ahead of the table it would be gone by now.
         AC::BuildHintID(2, 1, 3, 1, false);
         return AC::AdHint(P::START, S::Stage2);
       }, true,
       Ev(EventKind::AdStart, "AdHint",
          {{"hint_stage_name", std::string("Stage2")}, {"hint_id", std::string("2_1_3_1_Hint")}})},
      {"gift skip", [] { return AC::AdGift(P::SKIP, AC::GIFT_CLEAR_STAGE_1 + 3); }, true,
       Ev(EventKind::AdSkip, "AdGift", {{"gift_id", std::string("ClrStage4")}})},
      {"gift offer", [] { return AC::AdGift(P::OFFER, AC::GIFT_CLEAR_STAGE_1 + 3); }, true,
       Ev(EventKind::AdOffer, "AdGift", {{"gift_id", std::string("gift_in")}})},
      {"gift box video", [] { return AC::AdGift(P::COMLETE); }, true,
       Ev(EventKind::AdComplete, "AdGift", {{"gift_id", std::string("")}})},
      {"mini game outside the table", [] { return AC::AdMiniGameFin(P::START, static_cast<AC::eBonusSTAGE>(12)); },
       true, Ev(EventKind::AdStart, "AdMiniGameFin", {{"minigame_name", std::string("")}})},
      {"no such phase", [] { return AC::AdStageClear(static_cast<P>(7), S::Stage1); }, false, {}},
  });
  // Puts a non-empty id in place, so the check after the table can tell that the refused offer
  // cleared it.
  AC::BuildHintID(1, 1, 1, 1, true);
  info->_order_SetAdsDisable(true);
  Check({
      {"hint offer with ads off", [] { return AC::AdHint(P::OFFER, S::Stage2, std::string("x")); }, false, {}},
      {"gift with ads off", [] { return AC::AdGift(P::SKIP, AC::GIFT_INSTALL); }, false, {}},
  });
  EXPECT_EQ(AC::m_HintID, "") << "the offer clears the hint id before the ads-off test";
}

TEST_F(Analytics, InitialiseTwiceIsHarmlessAndEventsReachTheFileInTheDataFolder) {
  // SetUp has already initialised the controller, so the service is reset first and then started
  // with the preferences open in the test's folder.
  Service::Reset();
  engine::Prefs::OpenInstance(DataDir());
  AC::Initialize();
  AC::Initialize();
  // A stage start has two parameters, is_first_clear and is_continue; a second Initialize that
  // appended them again would give 4.
  EXPECT_EQ(AC::m_ParametersStageStart.Size(), 2u);
  EXPECT_TRUE(AC::StageStart(S::Stage9, false, true));
  EXPECT_EQ(Service::LogFile(), std::filesystem::path(DataDir()) / Service::kLogFileName);
  // The instance is shared by the process, so it is closed here and does not reach the next test.
  engine::Prefs::CloseInstance();
}

}  // namespace
}  // namespace adstest
