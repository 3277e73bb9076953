// The ad network's native source against the stand-in endpoint: the query, the answer's
// checks and retries, the stored answer, the records, the panel and the consent order.
#include "online/AppLovinNative.h"

#include <gtest/gtest.h>

#include "online/AppLovinNativeImage.h"
#include "platform/ads/NastHost.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/net/Hosts.h"
#include "platform/net/Reachability.h"
#include "platform/formats/Xml.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHooks.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using Src = AppLovinNative;
using Step = Src::eSTEP_LIST;
using Host = engine::ads::NastHost;

namespace {

// Drives the native source from the consent push through request, check, storing and picture load
// against an endpoint installed in the process. Make yields a source resting in AGREE_WAIT,
// SetSetting sets it going, and the tests then run frames and read its step, the endpoint's
// queries, the stored file and the count of fail events. Network override, cache folder and
// endpoint are process-wide, so TearDown puts them back.
class AppLovinNativeTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::device::Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "tmp");
    Host::Install(Host::Answer::Image);
  }
  void TearDown() override {
    Host::Remove();
    engine::net::Network::SetOverride(std::nullopt);
    engine::device::Files::SetTemporaryCacheFolder({});
    EngineTest::TearDown();
  }
  Src* Make(bool video = false) {
    engine::Node* n = engine::Node::Create("AppLovinNative");
    // Inactive while it is being filled, so the source does not start before its host, keys and
    // video switch are set.
    n->Activate(false);
    Src* s = n->Add<Src>().Get();
    s->m_EndpointHost = Host::kHost;
    s->m_SDKKey = "key";
    s->m_PackageName = "com.test.app";
    s->m_IsVideo = video;
    s->m_VideoPlayer = engine::Node::Create("Video", n)->Add<engine::video::Player>();
    // Counts into the fixture, so a test that makes several sources has to reset the count itself.
    s->m_FailEvent += [this] { ++fails; };
    n->Activate(true);
    // One frame lets the source start and reach AGREE_WAIT; a consent pushed earlier would not
    // move its step.
    RunFrames(1);
    return s;
  }
  fs::path Stored() const { return fs::path(DataDir()) / "tmp" / Src::kNastFileName; }
  int fails = 0;
};

// Reads the address without running a frame, so one source serves all rows. huc is true only for
// an agreed non-child, and dnt is its opposite; the video pair is appended last, when m_IsVideo is
// set.
TEST_F(AppLovinNativeTest, QueryCarriesTheConsentAndTheVideoSwitch) {
  struct Row {
    bool agreed, child, video;
    const char* tail;
  };
  const Row rows[] = {
      {true, false, false, "&huc=true&dnt=0&network=wifi&locale=ja_JP"},
      {true, true, false, "&huc=false&dnt=1&network=wifi&locale=ja_JP"},
      {false, false, false, "&huc=false&dnt=1&network=wifi&locale=ja_JP"},
      {true, false, true, "&huc=true&dnt=0&network=wifi&locale=ja_JP&accept=video&require=video"},
  };
  Src* s = Make();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tail);
    s->m_IsVideo = r.video;
    s->SetSetting(r.agreed, r.child);
    const std::string url = s->RequestUrl();
    EXPECT_EQ(url, "https://ads.wispfell.local/ad?sdk_key=key&package_name=com.test.app&format=nast&size=NATIVE"
                   "&platform=ios" + std::string(r.tail));
  }
}

// Follows the good path once: one query, then the answer in the cache file, its picture loaded and
// its size taken from the document.
TEST_F(AppLovinNativeTest, ConsentStartsTheRequestAndAGoodAnswerIsStored) {
  Src* s = Make();
  EXPECT_EQ(s->m_eStep, Step::AGREE_WAIT);
  s->SetSetting(true, false);
  ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 30));
  ASSERT_EQ(Host::Queries().size(), 1u);
  EXPECT_NE(Host::Queries()[0].find("&huc=true&dnt=0"), std::string::npos);
  EXPECT_TRUE(fs::exists(Stored()));
  ASSERT_TRUE(s->m_LoadTexture);
  EXPECT_EQ(s->m_NativeData.m_MainImage->m_Width, 1200);
}

