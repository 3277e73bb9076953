/*
 * Pins down the JSON text that ToJson writes for a record and what FromJson does to a record when
 * it reads text back. Small record types, each listed field by field in ENGINE_RECORD, cover
 * numbers, enums, lists, fixed arrays, optional and shared values, nested records and math types.
 * Reading merges into the record it is given, so many tests start from distinctive values and
 * check both what changed and what stayed. Float round trips are compared by bit pattern, because
 * == cannot tell 0.0 from -0.0.
 */
#include "platform/formats/JsonRecord.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wf_test {

// Enums travel as their number, not their name: Col is written as 6, and the text "Rot" is a value
// of the wrong type. The gap between 2 and 6 keeps a value from being mistaken for its position.
enum class Kind : int { None = 0, Pos = 1, Rot = 2, Col = 6 };

struct Change {
  Kind m_eType = Kind::None;
  std::vector<float> m_aryVal;
  // None is written as "", so after a round trip it comes back as empty text and the two can no
  // longer be told apart.
  std::optional<std::string> m_strVal;
};
ENGINE_RECORD(Change, m_eType, m_aryVal, m_strVal)

struct Holder {
  struct Entry {
    std::string m_strPath;
    std::vector<Change> m_lstUpdates;
  };
  std::vector<Entry> m_lstInfos;
};
ENGINE_RECORD(Holder::Entry, m_strPath, m_lstUpdates)
ENGINE_RECORD(Holder, m_lstInfos)

struct Pose {
  engine::Vec3 m_vPos{0.0f};
  engine::Quat m_qRot = engine::QuatIdentity;
};
ENGINE_RECORD(Pose, m_vPos, m_qRot)

// Declared out of alphabetical order on purpose.
struct Stage {
  std::int32_t m_zIndex = 0;
  Pose m_stChar;
  // A fixed array is written in full, so three entries appear in the text even when their lists
  // are empty.
  std::array<Holder, 3> m_aryHolders{};
  std::array<std::int32_t, 4> m_aryCounts{};
  bool m_IsPlaying = false;
  std::int64_t m_lFileSize = 0;
  std::uint32_t m_uiCRC = 0;
  double m_dTime = 0.0;
  engine::Color m_col{1.0f, 1.0f, 1.0f, 1.0f};
  Kind m_eKind = Kind::None;
  std::optional<std::string> m_strName;
  // A null pointer is written as a default Pose instead of null, so reading that text back creates
  // a Pose.
  std::shared_ptr<Pose> m_refPose;
  std::vector<std::string> m_aName;
};
ENGINE_RECORD(Stage, m_zIndex, m_stChar, m_aryHolders, m_aryCounts, m_IsPlaying, m_lFileSize, m_uiCRC,
              m_dTime, m_col, m_eKind, m_strName, m_refPose, m_aName)

struct Flat {
  // Holds one field for each kind of value the reading tests try. A field added here also belongs
  // in Sentinel and SameFlat, or a change to it would go unnoticed.
  std::int32_t m_i = 0;
  std::uint32_t m_u = 0;
  float m_f = 0.0f;
  double m_d = 0.0;
  bool m_b = false;
  std::string m_s;
  Kind m_e = Kind::None;
  std::vector<std::int32_t> m_list;
  std::array<std::int32_t, 3> m_fixed{};
  Pose m_pose;
};
ENGINE_RECORD(Flat, m_i, m_u, m_f, m_d, m_b, m_s, m_e, m_list, m_fixed, m_pose)

Flat Sentinel() {
  // Each value set here differs from its default, so a field that reading resets is caught as well
  // as one it overwrites. Only m_pose.m_qRot keeps its default.
  Flat f;
  f.m_i = 7;
  f.m_u = 8;
  f.m_f = 9.5f;
  f.m_d = 10.25;
  f.m_b = true;
  f.m_s = "keep";
  f.m_e = Kind::Rot;
  f.m_list = {1, 2};
  f.m_fixed = {4, 5, 6};
  f.m_pose.m_vPos = {1.0f, 2.0f, 3.0f};
  return f;
}

