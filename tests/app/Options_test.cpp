#include "app/Options.h"

#include <gtest/gtest.h>

using app::ParseOptions;

TEST(OptionsTest, ReadsEveryOption) {
  auto r = ParseOptions({"--headless", "--frames", "60", "--data-dir", "/tmp/x", "--lang", "ja", "--size", "2048x1536",
                         "--seed", "9", "--trace", "--dump-prefs"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 60);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.lang, "ja");
  EXPECT_EQ(r.options.width, 2048);
  EXPECT_EQ(r.options.height, 1536);
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_TRUE(r.options.trace && r.options.dumpPrefs);
}

TEST(OptionsTest, BadValuesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
      {{"--frames", "10x"}, "--frames needs a whole number of frames, not '10x'"},
      {{"--size", "100"}, "--size needs WIDTHxHEIGHT in pixels, not '100'"},
      {{"--size", "0x10"}, "--size needs WIDTHxHEIGHT in pixels, not '0x10'"},
      {{"--seed", "abc"}, "--seed needs a whole number, not 'abc'"},
      {{"--bogus"}, "unknown option '--bogus'"},
  };
  for (auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

TEST(OptionsTest, DataDirDefaultsToXdgFolder) {
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ParseOptions({}).options.dataDir, "/tmp/xdg/wispfell");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(ParseOptions({}).options.dataDir, "/home/p/.local/share/wispfell");
}
