#pragma once
// The take-over issue check: shows the save date and the valid-until date, as given.
#include <string>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_MessageWindowTakeOverIssueCheckCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  engine::Ref<engine::ui::Text> m_AtachText_SaveDate;
  engine::Ref<engine::ui::Text> m_AtachText_ValidDate;

  void SetSaveData(const std::string& date) { _SetText(m_AtachText_SaveDate, date); }
  void SetValidDate(const std::string& date) { _SetText(m_AtachText_ValidDate, date); }
};
