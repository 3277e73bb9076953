// The native-ad endpoint stand-in: each answer kind as the HTTP client receives it, the
// picture and video addresses, the recorded queries and the offline path.
#include "platform/ads/NastHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ads/Settings.h"
#include "platform/formats/Xml.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "tests/support/EngineFixture.h"

namespace {
using Host = engine::ads::NastHost;
using A = Host::Answer;
using engine::net::Http;
using engine::net::HttpKind;
using engine::net::Network;
using engine::net::NetworkReach;

// Sends requests for the ad host's name through the ordinary HTTP client and checks what the
// in-process host answers. Installing the host registers a handler under that name, and the answer
// it gives can be switched while it stays installed. The network state is overridden, so results
// do not depend on the machine's own connection. Host and override are shared by the whole
// process, so each test has to leave both removed.
class NastHostTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Network::SetOverride(NetworkReach::LocalNetwork);
  }
  // The host and the network override go before the base fixture ends. Left in place, they would
  // change the answers in later tests.
  void TearDown() override {
    Host::Remove();
    Network::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }
  engine::net::HttpOperationPtr Get(const std::string& path, HttpKind kind = HttpKind::Text) {
    auto op = Http::Get(std::string("https://") + Host::kHost + path, kind);
    // The operation finishes while frames run, so the helper drives them until it is done and
    // callers can read the result at once.
    EXPECT_TRUE(RunUntil([&] { return op->done; }, 10));
    return op;
  }
};

// The closing tag and a readable document are checked apart because they can differ: the malformed
// answer ends with its tag and still does not parse, the unterminated one lacks the tag, and no
// fill is status 204 without a document.
TEST_F(NastHostTest, EachAnswerKindReachesTheClientAsItIsMeant) {
  struct Row {
    A answer;
    int status;
    bool closed;    // holds "</NAST>"
    bool readable;  // a well-formed document
  };
  const Row rows[] = {
      {A::Image, 200, true, true},      {A::Video, 200, true, true},         {A::NoFill, 204, false, false},
      {A::Malformed, 200, true, false}, {A::Unterminated, 200, false, false},
  };
  Host::Install(A::Image);
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.answer));
    // Switches the answer without installing again, so the recorded queries of all rows add up.
    Host::SetAnswer(r.answer);
    auto op = Get("/ad?sdk_key=k&format=nast");
    // A broken document is still a successful transfer; the fault only shows when the text is
    // parsed.
    EXPECT_FALSE(op->networkError) << op->error;
    EXPECT_EQ(op->status, r.status);
    const std::string text = op->Text();
    EXPECT_EQ(text.find("</NAST>") != std::string::npos, r.closed);
    EXPECT_EQ(engine::xml::Document::Parse(text).Ok(), r.readable);
  }
  EXPECT_EQ(Host::Queries().size(), std::size(rows));
  // The query is recorded without the path and the question mark.
  EXPECT_EQ(Host::Queries().front(), "sdk_key=k&format=nast");
}

TEST_F(NastHostTest, TheAdsMediaAddressesAreServed) {
  Host::Install(A::Video);
  const auto video = engine::xml::Document::Parse(Host::Document(A::Video));
  ASSERT_EQ(video.ElementsByTagName("Video").size(), 1u);
  const std::string videoUrl = video.ElementsByTagName("Video")[0].InnerText();
  const std::string base = std::string("https://") + Host::kHost;
  // Checks that the address starts with the host's base. It must stop the test here, because the
  // next line cuts that many characters off and Get puts the base back in front.
  ASSERT_EQ(videoUrl.rfind(base, 0), 0u) << videoUrl;
  EXPECT_EQ(Get(videoUrl.substr(base.size()))->status, 200);

  const auto image = engine::xml::Document::Parse(Host::Document(A::Image));
  const std::string imageUrl = image.ElementsByTagName("Image")[0].InnerText();
  // Asking for an image makes the client decode the bytes, so success means a real picture and not
  // just status 200.
  auto png = Get(imageUrl.substr(base.size()), HttpKind::Image);
  EXPECT_TRUE(png->Succeeded()) << png->error;
  EXPECT_TRUE(png->image);
  EXPECT_TRUE(Host::Queries().empty()) << "only /ad queries are recorded";
  EXPECT_EQ(Get("/elsewhere")->status, 404);
}

// Offline is tested on both sides: the client reports a network error, and the handler, called
// directly, answers 503 for ads and pictures alike. Neither way leaves a query behind.
TEST_F(NastHostTest, OfflineNothingIsAnsweredOrRecorded) {
  Host::Install(A::Image);
  Network::SetOverride(NetworkReach::NotReachable);
  auto op = Get("/ad?q=1");
  EXPECT_TRUE(op->networkError);
  // Reached in-process all the same (a request already on its way), the host refuses too.
  auto handler = engine::net::hosts::Find(Host::kHost);
  ASSERT_TRUE(handler);
  const auto direct = (*handler)({Host::kHost, "/ad", "q=2"});
  EXPECT_EQ(direct.status, 503);
  EXPECT_EQ((*handler)({Host::kHost, "/img/main.png", ""}).status, 503);
  EXPECT_TRUE(Host::Queries().empty());

  Network::SetOverride(NetworkReach::LocalNetwork);
  // The host answers again as soon as the network is back, without a new install.
  EXPECT_EQ(Get("/ad?q=3")->status, 200);
  // Only this query is listed, so q=1 and q=2 were not stored for later either.
  EXPECT_EQ(Host::Queries(), std::vector<std::string>{"q=3"});
}

// Installs the host from a folder and looks at the answer its settings file selects. A missing
// file, an unknown name, a value of the wrong type and text that is not JSON all lead to the same
// complete document with status 200.
TEST_F(NastHostTest, TheSettingsFilePicksTheAnswer) {
  struct Row {
    const char* file;  // nullptr: no file
    int status;
    bool closed;
  };
  const Row rows[] = {
      {nullptr, 200, true},
      {R"({"nast":"nofill"})", 204, false},
      {R"({"nast":"unterminated"})", 200, false},
      {R"({"nast":"unknown"})", 200, true},
      {R"({"nast":3})", 200, true},
      {"not json", 200, true},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file ? r.file : "no file");
    // Each row gets a numbered folder of its own, so the row without a file cannot find one
    // written by another row.
    const auto dir = std::filesystem::path(DataDir()) / std::to_string(i++);
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the host reads it.
    if (r.file) std::ofstream(dir / engine::ads::kSettingsFileName) << r.file;
    Host::Install(dir);
    auto op = Get("/ad");
    EXPECT_EQ(op->status, r.status);
    EXPECT_EQ(op->Text().find("</NAST>") != std::string::npos, r.closed);
    Host::Remove();
  }
}

}  // namespace
