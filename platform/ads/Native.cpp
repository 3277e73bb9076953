#include "platform/ads/Native.h"

#include <fmt/format.h>

#include "platform/ads/StandIn.h"
#include "platform/core/Statics.h"

namespace engine::ads {

namespace {
int g_serial = 0;  // only touched on the main thread, where loads are made
ENGINE_STATICS_RESET([] { g_serial = 0; });

uint32_t Tint(int serial) {
  static constexpr uint32_t kTints[] = {0x4f86c6ff, 0xc6654fff, 0x6fae52ff, 0xb58bd1ff, 0xd1b04bff};
  // Consecutive ads differ in colour: serial 1 takes entry 1, serial 5 wraps to entry 0.
  return kTints[serial % 5];
}
}  // namespace

NativeAd::NativeAd(int serial, std::string unit, std::vector<std::shared_ptr<const AdImage>> images,
                   std::shared_ptr<const AdImage> choicesLogo)
    : m_headline(fmt::format("Stand-in ad {}", serial)),
      m_body(fmt::format("A generated native ad of unit {}.", unit)),
      m_advertiser("Stand-in advertiser"),
      m_callToAction("Open"),
      m_images(std::move(images)),
      m_choicesLogo(std::move(choicesLogo)),
      m_hash(0x5a000000 + serial) {}

std::shared_ptr<NativeLoader> NativeLoader::Create(std::string unit) {
  return std::shared_ptr<NativeLoader>(new NativeLoader(std::move(unit)));
}

void NativeLoader::Load(const Request& request) {
  LoadOutcome o = StandIn::Of().NoteLoad(AdKind::Native, m_unit, request);
  std::weak_ptr<NativeLoader> weak = weak_from_this();
  if (!o.fill) {
    // No state change is queued, as a loader keeps no loaded flag.
    StandIn::Of().Schedule(o.frames, {}, [weak, message = o.message] {
      if (auto l = weak.lock()) l->LoadFailed(message);
    });
    return;
  }
  // Taken only on a fill and at the time of the call, so failures leave no gaps and numbers follow
  // the order of Load calls, not of delivery.
  int serial = ++g_serial;
  std::vector<std::shared_ptr<const AdImage>> images;
  for (const ImageSize& s : o.images) {
    images.push_back(std::make_shared<AdImage>(AdImage{s.width, s.height, fmt::format("AD {}", serial), Tint(serial)}));
  }
  std::shared_ptr<const AdImage> logo;
  if (o.choicesLogo) logo = std::make_shared<AdImage>(AdImage{40, 40, "i", 0xffffffff});
  auto ad = std::make_shared<NativeAd>(serial, m_unit, std::move(images), std::move(logo));
  // The queued callback owns the ad until delivery; if the loader is gone by then, the ad is
  // dropped unannounced.
  StandIn::Of().Schedule(o.frames, {}, [weak, ad] {
    if (auto l = weak.lock()) l->Loaded(ad);
  });
}

}  // namespace engine::ads
