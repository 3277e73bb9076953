// Line breaking and span positions of text.
#include <algorithm>

#include "platform/render/FontCache.h"
#include "platform/render/Text.h"

namespace engine::render {
namespace {

// One character on its way into a line. begin and end locate its bytes in the source span, so the
// text can be rebuilt after lines are broken.
struct Item {
  char32_t cp;
  int span;
  size_t begin, end;  // bytes in the span's text
  float advance;
};
using Line = std::vector<Item>;

// 0x3000 is the full-width space.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks stay with the character before them.
bool NoBreakBefore(char32_t c) {
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'」': case U'』': case U'）': case U'！':
    case U'？': case U'ー': case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ':
    case U'ゃ': case U'ゅ': case U'ょ': case U'ッ': case U'ャ': case U'ュ': case U'ョ': case U',':
    case U'.': case U'!': case U'?': case U')':
      return true;
    default:
      return false;
  }
}

// A break may fall after a space or on either side of a CJK character, but not before a closing
// mark. Index 0 is refused because it would leave nothing on the line before it.
bool BreakBefore(const Line& l, size_t i) {
  if (i == 0 || i >= l.size()) return false;
  if (NoBreakBefore(l[i].cp)) return false;
  return IsSpace(l[i - 1].cp) || IsCjk(l[i].cp) || IsCjk(l[i - 1].cp);
}

float Width(const Line& l) {
  float w = 0.0f;
  for (auto& it : l) w += it.advance;
  return w;
}

void TrimSpaces(Line& l, bool front) {
  if (front) {
    size_t n = 0;
    while (n < l.size() && IsSpace(l[n].cp)) ++n;
    l.erase(l.begin(), l.begin() + long(n));
  } else {
    while (!l.empty() && IsSpace(l.back().cp)) l.pop_back();
  }
}

// Fills lines greedily and, on overflow, moves the tail after the last allowed break to the next
// line. With advances of 10 and maxWidth 50, "ab cdef" overflows at e, is cut before c, and gives
// "ab" and "cdef".
std::vector<Line> Wrap(Line line, float maxWidth) {
  std::vector<Line> out;
  Line cur;
  float width = 0.0f;
  for (size_t i = 0; i < line.size(); ++i) {
    const Item& it = line[i];
    // A space may overhang the width, as it is trimmed if the line breaks after it. A line takes
    // its first character whatever its width, so one wider than maxWidth still gets placed.
    if (!cur.empty() && width + it.advance > maxWidth && !IsSpace(it.cp)) {
      size_t cut = cur.size();  // break before the new item when nothing better exists
      cur.push_back(it);
      if (!BreakBefore(cur, cur.size() - 1)) {
        for (size_t b = cur.size() - 1; b > 0; --b) {
          if (BreakBefore(cur, b)) {
            cut = b;
            break;
          }
        }
      }
      Line rest(cur.begin() + long(cut), cur.end());
      cur.erase(cur.begin() + long(cut), cur.end());
      TrimSpaces(cur, false);
      out.push_back(std::move(cur));
      TrimSpaces(rest, true);
      cur = std::move(rest);
      // Summed afresh because the carried-over items have lost their leading spaces.
      width = Width(cur);
      continue;
    }
    cur.push_back(it);
    width += it.advance;
  }
  // Pushed even when empty, so a blank source line keeps its height.
  out.push_back(std::move(cur));
  return out;
}

}  // namespace

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, float maxWidth) {
  TextLayout out;
  out.pixelSize = PixelSize(style.size);
  out.lineHeight = LineHeight(style.size);
  out.ascent = Ascent(style.size);
  out.lineStep = out.lineHeight * (style.lineSpacing > 0.0f ? style.lineSpacing : 1.0f);

  const std::vector<TextSpan> spans =
      style.rich ? ParseRichText(text, style.color) : std::vector<TextSpan>{{std::string(text), style.color}};
  std::vector<Line> lines(1);
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string& t = spans[s].text;
    for (size_t i = 0; i < t.size();) {
      const size_t begin = i;
      const char32_t cp = detail::NextCodePoint(t, i);
      if (cp == U'\n') {
        lines.emplace_back();
        continue;
      }
      // Dropped, so "\r\n" counts as one line break.
      if (cp == U'\r') continue;
      lines.back().push_back({cp, int(s), begin, i, detail::Advance(out.pixelSize, cp)});
    }
  }
  if (style.wrap && maxWidth > 0.0f) {
    std::vector<Line> wrapped;
    for (auto& l : lines) {
      for (auto& w : Wrap(std::move(l), maxWidth)) wrapped.push_back(std::move(w));
    }
    lines = std::move(wrapped);
  }

  for (const Line& l : lines) {
    LaidLine laid;
    float x = 0.0f;
    for (size_t i = 0; i < l.size();) {
      // Neighbouring items of one span join into a single run; a span broken over two lines gives
      // a run on each.
      const int s = l[i].span;
      LaidSpan span{{}, spans[size_t(s)].color, x, 0.0f};
      while (i < l.size() && l[i].span == s) {
        // Copied item by item, since a dropped '\r' may leave a gap between two items' bytes.
        span.text.append(spans[size_t(s)].text, l[i].begin, l[i].end - l[i].begin);
        span.width += l[i].advance;
        ++i;
      }
      x += span.width;
      laid.spans.push_back(std::move(span));
    }
    laid.width = x;
    out.width = std::max(out.width, x);
    out.lines.push_back(std::move(laid));
  }
  const size_t n = out.lines.size();
  // The last line adds its bare height, without spacing. Three lines of height 20 at spacing 1.5
  // give 30 * 2 + 20 = 80.
  out.height = n == 0 ? 0.0f : out.lineStep * float(n - 1) + out.lineHeight;
  return out;
}

float Fonts::PreferredWidth(std::string_view text, const TextStyle& style) {
  TextStyle s = style;
  s.wrap = false;
  return Layout(text, s).width;
}

}  // namespace engine::render
