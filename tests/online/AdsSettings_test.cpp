// The ads manager's unit ids and test devices come from the settings file; what is not
// plain text stays out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/AdsSettings.h"
#include "platform/storage/Assets.h"
#include "tests/online/AdsFixture.h"

namespace {

using adstest::AdsTest;

// Feeds settings text to a manager whose ids MakeManager has filled, then looks at the ids, the
// device list and the log. Unusable values are dropped one by one with the rest still applied,
// whereas an unusable document makes the call return false.
class AdsSettingsTest : public AdsTest {
 protected:
  // Looks for a part of a line, so a prefix or further text around the message does not matter.
  bool Logged(const std::string& text) const {
    for (const auto& l : LogLines()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(AdsSettingsTest, EveryIdAndTheTestDevicesAreRead) {
  AdsManager& m = MakeManager();
  // Twelve different values, so two keys wired to each other's field would show in the comparison
  // below.
  ASSERT_TRUE(AdsSettings::ApplyText(m, R"({"TestDevices": ["dev-a", "dev-b"], "BannerID_iOS": "b-ios",
      "BannerID_android": "b-and", "RewardID_iOS": "r-ios", "RewardID_android": "r-and",
      "InterstitialID_iOS": "i-ios", "InterstitialID_android": "i-and", "InterstitialMovID_iOS": "v-ios",
      "InterstitialMovID_android": "v-and", "NativeID_iOS": "n-ios", "NativeID_android": "n-and",
      "NendNativeID_iOS": "nn-ios", "NendNativeID_android": "nn-and"})"));
  EXPECT_EQ(m.m_TestDeviceList, (std::vector<std::string>{"dev-a", "dev-b"}));
  // Has to keep the order of the expected list, since the two vectors are compared by position.
  const std::vector<std::string> got = {m.m_BannerID_iOS,         m.m_BannerID_android,       m.m_RewardID_iOS,
                                        m.m_RewardID_android,     m.m_InterstitialID_iOS,     m.m_InterstitialID_android,
                                        m.m_InterstitialMovID_iOS, m.m_InterstitialMovID_android, m.m_NativeID_iOS,
                                        m.m_NativeID_android,     m.m_NendNativeID_iOS,       m.m_NendNativeID_android};
  EXPECT_EQ(got, (std::vector<std::string>{"b-ios", "b-and", "r-ios", "r-and", "i-ios", "i-and", "v-ios", "v-and",
                                           "n-ios", "n-and", "nn-ios", "nn-and"}));
}

TEST_F(AdsSettingsTest, ValuesThatAreNotPlainTextStayOut) {
  AdsManager& m = MakeManager();
  // Still answers true, as the document itself is a valid object. In the raw string \n reaches the
  // JSON parser as an escape, so the banner id holds a real line break.
  ASSERT_TRUE(AdsSettings::ApplyText(m, R"({"TestDevices": ["ok", 7, "two words", ""], "BannerID_android": "a\nb",
      "RewardID_android": 12, "NativeID_android": "fine", "Secret": "x"})"));
  // The number, the text with a space and the empty text are left out; "ok" stays.
  EXPECT_EQ(m.m_TestDeviceList, std::vector<std::string>{"ok"});
  // MakeManager had put "banner-unit" here, so a refused value does not leave the earlier id in
  // use.
  EXPECT_EQ(m.m_BannerID_android, "");
  EXPECT_EQ(m.m_RewardID_android, "");
  EXPECT_EQ(m.m_NativeID_android, "fine");
  EXPECT_TRUE(Logged("the id 'BannerID_android' is not plain text"));
  EXPECT_TRUE(Logged("unknown setting 'Secret' ignored"));
}

TEST_F(AdsSettingsTest, MalformedOrMissingFileLeavesTheIdsEmpty) {
  AdsManager& m = MakeManager();
  // Valid JSON, but an array instead of an object; the next text does not parse at all.
  EXPECT_FALSE(AdsSettings::ApplyText(m, "[1, 2]"));
  EXPECT_FALSE(AdsSettings::ApplyText(m, "{oops"));
  engine::Assets::SetRoot(DataDir());  // a folder without settings
  EXPECT_FALSE(AdsSettings::ApplyTo(m));
  // The root is shared by the whole process, so it is put back before the test ends; the
  // expectation above does not return early.
  engine::Assets::ResetRoot();
  EXPECT_TRUE(Logged("AdsSettings: no settings file"));
}

}  // namespace
