/*
 * Checks a share request's image path, then stores the request in m_requests and logs it; a
 * refused request is not stored.
 */
#include "platform/device/ShareSheet.h"

#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::device {

ShareSheet& ShareSheet::Get() { return Engine::Current().System<ShareSheet>(); }

bool ShareSheet::Open(std::string_view message, std::string_view link, const std::filesystem::path& image) {
  // With ec, is_regular_file reports failure as false instead of throwing.
  std::error_code ec;
  if (!image.empty() && !std::filesystem::is_regular_file(image, ec)) {
    Log::Warning("ShareSheet: no image at {}", image.string());
    return false;
  }
  m_requests.push_back({std::string(message), std::string(link), image});
  Log::Info("ShareSheet: link {}, image {}", link.substr(0, 200), image.string());
  return true;
}

}  // namespace engine::device
