#pragma once
// The panel of the ad network's native ad: a picture and a headline that scrolls from
// right to left through its strip. Disabling it tells the source.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Text;
class TextureImage;
}  // namespace engine::ui
namespace engine::video {
class Player;
}

class AppLovinNativeImage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_HeadlineText;
  engine::Ref<engine::ui::TextureImage> m_RawImage;
  engine::Ref<engine::video::Player> m_VideoPlayer;
  float m_PanelWidth = 0.0f;
  float m_TextWidth = 0.0f;
  std::function<void()> m_DisableEvent;

  // The picture and the headline strip on, or both off.
  void SetEnable(bool enable);
  // "[PR] " + title + ":" + main, the headline as wide as its text.
  void SetText(const std::string& title, const std::string& main);
  // One frame of the scroll: 0.5 to the left, back in from the right once it has left.
  void MoveHeadline();

 protected:
  void OnDeactivate() override;
};
