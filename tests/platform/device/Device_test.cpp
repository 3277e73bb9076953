// Device services: language mapping, address policy, clipboard, sleep, screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::device;

namespace {

// The codeset after a dot and the modifier after @ don't affect the result. Chinese is split by
// region or script: SG and Hans are simplified, HK and Hant traditional, while a region that
// settles neither, as in zh_US, stays plain Chinese. Text without a known two-letter code gives
// Unknown.
TEST(LanguageMapping, Locales) {
  struct Case {
    const char* locale;
    Language lang;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", Language::Japanese},   {"ja", Language::Japanese},
      {"es_ES.UTF-8", Language::Spanish},    {"es_MX", Language::Spanish},
      {"ko_KR.eucKR", Language::Korean},     {"en_US.UTF-8", Language::English},
      {"en_GB@euro", Language::English},     {"zh_CN.UTF-8", Language::ChineseSimplified},
      {"zh_SG", Language::ChineseSimplified}, {"zh_Hans", Language::ChineseSimplified},
      {"zh-Hans-HK", Language::ChineseSimplified}, {"zh_TW.Big5", Language::ChineseTraditional},
      {"zh_HK", Language::ChineseTraditional}, {"zh_MO", Language::ChineseTraditional},
      {"zh_Hant", Language::ChineseTraditional}, {"zh", Language::Chinese},
      {"zh_US", Language::Chinese},          {"fr_FR.UTF-8", Language::French},
      {"pt_BR", Language::Portuguese},       {"nb_NO", Language::Norwegian},
      {"C", Language::Unknown},              {"C.UTF-8", Language::Unknown},
      {"POSIX", Language::Unknown},          {"", Language::Unknown},
      {"xx_YY", Language::Unknown},          {"j", Language::Unknown},
      {"1a_JP", Language::Unknown},
  };
  // Comparing names instead of enum values makes a mismatch readable in the output.
  for (const Case& c : cases) EXPECT_EQ(EnumName(LanguageFromLocale(c.locale)), EnumName(c.lang)) << c.locale;
  // A setting can be a language name, here with either case for its first letter, or a locale
  // code.
  EXPECT_EQ(LanguageFromSetting("japanese"), Language::Japanese);
  EXPECT_EQ(LanguageFromSetting("ChineseTraditional"), Language::ChineseTraditional);
  EXPECT_EQ(LanguageFromSetting("ko"), Language::Korean);
}

// Sets the locale variables for one test and puts them back.
class LocaleEnv {
 public:
  // Clears the variables after saving them, so the locale of the machine running the tests can't
  // decide a result.
  LocaleEnv() {
    for (const char* v : kVars) {
      const char* old = std::getenv(v);
      // The value is copied at once because a later setenv or unsetenv may invalidate the pointer
      // from getenv. nullopt marks a variable that was unset, which differs from one set to empty
      // text.
      m_saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(v);
    }
  }
  ~LocaleEnv() {
    for (auto& [v, old] : m_saved) {
      // A variable that was absent is removed again; setting it to "" would leave the environment
      // different from before.
      if (old) setenv(v, old->c_str(), 1);
      else unsetenv(v);
    }
  }
  void Set(const char* var, const char* value) { setenv(var, value, 1); }

