// The package cache: shared loads by name, the streaming folder first, then the download cache.
#include "data/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/Assets.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/Package.h"
#include "platform/storage/PackageCache.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using eERROR_LIST = AssetBundleManager::eERROR_LIST;

namespace {

// The offered download entry and the later cache queries must use the same hash, so both take it
// from here.
constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

// What one asynchronous load reported. The count tells a callback that has not come from one that
// came twice. As error starts as NONE, it means nothing until calls is above zero.
struct Result {
  int calls = 0;
  eERROR_LIST error = eERROR_LIST::NONE;
  AssetBundleManager::Bundle bundle;
};

// Gives each test its own assets root under the test's data folder and a fresh manager on its own
// node. Tests write small packages to the streaming folder or offer them through a fake download,
// load them directly or with a callback, and check which package object comes back and what the
// manager keeps. Asynchronous results arrive only as frames run.
class AssetBundleManagerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Packages are written and looked up under this root, so it has to be set before AddStreaming
    // is used.
    engine::Assets::SetRoot(fs::path(DataDir()) / "assets");
    mgr = engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>().Get();
  }
  void TearDown() override {
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }

  void AddStreaming(const std::string& name) {
    langtest::WritePackage(engine::Assets::StreamingFolder(), name, {{"Table", "<a/>"}});
  }
  // The callback holds its own share of the result, so the record stays valid however late the
  // callback runs. The caller gets it at once, usually still unfilled.
  std::shared_ptr<Result> LoadAsync(const std::string& name) {
    auto r = std::make_shared<Result>();
    mgr->LoadAsync(name, [r](eERROR_LIST e, AssetBundleManager::Bundle b) {
      ++r->calls;
      r->error = e;
      r->bundle = std::move(b);
    });
    return r;
  }
  // Finds the text anywhere within a line, so a prefix or suffix in the log does not matter.
  bool Logged(const std::string& needle) const {
    auto lines = LogLines();
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(needle) != std::string::npos; });
  }

  // A download cache whose entry for `name` is served by `fetch`.
  void OfferDownload(const std::string& name, uint32_t crc, engine::Fetcher fetch) {
    // The cache has to be open before a download can be kept. It lives in a folder apart from the
    // assets root, so the streaming folder stays empty of the offered package.
    engine::PackageCache::OpenInstance(fs::path(DataDir()) / "data").Scan();
    engine::PackageCache::SetFetcher(std::move(fetch));
    AssetBundleManager::SetPublicFilesPath("https://files.test/publicFiles/");
    // The finder is called after this function has returned, so it captures copies of the name and
    // checksum. Other names are refused. The entry's own name gets a suffix: pkg_dl is offered as
    // pkg_dl_android, which is the name used in the request and in the cache.
    AssetBundleManager::SetCachedBundleFinder([name, crc](const std::string& n, AssetBundleDLData& d) {
      if (n != name) return false;
      d.m_CachedAssetBundle = {n + "_android", kHash};
      d.m_Crc = crc;
      return true;
    });
  }
  // The bytes of a packed package with one table.
  engine::crypto::Bytes PackedBytes() {
    // Written outside the streaming folder and under another name, so a load can get these
    // contents only through the fetcher.
    const auto dir = langtest::WritePackage(fs::path(DataDir()) / "server", "remote", {{"Table", "<b/>"}});
    std::string err;
    return *engine::pack::PackFolder(dir, err);
  }

  AssetBundleManager* mgr = nullptr;
};

}  // namespace

TEST_F(AssetBundleManagerTest, SynchronousLoadIsSharedByName) {
  AddStreaming("pkg_a");
  auto first = mgr->Load("pkg_a");
  ASSERT_NE(first, nullptr);
  // Comparing the handles shows that the second load and the plain lookup give the same package
  // object, not an equal one opened again.
  EXPECT_EQ(mgr->Load("pkg_a"), first);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_a"), first);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_b"), nullptr);
}

TEST_F(AssetBundleManagerTest, FailedSynchronousLoadIsNotKept) {
  // A failure must leave no entry behind. If the null result were remembered, the load after the
  // package appears would fail too.
  EXPECT_EQ(mgr->Load("pkg_late"), nullptr);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_late"), nullptr);
  AddStreaming("pkg_late");
  EXPECT_NE(mgr->Load("pkg_late"), nullptr);
}

