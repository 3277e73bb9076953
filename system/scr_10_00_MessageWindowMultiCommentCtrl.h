#pragma once
// The three-line item notice: the base comment and two more lines.
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_MessageWindowMultiCommentCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  engine::Ref<engine::ui::Text> m_AtachText_Comment2;  // optional
  engine::Ref<engine::ui::Text> m_AtachText_Comment3;  // optional
};
