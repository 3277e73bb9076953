// The download screen opened by the real start-up flow in place of the title: its
// windows, texts, connecting indicator, fade and the title it boots, with a download
// cache fed by a fake server.
#include <gtest/gtest.h>

#include "content/templates/MessageWindows.h"
#include "content/templates/OverlayTemplates.h"
#include "online/scr_00_40_AssetBundleDLScnCtrl.h"
#include "online/scr_00_40_AssetBundleDL_BootManager.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/storage/PackageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/scr_40_00_TitleController.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/support/FakePackageServer.h"
#include "tests/system/SystemBaseFixture.h"

namespace {
namespace fs = std::filesystem;
using Scn = scr_00_40_AssetBundleDLScnCtrl;
using S = Scn::eSTATE;
using DL = scr_00_40_AssetBundleDLManager;
using Links = scr_00_00_SystemBaseLinks;

class AssetBundleDLScreen : public sysbasetest::SystemBaseTest {
 protected:
  void SetUp() override {
    SystemBaseTest::SetUp();
    fake.Install(fs::path(DataDir()));
    // Start-up hands its fade to this hook. The test keeps a reference, so it can tell later
    // whether the title was given that fade or another one.
    Links::DevelopmentStart = [this](engine::Ref<zorvFadeControl> fade) {
      Links::DevelopmentStart = nullptr;
      handed = fade;
      return Scn::Open(fade);
    };
  }
  void TearDown() override {
    testsupport::FakePackageServer::Remove();
    SystemBaseTest::TearDown();
  }
  // Boots with `names` listed (those in `missing` are not on the server) until the
  // screen runs.
  void BootScreen(std::vector<std::string> names, const std::string& missing = {}) {
    // Both values are stored before Boot, so start-up already finds them set.
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    Boot();
    auto* rsrc = scr_SysCommonRsrcInfo::Instance();
    rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL = engine::TemplateRef{content::MsgWinTemplate("_13_AssetBundleDL")};
    rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_02_S = engine::TemplateRef{content::MsgWinTemplate("_02_S")};
    rsrc->m_InstancePrf_Nikukyu = engine::TemplateRef{content::kNikukyuTemplate};
    DL* dl = DL::refacc.Get();
    ASSERT_NE(dl, nullptr);
    // Fills the manager's entries directly instead of through a list asset. Each claims 10 bytes,
    // so two packages read as 20 in the texts. A missing package still gets a proper CRC, and
    // fails because the server does not hold it.
    dl->m_aryABDLFileInfos.clear();
    for (const std::string& name : names) {
      const uint32_t crc = fake.Publish(fs::path(DataDir()) / "src", name, "<t/>", name != missing);
      dl->m_aryABDLFileInfos.push_back({name, crc, "0123456789abcdef0123456789abcdef", 10});
    }
    // Found anew on each frame until it exists. The pointer is raw and the screen leaves with its
    // scene, so it must not be used once the title is up.
    ASSERT_TRUE(RunUntil([&] { return (screen = engine::FindFirst<Scn>()) != nullptr; }, 900));
  }
  // Waits for the window from `tmpl`, checks its title when given, and answers it.
  void Reply(const std::string& tmpl, R r, const std::string& title = {}) {
    Win* w = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (w = Window(tmpl)) != nullptr; }, 120)) << tmpl;
    if (!title.empty()) { EXPECT_EQ(w->m_AtachText_Title ? w->m_AtachText_Title->GetText() : "", title); }
    // The window gets 15 frames before the answer, and the screen 20 after it to act, so callers
    // can check the new state as soon as this returns.
    RunFrames(15);
    w->_ReqClose(r);
    RunFrames(20);
  }
  bool TitleUp() { return RunUntil([] { return engine::FindFirst<scr_40_00_TitleController>() != nullptr; }, 300); }
  // Counts trace lines holding the text. The trace keeps states the screen passes through between
  // two looks at m_eState.
  int Count(const std::string& text) const {
    int n = 0;
    for (auto& l : trace) n += l.find(text) != std::string::npos;
    return n;
  }
  std::string Text(const engine::Ref<engine::ui::Text>& t) const { return t ? t->GetText() : "<none>"; }

  testsupport::FakePackageServer fake;
  engine::Ref<zorvFadeControl> handed;
  Scn* screen = nullptr;
  const std::string question = content::MsgWinTemplate("_13_AssetBundleDL");
  const std::string retry = content::MsgWinTemplate("_02_S");
};

