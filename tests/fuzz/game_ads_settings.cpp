// The ads manager's settings file (ad unit ids, test devices): any text is taken or
// refused without crashing, and what is taken holds no line break or control character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "online/AdsManager.h"
#include "online/AdsSettings.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/fuzz/support/GameFuzz.h"

namespace {
AdsManager* g_manager;

bool Plain(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::GameData();  // the engine
  g_manager = engine::Node::Create("AdsManager")->Add<AdsManager>().Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!AdsSettings::ApplyText(*g_manager, fuzz::Text(data, size))) return 0;
  for (const std::string* id : {&g_manager->m_BannerID_android, &g_manager->m_BannerID_iOS, &g_manager->m_RewardID_android,
                                &g_manager->m_InterstitialID_android, &g_manager->m_NativeID_android}) {
    if (!Plain(*id)) std::abort();
  }
  for (const auto& d : g_manager->m_TestDeviceList) {
    if (!Plain(d)) std::abort();
  }
  return 0;
}
