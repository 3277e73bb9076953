// Constant tables: keys as other parts store them, and the settings behind the identity
// strings and the public-files address.
#include "data/ConstantDefines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace {

using Settings = ConstantDefines::Settings;

// Exercises the settings behind the company name, the application name and the public-files
// address. Settings are reached through static calls and share one state: Reload fills them from
// the current asset root, Apply lays a JSON object over them, and Set changes a single value. The
// getters then show the combined result, which is why a test picks its asset root before it
// reloads. The log is checked too, since a refused value must be reported by its key without being
// quoted.
class ConstantDefinesTest : public wftest::EngineTest {
 protected:
  void TearDown() override {
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  // Bundles the three public strings so that one comparison covers them all, using the defaulted
  // member-by-member equality.
  struct Values {
    std::string company, application, url;
    bool operator==(const Values&) const = default;
  };
  static Values Current() {
    return {ConstantDefines::GlobalInfo::COMPANYNAME(), ConstantDefines::GlobalInfo::APPLICATIONNAME(),
            ConstantDefines::AssetBundleList::PUBLIC_FILES_URL()};
  }
  // Searches for a fragment anywhere in a captured line, so a false result means that no line
  // contains the text.
  bool LogMentions(const std::string& text) const {
    for (const auto& l : LogLines()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(ConstantDefinesTest, ThePackagedSettingsHoldTheBuiltInValuesAndAreNeverLogged) {
  engine::Assets::SetRoot(DataDir());  // no settings file: the built-in values
  Settings::Reload();
  const Values builtIn = Current();
  EXPECT_EQ(builtIn, (Values{"TAVRIX,INC.", "Lunafrey2",
                             "https://mbaas.wispfell.local/2013-09-01/applications/wispfell/publicFiles/"}));
  EXPECT_TRUE(LogMentions("no settings file settings/"));

  // The same values are now read from the packaged file. Comparing them with the first result
  // keeps the built-in copy and the file from drifting apart.
  engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  Settings::Reload();
  EXPECT_EQ(Current(), builtIn);
  for (const char* secret : {"TAVRIX", "Lunafrey2", "mbaas"}) EXPECT_FALSE(LogMentions(secret)) << secret;
}

TEST_F(ConstantDefinesTest, SettingsAreOverridableAndCheckedValueByValue) {
  engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  ASSERT_TRUE(Settings::Apply(R"({"APPLICATIONNAME":"Other2","APPLICATION_ID":"game-7",
                                  "COMPANYNAME":"bad\u0001name","PUBLIC_FILES_URL_FORMAT":"http://x/{0}/",
                                  "EXTRA":"hidden-value"})"));
  EXPECT_EQ(ConstantDefines::GlobalInfo::APPLICATIONNAME(), "Other2");
  EXPECT_EQ(ConstantDefines::GlobalInfo::COMPANYNAME(), "TAVRIX,INC.");
  // The refused format leaves the earlier one in force, and the accepted id fills its {0}, so
  // wispfell in the path becomes game-7.
  EXPECT_EQ(ConstantDefines::AssetBundleList::PUBLIC_FILES_URL(),
            "https://mbaas.wispfell.local/2013-09-01/applications/game-7/publicFiles/");
  EXPECT_TRUE(LogMentions("'COMPANYNAME' is not valid"));
  EXPECT_TRUE(LogMentions("'PUBLIC_FILES_URL_FORMAT' is not valid"));
  EXPECT_TRUE(LogMentions("unknown setting 'EXTRA'"));
  for (const char* value : {"bad", "http://x", "hidden-value"}) EXPECT_FALSE(LogMentions(value)) << value;

  struct Case {
    const char* name;
    const char* value;
    bool ok;
  };
  // Rows run in order against the same state. A files address needs {0} exactly once: two or none
  // are refused. Only one format row is accepted and both id rows are refused, so the address
  // checked after the loop joins the new format with the earlier id game-7.
  const Case cases[] = {
      {Settings::kApplicationId, "has/slash", false},
      {Settings::kApplicationId, "", false},
      {Settings::kPublicFilesUrlFormat, "https://files.test/{0}/{0}/", false},
      {Settings::kPublicFilesUrlFormat, "https://files.test/pub", false},
      {Settings::kPublicFilesUrlFormat, "https://files.test/apps/{0}/", true},
      {Settings::kOtherProductAppId, "com.example.Game_2", true},
      {Settings::kOtherProductAppId, "com.example&x=1", false},
      {Settings::kOtherProductAppId, "", false},
      {"NO_SUCH_SETTING", "x", false},
      {Settings::kSupportUrl, "ftp://x", false},
      {Settings::kPrivacyPolicyUrl, "https://help.test/privacy page", false},
      {Settings::kTwitterUrl, "https://social.test/game", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    EXPECT_EQ(Settings::Set(c.name, c.value), c.ok);
  }
  EXPECT_EQ(ConstantDefines::AssetBundleList::PUBLIC_FILES_URL(), "https://files.test/apps/game-7/");
  // Valid JSON that is not an object is refused as a whole.
  EXPECT_FALSE(Settings::Apply("[1,2]"));
  // Reloading discards what Apply and Set changed, so Other2 gives way to the packaged name.
  Settings::Reload();
  EXPECT_EQ(ConstantDefines::GlobalInfo::APPLICATIONNAME(), "Lunafrey2");
}

TEST_F(ConstantDefinesTest, PageAddressesFallBackToTheirDefaults) {
  engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  // The default is read instead of being spelled out here. The https check that follows keeps an
  // empty default from making the later comparison pass without meaning.
  const std::string support = Settings::Get(Settings::kSupportUrl);
  ASSERT_TRUE(support.starts_with("https://"));
  ASSERT_TRUE(Settings::Apply(R"({"SUPPORT_URL":"ftp://x","PRIVACY_POLICY_URL":"https://help.test/p"})"));
  EXPECT_EQ(Settings::Get(Settings::kSupportUrl), support);
  EXPECT_EQ(Settings::Get(Settings::kPrivacyPolicyUrl), "https://help.test/p");
  EXPECT_TRUE(LogMentions("'SUPPORT_URL' is not valid"));
}

TEST(ConstantDefinesKeysTest, StoredKeysAreTheExternalNames) {
  // Keys live in the preference store and on the server: a typo loses data.
  EXPECT_STREQ(ConstantDefines::PlayerPrefsKey::NCMB_PASSWORD, "NCMBPassword");
  EXPECT_STREQ(ConstantDefines::PlayerPrefsKey::NCMB_TOTAL_LOGIN, "TotalLoginDay");
  EXPECT_STREQ(ConstantDefines::PlayerPrefsKey::NCMB_INHERITANCE_SAVE, "InheritanceSaveData");
  EXPECT_STREQ(ConstantDefines::NCMBDataStoreKey::SUPPORT_ID, "supID");
  EXPECT_STREQ(ConstantDefines::NCMBDataStoreKey::INFOMATION, "inform");
  EXPECT_STREQ(ConstantDefines::NCMBDataStoreClass::GAMESETTING, "GameSetting");
  EXPECT_STREQ(ConstantDefines::DateTimeFormat::DISP_FULL, "yyyy/MM/dd HH:mm:ss");
}
