/*
 * Turns script text into a list of checked commands and maps design coordinates to the screen.
 * LoadScript reads a file and hands its text to ParseScript, which goes line by line, splits a
 * line into words and fills one ScriptCommand from them. The first bad line ends parsing with an
 * error and no script, so a caller never receives half of one.
 */
#include "platform/input/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Text.h"

namespace engine::input {

// The smaller ratio keeps the whole canvas visible, and the offset splits the leftover space
// evenly. On a 1024 x 1152 screen the scale is min(0.5, 1) = 0.5 and the offset (0, 288), so
// design point (1024, 576) lands on (512, 576).
Vec2 DesignToScreen(Vec2 design, Vec2 screen) {
  const float scale = std::min(screen.x / kDesignCanvas.x, screen.y / kDesignCanvas.y);
  const Vec2 offset = (screen - kDesignCanvas * scale) * 0.5f;
  return offset + design * scale;
}

namespace {

constexpr int kMaxFrames = 1'000'000;
constexpr size_t kMaxLine = 4096;

// The words are views into the argument, so its text must outlive them.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The text after the first word, trimmed.
std::string Rest(std::string_view line, std::string_view word) {
  // The line is trimmed and begins with this word, so the search finds it at the start. Blanks
  // inside the remainder survive, which lets node paths and file names contain spaces.
  const size_t at = line.find(word);
  return text::Trim(line.substr(at + word.size()));
}

bool Number(std::string_view w, float& out) {
  const char* end = w.data() + w.size();
  auto r = std::from_chars(w.data(), end, out);
  // The whole word must be used up, which refuses "12px"; from_chars also accepts "inf" and "nan",
  // hence the finite check.
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool Count(std::string_view w, int& out, int min) {
  const char* end = w.data() + w.size();
  auto r = std::from_chars(w.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && out >= min && out <= kMaxFrames;
}

}  // namespace

ScriptParse ParseScript(std::string_view text, std::string_view source) {
  ScriptParse result;
  Script script;
  script.source = std::string(source);
  int lineNo = 0;
  size_t pos = 0;
  // The bound includes the end of the text, so an empty text or one ending in a newline gets a
  // last empty line, which leaves through the break below.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view raw = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string line = text::Trim(raw);
    auto fail = [&](std::string_view what) {
      result.error = fmt::format("{}:{}: {}: {}", source, lineNo, what, line.substr(0, 200));
      return result;
    };
    if (line.size() > kMaxLine) return fail("line too long");
    // A '#' counts only at the start of a line: "wait 5 # x" has four words and is refused.
    if (line.empty() || line[0] == '#') {
      if (nl == text.size()) break;
      continue;
    }
    const auto w = Words(line);
    ScriptCommand c;
    c.line = lineNo;
    const std::string_view op = w[0];
    if (op == "wait") {
      c.op = ScriptOp::Wait;
      if (w.size() != 2 || !Count(w[1], c.frames, 0)) return fail("wait needs a frame count (wait N)");
    } else if (op == "tap") {
      c.op = ScriptOp::Tap;
      if (w.size() != 3 || !Number(w[1], c.from.x) || !Number(w[2], c.from.y)) return fail("tap needs X Y");
    } else if (op == "drag") {
      c.op = ScriptOp::Drag;
      if (w.size() != 6 || !Number(w[1], c.from.x) || !Number(w[2], c.from.y) || !Number(w[3], c.to.x) ||
          !Number(w[4], c.to.y) || !Count(w[5], c.frames, 1)) {
        return fail("drag needs X1 Y1 X2 Y2 N (N at least 1)");
      }
    } else if (op == "hold") {
      // A drag that stays on its point: pressed, held still for N frames, released.
      c.op = ScriptOp::Drag;
      if (w.size() != 4 || !Number(w[1], c.from.x) || !Number(w[2], c.from.y) || !Count(w[3], c.frames, 1)) {
        return fail("hold needs X Y N (N at least 1)");
      }
      // Equal end points make the runner's interpolated moves all fall on the pressed point.
      c.to = c.from;
    } else if (op == "tap-node") {
      c.op = ScriptOp::TapNode;
      c.text = Rest(line, op);
      if (c.text.empty()) return fail("tap-node needs a node path");
    } else if (op == "wait-node") {
      // The frame count is the last word; the path is everything between.
      c.op = ScriptOp::WaitNode;
      if (w.size() < 3 || !Count(w.back(), c.frames, 0)) return fail("wait-node needs a node path and a frame count (wait-node PATH N)");
      const std::string rest = Rest(line, op);
      // Cutting the count off the end keeps spaces in the path: "wait-node A/My Node 30" leaves
      // "A/My Node 30", and dropping two characters and trimming gives "A/My Node".
      c.text = text::Trim(std::string_view(rest).substr(0, rest.size() - w.back().size()));
    } else if (op == "background") {
      c.op = ScriptOp::Background;
      if (w.size() != 2 || !Number(w[1], c.seconds) || c.seconds < 0.0f) return fail("background needs seconds (background S)");
    } else if (op == "screenshot") {
      c.op = ScriptOp::Screenshot;
      c.text = Rest(line, op);
      if (c.text.empty() || !text::EndsWith(c.text, ".png")) return fail("screenshot needs a FILE.png");
    } else if (op == "quit") {
      c.op = ScriptOp::Quit;
      if (w.size() != 1) return fail("quit takes nothing");
    } else {
      return fail(fmt::format("unknown command '{}'", op));
    }
    script.commands.push_back(std::move(c));
    if (nl == text.size()) break;
  }
  result.script = std::move(script);
  return result;
}

ScriptParse LoadScript(const std::filesystem::path& file) {
  // Binary mode passes the bytes on unchanged; the parser itself removes the '\r' of Windows line
  // ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, fmt::format("{}: cannot read the script", file.string())};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseScript(ss.str(), file.string());
}

}  // namespace engine::input