TEST_F(AppLovinNativeTest, CutAnswersAreRetriedAfterASecondAndFiveFailuresRestInFail) {
  Host::SetAnswer(Host::Answer::Unterminated);
  Src* s = Make();
  s->SetSetting(true, false);
  // The step after a failed attempt: the source waits here for its retry instead of asking again
  // at once.
  ASSERT_TRUE(RunUntil([&] { return s->m_eStep == Step::WAIT; }, 10));
  const auto lines = LogLines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Error!! xml") != std::string::npos; }),
            lines.end());
  // A cut answer must not reach the file, or the later fallback would read a broken document.
  EXPECT_FALSE(fs::exists(Stored()));
  RunFrames(25);
  EXPECT_EQ(Host::Queries().size(), 1u) << "not before a second";
  // Four retries follow the first request, making five; the fail event is raised once at the end
  // and not per attempt.
  ASSERT_TRUE(RunUntil([&] { return s->m_eStep == Step::FAIL; }, 300));
  EXPECT_EQ(Host::Queries().size(), 5u);
  EXPECT_EQ(fails, 1);
  // FAIL is a resting step: further frames bring neither a retry nor a second event.
  RunFrames(60);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(s->m_eStep, Step::FAIL);
}

TEST_F(AppLovinNativeTest, AfterFiveFailuresTheStoredAnswerIsUsed) {
  fs::create_directories(Stored().parent_path());
  // Written before the source exists, as if an earlier run had stored it. The malformed answers
  // that follow must not replace it.
  ASSERT_TRUE(engine::device::Files::WriteText(Stored(), Host::Document(Host::Answer::Image)));
  Host::SetAnswer(Host::Answer::Malformed);
  Src* s = Make();
  s->SetSetting(true, false);
  ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 300));
  EXPECT_EQ(s->m_eStep, Step::PREV_AD_WAIT);
  EXPECT_EQ(Host::Queries().size(), 5u) << "a malformed document counts as a failure";
  // The fallback loaded, so the five failed requests are not reported to listeners.
  EXPECT_EQ(fails, 0);
}

// Parses two answers into the same records. A type missing from the second keeps its earlier
// record, as the video does, and of two elements with one type the later valid one wins, as
// "second" does.
TEST_F(AppLovinNativeTest, RecordsKeepTheLastOfATypeAndEarlierOnesAnAnswerLacks) {
  Src* s = Make();
  auto parse = [&](const std::string& text) { s->ParseXML(engine::xml::Document::Parse(text)); };
  parse("<NAST><Video type=\"main\" width=\"2\" height=\"1\"><![CDATA[https://v.test/a.mp4]]></Video>"
        "<Text type=\"headline\">first</Text><Text type=\"headline\">second</Text>"
        "<Action type=\"click\">https://c.test/</Action></NAST>");
  EXPECT_EQ(s->m_NativeData.m_HeadlineText->m_Text, "second");
  // The width "x" is not a number and becomes 0, while the height 9 is kept. The second image is
  // refused for its http address and leaves the first in place.
  parse("<NAST><Image type=\"main\" width=\"x\" height=\"9\">https://i.test/p.png</Image>"
        "<Action type=\"click\">javascript:alert(1)</Action><Image type=\"main\">http://i.test/q.png</Image></NAST>");
  ASSERT_TRUE(s->m_NativeData.m_MainVideo);
  EXPECT_EQ(s->m_NativeData.m_MainVideo->m_Url, "https://v.test/a.mp4");
  EXPECT_EQ(s->m_NativeData.m_MainImage->m_Url, "https://i.test/p.png") << "the http one is dropped";
  EXPECT_EQ(s->m_NativeData.m_MainImage->m_Width, 0);
  EXPECT_EQ(s->m_NativeData.m_MainImage->m_Height, 9);
  // The first answer had an https click address. It does not survive the refused one, so a tap
  // cannot open the page of an earlier ad.
  EXPECT_EQ(s->m_NativeData.m_ClickAction, nullptr) << "a script address opens nothing";
  EXPECT_EQ(s->m_NativeData.m_ImpressionTracker, nullptr);
}

