#pragma once
// Window events as a test pushes them: SDL's dummy video driver carries them to the
// input system's phase 2, the path device events take.
#include <SDL.h>
#include <stdlib.h>

namespace wftest {

// Starts the dummy driver (a driver set by the caller's environment wins) and empties
// the queue; false with SDL's error when it does not start.
inline bool StartDummyVideo() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return true;
}
inline void StopDummyVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

inline void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

inline void PushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

}  // namespace wftest
