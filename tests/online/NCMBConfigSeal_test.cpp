// Sealing a plain settings file: strict reading, the canonical text, the file step.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "online/zorvHeader.h"
#include "online/zorvNCMBSettingSeal.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// These tests turn a plain JSON settings text into a sealed record. Parse accepts only the exact
// set of fields with the right types, Canonical writes them in one compact form, and Seal encrypts
// that form under a pass phrase. SealFile does the same from file to file. This valid text is the
// base from which the faulty inputs are made.
const std::string kGood =
    "{ \"applicationId\": \"a\", \"applicationKey\": \"k\", \"clientKey\": \"c\",\n"
    "  \"usePush\": false, \"useAnaly\": true, \"resValid\": true }";

TEST(NCMBConfigSeal, StrictReading) {
  // Replaces the first match only, so "false" changes usePush. The searched text must occur in
  // kGood, otherwise replace throws.
  auto with = [](const std::string& from, const std::string& to) {
    std::string s = kGood;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // A value may have 1 to 256 characters and no space: 256 passes, 257 fails. Unknown, missing and
  // wrongly typed fields are refused too.
  const struct {
    std::string text;
    bool ok;
  } cases[] = {
      {kGood, true},
      {with("\"a\"", "\"" + std::string(256, 'a') + "\""), true},
      {with("\"a\"", "\"" + std::string(257, 'a') + "\""), false},
      {with("\"a\"", "\"\""), false},
      {with("\"a\"", "\"a b\""), false},
      {with("\"a\"", "7"), false},
      {with("false", "0"), false},
      {with("\"resValid\": true", "\"resValid\": true, \"extra\": 1"), false},
      {with(", \"clientKey\": \"c\"", ""), false},
      {"[]", false},
      {"", false},
      {"{", false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(zorvNCMBSettingSeal::Parse(c.text, &error).has_value(), c.ok) << c.text;
    // The error text must be filled exactly when parsing fails.
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
}

TEST(NCMBConfigSeal, SealsTheCanonicalText) {
  const std::string canonical =
      "{\"applicationId\":\"a\",\"applicationKey\":\"k\",\"clientKey\":\"c\",\"usePush\":false,\"useAnaly\":true,"
      "\"resValid\":true}";
  EXPECT_EQ(zorvNCMBSettingSeal::Canonical(*zorvNCMBSettingSeal::Parse(kGood)), canonical);
  auto sealed = zorvNCMBSettingSeal::Seal(kGood, "pass-phrase-0001");
  ASSERT_TRUE(sealed);
  // Opening returns the compact text and not the spaced input, so layout does not affect the
  // sealed content.
  EXPECT_EQ(zorvHeader::OpenRecord(*sealed, "pass-phrase-0001").m_Text, canonical);
  std::string error;
  EXPECT_FALSE(zorvNCMBSettingSeal::Seal("{}", "pass-phrase-0001", &error));
  EXPECT_FALSE(error.empty());
}

TEST(NCMBConfigSeal, SealFile) {
  wftest::TempDir dir;
  // The bin folder does not exist yet; SealFile has to create it.
  const fs::path in = dir.Path() / "plain.json", out = dir.Path() / "bin" / "cfg.bytes";
  std::ofstream(in) << kGood;
  std::string error;
  ASSERT_TRUE(zorvNCMBSettingSeal::SealFile(in, out, "pass-phrase-0001", &error)) << error;
  std::ifstream f(out, std::ios::binary);
  const std::string blob((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(zorvHeader::OpenRecord(engine::crypto::AsBytes(blob), "pass-phrase-0001").IsOk());

  // Overwrites the input with valid JSON that lacks most fields.
  std::ofstream(in) << "{\"applicationId\":\"a\"}";
  EXPECT_FALSE(zorvNCMBSettingSeal::SealFile(in, out, "pass-phrase-0001", &error));
  EXPECT_FALSE(zorvNCMBSettingSeal::SealFile(dir.Path() / "missing.json", out, "pass-phrase-0001", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  // The failed runs left the earlier output alone.
  std::ifstream g(out, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>()), blob);
}

}  // namespace
