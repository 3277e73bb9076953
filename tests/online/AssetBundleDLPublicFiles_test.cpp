// The download manager against the backend stand-in's public files, fetched through the
// HTTP client as the game fetches them: the cache check and the run on lists of cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetBundleManager.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/backend/Acl.h"
#include "platform/backend/Server.h"
#include "platform/core/Node.h"
#include "platform/crypto/Hash.h"
#include "platform/net/PackageFetcher.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Asset.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/Package.h"
#include "platform/storage/PackageCache.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using Mgr = scr_00_40_AssetBundleDLManager;
using St = scr_00_40_AssetBundleDLCtrl::eState;

// Versions in the cases are small numbers; this turns them into 32-digit hashes and Versions()
// turns them back.
std::string Hash(int n) { return fmt::format("{:032x}", n); }

// One listed package: the listed version, the versions cached before the check, and
// how the server holds it.
struct Pkg {
  // The defaults make a public, uncached package at version 1 with a matching CRC, so a case names
  // just what differs.
  std::string name = {};
  // Sets both the hash in the list and the contents put on the server.
  int listed = 1;
  std::vector<int> cached = {};
  // Private is stored but readable by the admin role alone; Absent is never stored.
  enum class On { Public, Private, Absent } on = On::Public;
  // Alters the CRC in the list, not the bytes on the server.
  bool wrongCrc = false;
  // Goes into the list line and need not match the real file, which lets a case claim more than 4
  // GiB.
  int64_t size = 100;
};

struct Case {
  const char* name;
  std::optional<std::vector<Pkg>> list;  // none: no list asset
  std::vector<std::string> extraLines;   // lines that do not read as a package
  bool run;
  std::vector<St> states;
  std::vector<std::vector<int>> versionsAfter;  // per package, in list order
  int cnt, cntMax, size, sizeMax;               // after the run, or IsNeedDownload after the check
  // What IsNeedDownload answers at the end, asked after the counters are compared because the call
  // itself fills them.
  bool needsAfter;
};

class AssetBundleDLPublicFiles : public wftest::EngineTest {
 protected:
  // The order matters: the server has to exist before anything is fetched from it, and the fetcher
  // is in place before the cache opens.
  void SetUp() override {
    EngineTest::SetUp();
    // Pins the reachability, so the result does not hang on the network of the machine running the
    // test.
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    engine::backend::ServerOptions options;
    // The server publishes its files under the very prefix the manager builds its addresses from,
    // so the manager's requests land here unchanged.
    options.publicFilesPrefix = Mgr::STR_ABDL_SVR_DIR_PATH();
    server = engine::backend::Server::InMemory(options);
    engine::net::InstallPackageFetcher();
    engine::PackageCache::OpenInstance(fs::path(DataDir()) / "data").Scan();
  }
  void TearDown() override {
    // Taken down in the reverse order: the fetcher goes first and the cache closes before the
    // server does, so no request can start towards a server that is gone.
    engine::PackageCache::SetFetcher({});
    engine::PackageCache::CloseInstance();
    server.reset();
    engine::net::Network::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }

  // The version is written into the text, so two versions of a package differ in bytes and CRC,
  // and a loaded package can show which one it is. Each version has its own source folder.
  engine::crypto::Bytes Packed(const std::string& name, int version) {
    const auto dir = langtest::WritePackage(fs::path(DataDir()) / "src" / std::to_string(version), name,
                                            {{"Table", "<" + name + " v=\"" + std::to_string(version) + "\"/>"}});
    std::string err;
    return *engine::pack::PackFolder(dir, err);
  }
  // A version in the cache as an earlier run left it.
  void PreCache(const std::string& device, int version, const engine::crypto::Bytes& bytes) {
    // The file gets a name of its own, such as pkg_a_android_v1, while the cache key is the plain
    // device name. The address the manager fetches from, pkg_a_android, is thus left for the
    // listed version.
    const std::string file = device + "_v" + std::to_string(version);
    ASSERT_TRUE(server->PutFile(file, bytes, engine::backend::Acl::PublicRead()).Ok());
    auto op = engine::PackageCache::Instance()->DownloadAndCache(server->PublicFileUrl(file), device, Hash(version),
                                                                 engine::crypto::Crc32(bytes));
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, 10));
    ASSERT_NE(op->package, nullptr) << op->error;
    op->package->Close(true);
  }
  // Publishes and pre-caches the packages; the list text.
  std::string Prepare(const std::vector<Pkg>& pkgs) {
    // For a package listed at 2 with {1} cached, version 1 goes into the cache, version 2 goes on
    // the server under the device name, and the line carries the hash and CRC of version 2.
    std::string list;
    for (const Pkg& p : pkgs) {
      const std::string device = p.name + "_android";
      for (int v : p.cached) PreCache(device, v, Packed(p.name, v));
      const auto bytes = Packed(p.name, p.listed);
      if (p.on != Pkg::On::Absent) {
        const auto acl = p.on == Pkg::On::Public ? engine::backend::Acl::PublicRead()
                                                 : engine::backend::Acl().SetRole("admin", true, true);
        EXPECT_TRUE(server->PutFile(device, bytes, acl).Ok());
      }
      // Flipping one bit is enough for a mismatch with the published bytes.
      const uint32_t crc = engine::crypto::Crc32(bytes) ^ (p.wrongCrc ? 1u : 0u);
      list += fmt::format(R"({{"m_strName":"{}","m_uiCRC":{},"m_strVerHash":"{}","m_lFileSize":{}}})", p.name, crc,
                          Hash(p.listed), p.size) + "\n";
    }
    return list;
  }
  // nullopt leaves the list asset unset, while an empty string makes an asset with no lines. The
  // list is set while the node is inactive, so activation finds it.
  Mgr* Make(const std::optional<std::string>& list) {
    engine::Node* n = engine::Node::Create("AssetBundleDLManager");
    n->Activate(false);
    Mgr* m = n->Add<Mgr>().Get();
    if (list) m->DLAssetBundleListFile = std::make_shared<engine::TextAsset>("list", engine::crypto::Bytes(list->begin(), list->end()));
    n->Activate(true);
    RunFrames(1);
    return m;
  }
  std::vector<int> Versions(const std::string& device) {
    std::vector<int> out;
    // Reads the hash back as a base 16 number, so it works for hashes made by Hash(): 31 zeros and
    // a 7 give 7. Sorting lets the expectations ignore the order in which the cache lists
    // versions.
    for (const std::string& h : engine::PackageCache::Instance()->CachedVersions(device)) out.push_back(std::stoi(h, nullptr, 16));
    std::sort(out.begin(), out.end());
    return out;
  }

  std::shared_ptr<engine::backend::Server> server;
};