TEST_F(AssetBundleManagerTest, CachedNameReportsNoneOneFrameLater) {
  AddStreaming("pkg_a");
  auto pkg = mgr->Load("pkg_a");
  auto a = LoadAsync("pkg_a");
  auto b = LoadAsync("pkg_a");
  // Even a package already in memory is not reported from inside the call. Callers can rely on the
  // callback coming later, here within the next frame and once per request.
  EXPECT_EQ(a->calls, 0);
  RunFrames(1);
  for (auto& r : {a, b}) {
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->error, eERROR_LIST::NONE);
    EXPECT_EQ(r->bundle, pkg);
  }
}

TEST_F(AssetBundleManagerTest, AsynchronousLoadFromStreamingFolder) {
  AddStreaming("pkg_a");
  auto r = LoadAsync("pkg_a");
  ASSERT_TRUE(RunUntil([&] { return r->calls > 0; }, 10));
  EXPECT_EQ(r->error, eERROR_LIST::NONE);
  ASSERT_NE(r->bundle, nullptr);
  EXPECT_EQ(r->bundle->Name(), "pkg_a");
  EXPECT_EQ(mgr->GetAssetBundle("pkg_a"), r->bundle);
  EXPECT_TRUE(Logged("bundlePath:" + (engine::Assets::StreamingFolder() / "pkg_a").string() + ", false, false"));
}

// Both requests are made before any frame runs, so the second meets a load still under way. It has
// to join that load, and each caller still gets its own callback.
TEST_F(AssetBundleManagerTest, LoadsOfOneNameAtTheSameTimeShareOneLoad) {
  AddStreaming("pkg_a");
  auto a = LoadAsync("pkg_a");
  auto b = LoadAsync("pkg_a");
  ASSERT_TRUE(RunUntil([&] { return a->calls > 0 && b->calls > 0; }, 10));
  EXPECT_EQ(a->error, eERROR_LIST::NONE);
  EXPECT_EQ(b->error, eERROR_LIST::NONE);
  ASSERT_NE(a->bundle, nullptr);
  EXPECT_EQ(a->bundle, b->bundle);
  EXPECT_FALSE(Logged("already loaded"));
}

TEST_F(AssetBundleManagerTest, SynchronousLoadDuringAnAsynchronousOneSharesThePackage) {
  AddStreaming("pkg_a");
  // The direct load cuts in before any frame, after one and after two, to meet the asynchronous
  // load at different stages. Whichever finishes first, both sides must end up with one package.
  for (int framesFirst : {0, 1, 2}) {
    SCOPED_TRACE(framesFirst);
    auto r = LoadAsync("pkg_a");
    RunFrames(framesFirst);
    auto sync = mgr->Load("pkg_a");
    ASSERT_NE(sync, nullptr);
    ASSERT_TRUE(RunUntil([&] { return r->calls > 0; }, 10));
    EXPECT_EQ(r->error, eERROR_LIST::NONE);
    EXPECT_EQ(r->bundle, sync);
    // Empties the entry so that the next round starts a real load instead of finding the package
    // in memory.
    mgr->Unload("pkg_a", false);
  }
}

TEST_F(AssetBundleManagerTest, MissingPackageGivesChashAndIsTriedAgainLater) {
  auto r = LoadAsync("pkg_none");
  ASSERT_TRUE(RunUntil([&] { return r->calls > 0; }, 10));
  EXPECT_EQ(r->error, eERROR_LIST::CHASH);
  EXPECT_EQ(r->bundle, nullptr);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_none"), nullptr);

  // The same name is tried again once the package exists, which shows that the failure was
  // reported but not remembered.
  AddStreaming("pkg_none");
  auto again = LoadAsync("pkg_none");
  ASSERT_TRUE(RunUntil([&] { return again->calls > 0; }, 10));
  EXPECT_EQ(again->error, eERROR_LIST::NONE);
}

