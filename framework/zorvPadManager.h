#pragma once
// The one place screens ask for gamepad input, read from the platform's pad. The game is
// played by touch alone: the platform reads no device pad, so every button query answers
// "not pressed" and both sticks rest at zero, whatever is connected. Its frame step hides
// the analog cursor on a touch and moves it by the left stick.
#include "framework/SingletonComponent.h"
#include "platform/math/Vec.h"

class AnalogCursorManager;

class zorvPadManager : public SingletonComponent<zorvPadManager> {
 public:
  enum class eBUTTON_LIST : int {
    None = 0,
    A = 1 << 0, B = 1 << 1, X = 1 << 2, Y = 1 << 3,
    StickL = 1 << 4, StickR = 1 << 5, L = 1 << 6, R = 1 << 7, ZL = 1 << 8, ZR = 1 << 9,
    Plus = 1 << 10, Minus = 1 << 11,
    Left = 1 << 12, Up = 1 << 13, Right = 1 << 14, Down = 1 << 15,
    StickLLeft = 1 << 16, StickLUp = 1 << 17, StickLRight = 1 << 18, StickLDown = 1 << 19,
    StickRLeft = 1 << 20, StickRUp = 1 << 21, StickRRight = 1 << 22, StickRDown = 1 << 23,
    LeftSL = 1 << 24, LeftSR = 1 << 25, RightSL = 1 << 26, RightSR = 1 << 27,
  };

  static engine::Vec2 GetAnalogStickL();
  static engine::Vec2 GetAnalogStickR();
  static bool IsClickDecideButton();  // A went down this frame
  static bool IsClickCancelButton();  // B went down this frame
  static bool IsPressButton(eBUTTON_LIST eButton);    // held
  static bool IsPushButton(eBUTTON_LIST eButton);     // went down this frame
  static bool IsReleaseButton(eBUTTON_LIST eButton);  // went up this frame

  bool m_IsCursorEnable() const { return _IsCursorEnable; }
  void m_IsCursorEnable(bool value);

  engine::Ref<AnalogCursorManager> m_AnalogCursorManager;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool _IsCursorEnable = false;
};
