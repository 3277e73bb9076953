#pragma once
// Shared by the fuzz targets: a quiet log, and one input cut into several texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/core/Log.h"

namespace fuzz {

// Warnings reach stderr by default; a fuzzer feeds bad input on purpose.
inline void QuietLog() { engine::Log::SetEcho(false); }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at NUL bytes into exactly n parts (missing parts are empty).
inline std::vector<std::string_view> Parts(std::string_view in, std::size_t n) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < n) {
    const auto cut = in.find('\0');
    if (cut == std::string_view::npos) break;
    out.push_back(in.substr(0, cut));
    in.remove_prefix(cut + 1);
  }
  out.push_back(in);
  out.resize(n);
  return out;
}

// A scratch folder for targets that read files, on a memory file system when there is
// one; removed when the fuzzer exits.
inline std::filesystem::path ScratchFolder(const char* name) {
  static std::vector<std::filesystem::path> made;
  if (made.empty()) {
    std::atexit([] {
      std::error_code ec;
      for (const auto& d : made) std::filesystem::remove_all(d, ec);
    });
  }
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
  auto dir = base / (std::string("wf-fuzz-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir, ec);
  made.push_back(dir);
  return dir;
}

}  // namespace fuzz
