// Reading the picture table; see PictureTable.h for its rows.
#include "platform/render/PictureTable.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"

namespace engine::render {
namespace {

// Splits 0xRRGGBB into bytes and makes the colour opaque: 0xE0524A gives 224, 82, 74 with alpha
// 255.
Color Hex(uint32_t rgb) {
  return ToColor(Rgba8{uint8_t(rgb >> 16), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb & 0xFF), 255});
}

// Keeps empty columns, so n tabs always give n + 1 entries and a doubled tab shows up as a wrong
// column count in Parse. The entries are views into the line and live only as long as its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cols;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cols.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cols;
}

// Takes off spaces and carriage returns, so files with CRLF endings parse alike. Tabs stay,
// because they separate columns.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// One picture: hex code points joined by '+'.
std::optional<std::u32string> ParsePicture(std::string_view word) {
  std::u32string cps;
  size_t start = 0;
  // The bound includes the end so that an empty word or a trailing '+' gets a pass with empty hex
  // and is refused: "2764+" has its '+' at 4, start becomes 5, which equals the size, and the
  // empty piece fails.
  while (start <= word.size()) {
    const size_t plus = std::min(word.find('+', start), word.size());
    const std::string_view hex = word.substr(start, plus - start);
    uint32_t cp = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
    // from_chars stops at the first character that is not a hex digit, so end must reach the end
    // of the piece: "1F43G" and "0x1F" both fail here. Zero is refused too, since the font code
    // passes the encoded text on as a C string, which a zero would cut short.
    if (hex.empty() || ec != std::errc() || end != hex.data() + hex.size() || cp == 0 || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return std::nullopt;
    }
    cps.push_back(char32_t(cp));
    start = plus + 1;
  }
  return cps;
}

// An empty list means "-", no pictures on purpose; nullopt means the column is malformed and the
// row must be skipped.
std::optional<std::vector<std::u32string>> ParsePictures(std::string_view col) {
  std::vector<std::u32string> out;
  if (col == "-") return out;
  size_t start = 0;
  while (start < col.size()) {
    const size_t sp = std::min(col.find(' ', start), col.size());
    // Runs of spaces give empty pieces, which are passed over rather than refused.
    if (sp > start) {
      auto pic = ParsePicture(col.substr(start, sp - start));
      if (!pic) return std::nullopt;
      out.push_back(std::move(*pic));
    }
    start = sp + 1;
  }
  // A blank column ends up here with nothing collected, so "no pictures" has to be written as "-".
  if (out.empty() || out.size() > 3) return std::nullopt;
  return out;
}

std::optional<PictureShape> ParseShape(std::string_view s) {
  if (s == "panel") return PictureShape::Panel;
  if (s == "round") return PictureShape::Round;
  if (s == "circle") return PictureShape::Circle;
  if (s == "star") return PictureShape::Star;
  if (s == "arrow") return PictureShape::Arrow;
  return std::nullopt;
}

}  // namespace

// Built on first use and kept for the whole run, so the returned reference and the names in it
// stay valid.
const std::vector<std::pair<std::string_view, Color>>& PictureTable::Palette() {
  static const std::vector<std::pair<std::string_view, Color>> p = {
      {"red", Hex(0xE0524A)},    {"orange", Hex(0xF29A38)}, {"yellow", Hex(0xF5D04C)}, {"lime", Hex(0xA8D85A)},
      {"green", Hex(0x4FA85A)},  {"teal", Hex(0x3FB3A8)},   {"sky", Hex(0x8CCBF0)},    {"blue", Hex(0x3F7FD0)},
      {"navy", Hex(0x2B3F73)},   {"purple", Hex(0x8A62C8)}, {"pink", Hex(0xF09AC0)},   {"brown", Hex(0x8C5A3C)},
      {"wood", Hex(0xC08A56)},   {"sand", Hex(0xE8D4A8)},   {"cream", Hex(0xFFF4DC)},  {"white", Hex(0xFAFAFA)},
      {"grey", Hex(0x9AA0A8)},   {"stone", Hex(0x6E747C)},  {"dark", Hex(0x33363C)},   {"black", Hex(0x141418)},
  };
  return p;
}

// Each row is checked column by column and stored only once all of it is good. Patterns are copied
// into strings, so the text may go away afterwards.
PictureTable PictureTable::Parse(std::string_view text, std::string_view source) {
  PictureTable t;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    const size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string_view line = Trim(text.substr(pos, nl - pos));
    pos = nl + 1;
    // Counted before blank and comment lines are skipped, so a Warning gives the line's place in
    // the file, starting at 1.
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    const auto cols = SplitTabs(line);
    auto bad = [&](std::string_view why) {
      Log::Warning("Pictures: {} line {} skipped: {}", source, lineNo, why);
    };
    if (cols.size() != 4) {
      bad("needs four tab-separated columns");
      continue;
    }
    const std::string_view pattern = Trim(cols[0]);
    if (pattern.empty()) {
      bad("empty pattern");
      continue;
    }
    auto pictures = ParsePictures(Trim(cols[1]));
    if (!pictures) {
      bad("pictures must be one to three hex code points (or '-')");
      continue;
    }
    PictureLook look;
    look.pictures = std::move(*pictures);
    const std::string_view colour = Trim(cols[2]);
    if (colour != "clear") {
      const auto& pal = Palette();
      auto it = std::find_if(pal.begin(), pal.end(), [&](const auto& p) { return p.first == colour; });
      if (it == pal.end()) {
        bad("unknown colour");
        continue;
      }
      look.colour = it->second;
    }
    auto shape = ParseShape(Trim(cols[3]));
    if (!shape) {
      bad("unknown shape");
      continue;
    }
    look.shape = *shape;
    // "-" together with "clear" would leave nothing to draw.
    if (look.pictures.empty() && !look.colour) {
      bad("neither a picture nor a colour");
      continue;
    }
    auto& into = pattern.find_first_of("*?") == std::string_view::npos ? t.m_exact : t.m_globs;
    into.emplace_back(std::string(pattern), std::move(look));
  }
  // Find needs this order for its binary search. The sort is stable, so of two rows with the same
  // exact name the earlier stays in front and is the one found.
  std::stable_sort(t.m_exact.begin(), t.m_exact.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return t;
}

// The pointer leads into the table's own rows, so it must not be kept past a change or the end of
// the table.
const PictureLook* PictureTable::Find(std::string_view name) const {
  auto it = std::lower_bound(m_exact.begin(), m_exact.end(), name,
                             [](const auto& e, std::string_view n) { return e.first < n; });
  if (it != m_exact.end() && it->first == name) return &it->second;
  for (const auto& [glob, look] : m_globs) {
    if (GlobMatch(glob, name)) return &look;
  }
  return nullptr;
}

// Walks both strings once and remembers only the latest star, so it needs neither recursion nor
// memory.
bool GlobMatch(std::string_view glob, std::string_view name) {
  size_t g = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == '?' || glob[g] == name[n])) {
      ++g;
      ++n;
    } else if (g < glob.size() && glob[g] == '*') {
      star = g++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // Mismatch after a star: let the star take one more character and retry what follows it. For
      // "*ab" and "aab", the first try fails at the second 'a'; the retry starts at name position
      // 1 and matches to the end.
      g = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

}  // namespace engine::render
