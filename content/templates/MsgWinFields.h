#pragma once
// Input widgets of the consent and account windows: a text field and a dropdown, each a
// box with its text child.
#include <string>

#include "content/templates/MsgWinFamily.h"
#include "platform/ui/Dropdown.h"

namespace content::msgwin {

engine::Ref<engine::ui::TextField> Field(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                         engine::Vec2 size);
engine::Ref<engine::ui::Dropdown> DropDown(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                           engine::Vec2 size);

}  // namespace content::msgwin
