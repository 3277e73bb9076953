// The download manager: the list, the cache check, the run one package at a time, the
// lookups and the clear, against a download cache fed by a fake server.
#include "online/scr_00_40_AssetBundleDLManager.h"

#include <gtest/gtest.h>

#include <map>

#include "data/AssetBundleManager.h"
#include "data/ConstantDefines.h"
#include "platform/core/Node.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/Asset.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/Package.h"
#include "platform/storage/PackageCache.h"
#include "tests/support/FakePackageServer.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using Mgr = scr_00_40_AssetBundleDLManager;
using St = scr_00_40_AssetBundleDLCtrl::eState;

namespace {

// Zero-padded to 32 hex digits, the length FromLine accepts for m_strVerHash: Hash(2) is 31 zeros
// and a 2.
std::string Hash(int n) { return fmt::format("{:032x}", n); }

class AssetBundleDLManagerTest : public wftest::EngineTest {
 protected:
  // The base fixture comes up first and goes down last, so the fake is installed and removed while
  // the engine is still there.
  void SetUp() override {
    EngineTest::SetUp();
    fake.Install(fs::path(DataDir()));
  }
  void TearDown() override {
    testsupport::FakePackageServer::Remove();
    EngineTest::TearDown();
  }

  // A packed package served under its device name; its CRC.
  uint32_t Serve(const std::string& name) { return fake.Publish(fs::path(DataDir()) / "src", name, "<" + name + "/>"); }
  // Builds the four-key JSON line that FromLine reads. The doubled braces are fmt escapes for
  // single ones, and size is 64-bit so that a line can carry more than a 32-bit size.
  static std::string Line(const std::string& name, uint32_t crc, const std::string& hash, int64_t size) {
    return fmt::format(R"({{"m_strName":"{}","m_uiCRC":{},"m_strVerHash":"{}","m_lFileSize":{}}})", name, crc, hash,
                       size);
  }
  // Puts a version into the cache as a finished download does.
  void PreCache(const std::string& name, const std::string& hash) {
    // Publishing first yields the CRC that the download is then checked with, so this path ends in
    // a cached package. It also leaves the package on the fake server and its request in urls,
    // which is why tests that compare urls clear it after calling this.
    const uint32_t crc = Serve(name);
    auto op = engine::PackageCache::Instance()->DownloadAndCache("https://x/" + name + "_android", name + "_android",
                                                                 hash, crc);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, 10));
    ASSERT_NE(op->package, nullptr) << op->error;
    op->package->Close(true);
  }
  // The node stays inactive until the component has its list, so the list is in place before
  // activation and the frame after it. With withList false the asset is left unset, which is a
  // different case from an asset with empty text.
  Mgr* Make(const std::string& list, bool withList = true) {
    engine::Node* n = engine::Node::Create("AssetBundleDLManager");
    n->Activate(false);
    Mgr* m = n->Add<Mgr>().Get();
    if (withList) m->DLAssetBundleListFile = std::make_shared<engine::TextAsset>("list", engine::crypto::Bytes(list.begin(), list.end()));
    n->Activate(true);
    RunFrames(1);
    return m;
  }
  // Starts the check and runs frames until the manager reports it finished; false means the wait
  // ran out.
  bool Check(Mgr* m) {
    m->StartCheckCache();
    return RunUntil([&] { return m->m_eState == Mgr::eSTATE::CACHE_CHECKED; }, 10);
  }
  // Needs a finished Check. The request's own result is not looked at, so a refused request shows
  // up as a wait that runs out. DOWNLOADED means the run is over, not that each package arrived:
  // failed entries end in ERR_END.
  bool Run(Mgr* m) {
    m->ReqDownloadAssetBundles();
    return RunUntil([&] { return m->m_eState == Mgr::eSTATE::DOWNLOADED; }, 60);
  }
  // Entry states in the order of m_lstDLCtrls, which the tests compare with the order of the list
  // lines.
  std::vector<St> States(Mgr* m) {
    std::vector<St> s;
    for (auto& c : m->m_lstDLCtrls) s.push_back(c.m_eState);
    return s;
  }

  testsupport::FakePackageServer fake;
  // References into fake, declared after it because members are initialised in declaration order.
  std::map<std::string, engine::crypto::Bytes>& server = fake.files;
  std::vector<std::string>& urls = fake.urls;
};

