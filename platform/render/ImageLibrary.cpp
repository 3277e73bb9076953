/*
 * Resolves two SDL2_image functions on the first call to Images and answers later calls from the
 * same static result, so a failed load stays null and is not retried.
 */
#include "platform/render/ImageLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace engine::render {

const ImageLibrary* Images() {
  static SharedLibrary lib("libSDL2_image-2.0.so.0");
  static const ImageLibrary* api = []() -> const ImageLibrary* {
    static ImageLibrary m;
    lib.Resolve(m.Load_RW, "IMG_Load_RW");
    lib.Resolve(m.SavePNG_RW, "IMG_SavePNG_RW");
    if (lib.Ok()) return &m;
    Log::Error("Images: {}; no image can be decoded or written", lib.Error());
    return nullptr;
  }();
  return api;
}

}  // namespace engine::render
