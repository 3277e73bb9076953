#pragma once
// Font faces opened from the file mapped into memory: FreeType reads a face's tables in
// many small pieces, and through a file each piece is a seek and a read.
#include <SDL_ttf.h>

#include <string>

namespace engine::render::detail {

// Face `index` of the font file at `px` (TTF_OpenFontIndex's result, from any thread).
// The file is mapped on first use and stays mapped; one that cannot be mapped is opened
// by its path.
TTF_Font* OpenFontFace(const std::string& path, int px, long index);

}  // namespace engine::render::detail