// m_f is compared by its bits, so a zero that changed sign counts as a difference; the other
// fields use ==.
bool SameFlat(const Flat& a, const Flat& b) {
  return a.m_i == b.m_i && a.m_u == b.m_u &&
         std::bit_cast<std::uint32_t>(a.m_f) == std::bit_cast<std::uint32_t>(b.m_f) && a.m_d == b.m_d &&
         a.m_b == b.m_b && a.m_s == b.m_s && a.m_e == b.m_e && a.m_list == b.m_list &&
         a.m_fixed == b.m_fixed && a.m_pose.m_vPos == b.m_pose.m_vPos && a.m_pose.m_qRot == b.m_pose.m_qRot;
}

}  // namespace wf_test

namespace {

using engine::json::FromJson;
using engine::json::ToJson;
using namespace wf_test;

TEST(JsonRecord, DefaultRecordWritesEveryKeyInDeclarationOrderAtEveryLevel) {
  Stage s;
  // Only the middle holder gets an entry, which shows that the empty ones before and after it are
  // still written, each in its place.
  s.m_aryHolders[1].m_lstInfos.push_back({"Root/Door", {{Kind::Pos, {1.0f, 2.5f, -3.0f}, std::nullopt}}});
  EXPECT_EQ(ToJson(s),
            R"({"m_zIndex":0,"m_stChar":{"m_vPos":{"x":0,"y":0,"z":0},"m_qRot":{"x":0,"y":0,"z":0,"w":1}},)"
            R"("m_aryHolders":[{"m_lstInfos":[]},{"m_lstInfos":[{"m_strPath":"Root/Door","m_lstUpdates":)"
            R"([{"m_eType":1,"m_aryVal":[1,2.5,-3],"m_strVal":""}]}]},{"m_lstInfos":[]}],)"
            R"("m_aryCounts":[0,0,0,0],"m_IsPlaying":false,"m_lFileSize":0,"m_uiCRC":0,"m_dTime":0,)"
            R"("m_col":{"r":1,"g":1,"b":1,"a":1},"m_eKind":0,"m_strName":"",)"
            R"("m_refPose":{"m_vPos":{"x":0,"y":0,"z":0},"m_qRot":{"x":0,"y":0,"z":0,"w":1}},"m_aName":[]})");
}

TEST(JsonRecord, FullyPopulatedRecordRoundTrips) {
  Stage s;
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // spelled as one negated int literal.
  s.m_zIndex = -2147483647 - 1;
  s.m_stChar.m_vPos = {0.1f, -1e-7f, 3.4e38f};
  s.m_stChar.m_qRot = engine::QuatXYZW(0.5f, -0.5f, 0.5f, 0.5f);
  s.m_aryHolders[2].m_lstInfos.push_back(
      {"A/B \"quoted\"\\",
       {{Kind::Col, {0.25f, 0.5f, 0.75f, 1.0f}, "sprite\n名前"}, {Kind::None, {}, std::nullopt}}});
  s.m_aryCounts = {1, -1, 2147483647, 0};
  s.m_IsPlaying = true;
  s.m_lFileSize = 9007199254740993;  // not representable as a double
  s.m_uiCRC = 4294967295u;
  s.m_dTime = 0.1;
  s.m_col = {0.1f, 0.2f, 0.3f, 0.4f};
  s.m_eKind = Kind::Col;
  s.m_strName = "tab\there";
  s.m_refPose = std::make_shared<Pose>();
  s.m_refPose->m_vPos = {5.0f, 6.0f, 7.0f};
  s.m_aName = {"", "x"};

  const std::string text = ToJson(s);
  Stage r;
  ASSERT_TRUE(FromJson(text, r));
  // Equal text covers every listed field at once, but a value the writer got wrong could give the
  // same text twice. The checks that follow compare against the source record for that reason.
  EXPECT_EQ(ToJson(r), text);
  EXPECT_EQ(r.m_zIndex, s.m_zIndex);
  // A trip through double would give 9007199254740992 here.
  EXPECT_EQ(r.m_lFileSize, 9007199254740993);
  EXPECT_EQ(r.m_uiCRC, 4294967295u);
  EXPECT_EQ(r.m_stChar.m_vPos, s.m_stChar.m_vPos);
  EXPECT_EQ(r.m_stChar.m_qRot, s.m_stChar.m_qRot);
  ASSERT_EQ(r.m_aryHolders[2].m_lstInfos.size(), 1u);
  const auto& e = r.m_aryHolders[2].m_lstInfos[0];
  EXPECT_EQ(e.m_strPath, "A/B \"quoted\"\\");
  ASSERT_EQ(e.m_lstUpdates.size(), 2u);
  EXPECT_EQ(e.m_lstUpdates[0].m_eType, Kind::Col);
  EXPECT_EQ(e.m_lstUpdates[0].m_strVal, "sprite\n名前");
  EXPECT_EQ(e.m_lstUpdates[1].m_strVal, "");  // a none text comes back as empty text
  EXPECT_EQ(r.m_col, s.m_col);
  EXPECT_EQ(r.m_eKind, Kind::Col);
  EXPECT_EQ(r.m_strName, "tab\there");
  ASSERT_TRUE(r.m_refPose);
  EXPECT_EQ(r.m_refPose->m_vPos, s.m_refPose->m_vPos);
  EXPECT_EQ(r.m_aName, s.m_aName);
}

struct OneFloat {
  float m_f = 0.0f;
};
ENGINE_RECORD(OneFloat, m_f)

struct OneDouble {
  double m_d = 0.0;
};
ENGINE_RECORD(OneDouble, m_d)

TEST(JsonRecord, AwkwardFloatsReadBackBitForBit) {
  const float cases[] = {0.1f,         1e-7f,       3.4e38f,       FLT_MAX,       -FLT_MAX,    FLT_MIN,
                         FLT_TRUE_MIN, -0.0f,       0.0f,          1.0f,          16777216.0f, 1e10f,
                         0.3f,         2.0f / 3.0f, 7.038531e-26f, -7.038531e-26f};
  for (float v : cases) {
    const std::string text = ToJson(OneFloat{v});
    // The starting value is not among the cases, so a field that was never read cannot pass, not
    // even for 0.0f.
    OneFloat r{12345.0f};
    ASSERT_TRUE(FromJson(text, r)) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r.m_f), std::bit_cast<std::uint32_t>(v)) << text;
  }
}

