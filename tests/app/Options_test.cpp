/*
 * Checks how ParseOptions turns an argument list into filled options or an error text that names
 * the option or item at fault. Each call returns both parts together, so the tests for good input
 * look at error first and then read the options. The data folder test also depends on the process
 * environment, which it sets itself before parsing. The --set-pref tests cover how one item is
 * split into key, kind and value, and which keys and values are refused.
 */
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
  // The final 1 makes setenv overwrite a value that is already there, so the result does not
  // depend on the caller's environment.
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ParseOptions({}).options.dataDir, "/tmp/xdg/wispfell");
  unsetenv("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset, the folder is built from HOME plus .local/share.
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(ParseOptions({}).options.dataDir, "/home/p/.local/share/wispfell");
}

TEST(OptionsTest, SetPrefReadsEachKindInOrder) {
  // The third item splits at its first '=' and the first ':' after it, so "x=y:z" keeps its own
  // separators.
  auto r = ParseOptions({"--set-pref", "A=int:-3", "--set-pref", "B=float:0.25", "--set-pref", "C=string:x=y:z"});
  ASSERT_EQ(r.error, "");
  const auto& s = r.options.setPrefs;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].key, "A");
  EXPECT_EQ(s[0].kind, app::PrefSetting::Kind::Int);
  EXPECT_EQ(s[0].intValue, -3);
  EXPECT_EQ(s[1].kind, app::PrefSetting::Kind::Float);
  EXPECT_FLOAT_EQ(s[1].floatValue, 0.25f);
  EXPECT_EQ(s[2].kind, app::PrefSetting::Kind::String);
  EXPECT_EQ(s[2].stringValue, "x=y:z");
}

TEST(OptionsTest, SetPrefRefusesProtectedKeysAndBadItemsNamingThem) {
  struct Case {
    const char* item;
    const char* error;
  } cases[] = {
      {"NCMBPassword=string:x", "--set-pref: the key 'NCMBPassword' is protected"},
      {"InheritanceSaveData=int:1", "--set-pref: the key 'InheritanceSaveData' is protected"},
      {"A", "--set-pref 'A': needs KEY="},
      {"=int:1", "--set-pref '=int:1': needs KEY="},
      {"A=1", "--set-pref 'A=1': needs a kind"},
      {"A=int:1.5", "--set-pref 'A=int:1.5': int needs"},
      {"A=int:99999999999", "--set-pref 'A=int:99999999999': int needs"},
      {"A=float:nan", "--set-pref 'A=float:nan': float needs"},
      {"A=bool:1", "--set-pref 'A=bool:1': the kind is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto r = ParseOptions({"--set-pref", c.item});
    // rfind with position 0 matches at the very start or not at all, which makes this a prefix
    // check. The rest of the wording may change freely. 99999999999 is refused because it exceeds
    // the 32-bit limit of 2147483647.
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
  }
}
