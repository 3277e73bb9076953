// A drawn frame of a stage through the game's renderer against the same draws issued as
// direct SDL calls, in one process on one SDL renderer. The game boots headless from a
// first run's data folder into the stage as --field does; at the stage start it opens its
// window the way the windowed game does (SDL's offscreen video driver unless
// SDL_VIDEODRIVER names another, so no display is needed: on Mesa this is the OpenGL
// renderer on llvmpipe) and runs a warm-up. Then, with the world held still between two
// frames, the SDL calls of one frame the renderer draws are recorded (this program stands
// in front of SDL's own functions), and the benchmark alternates the renderer's frame
// (RenderSystem::Render: cameras, world renderers, UI overlays, present) with a replay of
// the recorded draws: the same textures, rectangles, tints, clips and vertices in the same
// order, each state set only where it changes, then the same present. The replay is
// checked to give the renderer's picture pixel for pixel before anything is timed.
// `ratio` is the wall time of the renderer's frame over the replay's (median of the
// pairs), `cpu_ratio` the same in the main thread's CPU time; the target is 1.2. The
// main thread's CPU time inside SDL's present (the same on both sides: the driver's
// work) is shown beside them.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "bench/support/FirstRun.h"
#include "bench/support/Paired.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlOutput.h"

namespace {

using engine::render::RenderSystem;

constexpr double kTarget = 1.2;
constexpr int kPairs = 300;
constexpr int kWarmUp = 90;
constexpr long long kMaxFrames = 6000;

// ---- SDL's own functions, found behind the recorders below ----

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

struct SdlCalls {
  int (*setTarget)(SDL_Renderer*, SDL_Texture*) = Real<decltype(setTarget)>("SDL_SetRenderTarget");
  int (*setClip)(SDL_Renderer*, const SDL_Rect*) = Real<decltype(setClip)>("SDL_RenderSetClipRect");
  int (*clear)(SDL_Renderer*) = Real<decltype(clear)>("SDL_RenderClear");
  int (*fill)(SDL_Renderer*, const SDL_FRect*) = Real<decltype(fill)>("SDL_RenderFillRectF");
  int (*copy)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*) =
      Real<decltype(copy)>("SDL_RenderCopyF");
  int (*copyEx)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                SDL_RendererFlip) = Real<decltype(copyEx)>("SDL_RenderCopyExF");
  int (*geometry)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int) =
      Real<decltype(geometry)>("SDL_RenderGeometry");
  int (*update)(SDL_Texture*, const SDL_Rect*, const void*, int) = Real<decltype(update)>("SDL_UpdateTexture");
  SDL_Texture* (*create)(SDL_Renderer*, Uint32, int, int, int) = Real<decltype(create)>("SDL_CreateTexture");
  void (*present)(SDL_Renderer*) = Real<decltype(present)>("SDL_RenderPresent");
};

const SdlCalls& Sdl() {
  static const SdlCalls calls;
  return calls;
}

// ---- one frame's draws, as the renderer issued them ----

struct Op {
  enum class Kind : uint8_t { Target, Clip, Clear, Fill, Copy, Geometry, Present };
  Kind kind;
  SDL_Texture* texture = nullptr;
  bool hasRect = false;  // Clip: a rectangle (else none); Copy: a source rectangle (else all)
  SDL_Rect rect{};
  SDL_FRect dst{};
  SDL_Color color{};  // Clear, Fill: the draw colour; Copy, Geometry: the texture's tint
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;  // Clear, Fill, untextured Geometry
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;

  bool operator==(const Op& o) const {
    return kind == o.kind && texture == o.texture && hasRect == o.hasRect &&
           std::memcmp(&rect, &o.rect, sizeof rect) == 0 && std::memcmp(&dst, &o.dst, sizeof dst) == 0 &&
           std::memcmp(&color, &o.color, sizeof color) == 0 && blend == o.blend && flip == o.flip &&
           firstVertex == o.firstVertex && vertices == o.vertices && firstIndex == o.firstIndex &&
           indices == o.indices;
  }
};