TEST(JsonRecord, FloatTextIsShortest) {
  // Whole numbers drop the fraction, so 1.0f becomes 1. Negative zero keeps it, since "-0" read as
  // an integer would lose the sign.
  const struct {
    float v;
    const char* text;
  } cases[] = {{0.1f, R"({"m_f":0.1})"},    {1.0f, R"({"m_f":1})"},          {-0.0f, R"({"m_f":-0.0})"},
               {1e-7f, R"({"m_f":1e-07})"}, {3.4e38f, R"({"m_f":3.4e+38})"}, {-2.5f, R"({"m_f":-2.5})"}};
  for (const auto& c : cases) EXPECT_EQ(ToJson(OneFloat{c.v}), c.text);
}

// The float text is fmt's "{}" form of the float, or of it as a double where a reader
// going through double would land on the neighbouring float; across a stride of every
// bit pattern and around every power of ten, where the plain and exponent forms meet.
TEST(JsonRecord, FloatTextIsFmtsShortestForm) {
  // Builds the expected text independently of the writer. Negative zero needs its own branch
  // because fmt gives "-0" for it, and v == 0 holds for both zeros, so signbit has to decide.
  auto expected = [](float v) {
    if (!std::isfinite(v)) return std::string("null");
    if (v == 0 && std::signbit(v)) return std::string("-0.0");
    std::string text = fmt::format("{}", v);
    // Reading through double rounds twice, first to the double and then to the float, and can end
    // one float away, as for 7.038531e-26f. The double form names the value of v itself, so
    // narrowing it gives v back.
    if (static_cast<float>(std::strtod(text.c_str(), nullptr)) != v) text = fmt::format("{}", static_cast<double>(v));
    return text;
  };
  // An ASSERT in a lambda returns from the lambda only, so the loops below go on to the next value
  // after a mismatch.
  auto check = [&](float v) {
    std::string out;
    engine::json::WriteFloat(out, v);
    ASSERT_EQ(out, expected(v)) << std::bit_cast<std::uint32_t>(v);
  };
  // The counter is 64 bits wide because a 32-bit one would wrap before reaching 2^32 and the loop
  // would not end. The stride gives about 107,000 patterns, NaNs among them, for which "null" is
  // expected.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 40009) {
    check(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  // The exponents span what a float can hold: 1e-45 rounds to the smallest subnormal, and 1e39
  // would already be infinity.
  for (int e = -45; e <= 38; ++e) {
    const float p = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
    // Checks the power itself and the seven floats below it, with both signs. Near the bottom the
    // walk reaches 0 and stays there, which also brings in -0.0. k is a float only because it
    // shares the declaration with v.
    for (float v = p, k = 0; k < 8; ++k, v = std::nextafter(v, 0.0f)) check(v), check(-v);
    for (float v = p, k = 0; k < 8; ++k, v = std::nextafter(v, FLT_MAX)) check(v), check(-v);
  }
  for (const float v : {7.038531e-26f, -7.038531e-26f, FLT_TRUE_MIN, FLT_MIN, FLT_MAX, 16777217.0f, 0.0f}) check(v);
}

TEST(JsonRecord, FloatsAcrossTheWholeRangeRoundTrip) {
  // A stride through every bit pattern, so every exponent and many mantissas are hit.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 85009) {
    const float v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    // Infinities and NaNs are written as null, which leaves the field alone, so they cannot round
    // trip.
    if (!std::isfinite(v)) continue;
    OneFloat r;
    ASSERT_TRUE(FromJson(ToJson(OneFloat{v}), r));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(r.m_f), static_cast<std::uint32_t>(bits)) << ToJson(OneFloat{v});
  }
}

