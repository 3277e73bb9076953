#pragma once
// A stand-in banner view: loads one banner for an ad unit at a position code (0 top,
// 1 bottom, 2 top left, 3 top right, 4 bottom left, 5 bottom right, 6 centre) and shows
// it once loaded unless hidden. Callbacks arrive between frames, never inside a call.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/Request.h"
#include "platform/core/Delegate.h"

namespace engine::ads {

class Banner : public std::enable_shared_from_this<Banner> {
 public:
  static std::shared_ptr<Banner> Create(std::string unit, AdSize size, int position);

  void Load(const Request& request);
  void Show() { m_hidden = false; }
  void Hide() { m_hidden = true; }
  // No callbacks after this; the view leaves the screen.
  void Destroy() { m_destroyed = true; }
  void SetPosition(int code) { m_position = code; }

  const std::string& Unit() const { return m_unit; }
  AdSize Size() const { return m_size; }
  int Position() const { return m_position; }
  bool IsLoaded() const { return m_loaded; }
  bool IsHidden() const { return m_hidden; }
  bool IsDestroyed() const { return m_destroyed; }
  bool IsOnScreen() const { return m_loaded && !m_hidden && !m_destroyed; }

  Delegate<void()> Loaded;
  Delegate<void(const std::string&)> LoadFailed;
  Delegate<void()> Opened;
  Delegate<void()> Closed;

 private:
  Banner(std::string unit, AdSize size, int position) : m_unit(std::move(unit)), m_size(size), m_position(position) {}

  std::string m_unit;
  AdSize m_size;
  int m_position;
  bool m_loaded = false;
  bool m_hidden = false;
  std::atomic<bool> m_destroyed{false};
};

}  // namespace engine::ads