 private:
  static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

class DeviceTest : public wftest::EngineTest {};

// Each step adds a source that outranks those already set: LANG, then LC_MESSAGES, then LC_ALL,
// and finally the explicit setting, which beats all three variables.
TEST_F(DeviceTest, LanguageFromSettingElseTheEnvironmentInOrder) {
  LocaleEnv env;
  EXPECT_EQ(Device::SystemLanguage(), Language::Unknown);
  env.Set("LANG", "es_ES.UTF-8");
  EXPECT_EQ(Device::SystemLanguage(), Language::Spanish);
  env.Set("LC_MESSAGES", "ko_KR.UTF-8");
  EXPECT_EQ(Device::SystemLanguage(), Language::Korean);
  env.Set("LC_ALL", "");  // empty counts as unset
  EXPECT_EQ(Device::SystemLanguage(), Language::Korean);
  env.Set("LC_ALL", "zh_TW.UTF-8");
  EXPECT_EQ(Device::SystemLanguage(), Language::ChineseTraditional);
  DeviceSystem::Get().SetLanguageSetting("ja");
  EXPECT_EQ(Device::SystemLanguage(), Language::Japanese);
}

// Accepted web addresses come back unchanged, including their letter case. A market address is
// rebuilt on the given store host from its id alone, so the extra referrer parameter disappears.
TEST(UrlPolicy, WhatMayBeOpened) {
  struct Case {
    const char* url;
    const char* opened;  // null: refused
  };
  const Case cases[] = {
      {"https://example.com/page?a=1#x", "https://example.com/page?a=1#x"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com:8443/x", "HTTPS://Example.com:8443/x"},
      {"market://details?id=com.example.game", "https://store.test/store/apps/details?id=com.example.game"},
      {"market://details?id=com.example.game&referrer=x", "https://store.test/store/apps/details?id=com.example.game"},
      {"market://details?id=", nullptr},
      {"market://details?id=com.example;rm", nullptr},
      {"market://search?q=x", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:a@b.c", nullptr},
      {"ftp://example.com", nullptr},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"https://exa mple.com", nullptr},
      {"https://example.com/\"quoted\"", nullptr},
      {"https://example.com/a\\b", nullptr},
      {"https://example.com/\n", nullptr},
      {"https://-example.com", nullptr},
      {"https://example.com:99999", nullptr},
      {"--help", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    auto r = ResolveUrl(c.url, "store.test");
    if (c.opened) {
      // Must be fatal, since the next line dereferences the result.
      ASSERT_TRUE(r) << c.url;
      EXPECT_EQ(*r, c.opened);
    } else {
      EXPECT_FALSE(r) << c.url;
    }
  }
  // The store host is checked too: one with a space or a slash makes an otherwise good market
  // address fail.
  EXPECT_FALSE(ResolveUrl("market://details?id=a.b", "bad host/x"));
  // Length is limited as well: this address has only valid characters but runs to 3020 of them.
  EXPECT_FALSE(ResolveUrl("https://example.com/" + std::string(3000, 'a'), "h"));
}

// One parser: a web address the opener takes is one the HTTP client's parser takes, and
// the other way round (the opener's extra refusal of quotes aside).
TEST(UrlPolicy, TheOpenerReadsWebAddressesAsTheHttpClientDoes) {
  for (const char* url : {"https://[::1]:8080/x", "https://ho_st.example/", "https://Host.Example/a?b=c#d",
                          "https://-host/", "https://.host/", "https://host:0/", "https://user@host/",
                          "https:/host", "https:///path", "https://host:/", "https://ho%41st/",
                          "https://[fe80::1%25eth0]/"}) {
    SCOPED_TRACE(url);
    // Compares only whether the two parsers agree, not which answer they give, so a rule changed
    // in one of them alone shows up here.
    EXPECT_EQ(ResolveUrl(url, "store.test").has_value(), engine::net::ParseUrl(url).has_value());
  }
  // These two fix one accepted and one refused address. Without them the loop would also pass if
  // both parsers refused everything.
  EXPECT_TRUE(ResolveUrl("https://[::1]:8080/x", "store.test"));
  EXPECT_FALSE(ResolveUrl("https:/host", "store.test"));
}

TEST_F(DeviceTest, OpenUrlRecordsHeadlessAndWarnsOnRefusal) {
  // The host has to be set before the market address is opened, because the recorded address is
  // built from it.
  DeviceSystem::Get().SetStoreHost("store.test");
  EXPECT_TRUE(Device::OpenUrl("https://example.com"));
  EXPECT_TRUE(Device::OpenUrl("market://details?id=app.id"));
  EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
  // The record holds resolved addresses in call order, and the refused file address leaves no
  // entry.
  EXPECT_EQ(DeviceSystem::Get().OpenedUrls(),
            (std::vector<std::string>{"https://example.com", "https://store.test/store/apps/details?id=app.id"}));
  int warnings = 0;
  // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0 to
  // the count.
  for (auto& l : LogLines()) warnings += l.rfind("Warning: Device: refused", 0) == 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(DeviceTest, ClipboardSleepVersionAndScreenHeadless) {
  // Opened first because the screen size read further down is the 400 by 300 given here.
  ASSERT_TRUE(render::Backend::Open(true, 400, 300));
  Device::SetClipboard("コピー");
  EXPECT_EQ(Device::Clipboard(), "コピー");
  EXPECT_EQ(Device::SleepTimeout(), kSystemSleepSetting);
  Device::SetSleepTimeout(kNeverSleep);
  EXPECT_EQ(Device::SleepTimeout(), kNeverSleep);
  Device::SetSleepTimeout(1234);
  // 1234 is not kept as a timeout: after kNeverSleep was in force, this value puts the system
  // setting back.
  EXPECT_EQ(Device::SleepTimeout(), kSystemSleepSetting);
  DeviceSystem::Get().SetAppVersion("1.2.3");
  EXPECT_EQ(Device::AppVersion(), "1.2.3");
  EXPECT_EQ(Device::ScreenWidth(), 400);
  EXPECT_EQ(Device::ScreenHeight(), 300);
  EXPECT_TRUE(Device::SplashFinished());
  Device::RequestStoreReview();
  EXPECT_EQ(DeviceSystem::Get().StoreReviewRequests(), 1);
}

}  // namespace