TEST_F(AssetBundleDLScreen, NothingListedBootsTheTitleUnderTheStartUpFade) {
  BootScreen({});
  EXPECT_TRUE(engine::Exists<scr_00_40_AssetBundleDL_BootManager>());
  ASSERT_TRUE(TitleUp());
  // With nothing to fetch the user is not asked at all.
  EXPECT_EQ(Count("download screen question"), 0);
  EXPECT_EQ(Count("download screen BOOT_TITLE"), 1);
  ASSERT_TRUE(handed);
  EXPECT_EQ(Links::m_TitleAtachFadeCtrl.Get(), handed.Get()) << "the title releases the fade, not the screen";
  RunFrames(5);
  EXPECT_FALSE(engine::Exists<Scn>()) << "the screen leaves with its scene";
  EXPECT_FALSE(engine::Exists<scr_00_40_AssetBundleDL_BootManager>());
}

TEST_F(AssetBundleDLScreen, CancelDisablesThenChecksAgainAndOkFetchesWithTextsToTheTitle) {
  BootScreen({"pkg_a", "pkg_b"});
  // Two packages of 10 bytes make the 20 in the title.
  Reply(question, R::Cancel, "DL Size : 20Byte");
  EXPECT_EQ(screen->m_eState, S::DISABLE_DL_WAIT);
  Reply(sysbasetest::kWarningTemplate, R::Ok);
  // Answering the warning leads to a new cache check, and from there back to the question.
  EXPECT_EQ(Count("download screen CACHE_CHECK"), 1);
  EXPECT_EQ(Count("download screen question"), 2) << "a new check asked again";
  Win* w = nullptr;
  // Answered by hand because Reply() would run 20 more frames after closing, and the first
  // download texts could pass unseen.
  ASSERT_TRUE(RunUntil([&] { return (w = Window(question)) != nullptr; }, 60));
  RunFrames(15);
  w->_ReqClose(R::Ok);
  ASSERT_TRUE(RunUntil([&] { return screen->m_eState == S::DOWNLOAD; }, 60));
  ASSERT_TRUE(screen->m_ConnectingObject);
  EXPECT_EQ(screen->m_ConnectingObject->Name(), std::string(content::kNikukyuTemplate) + "(Clone)");
  std::vector<std::string> counts;
  // The condition runs again and again while waiting, so it doubles as a recorder: it notes each
  // change of the texts and checks that the buttons stay hidden throughout.
  ASSERT_TRUE(RunUntil([&] {
    const std::string c = Text(screen->TextCout) + " | " + Text(screen->TextSize);
    if (counts.empty() || counts.back() != c) counts.push_back(c);
    EXPECT_EQ(Text(screen->TextIsEnableDL), "");
    for (auto* b : {&screen->Btn_DLOK, &screen->Btn_DLCancel, &screen->Btn_Retry, &screen->Btn_CacheClr}) {
      EXPECT_FALSE((*b)->node()->IsOwnActive());
    }
    return screen->m_eState == S::BOOT_TITLE_WAIT;
  }, 120));
  // Blank before the first package and blank again at the end. The count shows finished packages,
  // and 2 / 2 never appears because the texts are emptied instead.
  EXPECT_EQ(counts, (std::vector<std::string>{" | ", "0 / 2 | 0 / 20", "1 / 2 | 10 / 20", " | "}));
  EXPECT_FALSE(screen->m_ConnectingObject);
  EXPECT_FALSE(engine::Exists<scr_40_00_TitleController>()) << "the title waits for the fade";
  ASSERT_TRUE(TitleUp());
  EXPECT_TRUE(engine::PackageCache::Instance()->AnyCached("pkg_b_android"));
  EXPECT_NE(Links::m_TitleAtachFadeCtrl.Get(), handed.Get()) << "the screen's own fade went to the title";
}

TEST_F(AssetBundleDLScreen, AFailedPackageOffersARetryThatFetchesAgainAndCancelDisables) {
  BootScreen({"pkg_a", "pkg_b"}, "pkg_b");
  Reply(question, R::Ok);
  Reply(retry, R::Ok);
  // One retry line for the first failure and one for the failure after Ok.
  EXPECT_EQ(Count("download screen retry 1 packages"), 2) << "fetched again at once, failed again";
  EXPECT_EQ(Count("download screen CACHE_CHECK"), 0) << "the retry does not check first";
  // The retry asks for pkg_b alone; pkg_a, already fetched, is not requested twice.
  EXPECT_EQ(fake.urls.size(), 3u) << "pkg_a, pkg_b, pkg_b";
  Reply(retry, R::Cancel);
  Reply(sysbasetest::kWarningTemplate, R::Ok);
  Win* w = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (w = Window(question)) != nullptr; }, 60));
  // Cancel leads through the warning to a new check, which finds pkg_a cached, so 10 of the 20
  // bytes remain.
  EXPECT_EQ(w->m_AtachText_Title ? w->m_AtachText_Title->GetText() : "", "DL Size : 10Byte") << "only the failed one";
  EXPECT_FALSE(engine::Exists<scr_40_00_TitleController>());
}

}  // namespace