// Five packages at version 7, of which 0, 1 and 2 are already cached, leaving two to fetch.
std::vector<Pkg> Five() {
  std::vector<Pkg> p;
  for (int i = 0; i < 5; ++i) p.push_back({.name = "pkg_" + std::to_string(i), .listed = 7, .cached = i < 3 ? std::vector<int>{7} : std::vector<int>{}});
  return p;
}

// The cases share one server and one cache. Each pass empties the cache at its end, but files stay
// on the server, so pkg_private and pkg_absent must keep names no earlier case has published.
TEST_F(AssetBundleDLPublicFiles, CheckAndRunCases) {
  // 4294967596, whose low 32 bits are 300; with the 5 of pkg_b the total is 305.
  const int64_t over2GiB = (int64_t(1) << 32) + 300;
  // Failed packages still count towards cnt and size, as in the CRC case with 2 of 2 and 200 of
  // 200. A case that does not run keeps both at 0 and shows the maxima alone, as in 0 of 1 and 0
  // of 100.
  const Case cases[] = {
      {"no list asset", std::nullopt, {}, false, {}, {}, 0, 0, 0, 0, false},
      {"an empty list", std::vector<Pkg>{}, {}, false, {}, {}, 0, 0, 0, 0, false},
      {"listed and older version cached: complete, older removed",
       std::vector<Pkg>{{.name = "pkg_a", .listed = 2, .cached = {1, 2}}}, {}, false, {St::COMPLETE}, {{2}}, 0, 0, 0, 0,
       false},
      {"only an older version cached: removed, still to fetch",
       std::vector<Pkg>{{.name = "pkg_a", .listed = 2, .cached = {1}}}, {}, false, {St::READY}, {{}}, 0, 1, 0, 100, true},
      {"3 of 5 complete: the run counts 2 of 2", Five(), {}, true, std::vector<St>(5, St::COMPLETE),
       {{7}, {7}, {7}, {7}, {7}}, 2, 2, 200, 200, false},
      {"a size over 2 GiB adds its low 32 bits",
       std::vector<Pkg>{{.name = "pkg_a", .size = over2GiB}, {.name = "pkg_b", .size = 5}}, {}, true,
       {St::COMPLETE, St::COMPLETE}, {{1}, {1}}, 2, 2, 305, 305, false},
      {"a CRC mismatch ends in error and the run goes on",
       std::vector<Pkg>{{.name = "pkg_a", .wrongCrc = true}, {.name = "pkg_b"}}, {}, true, {St::ERR_END, St::COMPLETE},
       {{}, {1}}, 2, 2, 200, 200, true},
      {"a package the server does not publish ends in error",
       std::vector<Pkg>{{.name = "pkg_private", .on = Pkg::On::Private}, {.name = "pkg_absent", .on = Pkg::On::Absent},
                        {.name = "pkg_c"}},
       {}, true, {St::ERR_END, St::ERR_END, St::COMPLETE}, {{}, {}, {1}}, 3, 3, 300, 300, true},
      {"a malformed line and a name with a slash are skipped",
       std::vector<Pkg>{{.name = "pkg_a"}},
       {"{\"m_strName\":\"pkg_x\",", R"({"m_strName":"pkg_a/../pkg_b","m_uiCRC":1,"m_strVerHash":"00000000000000000000000000000001","m_lFileSize":1})"},
       true, {St::COMPLETE}, {{1}}, 1, 1, 100, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> list;
    if (c.list) list = Prepare(*c.list);
    // Appended after the good lines. The list is dereferenced here, so a case with extra lines
    // must also have a list.
    for (const std::string& l : c.extraLines) *list += l + "\n";
    Mgr* m = Make(list);
    m->StartCheckCache();
    ASSERT_TRUE(RunUntil([&] { return m->m_eState == Mgr::eSTATE::CACHE_CHECKED; }, 10));
    if (c.run) {
      ASSERT_TRUE(m->ReqDownloadAssetBundles());
      ASSERT_TRUE(RunUntil([&] { return m->m_eState == Mgr::eSTATE::DOWNLOADED; }, 120));
    } else {
      // Called for its effect: it works out the totals compared below, so the answer is dropped.
      m->IsNeedDownload();
    }
    std::vector<St> states;
    for (const auto& e : m->m_lstDLCtrls) states.push_back(e.m_eState);
    EXPECT_EQ(states, c.states);
    const size_t listed = c.list ? c.list->size() : 0;
    // Lines that did not read must leave no entry: the last case feeds three lines and expects
    // one.
    ASSERT_EQ(m->m_aryABDLFileInfos.size(), listed);
    for (size_t i = 0; i < listed; ++i) {
      EXPECT_EQ(Versions((*c.list)[i].name + "_android"), c.versionsAfter[i]) << (*c.list)[i].name;
      EXPECT_TRUE(m->IsDLAssetBundle((*c.list)[i].name));
    }
    EXPECT_EQ(m->m_iDLCnt, c.cnt);
    EXPECT_EQ(m->m_iDLCntMax, c.cntMax);
    EXPECT_EQ(m->m_iDLSize, c.size);
    EXPECT_EQ(m->m_iDLSizeMax, c.sizeMax);
    EXPECT_EQ(m->IsNeedDownload(), c.needsAfter);
    EXPECT_FALSE(m->IsDLAssetBundle("pkg_x"));
    EXPECT_FALSE(m->IsDLAssetBundle("pkg_a/../pkg_b"));
    // The refused name must not have reached the cache as a key either.
    EXPECT_FALSE(engine::PackageCache::Instance()->AnyCached("pkg_a/../pkg_b_android"));
    // This also empties the cache for the next case, which may reuse a name such as pkg_a with
    // other versions.
    EXPECT_EQ(m->ClearAllCaches(), listed > 0) << "an empty or absent list clears nothing";
    for (size_t i = 0; i < listed; ++i) EXPECT_TRUE(Versions((*c.list)[i].name + "_android").empty());
    engine::Destroy(m->node());
    RunFrames(1);
  }
  // The log covers all the cases together. The 2 are the extra lines of the last case, so a new
  // case with unreadable lines has to raise this number.
  const auto lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](auto& l) { return l.rfind("Warning:", 0) == 0 && l.find("skipped") != std::string::npos; }),
            2)
      << "each skipped line is reported";
}

