#pragma once
// A stand-in screen of a later subsystem: on start it releases the fade it is handed,
// the way the real screen does once it is set up.
#include <string>

#include "platform/core/Component.h"

namespace content {

class PlaceholderScreen : public engine::Component {
 public:
  std::string m_SceneName;

 protected:
  void OnStart() override;
};

}  // namespace content
