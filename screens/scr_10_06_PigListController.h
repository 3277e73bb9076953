#pragma once
// The pigment list pop-up: the held count of each of the nine pigment kinds, read once
// when it opens.
#include <array>

#include "platform/core/Object.h"
#include "system/scr_10_00_PopUpWindowController.h"

class scr_10_00_CmnNumBaseControl;

class scr_10_06_PigListController : public scr_10_00_PopUpWindowController {
 public:
  static constexpr int kPigmentKinds = 9;

  // One display per pigment id, in id order (filled in the scene).
  std::array<engine::Ref<scr_10_00_CmnNumBaseControl>, kPigmentKinds> m_ArryPigCntCtrl{};

  void _RefreshPigNum(int _id);
  void _RefreshPigNum();

 protected:
  void OnStart() override;
};