TEST(JsonRecord, AwkwardDoublesReadBackBitForBit) {
  // The last literal is 2^53 + 1, which rounds to 9007199254740992 before the test sees it; 5e-324
  // is the smallest subnormal.
  const double cases[] = {0.1, 1e300, DBL_MAX, DBL_MIN, 5e-324, -0.0, 1.0 / 3.0, 9007199254740993.0};
  for (double v : cases) {
    const std::string text = ToJson(OneDouble{v});
    OneDouble r{42.0};
    ASSERT_TRUE(FromJson(text, r)) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.m_d), std::bit_cast<std::uint64_t>(v)) << text;
  }
}

TEST(JsonRecord, NonFiniteFloatsAreWrittenAsNullAndLeaveTheFieldOnReading) {
  EXPECT_EQ(ToJson(OneFloat{std::numeric_limits<float>::infinity()}), R"({"m_f":null})");
  EXPECT_EQ(ToJson(OneFloat{std::numeric_limits<float>::quiet_NaN()}), R"({"m_f":null})");
  OneFloat r{3.0f};
  // Null counts as a value of the wrong type, not as bad text: the read succeeds and the field
  // keeps 3. A non-finite number therefore comes back as whatever the target already held.
  EXPECT_TRUE(FromJson(R"({"m_f":null})", r));
  EXPECT_EQ(r.m_f, 3.0f);
}

