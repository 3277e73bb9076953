// Http::Get against in-process hosts: schemes, kinds, errors, caps, cancellation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Node.h"
#include "platform/net/Http.h"
#include "platform/net/PackageFetcher.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Files.h"
#include "platform/storage/PackageCache.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::net;

namespace {
// The 8-byte PNG signature and 14 bytes of filler make up the length of 22. The count has to
// change with the text, since a larger one could read past the end of the literal.
const std::string kPng("\x89PNG\r\n\x1a\n-rest-of-image", 22);

// Each test starts a request with Http::Get and then runs a frame, in which the files.test handler
// answers or the request fails. The handler logs what reaches it in `requests`, so an empty list
// shows that a request was stopped before its host was asked.
class HttpTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The override replaces what would be detected on the machine, so results don't depend on its
    // real network.
    Network::SetOverride(NetworkReach::LocalNetwork);
    Http::RegisterHost("files.test", [this](const HostRequest& r) {
      // Logged ahead of the branches, so requests answered with 404 or ended by the throw count
      // too.
      requests.push_back(r);
      if (r.path == "/missing") return HostResponse::Text(404, "no such file");
      if (r.path == "/image.png") return HostResponse::Text(200, kPng);
      if (r.path == "/throws") throw std::runtime_error("boom");
      return HostResponse::Text(200, "\xEF\xBB\xBFhello " + r.query);
    });
  }

  // Checks that completion is deferred: the operation must still be pending when Get returns and
  // done one frame later. This holds for refused requests as well as answered ones, so callers
  // always have time to attach to `finished`.
  HttpOperationPtr GetDone(const std::string& url, HttpKind kind, HttpOptions options = {}) {
    auto op = Http::Get(url, kind, std::move(options));
    EXPECT_FALSE(op->done) << "completed inside the call";
    RunFrames(1);
    EXPECT_TRUE(op->done);
    return op;
  }

  std::vector<HostRequest> requests;
};
}  // namespace

TEST_F(HttpTest, RefusesEverySchemeButHttps) {
  for (const char* url : {"http://files.test/a", "file:///etc/passwd", "ftp://files.test/a", "javascript:alert(1)",
                          "intent://files.test/a", "not a url"}) {
    auto op = GetDone(url, HttpKind::Text);
    EXPECT_TRUE(op->networkError) << url;
    EXPECT_FALSE(op->httpError) << url;
    EXPECT_EQ(op->status, 0) << url;
    EXPECT_FALSE(op->error.empty()) << url;
    EXPECT_TRUE(op->body.empty()) << url;
  }
  // Two of the refused addresses name files.test, which is registered, so the empty list shows
  // that the scheme is checked before the host gets the request.
  EXPECT_TRUE(requests.empty());
}

TEST_F(HttpTest, InProcessHostAnswersBetweenFrames) {
  // Stays -1 if the callback never runs; 1 means that it ran within the first frame after the
  // call.
  int finishedFrame = -1;
  auto op = Http::Get("https://FILES.test/news/list.json?lang=en", HttpKind::Text);
  op->finished += [&](AsyncOperation&) { finishedFrame = static_cast<int>(E().Time().frame); };
  RunFrames(1);
  ASSERT_TRUE(op->Succeeded()) << op->error;
  EXPECT_EQ(finishedFrame, 1);
  EXPECT_EQ(op->status, 200);
  EXPECT_EQ(op->Text(), "hello lang=en");  // byte-order mark dropped from the text only
  // The mark's 3 bytes, "hello " with 6 and "lang=en" with 7 give 16, while Text() returns only
  // the last 13.
  EXPECT_EQ(op->body.size(), 16u);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].host, "files.test");
  EXPECT_EQ(requests[0].path, "/news/list.json");
  EXPECT_EQ(requests[0].query, "lang=en");
}

// The two failure flags are exclusive here: httpError means that a status came back, networkError
// that no usable response did. An exception in a handler becomes status 500 and doesn't escape
// into the frame loop.
TEST_F(HttpTest, ErrorStatusesAndFailingHandlers) {
  struct Case {
    const char* url;
    int status;
  } cases[] = {{"https://files.test/missing", 404}, {"https://files.test/throws", 500}};
  for (const auto& c : cases) {
    auto op = GetDone(c.url, HttpKind::Text);
    EXPECT_TRUE(op->httpError) << c.url;
    EXPECT_FALSE(op->networkError) << c.url;
    EXPECT_EQ(op->status, c.status) << c.url;
    EXPECT_FALSE(op->Succeeded()) << c.url;
  }
  // An error status keeps its body, so callers can still read the host's message.
  auto gone = GetDone("https://files.test/missing", HttpKind::Text);
  EXPECT_EQ(gone->Text(), "no such file");
}

// A body that isn't an image doesn't fail an Image request: the greeting from /page still succeeds
// and only leaves `image` false. Callers have to check that flag as well as Succeeded().
TEST_F(HttpTest, ImageKindFlagsImageBytes) {
  auto img = GetDone("https://files.test/image.png", HttpKind::Image);
  EXPECT_TRUE(img->Succeeded());
  EXPECT_TRUE(img->image);
  EXPECT_EQ(img->body.size(), kPng.size());
  auto text = GetDone("https://files.test/page", HttpKind::Image);
  EXPECT_TRUE(text->Succeeded());
  EXPECT_FALSE(text->image);
}

