#pragma once
// The component of the boot scene "Mg_BootMain": requests the common scene "Mg_Common" at
// its creation. UnloadScene takes every mini-game scene away again; the system base calls
// it (through its links) at the fade-out end of every request to the world map.
#include "platform/core/Component.h"

class MgBootMain : public engine::Component {
 public:
  // The game scene of m_MiniGameNo while a flow exists, then "Mg_Common" and "Mg_BootMain".
  static void UnloadScene();

 protected:
  void OnCreate() override;
};