// Evicted after the check, a listed package loads through the package cache, which asks
// the manager for its key and fetches the device name from the public files.
TEST_F(AssetBundleDLPublicFiles, AnEvictedPackageLoadsAgainFromItsDeviceName) {
  // Version 3 is both cached and published, so the check has nothing to fetch and the server can
  // supply the package later.
  Mgr* m = Make(Prepare({{.name = "pkg_a", .listed = 3, .cached = {3}}}));
  m->StartCheckCache();
  ASSERT_TRUE(RunUntil([&] { return m->m_eState == Mgr::eSTATE::CACHE_CHECKED; }, 10));
  EXPECT_FALSE(m->IsNeedDownload());
  // Removes the package directly from the cache, without telling the manager, whose entry still
  // says it is complete.
  ASSERT_TRUE(engine::PackageCache::Instance()->ClearAllVersions("pkg_a_android"));

  auto* abm = engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>().Get();
  bool done = false;
  AssetBundleManager::Bundle got;
  abm->LoadAsync("pkg_a", [&](AssetBundleManager::eERROR_LIST, AssetBundleManager::Bundle b) {
    done = true;
    got = b;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 30));
  ASSERT_NE(got, nullptr);
  const auto table = got->GetText("Table");
  ASSERT_NE(table, nullptr);
  // The text written by Packed() shows that the listed contents came back, and the next check that
  // they are cached again under the listed version.
  EXPECT_NE(table->text().find("v=\"3\""), std::string::npos);
  EXPECT_EQ(Versions("pkg_a_android"), std::vector<int>{3});

  // Not listed: the package cache never asks the server for it.
  bool other = false;
  // An unlisted name still gets its callback, with a null package, so a caller that waits for the
  // answer does not hang.
  abm->LoadAsync("pkg_z", [&](AssetBundleManager::eERROR_LIST, AssetBundleManager::Bundle b) {
    other = true;
    EXPECT_EQ(b, nullptr);
  });
  ASSERT_TRUE(RunUntil([&] { return other; }, 30));
  EXPECT_FALSE(engine::PackageCache::Instance()->AnyCached("pkg_z_android"));
}

}  // namespace
