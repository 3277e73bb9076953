// Headless boots through the start-up machine: the consent questions answered by the
// test, the company logo, the sound notice and the title request.
#include "system/scr_00_50_CompanyLogoCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;
using C = AdsManager::eCOUNTRY_LIST;
using Ctl = scr_00_00_SystemBaseControl;

namespace {
// Boots the start-up machine without a display, steps it frame by frame and answers each consent
// window by its template name. Preferences stored before Boot() decide which questions come up:
// with TermsOfService and GDPR_Etc both at 1 none is asked. Progress is read from
// m_priv_CtrlStatus, which rests at 19 until the texts are there, at 129 until the package cache
// is ready, and moves to 130 when the title's turn comes. Scene changes are checked through the
// trace, and saved answers through Pref().
constexpr const char* kTerms = content::kTermsOfServiceTemplate;
constexpr const char* kAge = content::kGDPRInputAgeTemplate;
constexpr const char* kEtc = content::kGDPREtcTemplate;
constexpr const char* kNoUse = content::kGDPRNoUseTemplate;

class BootFlowTest : public SystemBaseTest {
 protected:
  // False means the logo controller did not appear within the bound; callers that go on to use the
  // logo assert on it.
  bool ReachesLogo() {
    return RunUntil([] { return engine::FindFirst<scr_00_50_CompanyLogoCtrl>() != nullptr; }, 200);
  }
};
}  // namespace

TEST_F(BootFlowTest, SecondRunGoesStraightToTheLogoInFiveFrames) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  // The frame that created the system base already stepped 16 to 17.
  std::vector<int> states{Base().m_priv_CtrlStatus};
  // Four more frames give five readings in all. After 19 the number falls back to 0, so a larger
  // state does not mean a later one.
  for (int i = 0; i < 4; ++i) {
    RunFrames(1);
    states.push_back(Base().m_priv_CtrlStatus);
  }
  EXPECT_EQ(states, (std::vector<int>{17, 18, 19, 0, 1}));
  EXPECT_EQ(engine::FindFirst<scr_10_00_MessageWindowBaseCtrl>(), nullptr);
  EXPECT_EQ(Pref(AdsManager::kAdsGdprKey), 0);  // nothing asked, nothing set
}

TEST_F(BootFlowTest, BootSetsTheEngineUpAndDropsItsCameraOnceThePackIsActive) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  EXPECT_FALSE(engine::Log::IsEnabled());
  EXPECT_FALSE(E().VSync());
  EXPECT_EQ(E().FrameRate(), 30);
  EXPECT_NE(engine::Scenes::Find("scn_10_01_UI_Icn_Base"), nullptr);
  // The boot camera may outlive Boot() by a few frames, hence a short bounded wait instead of an
  // immediate check.
  EXPECT_TRUE(RunUntil([] { return engine::FindActiveByName("BootCamera") == nullptr; }, 5));
  EXPECT_TRUE(Traced("scene activated scn_00_00_SystemBaseControl"));
}

namespace {
// One first run: the answers given and what must be stored afterwards. `country` is the index
// picked in the list, while `stored` is the value the base keeps; they differ for index 0, which
// ends up as OVER16.
struct ConsentRow {
  const char* name;
  int country;
  const char* age;
  bool etcOk;   // listed countries: the country window's answer
  // The bits add up: 3 is answered and agreed, 7 adds the child bit for the twelve-year-old, and 5
  // is answered with the child bit but without agreement. The refusal row expects 5 although its
  // age is 20.
  int adsGdpr;  // 1 answered, 2 agreed, 4 child
  C stored;
};
// Found by GoogleTest through argument lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const ConsentRow& row, std::ostream* os) { *os << row.name; }

const ConsentRow kConsentRows[] = {
    {"OutsideTheList", 0, "", true, 3, C::OVER16},
    {"USAAged12", 1, "12", true, 7, C::USA},
    {"GermanyAccepted", static_cast<int>(C::GERMANY), "20", true, 3, C::GERMANY},
    {"GermanyRefused", static_cast<int>(C::GERMANY), "20", false, 5, C::GERMANY},
};

// Adds the row parameter to the boot fixture, so every row gets a fresh set-up and its own boot.
class FirstRunConsent : public BootFlowTest, public ::testing::WithParamInterface<ConsentRow> {};
}  // namespace

