#pragma once
// The room editor over home. So far the mode it starts in, written by the menu bar right
// after it requests the editor's scene.
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

class scr_01_02_RoomEditController : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eMODE_LIST, NORMAL = 0, QUESTION = 1)
  // Keeps its last value after the editor is gone.
  inline static eMODE_LIST m_eNowMode = eMODE_LIST::NORMAL;
};
