#pragma once
// System language from a locale name ("ja_JP.UTF-8", "zh-Hant", "pt_BR") or from a
// language name ("Japanese").
#include <string_view>

#include "platform/core/Enum.h"

namespace engine::device {

ENGINE_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
            ChineseSimplified, ChineseTraditional, Hindi, Unknown)

// Encoding and modifier are ignored. Chinese: script Hans or region CN / SG is
// simplified, script Hant or region TW / HK / MO traditional, "zh" alone (or another
// region) Chinese. "C", "POSIX", empty or unknown codes give Unknown.
Language LanguageFromLocale(std::string_view locale);
// A locale as above, or a member name in any letter case.
Language LanguageFromSetting(std::string_view value);
// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
Language LanguageFromEnvironment();

}  // namespace engine::device