TEST(JsonRecord, MissingUnknownAndWrongTypedKeysLeaveFieldsAlone) {
  // In the rows that expect no change the text is valid JSON but no value fits: -1 for an unsigned
  // field, 2147483648 for an int32_t, 1 for a bool. "M_I" shows that keys match by exact case.
  const struct {
    const char* text;
    void (*expect)(Flat&);  // applies the expected change to a sentinel copy
  } cases[] = {
      {R"({})", [](Flat&) {}},
      {R"({"m_other":1,"m_nested":{"m_i":5},"M_I":3})", [](Flat&) {}},
      {R"({"m_i":"5","m_u":-1,"m_f":"1.5","m_d":true,"m_b":1,"m_s":null,"m_e":"Rot"})", [](Flat&) {}},
      {R"({"m_i":2147483648,"m_u":4294967296,"m_i":1.5})", [](Flat&) {}},
      {R"({"m_list":{"0":1},"m_fixed":7,"m_pose":[1,2,3]})", [](Flat&) {}},
      {R"({"m_s":5,"m_pose":{"m_vPos":"up"}})", [](Flat&) {}},
      {R"({"m_i":-3,"m_s":"new"})",
       [](Flat& f) {
         f.m_i = -3;
         f.m_s = "new";
       }},
      {R"({"m_i":3.0,"m_u":1e2,"m_f":2})",
       [](Flat& f) {
         // The value decides, not the spelling: 3.0 and 1e2 are whole, so integer fields take them
         // as 3 and 100.
         f.m_i = 3;
         f.m_u = 100;
         f.m_f = 2.0f;
       }},
      // Nested records are overwritten too, not replaced.
      {R"({"m_pose":{"m_vPos":{"y":-1}}})", [](Flat& f) { f.m_pose.m_vPos.y = -1.0f; }},
      {R"({"m_e":6,"m_b":false})",
       [](Flat& f) {
         f.m_e = Kind::Col;
         f.m_b = false;
       }},
  };
  for (const auto& c : cases) {
    // One copy is read into and the other gets the expected change by hand, so the comparison
    // covers the untouched fields too. FromJson must return true in every row, as a misfit value
    // is no error.
    Flat got = Sentinel();
    Flat want = Sentinel();
    c.expect(want);
    EXPECT_TRUE(FromJson(c.text, got)) << c.text;
    EXPECT_TRUE(SameFlat(got, want)) << c.text << " -> " << ToJson(got);
  }
}

TEST(JsonRecord, ListsTakeTheParsedLengthAndFixedArraysKeepTheirSize) {
  // An element that does not fit behaves differently in the two kinds. In the last row "x" becomes
  // 0 in the list, whose elements are new, but leaves the sentinel's 5 in the fixed array, where
  // 10 and 11 are dropped for lack of room.
  const struct {
    const char* text;
    std::vector<std::int32_t> list;
    std::array<std::int32_t, 3> fixed;
  } cases[] = {
      {R"({"m_list":[],"m_fixed":[]})", {}, {4, 5, 6}},
      {R"({"m_list":[9,8,7,6,5],"m_fixed":[1]})", {9, 8, 7, 6, 5}, {1, 5, 6}},
      {R"({"m_list":[1,"x",3],"m_fixed":[7,"x",9,10,11]})", {1, 0, 3}, {7, 5, 9}},
  };
  for (const auto& c : cases) {
    Flat f = Sentinel();
    ASSERT_TRUE(FromJson(c.text, f)) << c.text;
    EXPECT_EQ(f.m_list, c.list) << c.text;
    EXPECT_EQ(f.m_fixed, c.fixed) << c.text;
  }
}