// Parsing needs no engine, hence a plain TEST.
TEST(AssetBundleDLList, LinesThatDoNotReadAreSkipped) {
  struct Row {
    const char* line;
    bool kept;
  };
  // The first row is the good line; the object rows after it each break one rule: a missing key,
  // an extra key, a path in the name, a bad hash, a CRC given as a string. The CRC 4294967296 is
  // 2^32, one more than a uint32_t can hold, so it must be refused and not wrap to 0.
  const Row rows[] = {
      {R"({"m_strName":"pkg_a","m_uiCRC":12,"m_strVerHash":"0123456789abcdef0123456789ABCDEF","m_lFileSize":5})", true},
      {R"({"m_strName":"pkg_a","m_uiCRC":12,"m_strVerHash":"0123456789abcdef0123456789abcdef"})", false},
      {R"({"m_strName":"pkg_a","m_uiCRC":12,"m_strVerHash":"0123456789abcdef0123456789abcdef","m_lFileSize":5,"x":1})", false},
      {R"({"m_strName":"../etc","m_uiCRC":12,"m_strVerHash":"0123456789abcdef0123456789abcdef","m_lFileSize":5})", false},
      {R"({"m_strName":"a/b","m_uiCRC":12,"m_strVerHash":"0123456789abcdef0123456789abcdef","m_lFileSize":5})", false},
      {R"({"m_strName":"pkg_a","m_uiCRC":4294967296,"m_strVerHash":"0123456789abcdef0123456789abcdef","m_lFileSize":5})", false},
      {R"({"m_strName":"pkg_a","m_uiCRC":12,"m_strVerHash":"xyz","m_lFileSize":5})", false},
      {R"({"m_strName":"pkg_a","m_uiCRC":"12","m_strVerHash":"0123456789abcdef0123456789abcdef","m_lFileSize":5})", false},
      {"not json", false},
      {"", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(scr_00_40_AssetBundle_FileInfoI::FromLine(r.line).has_value(), r.kept);
  }
  auto first = scr_00_40_AssetBundle_FileInfoI::FromLine(rows[0].line);
  // The line spells the second half of the hash in capitals and the reader lowers them, so later
  // comparisons with cached version strings do not depend on case.
  EXPECT_EQ(first->m_strVerHash, "0123456789abcdef0123456789abcdef");
  // Good, bad, good gives 2: a bad line does not stop the reading, and a repeated line is kept,
  // not merged.
  EXPECT_EQ(scr_00_40_AssetBundle_FileInfoI::ReadList(std::string(rows[0].line) + "\nbad\n" + rows[0].line).size(), 2u);
}

TEST_F(AssetBundleDLManagerTest, NoListOrAnEmptyListChecksAtOnceAndNeedsNothing) {
  for (bool withList : {false, true}) {
    SCOPED_TRACE(withList);
    Mgr* m = Make("", withList);
    ASSERT_TRUE(Check(m));
    EXPECT_FALSE(m->IsNeedDownload());
    EXPECT_FALSE(m->IsDLAssetBundle("snd_10_13_me"));
    EXPECT_FALSE(m->ClearAllCaches());
    // The frame lets the destruction take effect before the next pass makes another manager.
    engine::Destroy(m->node());
    RunFrames(1);
  }
}

TEST_F(AssetBundleDLManagerTest, CheckKeepsTheListedVersionAndRemovesOlderOnes) {
  // The listed version of pkg_a is stored before the older one, so a check that kept whatever was
  // cached last would fail here. The match has to go by the version hash.
  PreCache("pkg_a", Hash(2));
  PreCache("pkg_a", Hash(1));
  PreCache("pkg_b", Hash(1));
  // CRC 0 will do in these lines because the test never downloads from them.
  Mgr* m = Make(Line("pkg_a", 0, Hash(2), 10) + "\n" + Line("pkg_b", 0, Hash(2), 10));
  // This early clear removes nothing: the check below still finds pkg_a's listed version in the
  // cache.
  EXPECT_TRUE(m->ClearAllCaches()) << "nothing checked yet: every clear of no entries succeeded";
  ASSERT_TRUE(Check(m));
  EXPECT_EQ(States(m), (std::vector<St>{St::COMPLETE, St::READY}));
  auto* cache = engine::PackageCache::Instance();
  EXPECT_EQ(cache->CachedVersions("pkg_a_android"), std::vector<std::string>{Hash(2)});
  EXPECT_TRUE(cache->CachedVersions("pkg_b_android").empty());
  // Asked before the count is read, since this call is what fills the totals. One of the two
  // entries is READY, so the maximum is 1.
  EXPECT_TRUE(m->IsNeedDownload());
  EXPECT_EQ(m->m_iDLCntMax, 1);
  EXPECT_TRUE(m->IsDLAssetBundle("pkg_a"));
  // Lookups take the listed name; the _android suffix belongs to the server and cache names.
  EXPECT_FALSE(m->IsDLAssetBundle("pkg_a_android"));
}

TEST_F(AssetBundleDLManagerTest, RunFetchesTheRestOneAtATimeAndAFailureGoesOn) {
  std::string list;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "pkg_" + std::to_string(i);
    // Packages 0 to 2 will be cached, 3 gets a CRC with its lowest bit flipped, and 4 is good but
    // not cached, so the run has two to fetch and the first of them fails.
    uint32_t crc = Serve(name);
    if (i < 3) PreCache(name, Hash(7));
    if (i == 3) crc ^= 1;  // the server's bytes do not match the list
    list += Line(name, crc, Hash(7), 100) + "\n";
  }
  Mgr* m = Make(list);
  ASSERT_TRUE(Check(m));
  // Drops the requests PreCache made, leaving those of the run.
  urls.clear();
  ASSERT_TRUE(Run(m));
  // The failed package counts as done too: 2 of 2, and 2 x 100 = 200 by the listed sizes, whatever
  // the real files weigh.
  EXPECT_EQ(m->m_iDLCnt, 2);
  EXPECT_EQ(m->m_iDLCntMax, 2);
  EXPECT_EQ(m->m_iDLSize, 200);
  EXPECT_EQ(States(m), (std::vector<St>{St::COMPLETE, St::COMPLETE, St::COMPLETE, St::ERR_END, St::COMPLETE}));
  const std::string prefix = Mgr::STR_ABDL_SVR_DIR_PATH() + "/";
  // One request each, in list order: the run does not try pkg_3 again by itself before going on to
  // pkg_4.
  EXPECT_EQ(urls, (std::vector<std::string>{prefix + "pkg_3_android", prefix + "pkg_4_android"}));
  EXPECT_FALSE(engine::PackageCache::Instance()->AnyCached("pkg_3_android"));
  EXPECT_TRUE(m->IsNeedDownload()) << "the failed one is offered again";
  EXPECT_EQ(m->GetDLCnt(), 1);
}

