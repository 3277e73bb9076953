/*
 * Maps locale names, configured names and environment variables to a Language. All three routes
 * can end in LanguageFromLocale, which strips the encoding, splits the rest into lower-case parts
 * and looks up the first one. Chinese is the exception, since its later parts choose between the
 * simplified and traditional members. Input that matches nothing gives Unknown rather than an
 * error.
 */
#include "platform/device/Language.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine::device {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative char values, so each byte goes through unsigned char.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Expects a lower-case code. Several codes may share a member, as "iw" and "he" do, and
// three-letter codes find no entry.
Language FromCode(std::string_view code) {
  static const std::pair<std::string_view, Language> kCodes[] = {
      {"af", Language::Afrikaans},  {"ar", Language::Arabic},     {"eu", Language::Basque},
      {"be", Language::Belarusian}, {"bg", Language::Bulgarian},  {"ca", Language::Catalan},
      {"zh", Language::Chinese},    {"cs", Language::Czech},      {"da", Language::Danish},
      {"nl", Language::Dutch},      {"en", Language::English},    {"et", Language::Estonian},
      {"fo", Language::Faroese},    {"fi", Language::Finnish},    {"fr", Language::French},
      {"de", Language::German},     {"el", Language::Greek},      {"he", Language::Hebrew},
      {"iw", Language::Hebrew},     {"hu", Language::Hungarian},  {"is", Language::Icelandic},
      {"id", Language::Indonesian}, {"in", Language::Indonesian}, {"it", Language::Italian},
      {"ja", Language::Japanese},   {"ko", Language::Korean},     {"lv", Language::Latvian},
      {"lt", Language::Lithuanian}, {"nb", Language::Norwegian},  {"nn", Language::Norwegian},
      {"no", Language::Norwegian},  {"pl", Language::Polish},     {"pt", Language::Portuguese},
      {"ro", Language::Romanian},   {"ru", Language::Russian},    {"sh", Language::SerboCroatian},
      {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
      {"sk", Language::Slovak},     {"sl", Language::Slovenian},  {"es", Language::Spanish},
      {"sv", Language::Swedish},    {"th", Language::Thai},       {"tr", Language::Turkish},
      {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese}, {"hi", Language::Hindi},
  };
  for (auto& [c, l] : kCodes) {
    if (c == code) return l;
  }
  return Language::Unknown;
}

}  // namespace

Language LanguageFromLocale(std::string_view locale) {
  const size_t cut = locale.find_first_of(".@");
  // Without a '.' or '@' cut is npos, and substr then takes the whole name.
  const std::string s = Lower(locale.substr(0, cut));
  if (s.empty() || s == "c" || s == "posix") return Language::Unknown;
  std::vector<std::string> parts;
  size_t start = 0;
  // Running one step past the end also stores the last part: "zh_Hant_HK.UTF-8" becomes "zh",
  // "hant", "hk". At least one part is stored, so parts[0] exists.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '_' || s[i] == '-') {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  const std::string& lang = parts[0];
  if (lang.size() < 2 || lang.size() > 3) return Language::Unknown;
  for (char c : lang) {
    if (c < 'a' || c > 'z') return Language::Unknown;
  }
  if (lang != "zh") return FromCode(lang);
  // The first part that decides wins, so "zh-Hant-CN" is traditional although its region alone
  // would mean simplified.
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "hans" || p == "cn" || p == "sg") return Language::ChineseSimplified;
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return Language::ChineseTraditional;
  }
  return Language::Chinese;
}

Language LanguageFromSetting(std::string_view value) {
  const std::string v = Lower(value);
  // Member names come first because a word such as "Japanese" is too long to pass as a language
  // code; "ja" matches no member and goes on to the locale rules.
  for (const auto& [name, num] : EnumMembers<Language>()) {
    if (Lower(name) == v) return static_cast<Language>(num);
  }
  return LanguageFromLocale(value);
}

Language LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable settles it even when it yields Unknown: with LC_ALL set to "C",
    // LANG is not consulted.
    if (v && *v) return LanguageFromLocale(v);
  }
  return Language::Unknown;
}

}  // namespace engine::device
