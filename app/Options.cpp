/*
 * Turns the argument list into one Options value, or into an error text that names the bad
 * argument. A single loop walks the arguments, and small parsers that accept a text only as a
 * whole check numbers, stages and preference items. Rules that tie options together are tested
 * after the loop, so the order on the command line does not matter to them. Apart from looking up
 * a default data folder nothing is acted on here; RunGame applies the result later. The list of
 * protected keys also lives here, shared by the parser and the start-up.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "data/HomeEnums.h"
#include "platform/storage/DataFolder.h"

namespace app {
namespace {
// "<stage>[:<extra stage>]": stages 0..9 of the tables, extra stages 0..3 for stages 0..8.
bool ParseField(const std::string& v, Options& o) {
  // Without a colon find gives npos, and substr(0, npos) is the whole text: "3" becomes stage 3
  // with extra stage -1, "3:2" becomes stage 3 with extra stage 2.
  auto colon = v.find(':');
  int stage = 0, ex = -1;
  auto whole = [](const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops quietly at the first character it cannot use, so the end pointer is
    // compared too; otherwise "3x" would pass as 3.
    return ec == std::errc() && p == s.data() + s.size();
  };
  if (!whole(v.substr(0, colon), stage) || stage < 0 || stage > 9) return false;
  // "3:" fails because the part after the colon is empty, and "9:0" because stage 9 takes no extra
  // stage. Options is written only after both parts have passed.
  if (colon != std::string::npos && (!whole(v.substr(colon + 1), ex) || ex < 0 || ex > 3 || stage > 8)) return false;
  o.fieldStage = stage;
  o.fieldExStage = ex;
  return true;
}

// Serves int, long long, uint64_t and float alike. A value too large for T comes back as an error
// rather than wrapped, and a minus sign is refused for an unsigned T, so "--seed -1" fails.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "KEY=int:N", "KEY=float:F" or "KEY=string:S"; the error names the item.
std::string ParsePrefSetting(const std::string& v, PrefSetting& out) {
  const auto bad = [&v](const char* why) { return "--set-pref '" + v + "': " + why; };
  const auto eq = v.find('=');
  // The first '=' ends the key, so a value may contain more of them but a key cannot; position 0
  // would mean an empty key.
  if (eq == std::string::npos || eq == 0) return bad("needs KEY=int:N, KEY=float:F or KEY=string:S");
  out.key = v.substr(0, eq);
  // Tested before the kind and value are looked at, and answered with the key alone, so the value
  // meant for a protected key is not echoed.
  for (const auto& p : ProtectedPrefKeys()) {
    if (out.key == p) return "--set-pref: the key '" + out.key + "' is protected and cannot be set";
  }
  const std::string rest = v.substr(eq + 1);
  // Only the first colon separates: "K=string:a:b" gives the key K, the kind string and the value
  // "a:b".
  const auto colon = rest.find(':');
  if (colon == std::string::npos) return bad("needs a kind: int:N, float:F or string:S");
  const std::string kind = rest.substr(0, colon), value = rest.substr(colon + 1);
  if (kind == "int") {
    out.kind = PrefSetting::Kind::Int;
    if (!ParseNumber(value, out.intValue)) return bad("int needs a whole number in 32 bits");
  } else if (kind == "float") {
    out.kind = PrefSetting::Kind::Float;
    // from_chars also reads "inf" and "nan" as floats, hence the extra test.
    if (!ParseNumber(value, out.floatValue) || !std::isfinite(out.floatValue)) return bad("float needs a finite number");
  } else if (kind == "string") {
    out.kind = PrefSetting::Kind::String;
    out.stringValue = value;
  } else {
    return bad("the kind is int, float or string");
  }
  // An empty text means success; the caller stores it straight into the result's error.
  return {};
}
bool IsRoomName(const std::string& v) {
  // The enum also has the members NONE and _nMAX, which parse by name but are not rooms.
  const auto room = engine::EnumParse<scr_01_00_HomeBaseControl_eROOMID>(v);
  return room && *room != scr_01_00_HomeBaseControl_eROOMID::NONE && *room != scr_01_00_HomeBaseControl_eROOMID::_nMAX;
}
}  // namespace

// Both ParsePrefSetting and the start-up's DeclareProtectedKeys read this list, so a key added
// here is refused on the command line and declared to the store as well. The static keeps the
// returned reference valid.
const std::vector<std::string>& ProtectedPrefKeys() {
  static const std::vector<std::string> keys{"NCMBPassword", "InheritanceSaveData"};
  return keys;
}

std::string Usage() {
  return "usage: wispfell [--headless] [--frames N] [--data-dir DIR] [--lang CODE] [--size WxH]\n"
         "                [--seed N] [--trace] [--dump-prefs] [--log] [--screenshot FILE.png]\n"
         "                [--script FILE] [--network none|lan|carrier] [--use-server]\n"
         "                [--field STAGE[:EXTRA] [--field-begin]] [--extra-stages STAGE]\n"
         "                [--stage-clear STAGE] [--minigame-result SCORE] [--minigame BONUS] [--download-screen]\n"
         "                [--room No101|No102|No103|No201|No202|No203|No301|No302|No303]\n"
         "                [--set-pref KEY=int:N|float:F|string:S]... [--setting NAME=VALUE]...\n";
}

std::string DefaultDataDir() { return engine::DefaultDataFolder().string(); }

// Stops at the first error and returns the options as filled so far, so a caller must look at the
// error before using them. An option given twice keeps its last value, except --set-pref and
// --setting, which collect every item in order.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the value is not read again as an option. The next
    // argument is taken whatever it looks like, even with leading dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--dump-prefs") {
      o.dumpPrefs = true;
    } else if (a == "--log") {
      o.forceLog = true;
    } else if (a == "--use-server") {
      o.useServer = true;
    } else if (a == "--download-screen") {
      o.downloadScreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return r;
      // Zero is allowed: the frame loop then ends before its first step.
      if (!ParseNumber(v, n) || n < 0) {
        r.error = "--frames needs a whole number of frames, not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.seed)) {
        r.error = "--seed needs a whole number, not '" + v + "'";
        return r;
      }
      // Kept apart from the number because 0 is a seed like the others; without the flag RunGame
      // leaves the generator unseeded.
      o.seedGiven = true;
    } else if (a == "--size") {
      if (!value(v)) return r;
      auto x = v.find('x');
      int w = 0, h = 0;
      // Split at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails on its
      // second part.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w <= 0 ||
          h <= 0 || w > 16384 || h > 16384) {
        r.error = "--size needs WIDTHxHEIGHT in pixels, not '" + v + "'";
        return r;
      }
      o.width = w;
      o.height = h;
      o.sizeGiven = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
      // An empty folder given explicitly is an error, whereas leaving the option out selects the
      // default below.
      if (o.dataDir.empty()) {
        r.error = "--data-dir needs a folder";
        return r;
      }
    } else if (a == "--lang") {
      if (!value(o.lang)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--script") {
      if (!value(o.script)) return r;
    } else if (a == "--network") {
      if (!value(o.network)) return r;
      if (o.network != "none" && o.network != "lan" && o.network != "carrier") {
        r.error = "--network needs none, lan or carrier, not '" + o.network + "'";
        return r;
      }
    } else if (a == "--field") {
      if (!value(v)) return r;
      if (!ParseField(v, o)) {
        r.error = "--field needs a stage 0 to 9, or a stage 0 to 8 with an extra stage 0 to 3 (STAGE:EXTRA), not '" +
                  v + "'";
        return r;
      }
    } else if (a == "--set-pref") {
      if (!value(v)) return r;
      PrefSetting p;
      // The error is assigned and tested in one step; a good item sets it back to empty and
      // parsing goes on.
      if (r.error = ParsePrefSetting(v, p); !r.error.empty()) return r;
      o.setPrefs.push_back(std::move(p));
    } else if (a == "--setting") {
      if (!value(v)) return r;
      const auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        r.error = "--setting needs NAME=VALUE, not '" + v + "'";
        return r;
      }
      // An empty value is let through. Whether the name exists and the value fits is decided
      // later, when ApplySettings hands them to the settings.
      o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--field-begin") {
      o.fieldBegin = true;
    } else if (a == "--extra-stages" || a == "--stage-clear") {
      if (!value(v)) return r;
      int stage = -1;
      if (!ParseNumber(v, stage) || stage < 0 || stage > 8) {
        r.error = a + " needs a stage 0 to 8, not '" + v + "'";
        return r;
      }
      (a == "--extra-stages" ? o.extraStagePopup : o.stageClear) = stage;
    } else if (a == "--minigame-result") {
      if (!value(v)) return r;
      int score = -1;
      if (!ParseNumber(v, score) || score < 0 || score > 99999) {
        r.error = "--minigame-result needs a score 0 to 99999, not '" + v + "'";
        return r;
      }
      o.miniGameResult = score;
    } else if (a == "--minigame") {
      if (!value(v)) return r;
      int bonus = -1;
      if (!ParseNumber(v, bonus) || bonus < 0 || bonus > 7) {
        r.error = "--minigame needs a bonus stage 0 to 7, not '" + v + "'";
        return r;
      }
      o.miniGame = bonus;
    } else if (a == "--room") {
      if (!value(v)) return r;
      if (!IsRoomName(v)) {
        r.error = "--room needs a room No101, No102, No103, No201, No202, No203, No301, No302 or No303, not '" + v + "'";
        return r;
      }
      o.room = v;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  // From here each start option is tested against those of the checks above it, which covers every
  // pair once. A new one needs its own check naming all the others: the field, pop-up, mini-game
  // and download starts assign the same hook, so a second would replace the first.
  if (o.extraStagePopup && o.fieldStage) {
    r.error = "--extra-stages and --field both replace the title; give one";
    return r;
  }
  if (o.stageClear && (o.extraStagePopup || o.fieldStage)) {
    r.error = "--stage-clear replaces the title as --field and --extra-stages do; give one";
    return r;
  }
  if (o.miniGameResult && (o.stageClear || o.extraStagePopup || o.fieldStage)) {
    r.error = "--minigame-result replaces the title as --field, --extra-stages and --stage-clear do; give one";
    return r;
  }
  if (o.downloadScreen && (o.miniGameResult || o.stageClear || o.extraStagePopup || o.fieldStage)) {
    r.error = "--download-screen opens before the title, which the other start options replace; give one";
    return r;
  }
  if (o.miniGame && (o.downloadScreen || o.miniGameResult || o.stageClear || o.extraStagePopup || o.fieldStage)) {
    r.error = "--minigame replaces the title as the other start options do; give one";
    return r;
  }
  if (!o.room.empty() &&
      (o.miniGame || o.downloadScreen || o.miniGameResult || o.stageClear || o.extraStagePopup || o.fieldStage)) {
    r.error = "--room replaces the title as the other start options do; give one";
    return r;
  }
  if (o.fieldBegin && !o.fieldStage) {
    r.error = "--field-begin needs --field";
    return r;
  }
  // Reached only without an error, so a failed parse may leave the folder empty.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return r;
}

}  // namespace app