struct DrawList {
  std::vector<Op> ops;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int made = 0;  // textures made or uploaded while recording: the frame was not settled

  bool operator==(const DrawList& o) const {
    return ops == o.ops && indices == o.indices && vertices.size() == o.vertices.size() &&
           std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
  }
  int Draws() const {
    int n = 0;
    for (const Op& op : ops) n += op.kind == Op::Kind::Fill || op.kind == Op::Kind::Copy || op.kind == Op::Kind::Geometry;
    return n;
  }
};

struct Recorder {
  SDL_Renderer* renderer = nullptr;  // recording while set
  DrawList list;

  bool On(SDL_Renderer* r) const { return renderer && r == renderer; }
  Op& Add(Op::Kind k) {
    list.ops.push_back(Op{k});
    return list.ops.back();
  }
  Op& Textured(Op::Kind k, SDL_Texture* t) {
    Op& op = Add(k);
    op.texture = t;
    if (t) {
      SDL_GetTextureColorMod(t, &op.color.r, &op.color.g, &op.color.b);
      SDL_GetTextureAlphaMod(t, &op.color.a);
    }
    return op;
  }
  Op& Coloured(Op::Kind k) {
    Op& op = Add(k);
    SDL_GetRenderDrawColor(renderer, &op.color.r, &op.color.g, &op.color.b, &op.color.a);
    SDL_GetRenderDrawBlendMode(renderer, &op.blend);
    return op;
  }
};

Recorder g_rec;
double g_presentCpu = 0.0;  // the main thread's CPU time inside SDL's present, summed

double ThreadSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace

// Stand in front of SDL's functions of the same names: every call goes on to SDL, and
// while a frame is recorded its draws are noted.
extern "C" {

int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  if (g_rec.On(r)) g_rec.Add(Op::Kind::Target).texture = t;
  return Sdl().setTarget(r, t);
}

int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
  if (g_rec.On(r)) {
    Op& op = g_rec.Add(Op::Kind::Clip);
    op.hasRect = rect != nullptr;
    if (rect) op.rect = *rect;
  }
  return Sdl().setClip(r, rect);
}

int SDL_RenderClear(SDL_Renderer* r) {
  if (g_rec.On(r)) g_rec.Coloured(Op::Kind::Clear);
  return Sdl().clear(r);
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  if (g_rec.On(r) && rect) g_rec.Coloured(Op::Kind::Fill).dst = *rect;
  return Sdl().fill(r, rect);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  if (g_rec.On(r) && dst) {
    Op& op = g_rec.Textured(Op::Kind::Copy, t);
    op.hasRect = src != nullptr;
    if (src) op.rect = *src;
    op.dst = *dst;
  }
  return Sdl().copy(r, t, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* centre, const SDL_RendererFlip flip) {
  if (g_rec.On(r) && dst) {
    if (angle != 0.0 || centre) ++g_rec.list.made;  // never drawn by the renderer; not replayed
    Op& op = g_rec.Textured(Op::Kind::Copy, t);
    op.hasRect = src != nullptr;
    if (src) op.rect = *src;
    op.dst = *dst;
    op.flip = flip;
  }
  return Sdl().copyEx(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  if (g_rec.On(r)) {
    Op& op = g_rec.Textured(Op::Kind::Geometry, t);
    if (!t) SDL_GetRenderDrawBlendMode(r, &op.blend);  // untextured geometry blends as fills do
    DrawList& l = g_rec.list;
    op.firstVertex = int(l.vertices.size());
    op.vertices = nv;
    l.vertices.insert(l.vertices.end(), v, v + nv);
    op.firstIndex = int(l.indices.size());
    op.indices = idx ? ni : 0;
    if (idx) l.indices.insert(l.indices.end(), idx, idx + ni);
  }
  return Sdl().geometry(r, t, v, nv, idx, ni);
}

int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
  if (g_rec.renderer) ++g_rec.list.made;
  return Sdl().update(t, rect, pixels, pitch);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
  if (g_rec.On(r)) ++g_rec.list.made;
  return Sdl().create(r, format, access, w, h);
}

void SDL_RenderPresent(SDL_Renderer* r) {
  if (g_rec.On(r)) g_rec.Add(Op::Kind::Present);
  const double t0 = ThreadSeconds();
  Sdl().present(r);
  g_presentCpu += ThreadSeconds() - t0;
}

}  // extern "C"

