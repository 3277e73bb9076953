#pragma once
// The dimming backdrop behind pop-up screens: fades in over 0.3 s when it starts and out
// over 0.3 s when asked to close. Its owner destroys it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Image;
}

class zorvTranslucentBack : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::ui::Image> m_AtachImage_Panel;
  int m_CtrlStatus = 0;
  float m_Timer = 0.0f;
  float m_CheckTime = 0.0f;

  // A backdrop from the template held by zorvUtils, drawn at that sorting order.
  static zorvTranslucentBack* _Create(int _SortOrder);
  void _ReqClose() { m_CtrlStatus = 16; }
  void SetBlackBoardVisible(bool isVisible);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetAlpha(float a);
};
