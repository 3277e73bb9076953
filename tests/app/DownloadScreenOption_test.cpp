// --download-screen: a switch that no other start option may join.
#include <gtest/gtest.h>

#include "app/Options.h"

using app::ParseOptions;

// Parses start option lists and checks the outcome: the switch stays off by default, goes with a
// --setting value, and is refused beside options that replace the title.
TEST(DownloadScreenOption, ASwitchAloneOrBesideOrdinaryOptions) {
  EXPECT_FALSE(ParseOptions({}).options.downloadScreen);
  auto p = ParseOptions({"--download-screen", "--setting", "DL_ASSETBUNDLE_LIST=DLAssetBundleList_Demo"});
  EXPECT_EQ(p.error, "");
  EXPECT_TRUE(p.options.downloadScreen);
  const std::vector<std::string> others[] = {
      {"--field", "1"}, {"--extra-stages", "1"}, {"--stage-clear", "2"}, {"--minigame-result", "100"}};
  for (const auto& other : others) {
    SCOPED_TRACE(other[0]);
    std::vector<std::string> args{"--download-screen"};
    args.insert(args.end(), other.begin(), other.end());
    // The whole message is compared, so the refusal reads the same whichever option came second.
    EXPECT_EQ(ParseOptions(args).error,
              "--download-screen opens before the title, which the other start options replace; give one");
  }
}
