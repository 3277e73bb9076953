#pragma once
// Stand-in pictures drawn beside the frame: a few worker threads, started on first use,
// run drawing jobs in the order they were posted. A job may use only pixel code and the
// picture font (Fonts::RenderPicture locks it); never the UI's text fonts.
#include <functional>
#include <future>

#include "platform/render/Texture.h"

namespace engine::render::detail {

std::shared_future<SharedPixels> DrawAside(std::function<SharedPixels()> job);
// Starts the workers now (main thread, before other threads load libraries: a thread
// made while another thread's dlopen runs waits for it). The first job still decides
// when they stop at exit.
void StartDrawingAside();
// Waits until every job posted so far has run (before the picture font changes).
void WaitForDrawingAside();
// True once the workers stop at exit: a running job may end early, as nothing reads it.
bool DrawingAsideStops();

}  // namespace engine::render::detail
