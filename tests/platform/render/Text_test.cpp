// Text: rich-text spans, layout, and drawing through SDL2_ttf.
#include <gtest/gtest.h>

#include "platform/render/Painter.h"
#include "platform/render/Text.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

// Follows marked-up text through three stages: splitting into coloured spans, measuring and
// breaking into lines, and drawing into a captured frame. The parsing test compares spans with a
// table, the layout test compares positions with widths measured by the same font, and the drawing
// tests go through an overlay and inspect pixels. Layout and drawing need a usable font.
TEST(RichText, ColourSpans) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, Color>> spans;
  };
  const Color w = Color::White;
  // The rows fix these rules: a closing tag returns to the enclosing colour, a fourth hex pair is
  // alpha (80 is 128 of 255), and bold and size tags vanish without splitting the text. A
  // malformed colour or unknown tag stays as plain text, while a closing tag with nothing to close
  // is dropped.
  const Case cases[] = {
      {"plain", {{"plain", w}}},
      {"a<color=#FF0000>b</color>c", {{"a", w}, {"b", Color::Red}, {"c", w}}},
      {"<color=#00FF0080>x</color>", {{"x", Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}}}},
      {"<color=#0000FF>a<color=red>b</color>c</color>", {{"a", Color::Blue}, {"b", Color::Red}, {"c", Color::Blue}}},
      {"<b>bold</b> <size=40>big</size>", {{"bold big", w}}},
      {"<color=#XYZ>keep</color>", {{"<color=#XYZ>keep", w}}},
      {"1 < 2 <unknown>", {{"1 < 2 <unknown>", w}}},
      {"</color>stray", {{"stray", w}}},
  };
  for (const Case& c : cases) {
    const auto spans = ParseRichText(c.text, w);
    // Asserted, not just expected, because the loop below indexes both lists by the same position.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text;
      EXPECT_TRUE(ColorEqual(spans[i].color, c.spans[i].second)) << c.text;
    }
  }
  EXPECT_EQ(StripRichText("<color=#112233>日本</color>語"), "日本語");
}

TEST(TextLayout, LinesSpansAndWrapping) {
  ASSERT_TRUE(Fonts::Available()) << "no font: " << Fonts::Path();
  TextStyle style;
  style.size = 20.0f;
  const TextLayout one = Fonts::Layout("ab<color=#FF0000>cd</color>\nsecond", style);
  ASSERT_EQ(one.lines.size(), 2u);
  ASSERT_EQ(one.lines[0].spans.size(), 2u);
  // Spans sit side by side: the second starts where the first ends, measured from the start of the
  // line.
  EXPECT_FLOAT_EQ(one.lines[0].spans[1].x, one.lines[0].spans[0].width);
  // Splitting a line by colour must not change its width, so the two spans together measure the
  // same as the unbroken "abcd".
  EXPECT_FLOAT_EQ(one.lines[0].width, Fonts::Measure("abcd", 20.0f));
  // Two lines take one step plus the height of the last line, not two full steps.
  EXPECT_FLOAT_EQ(one.height, one.lineStep + one.lineHeight);

  style.wrap = true;
  const float w = Fonts::Measure("こんにちは", 20.0f);
  // Text without spaces may break between characters. The limit fits five of the nine, and the
  // extra pixel keeps rounding from pushing the fifth to the next line.
  const TextLayout cjk = Fonts::Layout("こんにちは世界です", style, w + 1.0f);
  ASSERT_EQ(cjk.lines.size(), 2u);
  EXPECT_EQ(cjk.lines[0].spans[0].text, "こんにちは");
  // With spaces the break falls between words, and the space at the break belongs to neither line.
  const TextLayout words = Fonts::Layout("one two three", style, Fonts::Measure("one two", 20.0f) + 1.0f);
  ASSERT_EQ(words.lines.size(), 2u);
  EXPECT_EQ(words.lines[0].spans[0].text, "one two");
  EXPECT_EQ(words.lines[1].spans[0].text, "three");
  // Although wrapping is still on in the style, the preferred width is that of the text on a
  // single line.
  EXPECT_FLOAT_EQ(Fonts::PreferredWidth("one two three", style), Fonts::Measure("one two three", 20.0f));
}

class TextDraw : public wftest::RenderTest {};

TEST_F(TextDraw, JapaneseTextDrawsPixelsInItsColour) {
  ASSERT_TRUE(Fonts::Available());
  TextStyle style;
  style.size = 32.0f;
  style.color = Color::White;
  // The callback runs during Frame() and refers to the local style, which must stay alive until
  // then.
  Overlays::Add(0, [&](Painter& p) {
    p.DrawText("こんにちは<color=#FF0000>世界</color>", Rect{10.0f, 60.0f, 300.0f, 60.0f}, style);
  });
  const Image img = Frame();
  int white = 0, red = 0, outside = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba8 c = img.At(x, y);
      const bool inBox = x >= 10 && x < 310 && y >= 60 && y < 120;
      // High and low thresholds count only clearly white or clearly red pixels; blended edge
      // pixels fall into neither group.
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
      if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
      // With no camera in the scene the background is black, so any lit pixel outside the
      // rectangle is text that spilled over.
      if (!inBox && (c.r | c.g | c.b) != 0) ++outside;
    }
  }
  EXPECT_GT(white, 100);
  EXPECT_GT(red, 40);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextDraw, AlignmentPlacesTheLine) {
  TextStyle style;
  style.size = 24.0f;
  style.hAlign = HAlign::Right;
  style.vAlign = VAlign::Bottom;
  Overlays::Add(0, [&](Painter& p) { p.DrawText("WWW", Rect{0.0f, 0.0f, float(kW), float(kH)}, style); });
  const Image img = Frame();
  int minX = kW, maxY = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.At(x, y).r > 128) {
        minX = std::min(minX, x);
        maxY = std::max(maxY, y);
      }
    }
  }
  // Right alignment puts the leftmost lit pixel no further from the right edge than the width of
  // the text, with four pixels to spare.
  EXPECT_GT(minX, kW - 1 - int(Fonts::Measure("WWW", 24.0f)) - 4);
  // y grows upwards, so text at the bottom has small y values and its highest lit pixel stays
  // within about one line height.
  EXPECT_LT(maxY, int(Fonts::LineHeight(24.0f)) + 2);
}

}  // namespace
