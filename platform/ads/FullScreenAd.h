#pragma once
// What the full-screen stand-ins share: one load answered after its scripted delay, the
// loaded and destroyed state, and the callbacks around a show.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/Request.h"
#include "platform/ads/Settings.h"
#include "platform/core/Delegate.h"

namespace engine::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  void Load(const Request& request);
  void Destroy() { m_destroyed = true; }

  const std::string& Unit() const { return m_unit; }
  bool IsLoaded() const { return m_loaded; }
  bool IsDestroyed() const { return m_destroyed; }

  Delegate<void()> Loaded;
  Delegate<void(const std::string&)> LoadFailed;
  Delegate<void()> Opened;
  Delegate<void()> Closed;

 protected:
  FullScreenAd(AdKind kind, std::string unit) : m_kind(kind), m_unit(std::move(unit)) {}

  // This ad as its own kind, for callbacks that must not outlive it.
  template <typename Self>
  std::weak_ptr<Self> WeakSelf() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  AdKind m_kind;
  std::string m_unit;
  bool m_loaded = false;
  std::atomic<bool> m_destroyed{false};
};

}  // namespace engine::ads
