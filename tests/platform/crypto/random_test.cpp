// The OS generator and uniform random strings.
#include <gtest/gtest.h>

#include <map>

#include "platform/crypto/Random.h"

namespace engine::crypto {
namespace {

TEST(CryptoRandom, BytesHaveTheLengthAskedAndDiffer) {
  EXPECT_TRUE(RandomBytes(0).empty());
  auto a = RandomBytes(32), b = RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(RandomBytes(100000).size(), 100000u);
}

TEST(CryptoRandom, StringUsesOnlyTheAlphabet) {
  const std::string alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  auto s = RandomString(alphabet, 1000);
  ASSERT_EQ(s.size(), 1000u);
  for (char c : s) EXPECT_NE(alphabet.find(c), std::string::npos);
  EXPECT_EQ(RandomString(alphabet, 0), "");
  EXPECT_EQ(RandomString("", 8), "");
  EXPECT_EQ(RandomString("x", 3), "xxx");
}

// With 129 characters a plain modulo gives the last two half the weight of the rest;
// rejection sampling keeps every count near n / 129 (the bounds are ~7 sigma wide).
TEST(CryptoRandom, StringIsUniformForAnAwkwardAlphabetSize) {
  std::string alphabet;
  for (int i = 0; i < 129; ++i) alphabet.push_back(static_cast<char>(i));
  const size_t per = 400;
  auto s = RandomString(alphabet, alphabet.size() * per);
  std::map<unsigned char, size_t> counts;
  for (char c : s) ++counts[static_cast<unsigned char>(c)];
  ASSERT_EQ(counts.size(), alphabet.size());
  for (auto [c, n] : counts) {
    EXPECT_GT(n, 260u) << int(c);
    EXPECT_LT(n, 540u) << int(c);
  }
}

}  // namespace
}  // namespace engine::crypto