// With the video switch on, loading ends with a prepared player and no texture, so code that shows
// the ad cannot rely on m_LoadTexture.
TEST_F(AppLovinNativeTest, VideoAnswersPrepareTheVideo) {
  Host::SetAnswer(Host::Answer::Video);
  Src* s = Make(true);
  s->SetSetting(true, false);
  ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 30));
  EXPECT_TRUE(s->m_VideoPlayer->IsPrepared());
  EXPECT_EQ(s->m_LoadTexture, nullptr);
}

TEST_F(AppLovinNativeTest, ShowUsesEachReadyAnswerOnceAndTheHeadlineScrolls) {
  Src* s = Make();
  engine::Node* panelNode = engine::Node::Create("Panel", s->node());
  panelNode->Add<engine::ui::RectLayout>();
  engine::Node* raw = engine::Node::Create("Raw", panelNode);
  // The box that the picture has to fit; its size is replaced when the ad is shown.
  raw->Add<engine::ui::RectLayout>()->SetSizeDelta({540, 384});
  engine::Node* strip = engine::Node::Create("Strip", panelNode);
  strip->Add<engine::ui::RectLayout>()->SetSizeDelta({600, 40});
  engine::Node* text = engine::Node::Create("Text", strip);
  text->Add<engine::ui::RectLayout>();
  auto* panel = panelNode->Add<AppLovinNativeImage>().Get();
  panel->m_RawImage = raw->Add<engine::ui::TextureImage>();
  panel->m_HeadlineText = text->Add<engine::ui::Text>();
  s->SetNativeImage(panel);
  s->SetSetting(true, false);
  ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 30));
  s->Show();
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(panel->m_RawImage->GetTexture(), s->m_LoadTexture);
  const auto size = raw->Get<engine::ui::RectLayout>()->SizeDelta();
  EXPECT_NEAR(size.x, 540.0f, 0.01f);
  // The picture is 1200 x 627. The smaller scale is 540 / 1200 = 0.45, and 627 * 0.45 = 282.15;
  // the other, 384 / 627, would make it too wide.
  EXPECT_NEAR(size.y, 282.15f, 0.01f);
  // The answer was used up by the first Show and no frame has run since, so this call finds
  // nothing ready and raises the fail event.
  s->Show();
  EXPECT_EQ(fails, 1);
  RunFrames(5);
  // One query for the ad just shown and one for its successor.
  EXPECT_EQ(Host::Queries().size(), 2u);

  // The headline wraps at half the sum of both widths, (600 + 1000) / 2 = 800. One call moves it
  // 0.5 to the left, so from -800 it would pass that limit and is set to 800 on the other side.
  panel->m_PanelWidth = 600;
  panel->m_TextWidth = 1000;
  text->SetLocalPosition({0, 0, 0});
  panel->MoveHeadline();
  EXPECT_FLOAT_EQ(text->LocalPosition().x, -0.5f);
  text->SetLocalPosition({-800, 0, 0});
  panel->MoveHeadline();
  EXPECT_FLOAT_EQ(text->LocalPosition().x, 800.0f);
}

