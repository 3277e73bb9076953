// The packaged sound list: any file gives name -> path tables or a named failure.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <unordered_map>

#include "framework/zorvUtilSoundManager.h"
#include "platform/storage/Assets.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::filesystem::path g_root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_root = fuzz::ScratchFolder("sound-list");
  // An ofstream creates a missing file but not its folder, so Sound has to exist before the first
  // input is written.
  std::filesystem::create_directories(g_root / "Sound");
  engine::Assets::SetRoot(g_root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are on file
  // before the loop.
  std::ofstream(g_root / "Sound" / "SoundFilePath.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  for (const char* setting : {"Assets/Resources/Sounds/snd_", "Assets/Resources/Sounds/SE/", "Resources", ""}) {
    // A new table per setting keeps one prefix's entries out of the next read.
    std::unordered_map<std::string, std::string> table;
    (void)zorvUtil::SoundManager::ReadSoundList(setting, table);
  }
  return 0;
}
