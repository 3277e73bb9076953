// Version-4 GUID text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/crypto/Guid.h"

namespace engine::crypto {
namespace {

TEST(CryptoGuid, HasTheVersionFourFormAndNeverRepeats) {
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::string g = NewGuid();
    ASSERT_TRUE(IsGuidText(g)) << g;
    // Index 14 is the first digit of the third group, past 8 + 1 + 4 + 1 characters, where a GUID
    // carries its version.
    EXPECT_EQ(g[14], '4') << g;
    // Index 19 opens the fourth group. The variant sets its top two bits to 10, which leaves only
    // 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    for (char c : g) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 2000u);
}

// Only the form is checked: upper case and a version-1 group such as 12D3 pass as well.
TEST(CryptoGuid, TextCheck) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"123e4567-e89b-42d3-a456-426614174000", true},
      {"123E4567-E89B-12D3-A456-426614174000", true},
      {"123e4567e89b42d3a456426614174000", false},
      {"123e4567-e89b-42d3-a456-42661417400", false},
      {"123e4567-e89b-42d3-a456-4266141740000", false},
      {"123e4567-e89b-42d3-a456_426614174000", false},
      {"g23e4567-e89b-42d3-a456-426614174000", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsGuidText(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace engine::crypto
