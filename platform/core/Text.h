#pragma once
// UTF-8 / UTF-16 conversion and ordinal string helpers.
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
// Length in UTF-16 code units, as the game's string lengths count.
size_t Utf16Length(std::string_view utf8);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::vector<std::string> Split(std::string_view s, char sep);
std::string Trim(std::string_view s);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

}  // namespace engine::text
