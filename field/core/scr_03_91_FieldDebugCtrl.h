#pragma once
#include <string>

#include "platform/core/Component.h"

// The field's debug window and log hooks: every operation does nothing.
class scr_03_91_FieldDebugCtrl : public engine::Component {
 public:
  void ShowWindow(bool /*show*/) {}
  void ShowQueStepWindow(bool /*show*/) {}
  void ShowFrameRateWindow(bool /*show*/) {}
  void ShowLogWindow(bool /*show*/) {}
  void OnLogMessageReceived(const std::string& /*condition*/, const std::string& /*stackTrace*/, int /*type*/) {}
  template <typename... A>
  static void printDbgMsg(A&&... /*args*/) {}
};
