// The download cache: downloads and their failures, expiry, LRU eviction, clearing.
#include <gtest/gtest.h>

#include "platform/crypto/Hash.h"
#include "platform/storage/CacheIndex.h"
#include "platform/storage/PackageCache.h"
#include "tests/platform/storage/StorageTestUtil.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::MakePackageFolder;
using testing::PackedBytes;
using testing::TempDir;
using testing::WriteFile;

// The expiry test leaves the limit in the options as it is and moves the clock by halves of this
// value, so the two have to agree.
constexpr int64_t kExpiry = 12'960'000;
// Version hashes are 32 hex digits. They serve as labels here and are not computed from the
// package content, which is why unrelated packages can share kH1.
const std::string kH1 = "0123456789abcdef0123456789abcdef";
const std::string kH2 = "fedcba9876543210fedcba9876543210";
const std::string kH3 = "00000000000000000000000000000003";
const std::string kH4 = "00000000000000000000000000000004";

// Runs the cache against a clock that the tests set and against packages served from the temporary
// folder, so neither waiting nor a network is needed.
class PackageCacheTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    wftest::EngineTest::SetUp();
    // Reads the member at each call, so a test moves time by changing now.
    options.now = [this] { return now; };
  }
  void TearDown() override {
    // Closes what a test left loaded while the engine is still up.
    Packages::CloseAll(false);
    wftest::EngineTest::TearDown();
  }
  // A packed package on disk for file:// downloads, padded to about `pad` bytes.
  std::string Serve(const std::string& name, const std::string& text, size_t pad = 0) {
    // The source folder is keyed by the text, so two versions of one package stay apart: "lang"
    // with "v1" and "v2" gives src/v1/lang and src/v2/lang, served as lang-v1.pkg and lang-v2.pkg.
    fs::path folder = MakePackageFolder(dir.path() / "src" / text, name,
                                        {{"Data", "text", "data.txt", text}, {"Pad", "text", "pad.bytes",
                                                                              std::string(pad, 'p')}});
    fs::path file = dir.path() / "server" / (name + "-" + text + ".pkg");
    WriteFile(file, PackedBytes(folder));
    return "file://" + file.string();
  }
  uint32_t CrcOf(const std::string& url) {
    return crypto::Crc32(crypto::AsBytes(testing::ReadFile(url.substr(7))));
  }
  // Downloads and waits; returns the finished operation.
  std::shared_ptr<PackageDownloadOperation> Download(PackageCache& c, const std::string& url, const std::string& name,
                                                     const std::string& hash, uint32_t crc,
                                                     const std::string& sha = {}) {
    auto op = c.DownloadAndCache(url, name, hash, crc, sha);
    // Even a cached or refused request finishes in the next frame and not inside the call, so
    // callers can attach handlers first.
    EXPECT_FALSE(op->done);
    RunFrames(1);
    EXPECT_TRUE(op->done);
    return op;
  }
  TempDir dir;
  int64_t now = 1'700'000'000;
  PackageCacheOptions options;
};

// A cache is not ready until Scan has run. The first half stores a package, and the second half
// shows that the entry outlives the cache object.
TEST_F(PackageCacheTest, DownloadStoresLoadsAndLaterServesFromTheCache) {
  PackageCache cache(dir.path() / "data", options);
  EXPECT_FALSE(cache.IsReady());
  cache.Scan();
  EXPECT_TRUE(cache.IsReady());
  const std::string url = Serve("lang_ja_android", "v1");
  auto op = Download(cache, url, "lang_ja_android", kH1, CrcOf(url));
  ASSERT_TRUE(op->package) << op->error;
  EXPECT_EQ(op->error, "");
  EXPECT_EQ(op->package->GetText("Data")->text(), "v1");
  EXPECT_TRUE(cache.IsCached("lang_ja_android", kH1));
  // The same hash in capitals finds the entry, so the spelling of a hash does not matter.
  EXPECT_TRUE(cache.IsCached("lang_ja_android", "0123456789ABCDEF0123456789ABCDEF"));
  EXPECT_TRUE(cache.AnyCached("lang_ja_android"));
  EXPECT_EQ(cache.CachedVersions("lang_ja_android"), std::vector<std::string>{kH1});
  op->package->Close(false);

  // Cached: the fetcher is not asked again, and a fresh cache object sees the entry.
  int fetches = 0;
  // This fetcher counts its calls and reports a network failure, so any attempt to download would
  // show up twice: in the counter and as a missing package.
  PackageCache::SetFetcher([&](const std::string&, FetchDone done) {
    ++fetches;
    done({true, 0, "offline", {}});
  });
  PackageCache reopened(dir.path() / "data", options);
  reopened.Scan();
  auto again = Download(reopened, "https://unused.invalid/x", "lang_ja_android", kH1, 0);
  ASSERT_TRUE(again->package) << again->error;
  EXPECT_EQ(fetches, 0);
}

