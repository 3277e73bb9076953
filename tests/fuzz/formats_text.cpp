// Lines, numbers and date text from outside: no crash, and what the writers produce
// reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/formats/DateTime.h"
#include "platform/formats/Lines.h"
#include "platform/formats/Numbers.h"

// Feeds the input to the line, number and date readers; abort marks a value whose written form
// does not read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& line : engine::ReadLines(text)) {
    for (const auto& field : engine::SplitCsv(line)) {
      if (auto i = engine::ParseInt(field)) {
        if (engine::ParseInt(std::to_string(*i)) != i) std::abort();
      }
      (void)engine::ParseInt64(field);
      if (auto f = engine::ParseFloat(field)) {
        auto back = engine::ParseFloat(engine::FormatFloat(*f));
        // NaN never equals itself, so the last test exempts it from the comparison, though it must
        // still read back.
        if (!back || (*back != *f && *f == *f)) std::abort();
      }
    }
  }
  if (auto t = engine::DateTime::Parse(text)) {
    (void)t->Format("yyyy/MM/dd HH:mm:ss.fffffff zzz");
    auto back = engine::DateTime::Parse(t->ToText());
    // Only readability is required here; the two dates are not compared.
    if (!back) std::abort();
  }
  return 0;
}
