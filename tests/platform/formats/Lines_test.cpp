/*
 * Table tests for ReadLines, which cuts a text at LF, CR or CR LF, and SplitCsv, which cuts one
 * line at its commas. A line end closes its line, so a final one adds no empty entry; a comma
 * separates, so a trailing one does.
 */
#include "platform/formats/Lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(Lines, SplitLikeALineReader) {
  // In "a\r\r\nb" the first CR ends "a" and the CR LF after it is one end, leaving one empty line
  // between.
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {" x \t\n", {" x \t"}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ReadLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(Lines, CsvSplitsAtEveryCommaWithoutQuoting) {
  const struct {
    const char* line;
    Lines fields;
  } cases[] = {
      {"", {""}},      {"a", {"a"}},      {"a,b,c", {"a", "b", "c"}},  {"a,,b", {"a", "", "b"}},
      {",", {"", ""}}, {"a,", {"a", ""}}, {" 1 , 2 ", {" 1 ", " 2 "}}, {"\"x,y\",z", {"\"x", "y\"", "z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::SplitCsv(c.line), c.fields) << c.line;
}

}  // namespace