// All cases share one cache, and after each of them it must still hold no "pkg". A case that
// stored something would therefore also fail the ones after it.
TEST_F(PackageCacheTest, FailuresReportTheirCauseAndCacheNothing) {
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  const std::string url = Serve("pkg", "body");
  const uint32_t crc = CrcOf(url);
  const std::string sha = crypto::ToHex(crypto::Sha256(crypto::AsBytes(testing::ReadFile(url.substr(7)))));
  WriteFile(dir.path() / "server" / "junk.pkg", "not a package at all");
  struct Case {
    const char* what;
    std::string url, name, hash;
    // A crc of 0 and an empty sha leave those checks out, as in the tests that download with
    // neither.
    uint32_t crc;
    std::string sha;
    const char* errorHas;
    // The two flags keep apart a server that could not be reached and one that answered with an
    // error status. Bad content and bad arguments set neither.
    bool network, http;
  };
  // In the mismatch cases the file itself is good: crc ^ 1 flips one bit of the right checksum,
  // and the 64 zeros are a well-formed digest of something else. In the last four cases an
  // argument is malformed, and the error names which one.
  const Case cases[] = {
      {"missing file", "file://" + (dir.path() / "nothing.pkg").string(), "pkg", kH1, 0, "", "network", true, false},
      {"no http client", "https://cdn.invalid/pkg", "pkg", kH1, 0, "", "network", true, false},
      {"crc mismatch", url, "pkg", kH1, crc ^ 1, "", "CRC", false, false},
      {"sha mismatch", url, "pkg", kH1, crc, std::string(64, '0'), "SHA-256", false, false},
      {"not a package", "file://" + (dir.path() / "server" / "junk.pkg").string(), "pkg", kH1, 0, "",
       "not a package", false, false},
      {"escaping name", url, "../evil", kH1, crc, "", "name", false, false},
      {"short hash", url, "pkg", "abc", crc, "", "hash", false, false},
      {"hash with a slash", url, "pkg", "0123456789abcdef0123456789abc/ef", crc, "", "hash", false, false},
      {"malformed sha", url, "pkg", kH1, crc, "xyz", "SHA-256", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto op = Download(cache, c.url, c.name, c.hash, c.crc, c.sha);
    EXPECT_EQ(op->package, nullptr);
    EXPECT_NE(op->error.find(c.errorHas), std::string::npos) << op->error;
    EXPECT_EQ(op->networkError, c.network);
    EXPECT_EQ(op->httpError, c.http);
    EXPECT_FALSE(cache.AnyCached("pkg"));
  }
  // The request itself succeeds but the status is 404, so httpError is set and the status appears
  // both in its field and in the message.
  PackageCache::SetFetcher([](const std::string&, FetchDone done) { done({false, 404, "Not Found", {}}); });
  auto op = Download(cache, "https://cdn.invalid/pkg", "pkg", kH1, 0);
  EXPECT_TRUE(op->httpError);
  EXPECT_EQ(op->status, 404);
  EXPECT_NE(op->error.find("404"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "evil"));
  // The matching digest is accepted.
  PackageCache::SetFetcher(nullptr);
  // The same package and hash that failed above now load, so an earlier failure does not block a
  // later attempt.
  EXPECT_TRUE(Download(cache, url, "pkg", kH1, crc, sha)->package);
}

// Age counts from the last use, not from the download. At the checks beta is kExpiry + 1 old,
// which is just over the limit, while alpha was used halfway and is kExpiry / 2 + 1 old.
TEST_F(PackageCacheTest, EntriesExpireAfterTheirLastUse) {
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  const std::string a = Serve("alpha", "a"), b = Serve("beta", "b");
  Download(cache, a, "alpha", kH1, 0)->package->Close(false);
  Download(cache, b, "beta", kH1, 0)->package->Close(false);
  now += kExpiry / 2;
  cache.Load("alpha", kH1)->Close(false);  // use renews alpha only
  now += kExpiry / 2 + 1;
  EXPECT_TRUE(cache.IsCached("alpha", kH1));
  EXPECT_FALSE(cache.IsCached("beta", kH1));
  // An expired entry is refused on load as well, before any scan has removed its file.
  EXPECT_EQ(cache.Load("beta", kH1), nullptr);
  // A restart's scan deletes the expired file.
  PackageCache restarted(dir.path() / "data", options);
  restarted.Scan();
  EXPECT_FALSE(fs::exists(dir.path() / "data" / PackageCache::kFolder / "beta" / (kH1 + ".pkg")));
  EXPECT_TRUE(restarted.IsCached("alpha", kH1));
}

// The clock advances before each use, so the order is unambiguous: p1, p2, p3, then p1 again
// through Load. That leaves p2 as the oldest when p4 arrives.
TEST_F(PackageCacheTest, OverTheCapLeastRecentlyUsedEntriesGo) {
  const std::string urls[] = {Serve("p1", "one", 3000), Serve("p2", "two", 3000), Serve("p3", "three", 3000),
                              Serve("p4", "four", 3000)};
  const uint64_t size = fs::file_size(urls[0].substr(7));
  // The packages differ by a few bytes because their texts do. The padding makes that small, and
  // the extra half package leaves room for it: three fit and four do not.
  options.maxBytes = size * 3 + size / 2;  // room for three
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  const char* names[] = {"p1", "p2", "p3", "p4"};
  for (int i = 0; i < 3; ++i) {
    ++now;
    Download(cache, urls[i], names[i], kH1, 0)->package->Close(false);
  }
  ++now;
  auto held = cache.Load("p1", kH1);  // p1 becomes the most recent, and stays loaded
  ++now;
  ASSERT_TRUE(Download(cache, urls[3], "p4", kH1, 0)->package);
  EXPECT_TRUE(cache.IsCached("p1", kH1));
  EXPECT_FALSE(cache.IsCached("p2", kH1));  // the least recently used
  EXPECT_TRUE(cache.IsCached("p3", kH1));
  EXPECT_TRUE(cache.IsCached("p4", kH1));
  EXPECT_LE(cache.TotalBytes(), options.maxBytes);
  // The package's own folder goes too once its last version is evicted.
  EXPECT_FALSE(fs::exists(dir.path() / "data" / PackageCache::kFolder / "p2"));
}

// SetLimits evicts during the call, not at the next store. With room for one and a half packages,
// the older p1 goes and p2 stays.
TEST_F(PackageCacheTest, NewLimitsApplyAtOnceAndToLaterStores) {
  const std::string urls[] = {Serve("p1", "one", 3000), Serve("p2", "two", 3000), Serve("p3", "three", 3000)};
  const uint64_t size = fs::file_size(urls[0].substr(7));
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  ++now;
  Download(cache, urls[0], "p1", kH1, 0)->package->Close(false);
  ++now;
  Download(cache, urls[1], "p2", kH1, 0)->package->Close(false);
  cache.SetLimits(100, size + size / 2);  // room for one: the older goes now
  EXPECT_FALSE(cache.IsCached("p1", kH1));
  EXPECT_TRUE(cache.IsCached("p2", kH1));
  // One past the new limit of 100, though far within the original expiry.
  now += 101;
  EXPECT_FALSE(cache.IsCached("p2", kH1)) << "the shorter expiry holds";
  EXPECT_TRUE(Download(cache, urls[2], "p3", kH1, 0)->package);
  EXPECT_LE(cache.TotalBytes(), size + size / 2);
}

// A loaded package protects more than its own entry: with v2 open, ClearAll and
// ClearAllVersions("lang") refuse and leave the closed v1 in place as well. Other names can still
// be cleared.
TEST_F(PackageCacheTest, ClearingRefusesWhileACachedPackageIsLoaded) {
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  const std::string v1 = Serve("lang", "v1"), v2 = Serve("lang", "v2"), other = Serve("other", "o");
  Download(cache, v1, "lang", kH1, 0)->package->Close(false);
  Download(cache, other, "other", kH1, 0)->package->Close(false);
  // Makes v2 later than v1, which fixes the order of CachedVersions: the most recently used
  // version comes first.
  ++now;
  auto loaded = Download(cache, v2, "lang", kH2, 0)->package;
  ASSERT_TRUE(loaded);
  EXPECT_EQ(cache.CachedVersions("lang"), (std::vector<std::string>{kH2, kH1}));
  EXPECT_FALSE(cache.ClearAll());
  EXPECT_FALSE(cache.ClearAllVersions("lang"));
  EXPECT_TRUE(cache.ClearAllVersions("other"));
  // The hash passed is the version to keep, so this asks for v2 to be removed.
  EXPECT_FALSE(cache.ClearOtherVersions("lang", kH1));  // v2 is loaded and stays
  EXPECT_EQ(cache.CachedVersions("lang"), (std::vector<std::string>{kH2, kH1}));
  // A name that would step out of the cache folder is refused.
  EXPECT_FALSE(cache.ClearAllVersions("../lang"));
  loaded->Close(false);
  EXPECT_TRUE(cache.ClearOtherVersions("lang", kH1));
  EXPECT_EQ(cache.CachedVersions("lang"), std::vector<std::string>{kH1});
  EXPECT_TRUE(cache.ClearAll());
  EXPECT_FALSE(cache.AnyCached("lang"));
  EXPECT_EQ(cache.TotalBytes(), 0u);
}

// The package files are enough to restore the entries when the index cannot be parsed. Temporary
// files of unfinished downloads are deleted and do not become versions.
TEST_F(PackageCacheTest, ScanRebuildsALostIndexAndDropsLeftovers) {
  {
    PackageCache cache(dir.path() / "data", options);
    cache.Scan();
    Download(cache, Serve("keep", "k"), "keep", kH3, 0)->package->Close(false);
  }
  const fs::path root = dir.path() / "data" / PackageCache::kFolder;
  WriteFile(root / "index.json", "{broken");
  WriteFile(root / "keep" / (kH4 + ".pkg.tmp-999"), "half written");
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  EXPECT_EQ(cache.CachedVersions("keep"), std::vector<std::string>{kH3});
  EXPECT_FALSE(fs::exists(root / "keep" / (kH4 + ".pkg.tmp-999")));
  ASSERT_TRUE(cache.Load("keep", kH3));
}

// The first scan finds index and files in agreement and must leave the file byte for byte as it
// is. The second finds an entry whose package is gone, drops it and writes the index again.
TEST_F(PackageCacheTest, ScanRewritesTheIndexOnlyWhenItsEntriesChanged) {
  {
    PackageCache cache(dir.path() / "data", options);
    cache.Scan();
    Download(cache, Serve("keep", "k"), "keep", kH3, 0)->package->Close(false);
  }
  const fs::path index = dir.path() / "data" / PackageCache::kFolder / "index.json";
  // Same entries in other spacing: a rewrite would drop the trailing blanks.
  const std::string marked = testing::ReadFile(index) + "\n\n  \n";
  WriteFile(index, marked);
  {
    PackageCache cache(dir.path() / "data", options);
    cache.Scan();
    EXPECT_EQ(testing::ReadFile(index), marked);
  }
  // Deletes the package behind the cache's back, which leaves its index entry without a file.
  fs::remove(dir.path() / "data" / PackageCache::kFolder / "keep" / (kH3 + ".pkg"));
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  EXPECT_NE(testing::ReadFile(index), marked);
  CacheEntries entries;
  // Loads the index from disk, so this shows that the removal was written and not just applied in
  // memory.
  ASSERT_TRUE(cache_index::Load(index, entries));
  EXPECT_TRUE(entries.empty());
}

// The trailing blanks added to the index show whether it was written again, as in the scan test.
TEST_F(PackageCacheTest, NewLimitsRewriteTheIndexOnlyWhenTheyDropAnEntry) {
  const std::string url = Serve("keep", "k", 3000);
  const uint64_t size = fs::file_size(url.substr(7));
  PackageCache cache(dir.path() / "data", options);
  cache.Scan();
  Download(cache, url, "keep", kH3, 0)->package->Close(false);
  const fs::path index = dir.path() / "data" / PackageCache::kFolder / "index.json";
  const std::string marked = testing::ReadFile(index) + "\n\n  \n";
  WriteFile(index, marked);
  // Four times the package size keeps the entry, so the new limits alone are no reason to write.
  cache.SetLimits(kExpiry, size * 4);
  EXPECT_EQ(testing::ReadFile(index), marked) << "nothing dropped, nothing written";
  // Half the package size is too small even for the one entry, so it goes although nothing newer
  // replaces it.
  cache.SetLimits(kExpiry, size / 2);
  EXPECT_FALSE(cache.IsCached("keep", kH3));
  CacheEntries entries;
  ASSERT_TRUE(cache_index::Load(index, entries));
  EXPECT_TRUE(entries.empty());
}

}  // namespace
}  // namespace engine