TEST_P(FirstRunConsent, AnswersDecideTheConsent) {
  const ConsentRow& c = GetParam();
  Boot();
  Answer(kTerms, R::Ok);
  Answer(kAge, R::Ok, c.country, c.age);
  // Index 0 and the USA at 1 skip the country window, so etcOk has no effect in their rows.
  // Germany gets it, and a refusal there leads on to the no-use notice.
  if (c.country > 1) {
    Answer(kEtc, c.etcOk ? R::Ok : R::Cancel);
    if (!c.etcOk) {
      // The refusal alone saves nothing; only confirming the notice does. GDPR_Etc is then 1 as
      // well, so it records that the question is settled, not that the player agreed.
      EXPECT_EQ(Pref("GDPR_Etc"), 0);
      Answer(kNoUse, R::Ok);
    }
  }
  ASSERT_TRUE(ReachesLogo());
  EXPECT_EQ(Pref("TermsOfService"), 1);
  EXPECT_EQ(Pref("GDPR_Etc"), 1);
  EXPECT_EQ(Pref(AdsManager::kAdsGdprKey), c.adsGdpr);
  EXPECT_EQ(Base().m_eCountryCode, c.stored);
}

// The row name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(All, FirstRunConsent, ::testing::ValuesIn(kConsentRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(BootFlowTest, RefusedTermsWarnThenAskAgain) {
  Boot();
  Answer(kTerms, R::Cancel);
  Answer(sysbasetest::kWarningTemplate, R::Ok);
  // Confirming the warning is not consent: the terms stay unsaved until they are accepted
  // themselves.
  EXPECT_EQ(Pref("TermsOfService"), 0);
  Answer(kTerms, R::Ok);  // asked again after the black camera step
  EXPECT_EQ(Pref("TermsOfService"), 1);
  Answer(kAge, R::Ok);
  EXPECT_TRUE(ReachesLogo());
}

TEST_F(BootFlowTest, DeclinedRefusalNoticeAsksAgainAndSavesNothing) {
  Boot();
  Answer(kTerms, R::Ok);
  Answer(kAge, R::Cancel);
  Answer(kNoUse, R::Cancel);
  EXPECT_EQ(Pref("GDPR_Etc"), 0);
  // Backing out of the notice returns to the age window, not to the terms, which were already
  // accepted.
  Answer(kAge, R::Ok);
  EXPECT_TRUE(ReachesLogo());
  EXPECT_EQ(Pref("GDPR_Etc"), 1);
}

TEST_F(BootFlowTest, WaitsForTheTextsBeforeAsking) {
  // The folder has to go before Boot(), so that the machine finds no texts when it reaches its
  // waiting state.
  std::filesystem::remove_all(engine::Assets::StreamingFolder() / "language_en");
  Boot();
  // With texts present state 19 lasts a single frame, so still being there after 60 shows a real
  // wait.
  RunFrames(60);
  EXPECT_EQ(Base().m_priv_CtrlStatus, 19);
  EXPECT_EQ(Window(kTerms), nullptr);
}

TEST_F(BootFlowTest, LogoThenNoticeThenTitleWithTheBlackFadeHandedOver) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  ASSERT_TRUE(ReachesLogo());
  auto* logo = engine::FindFirst<scr_00_50_CompanyLogoCtrl>();
  ASSERT_TRUE(RunUntil([&] { return logo->m_iCtrlStatus == 1; }, 60));
  // Frame count at which the logo counts as shown; the length of its stay is measured from here.
  const uint64_t logoShown = E().Time().frame;
  ASSERT_TRUE(RunUntil([&] { return logo->m_iCtrlStatus == 2; }, 200));
  // 3 s at 30 frames per second; ninety steps of 1/30 leave a float residue above 0.
  EXPECT_EQ(E().Time().frame - logoShown, 91u);
  // Skip pressed while the notice still fades in: it acts once the fade-in has ended.
  ASSERT_TRUE(RunUntil([&] { return logo->m_AtachObject_BGMIntro->IsOwnActive(); }, 200));
  logo->OnClick_BGMIntro();
  RunFrames(5);
  EXPECT_EQ(logo->m_iCtrlStatus, 2);
  ASSERT_TRUE(RunUntil([&] { return logo->m_iCtrlStatus == 5; }, 200));
  ASSERT_TRUE(RunUntil([&] { return Base().m_priv_CtrlStatus == 130; }, 200));
  EXPECT_TRUE(Base().m_bEnableIntestartialOnAppResume);
  EXPECT_TRUE(scr_00_00_SystemBaseLinks::m_TitleAtachFadeCtrl);
  // Both links must point at one fade object. The title then takes over the same black screen,
  // with no second fade and no gap between scenes.
  EXPECT_EQ(scr_00_00_SystemBaseLinks::m_TitleAtachFadeCtrl.Get(), Base().m_FadeCtrl.Get());
  // The placeholder title releases the fade; the logo scene is gone.
  EXPECT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 200));
  EXPECT_TRUE(Traced("scene activated scn_40_00_Title"));
  EXPECT_EQ(engine::Scenes::Find("scn_00_50_CompanyLogo"), nullptr);
}

