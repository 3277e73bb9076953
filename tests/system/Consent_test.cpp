// The country-and-age window (its 34 countries, the age field and the OK check), the
// ads consent's child rule, the data-privacy window and the terms and review links.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "online/AdsManager.h"
#include "platform/ui/Dropdown.h"
#include "system/scr_10_00_MessageWindowGDPRInputAge.h"
#include "system/scr_10_00_MessageWindowGDPRTesselAds.h"
#include "system/scr_10_00_MessageWindowReview.h"
#include "system/scr_10_00_MessageWindowTermsOfService.h"
#include "tests/system/ConsentFixture.h"

namespace {

using consenttest::ConsentTest;
using Age = scr_10_00_MessageWindowGDPRInputAge;
using Country = AdsManager::eCOUNTRY_LIST;

// Spawns the consent windows from their templates, works their controls as a player would and
// checks what they show, report and open. Texts come from the fixture's table as "msg" plus an id,
// so titles and options are compared by id and not by wording. The data-privacy tests instead step
// single frames and watch m_iEnableNext(), which stays at -1 until start-up may go on. The child
// rule is a static function and is tested without any window.
class ConsentWindows : public ConsentTest {
 protected:
  Age* OpenAge() {
    Age* w = Spawn<Age>(content::kGDPRInputAgeTemplate);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one.
    EXPECT_TRUE(w && Open(w));
    return w;
  }
  static bool AgeShown(const Age* w) { return w->m_AtachIpf_AGE->node()->IsOwnActive(); }
  static std::string Title(const Age* w) { return w->m_AtachText_Title->GetText(); }
};

}  // namespace

TEST_F(ConsentWindows, CountryListFollowsTheAdsCountryValues) {
  Age* w = OpenAge();
  const auto& options = w->m_AtachDrpDwn_Country->Options();
  // Must hold before the rows below index the list, the highest at 33.
  ASSERT_EQ(options.size(), 34u);
  // Index, country value and message id of the list.
  struct Row {
    int index;
    Country country;
    int msg;
  };
  // From index 3 on, the message id is the index plus 211: Norway at 15 has 226. The first three
  // entries have ids of their own. OVER13, OVER14 and OVER15 are the values 16, 20 and 23, so
  // these markers are also entries of the list.
  for (const Row& r : {Row{0, Country::ETC, 213}, Row{1, Country::USA, 318}, Row{2, Country::USA_CA, 311},
                       Row{3, Country::BELGIUM, 214}, Row{15, Country::NORWAY, 226}, Row{16, Country::OVER13, 227},
                       Row{20, Country::OVER14, 231}, Row{23, Country::OVER15, 234},
                       Row{33, Country::LIECHTENSTEIN, 244}}) {
    EXPECT_EQ(static_cast<int>(r.country), r.index);
    EXPECT_EQ(options[static_cast<size_t>(r.index)], Msg(r.msg)) << r.index;
  }
  // OVER16 equals the country count, so it lies past the last index and cannot be picked from the
  // list.
  EXPECT_EQ(static_cast<int>(Country::OVER16), Age::kCountryCount);
}

TEST_F(ConsentWindows, AgeFieldShowsOnlyForAListedCountry) {
  Age* w = OpenAge();
  EXPECT_EQ(w->m_AGE(), "16");
  EXPECT_FALSE(AgeShown(w));
  EXPECT_EQ(Title(w), Msg(317));
  // Leaving index 0 shows the age field and changes the title from message 317 to 212; going back
  // to 0 undoes both.
  w->m_AtachDrpDwn_Country->SetValue(3);
  EXPECT_TRUE(AgeShown(w));
  EXPECT_EQ(Title(w), Msg(212));
  EXPECT_EQ(w->m_COUNTRY(), 3);
  w->m_AtachDrpDwn_Country->SetValue(0);
  EXPECT_FALSE(AgeShown(w));
  EXPECT_EQ(Title(w), Msg(317));
  const auto log = LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& l) { return l.ends_with(": DropdownValueChanged:3"); }));
}

TEST_F(ConsentWindows, OkTakesClicksOnlyForAWholeAgeOfZeroOrMore) {
  Age* w = OpenAge();
  // A listed country comes first, as the age field is hidden without one.
  w->m_AtachDrpDwn_Country->SetValue(1);
  // Zero is the lowest age accepted. "1.5" is refused as a whole, not cut down to 1.
  for (const auto& [text, ok] : std::vector<std::pair<std::string, bool>>{
           {"-1", false}, {"abc", false}, {"", false}, {"1.5", false}, {"0", true}, {"12", true}}) {
    w->m_AtachIpf_AGE->SetText(text);
    EXPECT_EQ(w->m_AtachButton_Ok->Interactable(), ok) << "'" << text << "'";
  }
}

TEST_F(ConsentWindows, OkReportsWithTheChosenCountryAndAgeReadable) {
  Age* w = OpenAge();
  // Starts at a value no list entry has, so a handler that never ran cannot look like a choice of
  // country.
  int country = -1;
  std::string age;
  // Replaces the fixture's handler in order to read country and age from inside the callback,
  // which is where the start-up flow needs them to be still readable.
  w->m_AtachCallBackHandller = [&](msgwintest::Win* win, msgwintest::Res r) {
    auto* a = static_cast<Age*>(win);
    heard.push_back(std::string(engine::EnumName(r)));
    country = a->m_COUNTRY();
    age = a->m_AGE();
  };
  w->m_AtachDrpDwn_Country->SetValue(1);
  w->_SetInfo(12);
  w->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
  EXPECT_EQ(heard, (std::vector<std::string>{"Ok"}));
  EXPECT_EQ(country, 1);
  EXPECT_EQ(age, "12");
}

