// The title's download step between the tap and the login, with the real boot and a
// download cache fed by a fake server.
#include <gtest/gtest.h>

#include <map>

#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/PackageCache.h"
#include "tests/support/FakePackageServer.h"
#include "tests/screens/TitleFixture.h"

namespace {
using namespace titletest;
using DL = scr_00_40_AssetBundleDLManager;
namespace fs = std::filesystem;

// Checks the step that stands between the start tap and the login while listed packages are not
// yet in the cache. Prepare boots the title, replaces the manager's list with two packages and
// starts the cache check; a test then taps start and answers the windows one at a time. The trace
// shows the question, progress and retry, and the login count tells whether the step has let
// control through. The list must be complete before the cache check starts.
class TitleDownload : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    fake.Install(fs::path(DataDir()));
  }
  void TearDown() override {
    testsupport::FakePackageServer::Remove();
    TitleTest::TearDown();
  }
  // Boots to the title with two listed packages; `missing` is not on the server.
  void Prepare(const std::string& missing = {}) {
    BootTitle(3, 0x30);
    auto* rsrc = scr_SysCommonRsrcInfo::Instance();
    // BootTitle puts only the news template in place, so the two templates for this step's windows
    // are added here.
    rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL = engine::TemplateRef{content::MsgWinTemplate("_13_AssetBundleDL")};
    rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_02 = engine::TemplateRef{content::MsgWinTemplate("_02")};
    DL* dl = DL::refacc.Get();
    ASSERT_NE(dl, nullptr);
    // Entries left by the boot would change the package and byte counts, so only the two below
    // remain.
    dl->m_aryABDLFileInfos.clear();
    for (const char* name : {"pkg_a", "pkg_b"}) {
      const uint32_t crc = fake.Publish(fs::path(DataDir()) / "src", name, "<t/>", name != missing);
      // The listed size is 10 for each package, which gives the 20 bytes in the question. A
      // missing package is listed all the same, so its download fails.
      dl->m_aryABDLFileInfos.push_back({name, crc, "0123456789abcdef0123456789abcdef", 10});
    }
    dl->StartCheckCache();
    RunFrames(2);
  }
  // The newest open window, after its opening.
  Win* Open() {
    Win* w = nullptr;
    RunUntil([&] {
      w = nullptr;
      for (Win* i : engine::FindAll<Win>()) {
        // A window that is already closing is skipped, or the next answer would go to the old
        // question again.
        if (!i->IsCloseRequested()) w = i;
      }
      return w != nullptr;
    }, 60);
    if (w) RunFrames(15);
    return w;
  }
  void Answer(R r) {
    Win* w = Open();
    ASSERT_NE(w, nullptr);
    w->_ReqClose(r);
    // These frames let the answered window go and the next step of the flow begin before the
    // caller counts traces.
    RunFrames(20);
  }
  testsupport::FakePackageServer fake;
  // Another name for the fake server's file map, declared after `fake` because members are
  // initialised in order of declaration.
  std::map<std::string, engine::crypto::Bytes>& server = fake.files;
};

TEST_F(TitleDownload, NothingListedGoesToTheLoginAtOnce) {
  BootTitle(3, 0x30);
  title->_OnClick_Start();
  EXPECT_EQ(Count("title download"), 0);
  RunFrames(1);
  EXPECT_EQ(Count("backend AutoLogin start"), 1);
}

TEST_F(TitleDownload, CancelShowsTheDisableTextThenAsksAgainAndOkDownloadsToTheLogin) {
  Prepare();
  title->_OnClick_Start();
  RunFrames(2);
  EXPECT_EQ(Count("title download question 2 packages 20 bytes"), 1);
  Answer(R::Cancel);
  EXPECT_EQ(Count("title download disabled"), 1);
  Answer(R::Ok);
  // This text matches the first question as well, so 2 means that it was asked once more.
  EXPECT_EQ(Count("title download question"), 2);
  EXPECT_EQ(Count("backend AutoLogin start"), 0);
  Answer(R::Ok);
  // Two packages of equal size move the progress in halves: 0, 50, 100.
  EXPECT_EQ(Count("title download progress 0"), 1);
  EXPECT_EQ(Count("title download progress 50"), 1);
  EXPECT_EQ(Count("title download progress 100 complete"), 1);
  EXPECT_EQ(Count("backend AutoLogin start"), 0) << "the completion window waits";
  Answer(R::Ok);
  RunFrames(2);
  EXPECT_EQ(Count("backend AutoLogin start"), 1);
  EXPECT_TRUE(engine::PackageCache::Instance()->AnyCached("pkg_b_android"));
}

TEST_F(TitleDownload, AFailedPackageOffersARetryThatChecksAgain) {
  Prepare("pkg_b");
  title->_OnClick_Start();
  RunFrames(2);
  Answer(R::Ok);
  EXPECT_EQ(Count("title download retry 1 packages"), 1);
  // The name now exists on the server, so this attempt gets past the missing file and fails on the
  // content instead.
  server["pkg_b_android"] = server.begin()->second;  // wrong bytes: the CRC still fails
  Answer(R::Ok);
  // The first question named 2 packages, so this line can only come from the second check, after
  // pkg_a was cached.
  EXPECT_EQ(Count("title download question 1 packages"), 1) << "a new check found only the failed one";
  EXPECT_EQ(Count("backend AutoLogin start"), 0);
}

}  // namespace
