#pragma once
// The offer to double the gain of all nine pigments by watching a rewarded video.
#include <vector>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_CmnNumImageControl;

class scr_10_00_MessageWindowPigmentx9Ctrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  // Index = pigment id.
  std::vector<engine::Ref<scr_10_00_CmnNumImageControl>> m_NumCtrlList;
  std::vector<engine::Ref<scr_10_00_CmnNumImageControl>> m_Numx2CtrlList;
  engine::Ref<engine::ui::Button> m_ButtonOK;

  // Only a list of exactly nine counts is shown; any other keeps the template's numbers.
  void SetPigNumList(const std::vector<int>& pigNumList);

 protected:
  void OnStart() override;
};