TEST(ConsentChildRule, GroupsStartAtTheirMarkers) {
  struct Row {
    Country country;
    int age;
    bool child;
  };
  // Pairs of the same age stand on either side of a limit: at 13 Austria still counts as a child
  // and Belgium does not, at 14 the Czech entry does and Italy does not, at 15 Croatia does and
  // Slovenia does not. Twelve is a child for the USA and for the last entry, Liechtenstein.
  // Sixteen is not, even for OVER16.
  for (const Row& r : {Row{Country::AUSTRIA, 13, true}, Row{Country::BELGIUM, 13, false},
                       Row{Country::CZECH, 14, true}, Row{Country::ITALY, 14, false},
                       Row{Country::CROATIA, 15, true}, Row{Country::SLOVENIA, 15, false},
                       Row{Country::USA, 12, true}, Row{Country::LIECHTENSTEIN, 12, true},
                       Row{Country::GERMANY, 16, false}, Row{Country::OVER16, 16, false}}) {
    EXPECT_EQ(AdsManager::IsChildAge(r.country, r.age), r.child)
        << static_cast<int>(r.country) << " age " << r.age;
  }
}

TEST_F(ConsentWindows, DataPrivacyMayGoOneFrameAfterTheReturnFromItsButton) {
  auto* w = Spawn<scr_10_00_MessageWindowGDPRTesselAds>(content::kMsgWinGDPRTesselAds);
  ASSERT_TRUE(w && w->m_BtnDataPrivacy);  // placed at instantiation
  EXPECT_EQ(w->m_BtnDataPrivacy->Parent(), w->m_AtachTrans_DataPrivacyParent.Get());
  RunFrames(3);
  EXPECT_EQ(w->m_iEnableNext(), -1);
  E().NotifyFocus(true);  // back without having pressed it
  RunFrames(2);
  EXPECT_EQ(w->m_iEnableNext(), -1);
  // The click only arms the window: -1 stays until focus returns, and the frame after that lets
  // start-up go on. The earlier focus event came before the click and does not count.
  w->m_DataPrivacyBtn->Click();
  EXPECT_TRUE(w->m_bClicked);
  RunFrames(2);
  EXPECT_EQ(w->m_iEnableNext(), -1);
  E().NotifyFocus(true);
  RunFrames(1);
  EXPECT_EQ(w->m_iEnableNext(), 1);
}

TEST_F(ConsentWindows, DataPrivacyWithoutAButtonLetsStartUpGoOn) {
  auto* w = Spawn<scr_10_00_MessageWindowGDPRTesselAds>(content::kMsgWinGDPRTesselAds);
  ASSERT_TRUE(w);
  // Only the button component goes, before the window's first frame; its node is still in place.
  // With nothing to press, the window must not wait for a click.
  engine::Destroy(w->m_BtnDataPrivacy->Get<engine::ui::Button>());
  RunFrames(1);  // started, then counted in the same frame
  EXPECT_EQ(w->m_iEnableNext(), 1);
  EXPECT_FALSE(w->m_BtnDataPrivacy);
  RunFrames(1);
  // The value keeps counting up each frame, so anything above 0 means go on, and a test for
  // exactly 1 could miss its frame.
  EXPECT_EQ(w->m_iEnableNext(), 2);
}

TEST_F(ConsentWindows, LinkButtonsOpenTheirPageAndLeaveTheWindowOpen) {
  auto* terms = msgwintest::Win::ShowMessageWindow_TermsOfService(Note("terms"));
  auto* review = msgwintest::Win::ShowMessageWindow_Review(Note("review"));
  ASSERT_TRUE(terms && review);
  ASSERT_TRUE(Open(review));
  EXPECT_EQ(review->m_TouchPushActObjBtn_TermsOfService->m_CtrlName, "Agree");
  // Agree opens the page without closing the window, so Cancel can still be clicked and is the
  // only result reported.
  review->m_AtachButton_Agree->Click();
  review->m_AtachButton_Cancel->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
  ASSERT_TRUE(Open(terms));
  EXPECT_EQ(terms->m_TouchPushActObjBtn_TermsOfService->m_CtrlName, "_TermsOfService");
  terms->m_AtachButton_TermsOfService->Click();
  // Thirty frames give a wrongly started closing time to show before the window is checked.
  RunFrames(30);
  EXPECT_TRUE(IsOpen(terms));
  terms->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 60));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"review:Cancel", "terms:Ok"}));
  // Addresses are listed in click order, so the review page comes before the terms page.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tavrix.Wispfell2",
                                                 scr_10_00_MessageWindowTermsOfService::s_TermsOfServiceUrl}));
}

TEST_F(ConsentWindows, StartUpTemplatesCarryTheirWindowsWithOkAndCancel) {
  // Both templates carry the same window class, terms link included; the country window below
  // needs only the base class.
  for (const char* name : {content::kTermsOfServiceTemplate, content::kGDPRNoUseTemplate}) {
    auto* w = Spawn<scr_10_00_MessageWindowTermsOfService>(name);
    ASSERT_TRUE(w) << name;
    EXPECT_TRUE(w->m_AtachButton_Ok && w->m_AtachButton_Cancel && w->m_AtachButton_TermsOfService) << name;
  }
  auto* etc = Spawn<msgwintest::Win>(content::kGDPREtcTemplate);
  ASSERT_TRUE(etc);
  EXPECT_TRUE(etc->m_AtachButton_Ok && etc->m_AtachButton_Cancel);
}
