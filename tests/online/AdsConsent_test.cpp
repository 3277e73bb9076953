// The ads manager's consent: the child rule, the saved "AdsGDPR" value of each consent
// branch of the start-up flow, what requests and networks are told, and the start-up.
#include "tests/online/AdsFixture.h"

namespace adstest {
namespace {

using C = AdsManager::eCOUNTRY_LIST;

// Checks the age table by itself, with no engine; the tests after it meet the same rule as bit 4
// of the saved value. Rows sit on both sides of a limit: 13 is a child in Austria and 14 is not,
// Croatia still counts 15 as a child, and OVER16 ends at 16.
TEST(AdsChildRule, FollowsTheAgeOfConsentOfTheCountrysGroup) {
  struct Case {
    C country;
    int age;
    bool child;
  };
  const Case cases[] = {
      {C::ETC, 0, true},         {C::USA, 12, true},        {C::OVER16, 12, true},
      {C::AUSTRIA, 13, true},    {C::BULGARIA, 13, true},   {C::CROATIA, 13, true},
      {C::BELGIUM, 13, false},   {C::USA, 13, false},       {C::NORWAY, 13, false},
      {C::CZECH, 14, true},      {C::GERMANY, 14, true},    {C::AUSTRIA, 14, false},
      {C::ITALY, 14, false},     {C::CROATIA, 15, true},    {C::OVER16, 15, true},
      {C::GREECE, 15, false},    {C::SLOVENIA, 15, false},  {C::LIECHTENSTEIN, 16, false},
      {C::OVER16, 16, false},    {C::ETC, 40, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdsManager::IsChildAge(c.country, c.age), c.child)
        << engine::EnumName(c.country) << " " << c.age;
  }
}

class AdsConsent : public AdsTest {};

struct BranchRow {
  const char* branch;
  bool agree;
  C country;
  int age;
  // A sum of bits: 1 answered, 2 agreed, 4 child. USAChild gives 1 + 2 + 4 = 7, and the refusal at
  // age 0 gives 1 + 4 = 5.
  int saved;
};
// gtest finds this by argument lookup and prints the branch name for a failing row instead of the
// struct's bytes.
void PrintTo(const BranchRow& row, std::ostream* os) { *os << row.branch; }

const BranchRow kBranchRows[] = {
    {"NoCountryChosen", true, C::OVER16, 16, 3},
    {"USAAdult", true, C::USA, 20, 3},
    {"USAChild", true, C::USA, 12, 7},
    {"ListedCountryUnderItsAge", true, C::GERMANY, 15, 7},
    {"RefusedInTheCountryWindow", false, C::OVER16, 0, 5},
    {"RefusedAsAnAdult", false, C::USA, 30, 1},
};

class ConsentBranch : public AdsConsent, public ::testing::WithParamInterface<BranchRow> {};

// Answers once the manager rests in AGREE_WAIT, then follows that one answer through the saved
// value, the wrappers, the request extras and the mediation settings.
TEST_P(ConsentBranch, SavesItsValueAndTellsRequestsAndNetworks) {
  const BranchRow& c = GetParam();
  AdsManager& m = MakeManager();
  RunFrames(2);
  ASSERT_EQ(m.m_eStep, AdsManager::eSTEP_LIST::AGREE_WAIT);
  EXPECT_TRUE(Ads().Requests().empty());
  m.SetSetting(c.agree, c.country, c.age);
  EXPECT_EQ(prefs->Int(AdsManager::kAdsGdprKey), c.saved);
  // The value is committed within SetSetting; a change still pending here would be lost if the
  // game ended now.
  EXPECT_FALSE(prefs->HasUncommittedChanges());
  RunUntilMain();
  RunFrames(1);

  // Networks differ in what they take as consent. For USAChild agree is true and adult is false,
  // so tapjoy gets "0" and engine_maker "false", while applovin still gets has_user_consent "true"
  // beside its age flag.
  const bool child = (c.saved & 4) != 0, adult = c.agree && !child;
  EXPECT_EQ(m.m_AdmobBanner->m_IsChild, child);
  EXPECT_EQ(m.m_AdMobNative->m_IsGdpr, c.agree);
  ASSERT_EQ(Requests(AdKind::Banner), 1);
  for (const auto& r : Ads().Requests()) {
    // npa marks a refusal and is absent otherwise, so a child whose answer was yes carries the age
    // tag without npa.
    EXPECT_EQ(r.request.HasExtra("npa"), !c.agree);
    EXPECT_EQ(r.request.Extra("tag_for_under_age_of_consent"), child ? "true" : "");
  }
  EXPECT_EQ(Ads().MediationValue("tapjoy", "user_consent"), adult ? "1" : "0");
  EXPECT_EQ(Ads().MediationValue("applovin", "has_user_consent"), c.agree ? "true" : "false");
  EXPECT_EQ(Ads().MediationValue("applovin", "is_age_restricted_user"), child ? "true" : "false");
  EXPECT_EQ(Ads().MediationValue("engine_maker", "gdpr_consent"), adult ? "true" : "false");
  EXPECT_EQ(Ads().Configuration().childDirected, child);
  EXPECT_EQ(Ads().Configuration().testDeviceIds, std::vector<std::string>{"test-device"});
}

INSTANTIATE_TEST_SUITE_P(All, ConsentBranch, ::testing::ValuesIn(kBranchRows),
                         [](const auto& i) { return std::string(i.param.branch); });

TEST_F(AdsConsent, NothingIsRequestedBeforeConsentThenEveryKindStarts) {
  AdsManager& m = MakeManager();
  // A long wait without an answer must leave the service unstarted; the answer then starts it once
  // and asks for one ad of each kind.
  RunFrames(30);
  EXPECT_EQ(Ads().StartCalls(), 0);
  EXPECT_TRUE(Ads().Requests().empty());
  m.SetSetting(true, C::USA, 30);
  RunUntilMain();
  EXPECT_EQ(Ads().StartCalls(), 1);
  for (AdKind k : {AdKind::Banner, AdKind::Rewarded, AdKind::Interstitial, AdKind::Native}) {
    EXPECT_EQ(Requests(k), 1) << engine::ads::AdKindName(k);
  }
}

struct SavedRow {
  int saved;
  bool npa;
  bool tag;
  bool childDirected;
};
void PrintTo(const SavedRow& row, std::ostream* os) { *os << row.saved; }

// 1 is a refusal by an adult, 3 a yes by an adult, 7 a yes for a child; the last has no npa
// because its agreed bit is set.
const SavedRow kSavedRows[] = {{1, true, false, false}, {3, false, false, false}, {7, false, true, true}};

class SavedConsent : public AdsConsent, public ::testing::WithParamInterface<SavedRow> {};

TEST_P(SavedConsent, StartsAtOnceWithItsFlags) {
  const SavedRow& c = GetParam();
  MakeManager(c.saved);
  RunUntilMain();
  // Stops the test before front() is called on an empty list.
  ASSERT_FALSE(Ads().Requests().empty());
  const auto& first = Ads().Requests().front().request;
  EXPECT_EQ(first.HasExtra("npa"), c.npa);
  EXPECT_EQ(first.HasExtra("tag_for_under_age_of_consent"), c.tag);
  EXPECT_EQ(Ads().Configuration().childDirected, c.childDirected);
}

INSTANTIATE_TEST_SUITE_P(All, SavedConsent, ::testing::ValuesIn(kSavedRows),
                         [](const auto& i) { return "Saved" + std::to_string(i.param.saved); });

TEST_F(AdsConsent, ASecondAnswerReachesWrappersSavedValueAndServiceAtOnce) {
  AdsManager& m = MakeManager(3);
  RunUntilMain();
  // The manager is already in MAIN, so the answer has to be passed on directly. At 15 a player in
  // France counts as a child, which turns the saved 3 into 7.
  m.SetSetting(true, C::FRANCE, 15);
  EXPECT_EQ(prefs->Int(AdsManager::kAdsGdprKey), 7);
  EXPECT_TRUE(m.m_AdmobReward->m_IsChild);
  EXPECT_EQ(Ads().Configuration().childDirected, true);
  EXPECT_EQ(Ads().StartCalls(), 1) << "the service is not started twice";
}

TEST_F(AdsConsent, VolumeIsFourTenthsOfTheMusicAndAnEarlyOneIsKept) {
  AdsManager& m = MakeManager();
  RunFrames(2);
  // Kept by the manager until the service runs, then applied as 0.5 * 0.4 = 0.2. A later call goes
  // straight through: 1.0 * 0.4 = 0.4.
  m.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Ads().AppVolume(), 1.0f) << "the service has not started";
  m.SetSetting(true, C::USA, 30);
  RunUntilMain();
  EXPECT_FLOAT_EQ(Ads().AppVolume(), 0.2f);
  m.SetVolume(1.0f);
  EXPECT_FLOAT_EQ(Ads().AppVolume(), 0.4f);
}

TEST_F(AdsConsent, ASecondManagerRemovesItselfAndTheFirstOutlivesScenes) {
  AdsManager& first = MakeManager();
  engine::Node* second = engine::Node::Create("AdsManager2");
  engine::Ref<AdsManager> copy = second->Add<AdsManager>();
  // The second manager is gone by the time Add returns, so the reference already reads as empty.
  EXPECT_FALSE(copy);
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(AdsManager::Instance(), &first);
  EXPECT_EQ(first.node()->GetScene(), E().PersistentScene());
}

}  // namespace
}  // namespace adstest
