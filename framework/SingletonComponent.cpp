/*
 * Reduces a mangled type name to its unqualified class name, or works on the mangled text itself
 * when demangling fails.
 */
#include "framework/SingletonComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorvDetail {

std::string ShortTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = (status == 0 && d) ? d.get() : mangled;
  // Searches for "::" only before the template arguments: "a::B<c::D>" gives "B<c::D>", not "D>".
  auto lt = name.find('<');
  std::string head = lt == std::string::npos ? name : name.substr(0, lt);
  auto colons = head.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace zorvDetail
