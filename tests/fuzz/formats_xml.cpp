// XML from outside: parse and walk every query without throwing or recursing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/formats/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::xml::Document d = engine::xml::Document::Parse(text);
  if (!d.Ok()) return 0;
  const engine::xml::Element root = d.Root();
  (void)root.InnerText();
  for (const auto& e : d.ElementsByTagName("a")) {
    (void)e.ChildInt("b", -1);
    (void)e.Attributes();
    for (const auto& c : e.Children()) (void)c.Name();
  }
  return 0;
}