// Nothing is served here, as the totals come from the list alone. The low 32 bits of 2^32 + 300
// are 300, and 300 + 5 = 305.
TEST_F(AssetBundleDLManagerTest, SizesAddTheirLow32Bits) {
  const int64_t big = (int64_t(1) << 32) + 300;  // over 2 GiB (4 GiB + 300)
  Mgr* m = Make(Line("pkg_a", 0, Hash(1), big) + "\n" + Line("pkg_b", 0, Hash(1), 5));
  ASSERT_TRUE(Check(m));
  EXPECT_TRUE(m->IsNeedDownload());
  EXPECT_EQ(m->m_iDLSizeMax, 305);
  EXPECT_FLOAT_EQ(m->GetDLSizeMax(), 305.0f);
  // 3 GiB is 3221225472; less 2^32 that is -1073741824, so a total can turn negative.
  EXPECT_EQ(Mgr::AddSize(0, int64_t(3) << 30), int(uint32_t(3) << 30)) << "3 GiB wraps into a negative int";
}

TEST_F(AssetBundleDLManagerTest, ACheckOrRunWhileOneGoesIsRefused) {
  Serve("pkg_a");
  Mgr* m = Make(Line("pkg_a", 0, Hash(1), 1));
  ASSERT_TRUE(Check(m));
  // No frame runs between these three calls, so the first must change the state at once for the
  // other two to be refused. Had either been taken, the state, the entry count or the single
  // request at the end would differ.
  m->ReqDownloadAssetBundles();
  m->StartCheckCache();
  m->ReqDownloadAssetBundles();
  EXPECT_EQ(m->m_eState, Mgr::eSTATE::DOWNLOAING);
  EXPECT_EQ(m->m_lstDLCtrls.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return m->m_eState == Mgr::eSTATE::DOWNLOADED; }, 30));
  EXPECT_EQ(urls.size(), 1u);
}

