// The least a program can do to show its first frame as the game's headless run does:
// SDL's software renderer over an offscreen surface of the same size, and one line of
// text in the same font. The cold-start script times the game against it.
//
//   cold_start_first_line FONT [WIDTH HEIGHT]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FONT [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const int width = argc > 3 ? std::atoi(argv[2]) : 1280;
  const int height = argc > 3 ? std::atoi(argv[3]) : 720;
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  TTF_Font* font = TTF_OpenFontIndex(argv[1], 32, 0);
  if (!renderer || !font) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Touch to start", SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (!texture) return 1;
  const SDL_Rect at{16, 16, text->w, text->h};
  SDL_RenderCopy(renderer, texture, nullptr, &at);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