// After a good answer (stored, error count reset) the next requests fail five times in
// a row; the stored answer is then used, and its picture is the last chance.
TEST_F(AppLovinNativeTest, FiveFailuresAfterAGoodAnswerFallBackToTheStoredOne) {
  struct Row {
    const char* name;
    // Offline, the requests fail before reaching the endpoint, and so does the picture of the
    // stored answer.
    bool offline;     // else the endpoint answers a cut document
    Host::Answer failing;
    int fails;        // fail events raised
    Step rest;
  };
  const Row rows[] = {
      {"offline: the stored answer's picture cannot load either", true, Host::Answer::Image, 1, Step::FAIL},
      {"cut answers: the stored one shows", false, Host::Answer::Unterminated, 0, Step::PREV_AD_WAIT},
      {"no fill: the stored one shows", false, Host::Answer::NoFill, 0, Step::PREV_AD_WAIT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Host::SetAnswer(Host::Answer::Image);
    // Queries and the fail count run on across rows unless cleared, and the expectations below are
    // totals for one row.
    Host::ClearQueries();
    fails = 0;
    Src* s = Make();
    s->SetSetting(true, false);
    ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 30));
    ASSERT_TRUE(fs::exists(Stored()));
    // Puts the source in the state after a show. Without this the flag and texture of the first
    // load would satisfy the checks at the end of the row.
    s->m_IsLoadEnd = false;  // shown
    s->m_LoadTexture = nullptr;
    if (r.offline) engine::net::Network::SetOverride(engine::net::NetworkReach::NotReachable);
    Host::SetAnswer(r.failing);
    s->DisableEvent();  // the panel went off: a fresh request
    // Offline, PREV_AD_WAIT is passed on the way to FAIL, so the frames after this let the stored
    // picture finish or fail before the step is checked.
    ASSERT_TRUE(RunUntil([&] { return s->m_eStep == Step::PREV_AD_WAIT || s->m_eStep == Step::FAIL; }, 300));
    RunFrames(10);
    EXPECT_EQ(fails, r.fails);
    EXPECT_EQ(s->m_eStep, r.rest);
    EXPECT_EQ(s->m_IsLoadEnd, !r.offline);
    EXPECT_EQ(s->m_LoadTexture != nullptr, !r.offline);
    // Offline leaves the count at the 1 good request; otherwise it is 1 + 5 = 6.
    EXPECT_EQ(Host::Queries().size(), r.offline ? 1u : 6u) << "one good request, then five that failed";
    RunFrames(60);
    EXPECT_EQ(fails, r.fails) << "resting, not retrying";
    engine::net::Network::SetOverride(std::nullopt);
    // The source goes before its file does, and the file is removed so that the next row begins
    // without a stored answer.
    engine::Destroy(s->node());
    RunFrames(1);
    fs::remove(Stored());
  }
}

// Offline from the start, no stored answer: five quick failures end in one fail event.
TEST_F(AppLovinNativeTest, OfflineEveryRequestFailsAndTheSourceRestsInFail) {
  // Set before the source is made, so not even the first request reaches the endpoint.
  engine::net::Network::SetOverride(engine::net::NetworkReach::NotReachable);
  Src* s = Make();
  s->SetSetting(true, false);
  ASSERT_TRUE(RunUntil([&] { return s->m_eStep == Step::FAIL; }, 300));
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(Host::Queries().empty());
  const auto lines = LogLines();
  // One line per attempt, which shows the five tries that the empty query list cannot.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](auto& l) { return l.find("network not reachable") != std::string::npos; }),
            5);
  EXPECT_FALSE(fs::exists(Stored()));
  // Back online, a panel going off asks again.
  engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
  // Leaves the resting FAIL step and starts afresh; going back online alone is not what triggers
  // the request.
  s->DisableEvent();
  ASSERT_TRUE(RunUntil([&] { return s->m_IsLoadEnd; }, 30));
  EXPECT_EQ(Host::Queries().size(), 1u);
}

