#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : m_soname(soname) {
  // Bound lazily: a library loaded at start with its dependencies would otherwise look up
  // every symbol they import, most of which this program never calls.
  m_handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (!m_handle) {
    const char* why = dlerror();
    m_error = "cannot load " + m_soname + ": " + (why ? why : "not found");
  }
}

void* SharedLibrary::Symbol(const char* name) {
  if (!m_handle) return nullptr;
  void* p = dlsym(m_handle, name);
  if (!p && m_error.empty()) m_error = m_soname + " lacks " + name;
  return p;
}

}  // namespace engine