TEST_F(AssetBundleManagerTest, PackageOnlyInDownloadCacheIsLoadedByItsEntry) {
  const auto bytes = PackedBytes();
  std::vector<std::string> urls;
  // The checksum is taken from the very bytes served, so the downloaded package passes its check.
  // The fetcher also records each address it is asked for.
  OfferDownload("pkg_dl", engine::crypto::Crc32(bytes), [&](const std::string& url, engine::FetchDone done) {
    urls.push_back(url);
    done({false, 200, "", bytes});
  });
  auto r = LoadAsync("pkg_dl");
  ASSERT_TRUE(RunUntil([&] { return r->calls > 0; }, 10));
  EXPECT_EQ(r->error, eERROR_LIST::NONE);
  ASSERT_NE(r->bundle, nullptr);
  EXPECT_NE(r->bundle->GetText("Table"), nullptr);
  EXPECT_TRUE(engine::PackageCache::Instance()->IsCached("pkg_dl_android", kHash));
  // The base path already ends in a slash and another is added when the name is joined, hence the
  // double slash. Comparing the whole list also shows that exactly one request was made.
  EXPECT_EQ(urls, std::vector<std::string>{"https://files.test/publicFiles//pkg_dl_android"});
  // After the download the package is held under the requested name, without the suffix of its
  // cache entry.
  EXPECT_EQ(mgr->Load("pkg_dl"), r->bundle);
}

TEST_F(AssetBundleManagerTest, FailedDownloadsReportNetworkAndCacheNothing) {
  struct Case {
    const char* what;
    bool networkError;
    int status;
    bool wrongCrc;
  };
  const Case cases[] = {
      {"no answer", true, 0, false},
      {"server error", false, 500, false},
      {"checksum mismatch", false, 200, true},
  };
  const auto bytes = PackedBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Flipping the lowest bit always yields a different checksum, whatever the bytes are.
    const uint32_t crc = engine::crypto::Crc32(bytes) ^ (c.wrongCrc ? 1u : 0u);
    OfferDownload("pkg_dl", crc, [&](const std::string&, engine::FetchDone done) {
      // Each case has a single cause of failure. The server error still carries the right bytes
      // with a matching checksum, so only its status can reject it; the mismatch has a good status
      // and good bytes, so only the checksum can.
      done({c.networkError, c.status, c.what, c.networkError ? engine::crypto::Bytes{} : bytes});
    });
    auto r = LoadAsync("pkg_dl");
    ASSERT_TRUE(RunUntil([&] { return r->calls > 0; }, 10));
    EXPECT_EQ(r->error, eERROR_LIST::NETWORK);
    EXPECT_EQ(r->bundle, nullptr);
    EXPECT_EQ(mgr->GetAssetBundle("pkg_dl"), nullptr);
    EXPECT_FALSE(engine::PackageCache::Instance()->IsCached("pkg_dl_android", kHash));
    // Closed in every round because OfferDownload opens the cache again for the next case.
    engine::PackageCache::CloseInstance();
  }
}

TEST_F(AssetBundleManagerTest, UnloadByNameAndByPackage) {
  mgr->Unload("pkg_never", true);  // nothing to do
  AddStreaming("pkg_a");
  AddStreaming("pkg_b");
  auto a = mgr->Load("pkg_a");
  auto b = mgr->Load("pkg_b");
  mgr->Unload("pkg_a", false);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_a"), nullptr);
  // The test still holds the package here, yet it is closed: unloading acts on the shared object
  // and does not wait for other holders to let go.
  EXPECT_FALSE(a->IsOpen());
  mgr->Unload(b, true);
  EXPECT_EQ(mgr->GetAssetBundle("pkg_b"), nullptr);
  // Both ways of unloading must remove the entry itself, not leave a name with an empty package.
  EXPECT_TRUE(mgr->m_Dict.empty());
  // Unloaded packages can be loaded again.
  EXPECT_NE(mgr->Load("pkg_a"), nullptr);
}

TEST_F(AssetBundleManagerTest, SecondInstanceRemovesItselfAndItsNode) {
  engine::Node* second = engine::Node::Create("Second");
  second->Add<AssetBundleManager>();
  // The newcomer gives way during Add, so its node is already marked destroyed here and the first
  // manager stays the instance.
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(AssetBundleManager::Instance(), mgr);
  // A frame is run before counting, so that the removal has been carried out.
  RunFrames(1);
  EXPECT_EQ(engine::FindAll<AssetBundleManager>().size(), 1u);
}
