#pragma once
// The text font's first face is opened beside the start-up: a large collection takes
// milliseconds to open, and the first frame that draws text would wait for it.

namespace engine::render::detail {

// The size `Fonts::Available` asks for.
inline constexpr int kAsideSize = 32;

// Starts opening the face on another thread (main thread, before any text is measured or
// drawn; nothing once a face was asked for). The text fonts take it at their first use,
// waiting while it opens.
void OpenFontAside();
// Waits until that face is open (any thread): the font library opens one face at a time.
void WaitForFontAside();

}  // namespace engine::render::detail
