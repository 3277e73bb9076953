// Colour tags of rich text.
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/render/Text.h"

namespace engine::render {
namespace {

std::optional<int> Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Accepts '#' with six or eight hex digits; with six, alpha keeps its preset 1. "#FF8000" gives
// 255, 128 and 0, each over 255, so about 1, 0.5 and 0.
std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  std::array<float, 4> ch{0.0f, 0.0f, 0.0f, 1.0f};
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    auto hi = Hex(v[1 + i * 2]), lo = Hex(v[2 + i * 2]);
    if (!hi || !lo) return std::nullopt;
    ch[i] = float(*hi * 16 + *lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

// Matches the whole name with its case, so "Red" is not found, while hex digits may be in either
// case.
std::optional<Color> NamedColor(std::string_view v) {
  static const std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::White}, {"black", Color::Black},   {"red", Color::Red},
      {"green", Color{0.0f, 0.5f, 0.0f, 1.0f}},            {"blue", Color::Blue},
      {"yellow", Color{1.0f, 1.0f, 0.0f, 1.0f}},           {"cyan", Color::Cyan},
      {"magenta", Color::Magenta}, {"grey", Color::Gray}, {"gray", Color::Gray},
      {"orange", Color{1.0f, 0.65f, 0.0f, 1.0f}},
  };
  for (auto& [name, c] : kNames) {
    if (v == name) return c;
  }
  return std::nullopt;
}

std::optional<Color> ColorValue(std::string_view v) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (auto c = ParseHexColor(v)) return c;
  return NamedColor(v);
}

enum class TagKind { None, OpenColor, CloseColor, Dropped };

// Reads a tag at text[0] == '<'; returns its kind, length and colour.
TagKind ReadTag(std::string_view text, size_t& length, Color& color) {
  const size_t end = text.find('>');
  // An unclosed '<' is no tag, so the caller prints it as ordinary text.
  if (end == std::string_view::npos) return TagKind::None;
  std::string_view body = text.substr(1, end - 1);
  // Set before the kind is known; the caller reads it only when the result is not None.
  length = end + 1;
  if (body == "/color") return TagKind::CloseColor;
  if (body.starts_with("color=")) {
    if (auto c = ColorValue(body.substr(6))) {
      color = *c;
      return TagKind::OpenColor;
    }
    // With an unreadable colour the whole tag stays visible in the text.
    return TagKind::None;
  }
  if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size") return TagKind::Dropped;
  if (body.starts_with("size=") && body.size() > 5) {
    for (char c : body.substr(5)) {
      if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return TagKind::None;
    }
    return TagKind::Dropped;
  }
  return TagKind::None;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, Color base) {
  std::vector<TextSpan> out;
  // The innermost open colour is on top; base stays at the bottom, so back() is valid throughout.
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    // Neighbouring runs of equal colour join into one span, as when a tag repeats the colour
    // already in force.
    if (!out.empty() && out.back().color == stack.back()) {
      out.back().text += current;
    } else {
      out.push_back({std::move(current), stack.back()});
    }
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t len = 0;
      Color c = base;
      switch (ReadTag(text.substr(i), len, c)) {
        case TagKind::OpenColor:
          // The text gathered so far belongs to the colour before the tag, so it goes out before
          // the stack changes.
          flush();
          // Fading the base fades tagged text with it: tag alpha 0.5 under base alpha 0.5 gives
          // 0.25.
          stack.push_back(Color{c.r, c.g, c.b, c.a * base.a});
          i += len;
          continue;
        case TagKind::CloseColor:
          flush();
          // A surplus closing tag is swallowed without removing base.
          if (stack.size() > 1) stack.pop_back();
          i += len;
          continue;
        case TagKind::Dropped:
          // No flush here, so "a<b>b</b>" stays the single span "ab".
          i += len;
          continue;
        case TagKind::None:
          break;
      }
    }
    // After a '<' that opens no tag only that one character is taken, so a real tag further on is
    // still found.
    current.push_back(text[i]);
    ++i;
  }
  flush();
  return out;
}

// Goes through the same parser as drawing, so both agree on what counts as a tag; the colour
// passed has no effect on the text.
std::string StripRichText(std::string_view text) {
  std::string out;
  for (auto& s : ParseRichText(text, Color::White)) out += s.text;
  return out;
}

}  // namespace engine::render
