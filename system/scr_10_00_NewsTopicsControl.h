#pragma once
// One news topic as a window shows it: the title, date and body texts of its template.
// It only holds the texts; whoever shows a topic fills them.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Text;
}

class scr_10_00_NewsTopicsControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_AtachText_Title;
  engine::Ref<engine::ui::Text> m_AtachText_Date;
  engine::Ref<engine::ui::Text> m_AtachText_Text;
};
