#pragma once
// The mini-game hand-over: which bonus game the flow that "Mg_BootMain" starts plays and
// which pigment it pays. Home and the world map set both before they load the pack; the
// mini-game flow reads them and completes this class.
#include "data/scr_GameDataInfo.h"
#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"

class MgCommon : public engine::Component {
 public:
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;
  using ePigmentID = scr_PigmetInfo::ePigmentID;

  static constexpr const char* kBootScene = "Mg_BootMain";

  inline static eBonusSTAGE m_MiniGameNo = eBonusSTAGE::_01;
  inline static ePigmentID m_eGetPigment = ePigmentID::_00_Blu;
};