// A File request hands its result over on disk: filePath is set and body stays empty. Nothing here
// creates dl/sub, so the download has to make missing directories itself.
TEST_F(HttpTest, FileKindWritesOnlySuccessfulBodies) {
  const std::string path = DataDir() + "/dl/sub/page.txt";
  HttpOptions opts;
  opts.filePath = path;
  auto op = GetDone("https://files.test/page?x", HttpKind::File, opts);
  ASSERT_TRUE(op->Succeeded()) << op->error;
  EXPECT_EQ(op->filePath, path);
  EXPECT_TRUE(op->body.empty());
  auto bytes = files::ReadAll(path);
  ASSERT_TRUE(bytes);
  // The byte-order mark is still in the file, because only Text() drops it.
  EXPECT_EQ(crypto::ToString(*bytes), "\xEF\xBB\xBFhello x");

  opts.filePath = DataDir() + "/dl/missing.txt";
  auto missing = GetDone("https://files.test/missing", HttpKind::File, opts);
  EXPECT_TRUE(missing->httpError);
  // On a 404 filePath is cleared even though the options named one, so a non-empty filePath tells
  // that a file was written.
  EXPECT_TRUE(missing->filePath.empty());
  EXPECT_FALSE(std::filesystem::exists(opts.filePath));

  auto noPath = GetDone("https://files.test/page", HttpKind::File);
  EXPECT_TRUE(noPath->networkError);
  // Still the two earlier requests: a File request without a path fails before its host is asked.
  EXPECT_EQ(requests.size(), 2u);
}

// /page without a query answers with 3 + 6 = 9 bytes, one over the cap of 8. The whole request
// fails and the body is left empty, not cut to the cap.
TEST_F(HttpTest, BodyCapFailsTheRequest) {
  HttpOptions opts;
  opts.maxBytes = 8;
  auto op = GetDone("https://files.test/page", HttpKind::Bytes, opts);
  EXPECT_TRUE(op->networkError);
  EXPECT_TRUE(op->body.empty());
  EXPECT_NE(op->error.find("8 bytes"), std::string::npos) << op->error;
}

// Both ways of cancelling come before the first frame, so the host is never asked. The operations
// still finish, with cancelled and networkError set together, and their handles stay usable after
// the owner is gone.
TEST_F(HttpTest, CancelledByCallOrByOwnerDestruction) {
  auto cancelled = Http::Get("https://files.test/page", HttpKind::Text);
  cancelled->Cancel();

  Node* owner = Node::Create("Owner");
  HttpOptions opts;
  opts.owner = owner;
  auto owned = Http::Get("https://files.test/page", HttpKind::Text, opts);
  Destroy(owner);

  RunFrames(1);
  for (const auto& op : {cancelled, owned}) {
    EXPECT_TRUE(op->done);
    EXPECT_TRUE(op->cancelled);
    EXPECT_TRUE(op->networkError);
    EXPECT_TRUE(op->body.empty());
  }
  EXPECT_TRUE(requests.empty());

  // The counterpart: an owner that is still alive leaves its request alone. The options are
  // reused, so the destroyed owner has to be replaced first.
  Node* alive = Node::Create("Alive");
  opts.owner = alive;
  auto kept = GetDone("https://files.test/page", HttpKind::Text, opts);
  EXPECT_TRUE(kept->Succeeded());
}

TEST_F(HttpTest, SimulatedOfflineFailsEveryRequest) {
  // Replaces the override from SetUp. Being offline stops requests to in-process hosts too, not
  // just remote ones.
  Network::SetOverride(NetworkReach::NotReachable);
  auto op = GetDone("https://files.test/page", HttpKind::Text);
  EXPECT_TRUE(op->networkError);
  EXPECT_TRUE(requests.empty());
}

// What counts is whether the host is registered when the frame handles the request, not when Get
// was called.
TEST_F(HttpTest, UnregisteredHostAfterStartIsANetworkError) {
  auto op = Http::Get("https://files.test/page", HttpKind::Text);
  Http::UnregisterHost("files.test");
  RunFrames(1);
  EXPECT_TRUE(op->networkError);
  EXPECT_TRUE(requests.empty());
}

TEST_F(HttpTest, RemoteRequestsArePolledBetweenFrames) {
  // A closed loopback port: libcurl's path without leaving the machine.
  auto op = Http::Get("https://127.0.0.1:1/", HttpKind::Text);
  bool done = RunUntil(
      [&] {
        // Frames alone could run through the limit before the connection attempt ends; the sleep
        // gives each check some real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return op->done;
      },
      20000);
  ASSERT_TRUE(done);
  EXPECT_TRUE(op->networkError);
  EXPECT_FALSE(op->error.empty());
}

// The cache's operation passes on the outcome of the HTTP request: the 404 arrives as httpError
// with its status, and the plain http address is refused as it is for Http::Get.
TEST_F(HttpTest, DownloadCacheFetchesThroughHttp) {
  InstallPackageFetcher();
  PackageCache cache(DataDir());
  cache.Scan();
  auto op = cache.DownloadAndCache("https://files.test/missing", "pkg_one", "0123456789abcdef0123456789abcdef", 0);
  ASSERT_TRUE(RunUntil([&] { return op->done; }, 5));
  EXPECT_TRUE(op->httpError);
  EXPECT_EQ(op->status, 404);
  auto refused = cache.DownloadAndCache("http://files.test/x", "pkg_two", "0123456789abcdef0123456789abcdef", 0);
  ASSERT_TRUE(RunUntil([&] { return refused->done; }, 5));
  EXPECT_TRUE(refused->networkError);
  // The fetcher belongs to the class, not to `cache`, so it would otherwise stay installed after
  // this test.
  PackageCache::SetFetcher({});
}
