#include "platform/ads/Banner.h"

#include "platform/ads/StandIn.h"

namespace engine::ads {

std::shared_ptr<Banner> Banner::Create(std::string unit, AdSize size, int position) {
  std::shared_ptr<Banner> b(new Banner(std::move(unit), size, position));
  StandIn::Of().Track(b);
  return b;
}

void Banner::Load(const Request& request) {
  if (m_destroyed) return;
  LoadOutcome o = StandIn::Of().NoteLoad(AdKind::Banner, m_unit, request);
  std::weak_ptr<Banner> weak = weak_from_this();
  bool fill = o.fill;
  StandIn::Of().Schedule(
      o.frames,
      [weak, fill] {
        // A no-fill answer also clears the flag left by an earlier load.
        if (auto b = weak.lock()) b->m_loaded = fill;
      },
      [weak, fill, message = o.message] {
        auto b = weak.lock();
        if (!b || b->m_destroyed) return;
        if (fill) {
          b->Loaded();
        } else {
          b->LoadFailed(message);
        }
      });
}

}  // namespace engine::ads
