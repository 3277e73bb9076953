#pragma once
// The system share sheet. This desktop has none to hand a share to: a request is checked,
// recorded (tests, demos) and logged without its message, which is the player's text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine::device {

class ShareSheet : public EngineSystem {
 public:
  struct Request {
    std::string message;
    std::string link;
    std::filesystem::path image;
  };

  static ShareSheet& Get();

  // False when the image path is given but is not a regular file.
  bool Open(std::string_view message, std::string_view link, const std::filesystem::path& image);
  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  std::vector<Request> m_requests;
};

}  // namespace engine::device
