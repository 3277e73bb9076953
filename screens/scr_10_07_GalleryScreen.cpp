/*
 * Turns pad pushes into focus moves and clicks on a touch group, and gives the gallery screens
 * small helpers for the menu bar, its select sound and their buttons. The helpers keep no state
 * and look the menu bar up on each call, doing nothing without it.
 */
#include "screens/scr_10_07_GalleryScreen.h"

#include "framework/zorvPadManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "screens/scr_10_01_MenuIconController.h"

namespace gallery_screen {
using Pad = zorvPadManager;
using PadButton = Pad::eBUTTON_LIST;

// Handles one push per call: Right wins over Left, and Left over A. The group must not be null.
bool PadMove(zorvTouchPushActGroup* group) {
  if (Pad::IsPushButton(PadButton::Right)) {
    group->_ReqFocusNext();
  } else if (Pad::IsPushButton(PadButton::Left)) {
    group->_ReqFocusBack();
  } else if (Pad::IsPushButton(PadButton::A)) {
    group->_ReqEnableFocusObjectOnClickCall();
  } else {
    return false;
  }
  return true;
}

bool PadBack() { return Pad::IsPushButton(PadButton::B); }

void SetMenuModeNone() {
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) {
    bar->_SetMenuMainMode(scr_10_01_MenuIconController::eMenuMainMode::None);
  }
}

void PlayItemSelect() {
  auto* bar = scr_10_01_MenuIconController::refacc.Get();
  if (!bar || bar->m_SE_Itm_Select.empty()) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(bar->m_SE_Itm_Select);
}

void ShowButtons(std::initializer_list<engine::Ref<engine::ui::Button>> buttons, bool on) {
  for (const auto& b : buttons) {
    if (engine::ui::Button* button = b.Get()) button->node()->Activate(on);
  }
}

}  // namespace gallery_screen
