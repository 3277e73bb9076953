/*
 * Routes SDL text and key events to the focused text field. The hook returns true for events it
 * used and false for the rest, including when no field is focused.
 */
#include "platform/ui/TextInput.h"

#include <SDL.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"

namespace engine::ui {

int InstallTextInput(EventSystem& events) {
  // The hook keeps this pointer, so the event system must outlive it.
  EventSystem* es = &events;
  return input::InputSystem::Get().AddEventHook([es](const SDL_Event& e) {
    TextField* f = es->Focus();
    if (!f || !f->Focused()) return false;
    if (e.type == SDL_TEXTINPUT) {
      f->Insert(e.text.text);
      return true;
    }
    if (e.type == SDL_KEYDOWN) {
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: f->Backspace(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: f->Submit(); return true;
        default: break;
      }
    }
    return false;
  });
}

void SetTextInputActive(bool on) {
  // Does nothing unless SDL's video subsystem is up.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine::ui