TEST_F(AssetBundleDLManagerTest, LinksAndThePackageCacheFindTheEntries) {
  const uint32_t crc = Serve("pkg_a");
  Mgr* m = Make(Line("pkg_a", crc, Hash(3), 1));
  using Links = scr_00_00_SystemBaseLinks;
  ASSERT_TRUE(Links::StartCheckCache && Links::IsCacheReady && Links::IsDLAssetBundle);
  // The hooks answer as soon as the manager is active, before any check has run.
  EXPECT_TRUE(Links::IsCacheReady());
  EXPECT_TRUE(Links::IsDLAssetBundle("pkg_a"));
  ASSERT_TRUE(Check(m));
  ASSERT_TRUE(Run(m));
  AssetBundleDLData data;
  // Succeeds for a package that is both listed and cached, and fills in the device name, version
  // hash and CRC.
  EXPECT_TRUE(m->GetCachedAssetBundle("pkg_a", data));
  EXPECT_EQ(data.m_CachedAssetBundle.name, "pkg_a_android");
  EXPECT_EQ(data.m_CachedAssetBundle.hash, Hash(3));
  EXPECT_EQ(data.m_Crc, crc);
  EXPECT_FALSE(m->GetCachedAssetBundle("pkg_b", data));

  // Evicted after the check: the package cache fetches it again from the device name.
  ASSERT_TRUE(engine::PackageCache::Instance()->ClearAllVersions("pkg_a_android"));
  // The same call now fails because the cache is asked again; the COMPLETE state left by the run
  // is not enough.
  EXPECT_FALSE(m->GetCachedAssetBundle("pkg_a", data)) << "the record is filled, nothing is cached";
  auto* abm = engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>().Get();
  urls.clear();
  bool done = false;
  AssetBundleManager::Bundle got;
  // The callback writes to locals by reference, so the test must wait for it before leaving the
  // scope.
  abm->LoadAsync("pkg_a", [&](AssetBundleManager::eERROR_LIST, AssetBundleManager::Bundle b) {
    done = true;
    got = b;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 20));
  ASSERT_NE(got, nullptr);
  EXPECT_NE(got->GetText("Table"), nullptr);
  EXPECT_EQ(urls, std::vector<std::string>{Mgr::STR_ABDL_SVR_DIR_PATH() + "/pkg_a_android"});

  // The hooks must go with the manager, or later callers would reach a destroyed object.
  engine::Destroy(m->node());
  RunFrames(1);
  EXPECT_FALSE(Links::StartCheckCache);
}

}  // namespace