TEST(JsonRecord, ListElementsStartFromDefaultsWhileFixedEntriesAreOverwrittenInPlace) {
  Stage s;
  // Each holder has an old entry to lose or keep: the first is given a new list, which replaces
  // "old", while the second is given {} and must keep "kept".
  s.m_aryHolders[0].m_lstInfos.push_back({"old", {}});
  s.m_aryHolders[1].m_lstInfos.push_back({"kept", {}});
  s.m_aryCounts = {1, 2, 3, 4};
  ASSERT_TRUE(FromJson(R"({"m_aryHolders":[{"m_lstInfos":[{"m_lstUpdates":[{"m_eType":2}]}]},{}],)"
                       R"("m_aryCounts":[9,9]})",
                       s));
  ASSERT_EQ(s.m_aryHolders[0].m_lstInfos.size(), 1u);
  EXPECT_EQ(s.m_aryHolders[0].m_lstInfos[0].m_strPath, "");  // fresh element, key absent
  ASSERT_EQ(s.m_aryHolders[0].m_lstInfos[0].m_lstUpdates.size(), 1u);
  EXPECT_EQ(s.m_aryHolders[0].m_lstInfos[0].m_lstUpdates[0].m_eType, Kind::Rot);
  EXPECT_TRUE(s.m_aryHolders[0].m_lstInfos[0].m_lstUpdates[0].m_aryVal.empty());
  ASSERT_EQ(s.m_aryHolders[1].m_lstInfos.size(), 1u);  // {} leaves the entry's list
  EXPECT_EQ(s.m_aryHolders[1].m_lstInfos[0].m_strPath, "kept");
  // Two numbers for four places change the first two only.
  EXPECT_EQ(s.m_aryCounts, (std::array<std::int32_t, 4>{9, 9, 3, 4}));
}

TEST(JsonRecord, BadTextFailsWithoutThrowingAndChangesNothing) {
  // Nesting this deep must be refused by a limit: recursion for every bracket could exhaust the
  // stack, which EXPECT_NO_THROW cannot catch. The second text puts the nesting under a known key.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepObject = R"({"m_i":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  // These are std::string rather than const char* so that the last text can hold a zero byte; its
  // length of 10 is given because a plain literal would be cut there. The text with \x01 is split
  // since the b after it would be taken as another hex digit.
  const std::string cases[] = {
      "",
      "   ",
      "[]",
      "[{\"m_i\":1}]",
      "1",
      "\"m_i\"",
      "null",
      "true",
      "{",
      R"({"m_i":})",
      R"({"m_i":1,})",
      R"({'m_i':1})",
      R"({m_i:1})",
      R"({"m_i":1} trailing)",
      R"({"m_i":1}{"m_i":2})",
      R"({"m_i":NaN})",
      R"({"m_i":01})",
      R"(/* c */{"m_i":1})",
      "{\"m_s\":\"\xff\xfe\"}",
      "{\"m_s\":\"a\x01"
      "b\"}",
      R"({"m_s":"\ud800"})",
      R"({"m_i":1e999999})",
      deep,
      deepObject,
      std::string("{\"m_i\":1\0}", 10),
  };
  for (const std::string& text : cases) {
    Flat f = Sentinel();
    // Starts as true so that only a real refusal from FromJson can make the next check pass.
    bool ok = true;
    EXPECT_NO_THROW(ok = FromJson(text, f)) << text.substr(0, 40);
    EXPECT_FALSE(ok) << text.substr(0, 40);
    // Some texts fail only at the end, such as {"m_i":1} trailing, where a good value comes before
    // the error. Even then m_i must still be 7.
    EXPECT_TRUE(SameFlat(f, Sentinel())) << text.substr(0, 40);
  }
}

TEST(JsonRecord, TextIsEscapedAndInvalidUtf8IsReplaced) {
  Flat f;
  f.m_s = "q\"b\\s/\b\f\n\r\t\x01\x1f\x7f é\xe2\x80\xa8";
  const std::string text = ToJson(f);
  // Only the quote, the backslash and control characters below 0x20 are escaped; the slash, 0x7f
  // and valid UTF-8 pass through as they are. The literal leaves raw form midway because \x7f
  // would not be an escape there.
  EXPECT_NE(text.find(R"("m_s":"q\"b\\s/\b\f\n\r\t\u0001\u001f)"
                      "\x7f é\xe2\x80\xa8\""),
            std::string::npos)
      << text;
  Flat r;
  ASSERT_TRUE(FromJson(text, r));
  EXPECT_EQ(r.m_s, f.m_s);

  // Bytes that are not UTF-8 must not make the output unreadable.
  f.m_s =
      "a\xff"
      "b\xc0\x80"
      "c\xed\xa0\x80"
      "d\xe2\x82";
  ASSERT_TRUE(FromJson(ToJson(f), r));
  // Each bad byte becomes one U+FFFD, not each bad sequence: the two bytes of the overlong c0 80
  // give two, the surrogate ed a0 80 gives three, and the cut-off e2 82 gives two.
  EXPECT_EQ(r.m_s,
            "a\uFFFD"
            "b\uFFFD\uFFFD"
            "c\uFFFD\uFFFD\uFFFD"
            "d\uFFFD\uFFFD");
}

