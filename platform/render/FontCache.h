#pragma once
// The open font faces by pixel size (main thread only).
#include <SDL_ttf.h>

#include <string_view>

namespace engine::render::detail {

// Null when no font file could be found or opened.
TTF_Font* FontAt(int pixelSize);
// Advance in pixels of one code point at that size (cached).
float Advance(int pixelSize, char32_t cp);
// Decodes one UTF-8 sequence at s[i], moving i past it; invalid bytes give U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine::render::detail
