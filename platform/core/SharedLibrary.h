#pragma once
// A library loaded by soname on first use instead of at process start, so a run that
// never needs it (headless, no sound, no network) does not pay the dynamic loader for
// it and its dependencies. Each user keeps one static instance and resolves its
// functions once.
#include <string>

namespace engine {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // False when the library or one of the resolved symbols is missing; Error() says which.
  bool Ok() const { return m_handle && m_error.empty(); }
  const std::string& Error() const { return m_error; }

  // Resolves `name` into `fn`; a missing symbol makes the library unusable.
  template <class Fn>
  void Resolve(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  void* Symbol(const char* name);

  void* m_handle = nullptr;  // never closed: resolved pointers stay valid to the end
  std::string m_soname;
  std::string m_error;
};

}  // namespace engine
