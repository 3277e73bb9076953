/*
 * Cuts text into owned strings, at line ends or at commas, copying each piece as one forward scan
 * passes it.
 */
#include "platform/formats/Lines.h"

namespace engine {

std::vector<std::string> ReadLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      // Steps over "\r\n" as one terminator, so "a\r\nb" gives two lines, not three.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitCsv(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.emplace_back(line.substr(start));
      return fields;
    }
    fields.emplace_back(line.substr(start, comma - start));
    // After a final comma start equals the size, which substr accepts, so "a," gives "a" and "".
    start = comma + 1;
  }
}

}  // namespace engine
