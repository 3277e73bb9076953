#pragma once
// A stand-in interstitial: one full-screen ad per load. Show covers the screen until the
// ad's length has run (headless, or with autoClose) or the close box is tapped.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/Request.h"
#include "platform/core/Delegate.h"

namespace engine::ads {

class Interstitial : public std::enable_shared_from_this<Interstitial> {
 public:
  static std::shared_ptr<Interstitial> Create(std::string unit);

  void Load(const Request& request);
  // Only a loaded ad shows (a Warning otherwise); the show uses the load up.
  void Show();
  void Destroy() { m_destroyed = true; }

  const std::string& Unit() const { return m_unit; }
  bool IsLoaded() const { return m_loaded; }
  bool IsDestroyed() const { return m_destroyed; }

  Delegate<void()> Loaded;
  Delegate<void(const std::string&)> LoadFailed;
  Delegate<void()> Opened;
  Delegate<void()> Closed;

 private:
  explicit Interstitial(std::string unit) : m_unit(std::move(unit)) {}

  std::string m_unit;
  bool m_loaded = false;
  std::atomic<bool> m_destroyed{false};
};

}  // namespace engine::ads
