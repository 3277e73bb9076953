#pragma once
// Text through SDL2_ttf with the Noto Sans CJK face (every language the game ships).
// Sizes are pixel heights of the font (rounded to whole pixels). Rich text knows
// <color=#RRGGBB>, <color=#RRGGBBAA> and a few colour names, nested, closed by
// </color>; <b>, <i> and <size=n> tags are dropped; anything else stays literal.
//
// The UI lays text out with Layout / PreferredWidth and draws it with
// Painter::DrawText, so what it measures is what gets drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace engine::render {

enum class HAlign : int { Left = 0, Center, Right };
enum class VAlign : int { Top = 0, Middle, Bottom };

struct TextStyle {
  float size = 32.0f;
  Color color = Color::White;
  bool rich = true;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;         // break lines at the box width (spaces, or between CJK characters)
  float lineSpacing = 1.0f;  // times the font's line height
};

struct TextSpan {
  std::string text;
  Color color;
};

// Spans of one colour in reading order; the tags are gone.
std::vector<TextSpan> ParseRichText(std::string_view text, Color base);
// The text without its tags.
std::string StripRichText(std::string_view text);

struct LaidSpan {
  std::string text;
  Color color;
  float x = 0.0f;  // from the line start
  float width = 0.0f;
};

struct LaidLine {
  std::vector<LaidSpan> spans;
  float width = 0.0f;
};

struct TextLayout {
  std::vector<LaidLine> lines;
  int pixelSize = 0;
  float lineHeight = 0.0f;  // the font's, before line spacing
  float ascent = 0.0f;
  float lineStep = 0.0f;  // between line tops: line height times spacing
  float width = 0.0f;   // widest line
  float height = 0.0f;  // every line with its spacing
};

// RGBA pixels, rows top to bottom.
struct PictureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class Fonts {
 public:
  // The font file in use, found on first use: the set path, else $WF_FONT, else the
  // Noto CJK collection at its Debian place, else a search of the font folders.
  static std::string Path();
  static void SetPath(std::string path);  // "" searches again
  static bool Available();

  static int PixelSize(float size);  // rounded, 1..512
  static float LineHeight(float size);
  static float Ascent(float size);
  // Width of plain text (no tags, one line).
  static float Measure(std::string_view plain, float size);

  // maxWidth <= 0, or style.wrap off: lines break only at '\n'.
  static TextLayout Layout(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
  // The widest line without wrapping.
  static float PreferredWidth(std::string_view text, const TextStyle& style);

  // The colour picture font: the set path, else $WF_PICTURE_FONT (only that file), else
  // Noto Color Emoji at its Debian place. When none opens, one Warning and no pictures.
  static std::string PicturePath();
  static void SetPicturePath(std::string path);  // "" looks again
  static bool PicturesAvailable();
  // Whether the picture font has the sequence's first code point, as RenderPicture needs
  // (main thread; no wait for a rendering under way).
  static bool PictureProvided(std::u32string_view codePoints);
  // One picture (a code point, or a sequence) at the font's own size, cropped to what
  // it draws; empty when the font is missing or has no glyph for it. Any thread.
  static PictureImage RenderPicture(std::u32string_view codePoints);

  // Draws a layout onto RGBA pixels (rows top to bottom) with its top-left corner at
  // (x, y) pixels from the top-left: placeholders, and checks without a backend.
  static void DrawInto(std::vector<uint8_t>& rgba, int width, int height, const TextLayout& layout, int x, int y);
};

}  // namespace engine::render
