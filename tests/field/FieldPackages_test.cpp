// The field package queue: shared entries with reference counts, one load at a time,
// failures as ERR_END, releases that leave queued entries and taken objects alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/AssetBundleManager.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Package.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using Mgr = scr_03_91_FieldAssetBundleManagerCtrl;
using S = scr_03_91_AssetBundleI::eLOAD_STATE;

// Runs the package manager against two small packages written to the test's data folder. A request
// returns its entry at once, and the entry's state changes only as later frames work through the
// queue from the head, which LoadEnd waits for. Releasing takes two steps: ReqUnloadAssetBundle
// gives back one reference, and ReqUnloadAssetBundles then removes loaded entries that nobody
// holds. The tests keep the entries they were given and watch state, count and queue through them.
class FieldPackages : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root is set before the packages are written, because StreamingFolder() is asked for the
    // target folder further down.
    engine::Assets::SetRoot(fs::path(DataDir()) / "assets");
    abm = engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>().Get();
    mgr = Mgr::_Create();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    for (const char* name : {"field_pkg_a", "field_pkg_b"}) {
      langtest::WritePackage(engine::Assets::StreamingFolder(), name, {{"Table", "<a/>"}});
    }
  }
  void TearDown() override {
    // The root is a static setting, so it is put back here and the next test does not look for
    // assets in this test's folder.
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  // Runs frames until the queue is done or the limit of 60 is reached. A true result means
  // finished, not successful: entries that failed count as done too.
  bool LoadEnd() { return RunUntil([this] { return mgr->IsLoadEnd(); }, 60); }

  AssetBundleManager* abm = nullptr;
  Mgr* mgr = nullptr;
  std::vector<std::string> trace;
};

TEST_F(FieldPackages, TheManagerLivesOnAPersistentNodeAndIsTheOneInstance) {
  EXPECT_EQ(Mgr::Instance(), mgr);
  // A second _Create hands back the existing manager instead of making another.
  EXPECT_EQ(Mgr::_Create(), mgr);
  EXPECT_TRUE(mgr->node()->GetScene()->IsPersistent());
  EXPECT_EQ(mgr->m_eLoadState, Mgr::eLOAD_STATE::READY);
}

TEST_F(FieldPackages, TwoRequestsShareOneEntryReleasedOnlyAfterTheSecondUnload) {
  auto first = mgr->ReqLoadAssetBundle("field_pkg_a");
  auto second = mgr->ReqLoadAssetBundle("field_pkg_a");
  ASSERT_EQ(first, second);
  EXPECT_EQ(first->m_iRefCnt, 2);
  // Still READY because no frame has run since the request.
  EXPECT_EQ(first->m_eLoadState, S::READY);
  ASSERT_TRUE(LoadEnd());
  EXPECT_EQ(first->m_eLoadState, S::COMPLETE);
  ASSERT_TRUE(first->m_pAssetBundle);
  // Taken while the package is loaded, so that the end of the test can show it outliving the
  // release.
  auto table = first->m_pAssetBundle->GetText("Table");
  ASSERT_TRUE(table);
  EXPECT_EQ(mgr->m_eLoadState, Mgr::eLOAD_STATE::LOADED);
  EXPECT_EQ(mgr->GetAssetBundleI("field_pkg_a"), first);
  // Names are compared with their case, so the upper-case form finds nothing.
  EXPECT_EQ(mgr->GetAssetBundleI("FIELD_PKG_A"), nullptr);

  mgr->ReqUnloadAssetBundle(first);
  // The count has gone from 2 to 1, so this pass must keep the entry. After the second unload it
  // is 0, and the next pass drops both the entry and the package held by AssetBundleManager.
  mgr->ReqUnloadAssetBundles();
  EXPECT_EQ(mgr->m_aryAssetBundles.size(), 1u);
  EXPECT_NE(abm->GetAssetBundle("field_pkg_a"), nullptr);
  mgr->ReqUnloadAssetBundle(second);
  mgr->ReqUnloadAssetBundles();
  EXPECT_TRUE(mgr->m_aryAssetBundles.empty());
  EXPECT_EQ(abm->GetAssetBundle("field_pkg_a"), nullptr);
  // What was taken from the package stays.
  EXPECT_TRUE(table->IsAlive());
  EXPECT_EQ(table->text(), "<a/>");
}