// Sends a click through the panel's pointer hooks and compares the addresses opened by the device.
// Other schemes, http included, and actions of another type open nothing.
TEST_F(AppLovinNativeTest, ATapOnThePanelOpensOnlyAnHttpsClickAddress) {
  struct Row {
    const char* action;  // the answer's click element, empty: none
    const char* opened;  // nullptr: nothing opens
  };
  const Row rows[] = {
      {"<Action type=\"click\"><![CDATA[https://shop.test/item?id=3]]></Action>", "https://shop.test/item?id=3"},
      {"<Action type=\"click\">javascript:alert(1)</Action>", nullptr},
      {"<Action type=\"click\">http://shop.test/plain</Action>", nullptr},
      {"<Action type=\"click\">intent://shop.test/#Intent;end</Action>", nullptr},
      {"<Action type=\"other\">https://shop.test/other</Action>", nullptr},
      {"", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    Src* s = Make();
    engine::Node* panelNode = engine::Node::Create("Panel", s->node());
    engine::Node* trigger = engine::Node::Create("Trigger", panelNode);
    auto* hooks = trigger->Add<engine::ui::PointerHooks>().Get();
    s->SetNativeImage(panelNode->Add<AppLovinNativeImage>().Get());
    // Given straight to the parser; no consent is pushed, so no request of its own can overwrite
    // the record.
    s->ParseXML(engine::xml::Document::Parse(std::string("<NAST><Ad>") + r.action + "</Ad></NAST>"));
    // The list is not cleared between rows, so the check is on its growth and its last entry.
    const auto before = engine::device::DeviceSystem::Get().OpenedUrls();
    engine::ui::PointerEventData tap;
    hooks->OnPointerClick(tap);
    const auto after = engine::device::DeviceSystem::Get().OpenedUrls();
    if (r.opened) {
      ASSERT_EQ(after.size(), before.size() + 1);
      EXPECT_EQ(after.back(), r.opened);
    } else {
      EXPECT_EQ(after.size(), before.size());
    }
    engine::Destroy(s->node());
    RunFrames(1);
  }
}

// Answers from an endpoint that does not keep to the format: each is a failed request
// (retried), never stored; only the well-formed one is kept.
TEST_F(AppLovinNativeTest, AnswersThatAreNotPlainNastDocumentsAreFailures) {
  struct Row {
    const char* name;
    std::string body;
    bool stored;
  };
  const std::string picture = "<Image type=\"main\" width=\"2\" height=\"1\">https://" + std::string(Host::kHost) +
                              "/img/main.png</Image>";
  const Row rows[] = {
      {"plain", "<NAST><Ad>" + picture + "</Ad></NAST>", true},
      {"a document type with an outside entity",
       "<!DOCTYPE NAST [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NAST><Ad>" + picture + "&x;</Ad></NAST>", false},
      {"not well formed though it holds the end tag", "<NAST><Ad><Image type=\"main\"></Ad></NAST>", false},
      {"over 256 KiB", "<NAST><Ad>" + picture + std::string(Src::kMaxAnswerBytes, ' ') + "</Ad></NAST>", false},
  };
  const char* kOther = "nast.other.test";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const uint64_t token = engine::net::hosts::Register(kOther, [&r](const engine::net::HostRequest& q) {
      if (q.path == "/ad") return engine::net::HostResponse::Text(200, r.body);
      return engine::net::HostResponse::Text(404, "");
    });
    Src* s = Make();
    s->m_EndpointHost = kOther;
    s->SetSetting(true, false);
    // Long enough for the first attempt to be judged and too short for the retry, so a refused
    // answer shows exactly one error and the step WAIT.
    RunFrames(5);
    EXPECT_EQ(fs::exists(Stored()), r.stored);
    EXPECT_EQ(s->m_ErrorCount, r.stored ? 0 : 1);
    EXPECT_EQ(s->m_eStep, r.stored ? Step::MAIN : Step::WAIT);
    // The host name is used again by the next row, which registers its own body.
    engine::net::hosts::Unregister(kOther, token);
    engine::Destroy(s->node());
    RunFrames(1);
    fs::remove(Stored());
  }
}

// The smaller of the two scales is used for both sides, so the shape is kept. For 1080 x 1080 that
// is 384 / 1080, not 540 / 1080, which gives 384 x 384.
TEST(AppLovinNativeFit, MainImageFitsTheBox) {
  const auto wide = Src::FitSize({540, 384}, 1200, 627);
  EXPECT_NEAR(wide.x, 540.0f, 0.01f);
  EXPECT_NEAR(wide.y, 282.15f, 0.01f);
  const auto square = Src::FitSize({540, 384}, 1080, 1080);
  EXPECT_NEAR(square.x, 384.0f, 0.01f);
  EXPECT_NEAR(square.y, 384.0f, 0.01f);
}

TEST_F(AppLovinNativeTest, AConsentPushBeforeTheStartDoesNotMoveTheStep) {
  engine::Node* n = engine::Node::Create("AppLovinNative");
  n->Activate(false);
  Src* s = n->Add<Src>().Get();
  // Before the start the push stores its flags but leaves the step at NONE. Starting does not act
  // on them, so whoever pushes the consent has to do it again afterwards.
  s->SetSetting(true, true);
  EXPECT_EQ(s->m_eStep, Step::NONE);
  EXPECT_TRUE(s->m_IsChild);
  n->Activate(true);
  RunFrames(2);
  EXPECT_EQ(s->m_eStep, Step::AGREE_WAIT) << "waits for the next push";
  // Started first, the push moves it on.
  s->SetSetting(true, false);
  // The step changes within the call, before another frame runs.
  EXPECT_EQ(s->m_eStep, Step::START);
}

}  // namespace
