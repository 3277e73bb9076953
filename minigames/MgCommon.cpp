#include "minigames/MgCommon.h"

#include "platform/core/Statics.h"

namespace {
ENGINE_STATICS_RESET([] {
  MgCommon::m_MiniGameNo = MgCommon::eBonusSTAGE::_01;
  MgCommon::m_eGetPigment = MgCommon::ePigmentID::_00_Blu;
});
}  // namespace
