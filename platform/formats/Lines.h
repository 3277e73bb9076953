#pragma once
// Line and comma-separated field splitting of text assets and downloads.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lines as a line reader returns them: each ends at "\n", "\r\n" or "\r", the
// terminator is dropped, and a final terminator does not start another line
// ("a\n" is one line, "a\n\nb" three, "" none).
std::vector<std::string> ReadLines(std::string_view text);

// Fields between "," separators, without quoting: "a,,b" is three fields, "" one.
std::vector<std::string> SplitCsv(std::string_view line);

}  // namespace engine
