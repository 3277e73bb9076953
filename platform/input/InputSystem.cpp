/*
 * Gathers a frame's input and answers queries about it. PlatformEvents ticks the script, drains
 * the SDL queue and then takes the touch snapshot, so scripted and device touches land in the same
 * frame; queued pad input is swapped in last. Polled events and those received during the
 * background wait both go through the hooks before Translate. The static touch and pad queries
 * read the current engine's system and fall back to defaults when there is none.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/input/ScriptRunner.h"

namespace engine::input {

InputSystem::InputSystem() {
  // Touch screens must not also move the mouse as the engine sees it, and the mouse
  // must not invent touches: each contact counts once.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() { return Engine::Current().System<InputSystem>(); }

InputSystem* InputSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<InputSystem>() : nullptr;
}

int InputSystem::AddEventHook(std::function<bool(const SDL_Event&)> hook) {
  // Ids start at 1 and keep counting up, so a removed hook's id is not handed out again.
  m_hooks.emplace_back(++m_nextHook, std::move(hook));
  return m_nextHook;
}

void InputSystem::RemoveEventHook(int id) {
  std::erase_if(m_hooks, [id](auto& h) { return h.first == id; });
}

void InputSystem::PlatformEvents() {
  if (m_script) {
    auto script = m_script;  // the runner may replace itself
    Engine::Guard("script", [&] { script->Tick(); });
  }
  PollSdl();
  const float dt = Engine::HasCurrent() ? Engine::Current().Time().unscaledDelta : 0.0f;
  m_tracker.Snapshot(dt);
  // Copied even when no new pad state is queued, so an edge lasts one frame: injecting South gives
  // 0 before and 1 now, which is a press; a frame later both are 1, which is held but not pressed.
  m_padBefore = m_pad;
  // There is one slot, so of two states queued before this point the later one wins.
  if (m_padQueued) {
    m_pad = *m_padQueued;
    m_padQueued.reset();
    m_padSeen = true;
  }
}

void InputSystem::PollSdl() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void InputSystem::Handle(const SDL_Event& e) {
  bool consumed = false;
  // Iterating over a copy lets a hook add or remove hooks while it runs; one removed during this
  // event can still be called for it.
  const auto hooks = m_hooks;
  for (auto& entry : hooks) {
    auto& hook = entry.second;  // a named reference: clang cannot capture a structured binding
    // Once a hook has consumed the event, the short circuit skips the hooks registered after it.
    Engine::Guard("input hook", [&] { consumed = consumed || hook(e); });
  }
  if (!consumed) Translate(e);
}

double InputSystem::IdleWhileBackground() {
  if (!m_background || !SDL_WasInit(SDL_INIT_VIDEO)) return 0.0;
  const auto start = std::chrono::steady_clock::now();
  // A bounded wait, so that a quit asked for elsewhere is seen too.
  constexpr int kWaitMs = 250;
  SDL_Event e;
  // Both conditions are tested again after an event or a timeout, since Handle may change the
  // background flag.
  while (m_background && !(Engine::HasCurrent() && Engine::Current().QuitRequested())) {
    if (SDL_WaitEventTimeout(&e, kWaitMs)) Handle(e);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Touches::Count() {
  auto* s = InputSystem::Find();
  return s ? int(s->Touches().size()) : 0;
}

Touch Touches::At(int index) {
  auto* s = InputSystem::Find();
  if (!s || index < 0 || size_t(index) >= s->Touches().size()) return Touch{};
  return s->Touches()[size_t(index)];
}

void Touches::SetMulti(bool on) { InputSystem::Get().Tracker().SetMulti(on); }

bool Touches::Multi() {
  auto* s = InputSystem::Find();
  return s ? s->Tracker().Multi() : true;
}

void Touches::Inject(const TouchEvent& e) { InputSystem::Get().Tracker().Push(e); }

bool Touches::PointerDown() { return Count() > 0 && At(0).phase == TouchPhase::Began; }

bool Touches::PointerHeld() { return Count() > 0 && At(0).IsDown(); }

bool Touches::PointerUp() {
  if (Count() == 0) return false;
  const TouchPhase p = At(0).phase;
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

Vec2 Touches::PointerPosition() {
  if (Count() > 0) return At(0).position;
  auto* s = InputSystem::Find();
  return s ? s->Tracker().LastPosition() : Vec2(0.0f);
}

}  // namespace engine::input

namespace engine {
namespace {
// Null for a pad other than 0 and until an injected state has been applied; callers turn that into
// "not pressed" or a zero stick.
const input::InputSystem* PadOwner(int pad) {
  const auto* s = input::InputSystem::Find();
  return pad == 0 && s && s->PadSeen() ? s : nullptr;
}
}  // namespace

void Gamepad::Inject(const PadState& state) { input::InputSystem::Get().QueuePad(state); }
int Gamepad::Count() { return PadOwner(0) ? 1 : 0; }
bool Gamepad::Connected(int pad) { return PadOwner(pad) != nullptr; }

bool Gamepad::Held(PadButton b, int pad) {
  const auto* s = PadOwner(pad);
  return s && s->Pad().IsHeld(b);
}

bool Gamepad::Pressed(PadButton b, int pad) {
  const auto* s = PadOwner(pad);
  return s && s->Pad().IsHeld(b) && !s->PreviousPad().IsHeld(b);
}

bool Gamepad::Released(PadButton b, int pad) {
  const auto* s = PadOwner(pad);
  return s && !s->Pad().IsHeld(b) && s->PreviousPad().IsHeld(b);
}

bool Gamepad::AnyHeld() {
  const auto* s = PadOwner(0);
  return s && s->Pad().held != 0;
}

Vec2 Gamepad::LeftStick(int pad) {
  const auto* s = PadOwner(pad);
  return s ? s->Pad().leftStick : Vec2(0.0f);
}

Vec2 Gamepad::RightStick(int pad) {
  const auto* s = PadOwner(pad);
  return s ? s->Pad().rightStick : Vec2(0.0f);
}

}  // namespace engine
