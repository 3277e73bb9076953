#pragma once
// A small immediate-mode interface for developer overlays, on Dear ImGui. Passes
// registered here run once a frame in the UI phase; what they draw is painted above
// everything else, in the window and in offscreen frames alike. Rectangles are in
// interface coordinates: pixels from the top left of the screen, y down.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Rect.h"

struct ImGuiContext;
union SDL_Event;

namespace engine::render {
class Texture;
class Painter;
}  // namespace engine::render

namespace engine::gui {

class DebugGuiSystem : public EngineSystem {
 public:
  using Pass = std::function<void()>;

  DebugGuiSystem();
  ~DebugGuiSystem() override;
  static DebugGuiSystem& Get();
  static DebugGuiSystem* Find();

  int AddPass(Pass pass);
  void RemovePass(int id);
  // Text typed into the focused field during the next frame (UTF-8).
  void TypeText(std::string_view utf8);

  void UiDispatch() override;

 private:
  void Paint(render::Painter& p);
  bool OnWindowEvent(const SDL_Event& e);

  ImGuiContext* m_ctx = nullptr;
  std::shared_ptr<render::Texture> m_font;
  std::vector<std::pair<int, Pass>> m_passes;
  int m_nextPass = 1;
  int m_overlay = -1;
  std::string m_typed;
  bool m_framed = false;  // a frame was built and not yet painted
  bool m_wantsText = false;  // a field of the interface is being edited
  int m_keyHook = -1;
};

// Widgets; call them from a pass. Returns are this frame's answers.
bool Toggle(const Rect& r, bool value, std::string_view label);
bool Button(const Rect& r, std::string_view label);
void Label(const Rect& r, std::string_view text);
// True when the text changed.
bool TextField(const Rect& r, std::string_view id, std::string& text);
bool TextArea(const Rect& r, std::string_view id, std::string& text);
// A window the pointer can drag by its title bar; content draws inside it with
// rectangles relative to the window's top left. Returns the window's rectangle after
// this frame's drag.
Rect Window(int id, const Rect& r, std::string_view title, const std::function<void()>& content);

}  // namespace engine::gui
