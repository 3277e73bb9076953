// The push installation's language: written at a registration when it changed, left as
// it was after a registration error or a failed save, and not listened to while off.
#include <gtest/gtest.h>

#include "online/NCMBPushNotification.h"
#include "platform/backend/Backend.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::backend::Call;

// Drives the push component against an in-memory backend: a test sets the device language, raises
// a registration through the client, then compares the language in the prefs, the one on the
// current installation and the number of save requests. SetUp opens the prefs and the client
// before it creates the node, because the component is already listening by the end of its first
// frame. Call counts add up over a test, so a later expectation includes the earlier saves.
class NCMBPushNotificationTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    engine::Prefs::OpenInstance(DataDir());
    client = &engine::backend::Backend::Attach(engine::backend::Server::InMemory());
    client->Initialize("app", "key", "client", false, false, true);
    node = engine::Node::Create("NCMBPushNotification");
    node->Add<NCMBPushNotification>();
    RunFrames(1);
  }
  void TearDown() override {
    engine::backend::Backend::Close();
    engine::Prefs::CloseInstance();
    engine::net::Network::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }
  void Language(const char* setting) { engine::device::DeviceSystem::Get().SetLanguageSetting(setting); }
  // The four frames let the save request and its answer come through before a test looks at the
  // result. Passing a text makes this a failed registration.
  void Register(std::optional<std::string> error = std::nullopt) {
    client->RaiseRegistrationFinished(std::move(error));
    RunFrames(4);
  }
  // Whole lines are compared, so "Log: OnRegist" is not satisfied by "Log: OnRegistrationFailed:no
  // token".
  bool HasLine(const std::string& line) const {
    for (const auto& l : LogLines()) {
      if (l == line) return true;
    }
    return false;
  }
  std::string Stored() const { return engine::Prefs::Instance().String(NCMBPushNotification::PUSH_NOTICE_LANG); }
  // A language that was not set on the installation reads as an empty string, so the comparison
  // fails cleanly.
  std::string Sent() const {
    return client->CurrentInstallation()->GetString(NCMBPushNotification::LANGUAGE_KEY).value_or("");
  }

  engine::backend::Client* client = nullptr;
  engine::Node* node = nullptr;
};

struct LangCase {
  const char* setting;
  const char* code;
};
class NCMBPushNotificationLanguage : public NCMBPushNotificationTest, public ::testing::WithParamInterface<LangCase> {};

TEST_P(NCMBPushNotificationLanguage, DeviceLanguageGivesItsCode) {
  Language(GetParam().setting);
  EXPECT_EQ(NCMBPushNotification::GetLaunguage(), GetParam().code);
}
// The setting comes as a short code or as a language name, and both forms must give the same
// result. French has no code of its own here and falls back to en.
INSTANTIATE_TEST_SUITE_P(NCMBPushNotificationRows, NCMBPushNotificationLanguage,
                         ::testing::Values(LangCase{"zh", "zh-Hans"}, LangCase{"ChineseSimplified", "zh-Hans"},
                                           LangCase{"zh_TW", "zh-Hant"}, LangCase{"ja", "ja"}, LangCase{"ko", "ko"},
                                           LangCase{"es", "es"}, LangCase{"fr", "en"}, LangCase{"en", "en"}));

TEST_F(NCMBPushNotificationTest, ChangedLanguageIsWrittenAtTheNextRegistrationOnly) {
  Language("ja");
  Register();
  EXPECT_EQ(Stored(), "ja");
  EXPECT_EQ(Sent(), "ja");
  EXPECT_EQ(client->CallCount(Call::SaveInstallation), 1);
  EXPECT_TRUE(HasLine("Log: installation :naiyo"));

  Register();
  EXPECT_EQ(client->CallCount(Call::SaveInstallation), 1) << "unchanged: no request";
  EXPECT_TRUE(HasLine("Log: PushNotice no change language"));

  // Changing the setting sends nothing by itself. The registration after it finds ko against the
  // stored ja and makes the second save, so the count goes from 1 to 2.
  Language("ko");
  EXPECT_EQ(Stored(), "ja") << "nothing before a registration";
  Register();
  EXPECT_EQ(Stored(), "ko");
  EXPECT_EQ(Sent(), "ko");
  EXPECT_EQ(client->CallCount(Call::SaveInstallation), 2);
}

TEST_F(NCMBPushNotificationTest, ErrorsLeaveTheStoredLanguage) {
  Language("ja");
  Register();
  ASSERT_EQ(Stored(), "ja");
  Language("ko");
  Register("no token");
  EXPECT_EQ(Stored(), "ja");
  EXPECT_TRUE(HasLine("Log: OnRegistrationFailed:no token"));
  EXPECT_EQ(client->CallCount(Call::SaveInstallation), 1);

  // The prefs may change only after a successful save: ja stays stored, so the following
  // registration still sees a difference and sends ko again.
  client->FailNextCalls(Call::SaveInstallation, 1);
  Register();
  EXPECT_EQ(Stored(), "ja") << "a failed save writes again next time";
  Register();
  EXPECT_EQ(Stored(), "ko");
}

TEST_F(NCMBPushNotificationTest, ListensOnlyWhileEnabled) {
  EXPECT_TRUE(HasLine("Log: OnRegist"));
  node->Activate(false);
  RunFrames(1);
  EXPECT_TRUE(HasLine("Log: RemoveRegist"));
  // Nothing is stored yet, so a component that was still listening would save ko here and break
  // both expectations below.
  Language("ko");
  Register();
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(client->CallCount(Call::SaveInstallation), 0);
  client->RaiseNotification({{"message", "hi"}});
  RunFrames(3);
  EXPECT_FALSE(HasLine("Log: OnNotificationReceived"));
  node->Activate(true);
  RunFrames(1);
  client->RaiseNotification({{"message", "hi"}});
  RunFrames(3);
  EXPECT_TRUE(HasLine("Log: OnNotificationReceived"));
}

}  // namespace
