#pragma once
// A pigment pickup on the map and a pigment spawn point of a stage scene. The pickup's
// animations and its take come with the items-and-pigments issue.
#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"

class scr_03_00_BasePigmentCtrl : public engine::Component {
 public:
  void SetID(int id) { m_iID = id; }
  void ReqPlayIN() {}
  void ReqPlayLP() {}
  void ReqPause() {}
  void ReqReleasePause() {}
  // Takes an active pickup; an inactive one ignores the call.
  virtual void GetFromContact() {}

  bool m_bIsActive = true;
  int m_iID = 0;
};

class scr_03_00_PigmentPlacementCtrl : public engine::Component {
 public:
  int PlaceNO = -1;
  scr_PigmetInfo::ePigmentID PigmentID{};
};