TEST(JsonRecord, NoneValuesAreWrittenAsEmptyAndReadAsValues) {
  Stage s;
  s.m_strName = std::nullopt;
  s.m_refPose = nullptr;
  // The text names only x, so the Pose made for the null pointer has to supply y, z and the
  // rotation from its defaults.
  ASSERT_TRUE(FromJson(R"({"m_strName":"n","m_refPose":{"m_vPos":{"x":2}}})", s));
  EXPECT_EQ(s.m_strName, "n");
  ASSERT_TRUE(s.m_refPose);
  EXPECT_EQ(s.m_refPose->m_vPos, engine::Vec3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(s.m_refPose->m_qRot, engine::QuatIdentity);
}

struct Base {
  std::int32_t m_base = 1;
};
struct Derived : Base {
  std::int32_t m_own = 2;
};
// Derived lists the inherited m_base next to its own field, so both keys appear at the same level,
// in the listed order.
ENGINE_RECORD(Base, m_base)
ENGINE_RECORD(Derived, m_base, m_own)

struct Empty {};
ENGINE_RECORD(Empty)

TEST(JsonRecord, DerivedAndEmptyRecords) {
  EXPECT_EQ(ToJson(Derived{}), R"({"m_base":1,"m_own":2})");
  Derived d;
  // The keys come in the opposite order to the record's, since reading finds fields by name and
  // not by position.
  ASSERT_TRUE(FromJson(R"({"m_own":5,"m_base":4})", d));
  EXPECT_EQ(d.m_base, 4);
  EXPECT_EQ(d.m_own, 5);
  EXPECT_EQ(ToJson(Empty{}), "{}");
  Empty e;
  EXPECT_TRUE(FromJson(R"({"x":1})", e));
}

struct Paint {
  engine::Rgba8 m_c8;
  engine::Rect m_rect;
  engine::Vec2 m_v2{0.0f};
  engine::Vec4 m_v4{0.0f};
};
ENGINE_RECORD(Paint, m_c8, m_rect, m_v2, m_v4)

TEST(JsonRecord, MathTypesAreObjectsByComponent) {
  Paint p;
  p.m_c8 = {255, 0, 128, 7};
  p.m_rect = {1.0f, 2.0f, 3.5f, 4.0f};
  p.m_v2 = {1.0f, -1.0f};
  p.m_v4 = {1.0f, 2.0f, 3.0f, 4.0f};
  const std::string text = ToJson(p);
  // Byte channels are written as numbers, so 255 appears as digits and not as a character.
  EXPECT_EQ(text, R"({"m_c8":{"r":255,"g":0,"b":128,"a":7},"m_rect":{"x":1,"y":2,"width":3.5,"height":4},)"
                  R"("m_v2":{"x":1,"y":-1},"m_v4":{"x":1,"y":2,"z":3,"w":4}})");
  Paint r;
  ASSERT_TRUE(FromJson(text, r));
  EXPECT_EQ(r.m_c8, p.m_c8);
  EXPECT_EQ(r.m_rect, p.m_rect);
  EXPECT_EQ(r.m_v4, p.m_v4);
  // A channel that does not fit a byte is another kind of value.
  ASSERT_TRUE(FromJson(R"({"m_c8":{"r":256,"g":-1,"b":3}})", r));
  // r still holds the colour read before: 256 and -1 leave 255 and 0 in place, b becomes 3, and
  // the absent a stays 7. Nothing is clamped or wrapped.
  EXPECT_EQ(r.m_c8, (engine::Rgba8{255, 0, 3, 7}));
}

}  // namespace
