#pragma once
// The bonus-picture window of the extra stages: a title and up to one picture per slot.
#include <vector>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_MessageWindowOmakeCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  std::vector<engine::Ref<engine::ui::Image>> m_ImageList;  // the picture slots

  // Slot k shows sprite k while both last; the slots left over are hidden. Without a
  // list the slots stay as they are.
  void SetSprites(const std::vector<SpritePtr>* _spriteList);
};
