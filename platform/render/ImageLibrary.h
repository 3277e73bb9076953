#pragma once
// SDL2_image, loaded when an image is first decoded or encoded rather than at start.
#include <SDL_image.h>

namespace engine::render {

struct ImageLibrary {
  decltype(&IMG_Load_RW) Load_RW = nullptr;
  decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
};

// The loaded library, or null once it cannot be loaded (said once, at Error).
const ImageLibrary* Images();

}  // namespace engine::render
