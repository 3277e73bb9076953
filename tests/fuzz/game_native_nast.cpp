// The native-ad answer: any text is taken or refused without crashing, and every address
// the records keep is an https one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "online/AppLovinNative.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
bool Https(const std::string& u) { return u.rfind("https://", 0) == 0; }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  // Video without a player: an accepted answer starts no download that would pile up.
  static AppLovinNative* source = [] {
    AppLovinNative* s = engine::Node::Create("AppLovinNative")->Add<AppLovinNative>().Get();
    s->m_IsVideo = true;
    return s;
  }();
  const auto text = fuzz::Text(data, size);
  (void)source->AnalyzeNast(std::string(text));
  const auto& d = source->m_NativeData;
  if (d.m_MainImage && !Https(d.m_MainImage->m_Url)) std::abort();
  if (d.m_MainVideo && !Https(d.m_MainVideo->m_Url)) std::abort();
  if (d.m_ClickAction && !Https(d.m_ClickAction->m_Url)) std::abort();
  return 0;
}