namespace {

// The recorded frame as a program of its own would draw it: the draws in order, the
// target, clip and draw colour set only when they change.
void Replay(SDL_Renderer* r, const DrawList& l) {
  const SdlCalls& sdl = Sdl();
  SDL_Texture* target = nullptr;
  bool clipKnown = false, clipped = false;
  SDL_Rect clip{};
  bool colourKnown = false;
  SDL_Color colour{};
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  auto drawColour = [&](const Op& op) {
    if (!colourKnown || std::memcmp(&colour, &op.color, sizeof colour) != 0) {
      SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
      colour = op.color;
      colourKnown = true;
    }
    if (blend != op.blend) {
      SDL_SetRenderDrawBlendMode(r, op.blend);
      blend = op.blend;
    }
  };
  auto tint = [](const Op& op) {
    if (!op.texture) return;
    SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
    SDL_SetTextureAlphaMod(op.texture, op.color.a);
  };
  sdl.setTarget(r, nullptr);
  for (const Op& op : l.ops) {
    switch (op.kind) {
      case Op::Kind::Target:
        if (op.texture != target) {
          sdl.setTarget(r, op.texture);
          target = op.texture;
          clipKnown = false;  // SDL keeps a clip per target
        }
        break;
      case Op::Kind::Clip:
        if (!clipKnown || clipped != op.hasRect || (op.hasRect && std::memcmp(&clip, &op.rect, sizeof clip) != 0)) {
          sdl.setClip(r, op.hasRect ? &op.rect : nullptr);
          clipKnown = true;
          clipped = op.hasRect;
          clip = op.rect;
        }
        break;
      case Op::Kind::Clear:
        drawColour(op);
        sdl.clear(r);
        break;
      case Op::Kind::Fill:
        drawColour(op);
        sdl.fill(r, &op.dst);
        break;
      case Op::Kind::Copy:
        tint(op);
        if (op.flip == SDL_FLIP_NONE) sdl.copy(r, op.texture, op.hasRect ? &op.rect : nullptr, &op.dst);
        else sdl.copyEx(r, op.texture, op.hasRect ? &op.rect : nullptr, &op.dst, 0.0, nullptr, op.flip);
        break;
      case Op::Kind::Geometry:
        tint(op);
        if (!op.texture && blend != op.blend) {
          SDL_SetRenderDrawBlendMode(r, op.blend);
          blend = op.blend;
        }
        sdl.geometry(r, op.texture, l.vertices.data() + op.firstVertex, op.vertices,
                     op.indices ? l.indices.data() + op.firstIndex : nullptr, op.indices);
        break;
      case Op::Kind::Present:
        break;
    }
  }
}

// ---- the game ----

template <typename F>
double CpuOnce(F&& f) {
  const double t0 = ThreadSeconds();
  f();
  return ThreadSeconds() - t0;
}

DrawList RecordFrame(RenderSystem& rs) {
  g_rec.list = {};
  g_rec.renderer = rs.Output()->Renderer();
  rs.Render();
  g_rec.renderer = nullptr;
  return std::move(g_rec.list);
}

// Pixels that differ between the renderer's frame and the replay's.
long long Mismatch(RenderSystem& rs, const DrawList& l) {
  const engine::render::Image game = rs.DrawNow();
  Replay(rs.Output()->Renderer(), l);
  engine::render::Image direct;
  if (game.Empty() || !rs.Output()->Read(direct) || direct.width != game.width || direct.height != game.height)
    return -1;
  long long n = 0;
  for (std::size_t i = 0; i + 2 < game.rgb.size(); i += 3)
    n += std::memcmp(game.rgb.data() + i, direct.rgb.data() + i, 3) != 0;
  return n;
}

// Inside the held frame: record, check, then time the pairs.
std::string TimeHeldFrame(benchmark::State& state) {
  RenderSystem& rs = RenderSystem::Get();
  SDL_Renderer* r = rs.Output()->Renderer();
  rs.Render();
  const DrawList list = RecordFrame(rs);
  if (list.made != 0) return "the frame still made or uploaded textures while it was recorded";
  if (!(RecordFrame(rs) == list)) return "two draws of the held frame differ";
  if (const long long bad = Mismatch(rs, list); bad != 0)
    return "the replay does not draw the renderer's picture (" + std::to_string(bad) + " pixels differ)";

  // Both sides present through the same stand-in, so the present's share is known.
  std::vector<double> cpuCase, cpuBase, cpuRatios, presentCase, presentBase;
  bench::TimePaired(
      state, benchmark::kMicrosecond, kTarget,
      [&] {
        g_presentCpu = 0.0;
        cpuCase.push_back(CpuOnce([&] { rs.Render(); }));
        presentCase.push_back(g_presentCpu);
      },
      [&] {
        g_presentCpu = 0.0;
        cpuBase.push_back(CpuOnce([&] {
          Replay(r, list);
          SDL_RenderPresent(r);
        }));
        presentBase.push_back(g_presentCpu);
      });
  for (std::size_t i = 0; i < cpuCase.size() && i < cpuBase.size(); ++i)
    if (cpuBase[i] > 0.0) cpuRatios.push_back(cpuCase[i] / cpuBase[i]);
  state.counters["cpu_ratio"] = bench::Median(cpuRatios);
  state.counters["cpu_figure"] = bench::Median(cpuCase) * 1e6;
  state.counters["cpu_baseline"] = bench::Median(cpuBase) * 1e6;
  state.counters["present_cpu"] = bench::Median(presentCase) * 1e6;
  state.counters["present_cpu_baseline"] = bench::Median(presentBase) * 1e6;
  state.counters["draws"] = list.Draws();
  state.counters["sdl_calls"] = double(list.ops.size());
  return {};
}

void RunCase(benchmark::State& state, int stage) {
  // A window without a display: SDL's offscreen driver, unless the caller chose one.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Log::SetEcho(false);
  app::Options o;
  o.fieldStage = stage;
  o = bench::TimedRun(o, bench::FirstRunDataOnce("wf-bench-drawn-frame-"));
  std::ostringstream out;
  long long frame = 0, readyAt = -1;
  std::string failure = "the stage did not start";
  o.afterFrame = [&] {
    ++frame;
    if (readyAt < 0) {
      if (out.view().find("field stage start") != std::string_view::npos) {
        readyAt = frame;
        auto& rs = RenderSystem::Get();
        const auto [w, h] = rs.Output()->OutputSize();
        if (!rs.Open(false, w, h, "Wispfell")) {
          failure = std::string("skipped: no window could be opened (") + SDL_GetError() + ")";
          return false;
        }
      }
      out.str({});
      return frame < kMaxFrames;
    }
    out.str({});
    if (frame < readyAt + kWarmUp) return true;
    failure = TimeHeldFrame(state);
    return false;
  };
  app::Run(o, out);
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}

void BM_DrawnFrame_Park(benchmark::State& s) { RunCase(s, 0); }
void BM_DrawnFrame_Stage1(benchmark::State& s) { RunCase(s, 1); }

}  // namespace

BENCHMARK(BM_DrawnFrame_Park)->UseManualTime()->Iterations(kPairs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrame_Stage1)->UseManualTime()->Iterations(kPairs)->Unit(benchmark::kMicrosecond);
