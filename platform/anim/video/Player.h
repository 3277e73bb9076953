#pragma once
// The video player. No decoder is behind it: an address the stand-in resolver knows
// ("standin:<seconds>", or any address with "standin-length=<seconds>" in it) plays a
// generated picture of that length; any other address reports an error on the next frame.
// Frames go into OutputTexture() (what a texture image shows), to a FrameTarget
// component when one is set, and are readable from Output().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/render/Texture.h"

namespace engine::video {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  uint64_t serial = 0;  // counts the frames produced
};

class FrameTarget {
 public:
  virtual ~FrameTarget() = default;
  virtual void ReceiveFrame(const Frame& f) = 0;
};

class Player : public Component {
 public:
  Player() = default;
  // A copy has the address and settings, unprepared and without handlers.
  Player(const Player& o);
  Player& operator=(const Player&) = delete;

  const std::string& Address() const { return m_address; }
  void SetAddress(std::string a);
  bool m_Loop = false;
  bool m_PlayOnPrepared = false;
  int m_Width = 160;
  int m_Height = 90;
  Ref<Component> m_Target;  // a component that is a FrameTarget

  void Prepare();  // prepared or an error on the next frame
  void Play();     // prepares first when needed
  void Pause();
  void Stop();
  bool IsPrepared() const { return m_prepared; }
  bool IsPlaying() const { return m_state == State::Playing; }
  double Time() const { return m_time; }
  double Length() const { return m_length; }
  const Frame& Output() const { return m_frame; }
  // Made when the video is prepared, at the player's size; its pixels follow the frames.
  const std::shared_ptr<render::Texture>& OutputTexture() const { return m_texture; }

  Delegate<void(Player&)> prepared;
  Delegate<void(Player&, const std::string&)> errorReceived;
  Delegate<void(Player&)> started;
  Delegate<void(Player&)> ended;  // every time the end is reached, loops included

  // Seconds an address plays for, or nullopt when the stand-in cannot play it.
  using Resolver = std::function<std::optional<double>(std::string_view address)>;
  static void SetResolver(Resolver r);
  static std::optional<double> DefaultResolve(std::string_view address);

  void Tick(float dt);

 private:
  enum class State { Idle, Preparing, Ready, Playing, Paused };
  void Register();
  void Draw();

  std::string m_address;
  State m_state = State::Idle;
  bool m_prepared = false;
  bool m_playAfterPrepare = false;
  bool m_startPending = false;
  bool m_registered = false;
  double m_time = 0.0;
  double m_length = 0.0;
  Frame m_frame;
  std::shared_ptr<render::Texture> m_texture;
};

}  // namespace engine::video