TEST_F(FieldPackages, AQueuedEntryIsNotTouchedByAReleaseAndLoadsAfterTheHead) {
  auto a = mgr->ReqLoadAssetBundle("field_pkg_a");
  auto b = mgr->ReqLoadAssetBundle("field_pkg_b");
  mgr->ReqUnloadAssetBundle(b);  // nobody holds b, but it is still queued
  RunFrames(1);
  EXPECT_EQ(a->m_eLoadState, S::LOADING);
  mgr->ReqUnloadAssetBundles();
  EXPECT_EQ(b->m_eLoadState, S::READY);
  // The head stays in the queue while it loads, so a in LOADING and b in READY make two.
  EXPECT_EQ(mgr->m_aryReqLoadAssetBundleNames.size(), 2u);
  ASSERT_TRUE(LoadEnd());
  EXPECT_EQ(a->m_eLoadState, S::COMPLETE);
  EXPECT_EQ(b->m_eLoadState, S::COMPLETE);
}

TEST_F(FieldPackages, AnEmptyOrUnknownNameEndsErrEndAndTheNextEntryLoads) {
  auto empty = mgr->ReqLoadAssetBundle("");
  auto unknown = mgr->ReqLoadAssetBundle("field_pkg_missing");
  auto good = mgr->ReqLoadAssetBundle("field_pkg_b");
  // A failure must not block the queue: the two bad requests come first, and the good one behind
  // them still has to load within the limit.
  ASSERT_TRUE(LoadEnd());
  EXPECT_EQ(empty->m_eLoadState, S::ERR_END);
  EXPECT_EQ(unknown->m_eLoadState, S::ERR_END);
  EXPECT_EQ(good->m_eLoadState, S::COMPLETE);
  // Failed entries do not stay in the list of packages, so only field_pkg_b is left. The pointers
  // held here still show how the others ended.
  EXPECT_EQ(mgr->m_aryAssetBundles.size(), 1u);
  std::vector<std::string> lines;
  for (const auto& l : trace)
    if (l.find(": field package ") != std::string::npos) lines.push_back(l.substr(l.find("field package ")));
  EXPECT_EQ(lines, (std::vector<std::string>{"field package  ERR_END", "field package field_pkg_missing ERR_END",
                                             "field package field_pkg_b COMPLETE"}));
}

TEST_F(FieldPackages, TheStagePackageListReadsOneRecordALineAndSkipsBadLines) {
  // A missing list asset gives an empty list and not a failure.
  EXPECT_TRUE(Mgr::LoadStageAssetBundleInfoList(nullptr).empty());
  const std::string text =
      "{\"m_eStageID\":3,\"m_eSubStageID\":2,\"m_strAstBdlName\":\"field_audio_a\"}\n"
      "not json\n"
      "{\"m_eStageID\":0,\"m_eSubStageID\":0,\"m_strAstBdlName\":\"field_audio_b\"}\n";
  auto list = Mgr::LoadStageAssetBundleInfoList(
      std::make_shared<engine::TextAsset>("list", engine::crypto::Bytes(text.begin(), text.end())));
  // The middle line is dropped without leaving a gap, so index 1 holds the record from the third
  // line.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(static_cast<int>(list[0]->m_eStageID), 3);
  EXPECT_EQ(static_cast<int>(list[0]->m_eSubStageID), 2);
  EXPECT_EQ(list[0]->m_strAstBdlName, "field_audio_a");
  EXPECT_EQ(list[1]->m_strAstBdlName, "field_audio_b");
}

}  // namespace