TEST_F(BootFlowTest, ASecondSystemBaseRemovesItself) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  scr_00_00_SystemBaseControl* first = &Base();
  engine::Scenes::Load("scn_00_00_SystemBaseControl");
  RunFrames(3);
  EXPECT_EQ(engine::FindAll<scr_00_00_SystemBaseControl>().size(), 1u);
  // The count alone would also pass if the newcomer had replaced the first, so the identity is
  // compared with the pointer taken before the second load.
  EXPECT_EQ(scr_00_00_SystemBaseControl::refacc.Get(), first);
}

TEST_F(BootFlowTest, CheckTermsClearsTheScreensAndRunsTheQuestionsAgain) {
  BootToTitle();
  std::vector<bool> shutdowns;
  scr_00_00_SystemBaseLinks::ShutdownFieldMain = [&](bool hideBanner) { shutdowns.push_back(hideBanner); };
  // Only the consent is unsettled again; TermsOfService keeps its value from the first boot.
  SaveDataManager::SetInt("GDPR_Etc", 0);
  Ctl::_RequestToCheckTerms();
  Answer(kAge, R::Ok);  // the terms are settled; only the consent is asked
  // The order matters: the title is unloaded first and the field shut down last, before the
  // questions return.
  const auto t = SysTrace();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "unload scn_40_00_Title");
  EXPECT_EQ(t.back(), "field shutdown, banner hidden");
  // A single `true` shows that the shutdown ran once and was told to hide the banner.
  EXPECT_EQ(shutdowns, std::vector<bool>{true});
  ASSERT_TRUE(ReachesLogo());
  EXPECT_TRUE(RunUntil([this] { return Base().m_priv_CtrlStatus == 130; }, 600));
}

// The title waits for the package cache: a title that asks for a package before the cache
// has read its folder would download what is already there.
TEST_F(BootFlowTest, TheTitleWaitsUntilThePackageCacheHasOpened) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  bool ready = false;
  int starts = 0;
  // The links are static and their lambdas hold references to this test's locals. The destructor
  // clears them on every way out, including the early return of a failed ASSERT, and runs before
  // `ready` and `starts` go.
  struct Unlink {
    ~Unlink() {
      scr_00_00_SystemBaseLinks::StartCheckCache = nullptr;
      scr_00_00_SystemBaseLinks::IsCacheReady = nullptr;
    }
  } unlink;
  Boot();
  scr_00_00_SystemBaseLinks::StartCheckCache = [&] { ++starts; };
  scr_00_00_SystemBaseLinks::IsCacheReady = [&] { return ready; };
  ASSERT_TRUE(RunUntil([this] { return Base().m_priv_CtrlStatus == 129; }, 900));
  RunFrames(60);
  EXPECT_EQ(Base().m_priv_CtrlStatus, 129);
  // The cache check is started once on the way into the wait, not again on each of the 60 waiting
  // frames.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(engine::Scenes::Find("scn_40_00_Title"), nullptr);
  ready = true;
  // The machine asks again every frame, so one frame after `ready` turns true is enough to move
  // on.
  RunFrames(1);
  EXPECT_EQ(Base().m_priv_CtrlStatus, 130);
  EXPECT_TRUE(RunUntil([this] { return Traced("scene activated scn_40_00_Title"); }, 200));
}
