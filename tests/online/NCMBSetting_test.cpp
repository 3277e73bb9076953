// The client settings component: the sealed packaged resource, its checks and the
// fallback to the settings set on the scene object.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "online/zorvHeader.h"
#include "online/zorvNCMBSetting.h"
#include "online/zorvNCMBSettingSeal.h"
#include "platform/backend/Backend.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
using Load = zorvNCMBSetting::eLOAD_RESULT;
namespace fs = std::filesystem;

// Each key and flag here differs from the scene values set in Make, except resValid, so a test can
// tell which source the component took its settings from.
const std::string kPayload =
    "{\"applicationId\":\"app-1\",\"applicationKey\":\"key-1\",\"clientKey\":\"client-1\","
    "\"usePush\":true,\"useAnaly\":true,\"resValid\":false}";

// Binary mode keeps sealed bytes unchanged. A file that cannot be opened gives an empty string,
// which then fails in the caller's checks.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the settings component on resources that each test seals itself. UseResource writes the
// bytes into a private asset folder, Make creates the component, whose creation step loads them,
// and the test then compares the load result, the component's fields and the settings that reached
// the backend client.
class NCMBSetting : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The default pass phrase outlives a test, so it is set again each time; the test of the
    // packaged resource replaces it with ReloadDef.
    zorvUtilCryption::SetDef("abcdefghijklmnop");
  }
  // The asset root is shared state too, and tests point it at a temporary folder or at the source
  // assets.
  void TearDown() override {
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  // Created inactive so that fields are set before the creation step, as a scene does.
  zorvNCMBSetting& Make(const std::string& path) {
    engine::Node* n = engine::Node::Create("NCMBSettings");
    n->Activate(false);
    zorvNCMBSetting* s = n->Add<zorvNCMBSetting>().Get();
    s->settingPath = path;
    s->m_ApplicationKey = "scene-key";
    s->m_ClientKey = "scene-client";
    // The load happens inside this call, so callers can check m_eLoadResult at once without
    // running frames.
    n->Activate(true);
    return *s;
  }
  // A private asset folder with one resource (the fixture fixes the default pass phrase).
  void UseResource(const std::string& name, const Bytes& data) {
    fs::create_directories(root.Path() / "bin");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the asset root is switched. The name "cfg" becomes bin/cfg.bytes on disk, while the
    // component asks for "bin/cfg".
    std::ofstream(root.Path() / "bin" / (name + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    engine::Assets::SetRoot(root.Path());
  }
  const engine::backend::ClientSettings& Client() { return engine::backend::Backend::Instance().Settings(); }
  // Searches for a part of a line, since the messages continue with a path or a reason.
  bool Logged(std::string_view s) const {
    for (const auto& l : LogLines()) {
      if (l.find(s) != std::string::npos) return true;
    }
    return false;
  }
  wftest::TempDir root;
};

// The packaged resource the build seals opens to its plain source, and the client gets it.
TEST_F(NCMBSetting, SealedResourceOpensToItsSource) {
  engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  zorvUtilCryption::ReloadDef();  // the packaged pass phrase
  const std::string source = ReadFile(fs::path(WF_SOURCE_ASSETS) / "src" / "zorvConfig.json");
  auto settings = zorvNCMBSettingSeal::Parse(source);
  ASSERT_TRUE(settings);
  // The sealed text is held against the canonical form and not the raw source, so a change of
  // layout alone in the JSON does not count as a changed source.
  const std::string canonical = zorvNCMBSettingSeal::Canonical(*settings);

  const std::string blob = ReadFile(fs::path(WF_SOURCE_ASSETS) / "bin" / "zorvConfigFile.bytes");
  auto sealed = zorvHeader::OpenRecord(engine::crypto::AsBytes(blob), "");
  ASSERT_TRUE(sealed.IsOk()) << sealed.Message() << ": build the seal-backend-config target";
  EXPECT_EQ(sealed.m_Text, canonical) << "the source changed: rebuild to seal it again";
  // The new seal is compared by the text it opens to, not byte by byte with the packaged one.
  auto resealed = zorvNCMBSettingSeal::Seal(source, "");
  ASSERT_TRUE(resealed);
  EXPECT_EQ(zorvHeader::OpenRecord(*resealed, "").m_Text, canonical);

  zorvNCMBSetting& s = Make(std::string(zorvNCMBSetting::kDefaultSettingPath));
  EXPECT_EQ(s.m_eLoadResult, Load::APPLIED);
  EXPECT_EQ(zorvNCMBSetting::ApplicationId(), settings->applicationId);
  ASSERT_TRUE(engine::backend::Backend::Instance().IsInitialized());
  EXPECT_EQ(Client().applicationId, settings->applicationId);
  EXPECT_EQ(Client().applicationKey, settings->applicationKey);
  EXPECT_EQ(Client().clientKey, settings->clientKey);
  EXPECT_EQ(Client().usePush, settings->usePush);
  EXPECT_EQ(Client().useAnalytics, settings->useAnaly);
}

TEST_F(NCMBSetting, AcceptedPayloadIsCopied) {
  UseResource("cfg", *zorvHeader::SealRecord(kPayload, ""));
  zorvNCMBSetting& s = Make("bin/cfg");
  EXPECT_EQ(s.m_eLoadResult, Load::APPLIED);
  EXPECT_EQ(s.m_ApplicationKey, "key-1");
  EXPECT_EQ(s.m_ClientKey, "client-1");
  EXPECT_TRUE(s.m_UsePush);
  EXPECT_TRUE(s.m_UseAnalytics);
  EXPECT_FALSE(s.m_ResponseValidation);
  EXPECT_EQ(zorvNCMBSetting::ApplicationId(), "app-1");
  EXPECT_EQ(Client().applicationKey, "key-1");
  EXPECT_TRUE(Client().validateResponses);  // validation cannot be switched off
}

TEST_F(NCMBSetting, RejectedResourcesChangeNoSetting) {
  // The payload stays valid while the header varies, so a rejection can only come from the header.
  auto sealedWith = [](std::string_view header) { return *zorvUtilCryption::CreateEncryptBinary(kPayload, "", header); };
  // The correct check code goes into the company and application cases, which leaves a single
  // wrong field in each of them.
  const std::string code = std::to_string(zorvHeader::CheckCode(kPayload));
  struct Case {
    const char* what;
    Bytes data;
  };
  std::vector<Case> cases = {
      {"other company", sealedWith("{\"CompanyName\":\"OTHER\",\"ApplicationName\":\"Lunafrey2\",\"code\":" + code + "}")},
      {"other application", sealedWith("{\"CompanyName\":\"TAVRIX,INC.\",\"ApplicationName\":\"x\",\"code\":" + code + "}")},
      {"wrong code", sealedWith("{\"CompanyName\":\"TAVRIX,INC.\",\"ApplicationName\":\"Lunafrey2\",\"code\":1}")},
      {"no header", *zorvUtilCryption::CreateEncryptBinary(kPayload, "", std::nullopt)},
      {"other pass phrase", *zorvHeader::SealRecord(kPayload, "zzzzzzzzzzzzzzzz")},
      {"payload missing a key", *zorvHeader::SealRecord("{\"applicationId\":\"a\"}", "")},
      {"not a container", Bytes{0xFF, 0xFF}},
      {"empty", Bytes{}},
  };
  // A good seal whose sealed length is stated 16 bytes longer than the file holds.
  Bytes longer = *zorvHeader::SealRecord(kPayload, "");
  // The container starts with a four-byte little-endian length, followed by that many bytes and
  // then the length of the sealed part. Leading bytes 20 00 00 00 (hex) mean 32, which puts the
  // second length at 4 + 32 = 36. The cast on the fourth byte keeps its shift out of the sign bit
  // of an int.
  const std::size_t at = 4 + (longer[0] | longer[1] << 8 | longer[2] << 16 | std::size_t(longer[3]) << 24);
  ASSERT_LT(at + 4, longer.size());
  // Adds 16 to the low byte and carries by hand: 250 + 16 wraps to 10, and a result below 16 shows
  // that the next byte must go up by one.
  longer[at] = static_cast<uint8_t>(longer[at] + 16);
  if (longer[at] < 16) ++longer[at + 1];
  cases.push_back({"sealed length past the end", longer});
  // Each round overwrites the same file and creates a new component. A rejected resource must
  // leave the scene values whole, with nothing copied from the payload, even where the payload
  // itself was readable.
  for (const auto& c : cases) {
    UseResource("bad", c.data);
    zorvNCMBSetting& s = Make("bin/bad");
    EXPECT_EQ(s.m_eLoadResult, Load::REJECTED) << c.what;
    EXPECT_EQ(s.m_ApplicationKey, "scene-key") << c.what;
    EXPECT_EQ(zorvNCMBSetting::ApplicationId(), "") << c.what;
    EXPECT_EQ(Client().applicationKey, "scene-key") << c.what;  // the client still starts
    EXPECT_EQ(Client().clientKey, "scene-client") << c.what;
    EXPECT_TRUE(Logged("解析失敗:")) << c.what;
    EXPECT_TRUE(Logged("Error: Sealed config bin/bad: ")) << c.what;
  }
}

TEST_F(NCMBSetting, MissingOrNoResourceStillStartsTheClient) {
  // Writes an unrelated resource only to move the asset root to the private folder, where bin/none
  // does not exist.
  UseResource("other", Bytes{});
  zorvNCMBSetting& missing = Make("bin/none");
  EXPECT_EQ(missing.m_eLoadResult, Load::MISSING);
  EXPECT_TRUE(Logged("読み込み失敗"));
  EXPECT_TRUE(Logged("Error: Sealed config bin/none: the file is missing or unreadable"));
  EXPECT_TRUE(engine::backend::Backend::Instance().IsInitialized());
  EXPECT_EQ(Client().applicationKey, "scene-key");

  // An empty path is a result of its own, NO_PATH, and not a missing file; the client still gets
  // the scene values.
  zorvNCMBSetting& none = Make("");
  EXPECT_EQ(none.m_eLoadResult, Load::NO_PATH);
  EXPECT_EQ(Client().clientKey, "scene-client");
}

TEST_F(NCMBSetting, InspectorUpdateAndApplicationId) {
  // The application id is static, so it can be set and read before any component exists.
  zorvNCMBSetting::ApplicationId("set-by-hand");
  EXPECT_EQ(zorvNCMBSetting::ApplicationId(), "set-by-hand");
  UseResource("other", Bytes{});
  zorvNCMBSetting& s = Make("");
  // Make has filled both keys, and these flags are switched on, so the update has something to
  // clear. Only the new path remains afterwards.
  s.m_UsePush = s.m_UseAnalytics = true;
  s.UpdateInspectorWindow("bin/elsewhere");
  EXPECT_EQ(s.settingPath, "bin/elsewhere");
  EXPECT_EQ(s.m_ApplicationKey, "");
  EXPECT_EQ(s.m_ClientKey, "");
  EXPECT_FALSE(s.m_UsePush || s.m_UseAnalytics || s.m_ResponseValidation);
}

}  // namespace
