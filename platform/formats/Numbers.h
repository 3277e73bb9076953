#pragma once
// Number text in the invariant culture. Parsers report failure instead of throwing
// or guessing, so rules such as "missing stays 0" stay with the caller.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Optional sign, decimal digits, white space around; nothing else. Overflow fails.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Optional sign, digits with an optional "." fraction, optional exponent, white
// space around; also "Infinity", "inf" and "NaN" in any case. No thousands
// separators. A finite text beyond the type's range fails; one too small for it
// gives zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Shortest text that reads back to the same value ("0.1", "1", "1e-07", "-0").
std::string FormatFloat(float v);
std::string FormatDouble(double v);

}  // namespace engine
