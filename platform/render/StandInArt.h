#pragma once
// Drawing stand-in sprites onto plain RGBA pixels: pictures on their look, background
// gradients, outlined digits and the labelled panel for names without a picture.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/PictureTable.h"

namespace engine::render::detail {

struct PixelArea {
  std::vector<uint8_t>& px;  // rows top to bottom, 4 bytes per pixel
  int texW = 0;
  int texH = 0;
  int x0 = 0, y0 = 0, w = 0, h = 0;  // the sprite's part of the texture
};

// Names with "BG", "Sky", "Ground" and the like as a word: drawn as a gradient scene.
bool IsBackgroundName(std::string_view name);
// A name that is one digit: the digit sprites of number displays.
bool IsDigitName(std::string_view name);

// False when nothing could be drawn as a picture (no font, no glyph): the caller falls
// back to the labelled panel.
bool DrawLook(PixelArea a, std::string_view name, const PictureLook& look);
bool DrawDigit(PixelArea a, char digit);
void DrawLabelledPanel(PixelArea a, std::string_view name, Color tint);

}  // namespace engine::render::detail
