/*
 * Runs a Dear ImGui context of its own as a debug overlay and offers immediate mode widgets placed
 * by rectangle. UiDispatch feeds screen size, time, pointer and typed text into the context, runs
 * the registered passes and finishes the frame; Paint then turns the resulting draw lists into
 * Painter triangles. ImGui measures y downwards from the top while the pointer and the Painter
 * measure it upwards, so both methods flip it. The widget functions work on the current ImGui
 * context and belong inside a pass, between NewFrame and Render.
 */
#include "platform/imgui/DebugGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <SDL.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Text.h"
#include "platform/render/Texture.h"

namespace engine::gui {
namespace {

constexpr ImGuiWindowFlags kHostFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing;
constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

// How many Window calls are running their content now; Placed reads it to choose between a host
// window and a position inside the open one.
int g_windowDepth = 0;
std::map<int, Rect> g_windowRects;  // what each window returned last frame, this context

// Widgets outside a window get a bare host window of their own at their rectangle;
// inside one they are placed relative to its top left.
struct Placed {
  // Remembers whether the constructor opened a window, so that the destructor ends that one and
  // leaves an enclosing Window alone.
  bool host = false;
  Placed(const Rect& r, std::string_view id) {
    if (g_windowDepth > 0) {
      ImGui::SetCursorPos(ImVec2(r.x, r.y));
      return;
    }
    host = true;
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(r.width + 16.0f, r.height + 16.0f), ImGuiCond_Always);
    // Without padding the widget starts exactly at the rectangle's corner. Begin reads the
    // padding, so it can be popped right after and the widget keeps the normal style.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    // The id names the host, so widgets outside a window need different ids within a frame: ImGui
    // appends to the same window when a name comes twice.
    ImGui::Begin(("##host_" + std::string(id)).c_str(), nullptr, kHostFlags);
    ImGui::PopStyleVar();
  }
  ~Placed() {
    if (host) ImGui::End();
  }
};

Color FromImColor(ImU32 c) {
  // ImGui packs red into the lowest byte and alpha into the highest: 0xFF0000FF is opaque red.
  return {float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f, float((c >> 16) & 0xFF) / 255.0f,
          float((c >> 24) & 0xFF) / 255.0f};
}

// "<color=#rrggbb>x</color>" spans in colour, the rest plain.
void RichText(std::string_view text) {
  bool first = true;
  auto piece = [&](std::string_view s, const ImVec4* colour) {
    if (s.empty()) return;
    if (!first) ImGui::SameLine(0.0f, 0.0f);
    first = false;
    if (colour) ImGui::PushStyleColor(ImGuiCol_Text, *colour);
    ImGui::TextUnformatted(s.data(), s.data() + s.size());
    if (colour) ImGui::PopStyleColor();
  };
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  while (!text.empty()) {
    const size_t at = text.find(kOpen);
    const size_t end = at == std::string_view::npos ? std::string_view::npos : text.find(kClose, at);
    // There must be room for six digits and ">" before the closing tag. In
    // "<color=#ff0000>x</color>" the ">" is at 14, the content at 15 and the closing tag at 16, so
    // 0 + 8 + 7 fits. Otherwise the whole rest is drawn plain, tags included.
    if (end == std::string_view::npos || at + kOpen.size() + 7 > end || text[at + kOpen.size() + 6] != '>') {
      piece(text, nullptr);
      break;
    }
    piece(text.substr(0, at), nullptr);
    const std::string hex(text.substr(at + kOpen.size(), 6));
    const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
    const ImVec4 c(float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
                   1.0f);
    piece(text.substr(at + kOpen.size() + 7, end - (at + kOpen.size() + 7)), &c);
    text.remove_prefix(end + kClose.size());
  }
  // With no piece drawn, an empty item is still submitted, so the label takes its place in the
  // layout.
  if (first) ImGui::TextUnformatted("");
}

}  // namespace

DebugGuiSystem::DebugGuiSystem() {
  IMGUI_CHECKVERSION();
  // Remembered positions belong to the windows of an earlier context; with none left, each window
  // is placed afresh on its first call.
  g_windowRects.clear();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  m_ctx = ImGui::CreateContext();
  ImGui::SetCurrentContext(m_ctx);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the game
  io.LogFilename = nullptr;
  io.Fonts->AddFontDefault();
  // The overlay's labels are Japanese: merge the game's CJK face into the default one.
  const std::string cjk = render::Fonts::Path();
  if (!cjk.empty()) {
    ImFontConfig merge;
    merge.MergeMode = true;
    merge.FontNo = 0;  // the Japanese face of the Noto collection
    io.Fonts->AddFontFromFileTTF(cjk.c_str(), 13.0f, &merge, io.Fonts->GetGlyphRangesJapanese());
  }
  // ImGui uses these entries as indices into KeysDown, which OnWindowEvent fills by SDL scancode,
  // so both must use the same numbering.
  io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
  io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
  io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
  io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
  io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
  io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
  io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
  io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
  io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  // This builds the atlas, so fonts have to be added before it. The pixels belong to the atlas and
  // are copied into the texture, four bytes each.
  io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
  m_font = std::make_shared<render::Texture>("debug_gui_font", w, h,
                                             std::vector<uint8_t>(px, px + size_t(w) * size_t(h) * 4));
  // Only the raw pointer goes into the atlas; Paint casts it back, so m_font must keep the texture
  // alive as long as anything is drawn.
  io.Fonts->SetTexID(static_cast<ImTextureID>(m_font.get()));
  ImGui::StyleColorsDark();
  ImGui::SetCurrentContext(previous);
}

DebugGuiSystem::~DebugGuiSystem() {
  // Both registered callbacks capture this, so they are taken back before the object goes.
  if (m_keyHook >= 0) {
    if (auto* in = input::InputSystem::Find()) in->RemoveEventHook(m_keyHook);
  }
  if (m_overlay >= 0) render::Overlays::Remove(m_overlay);
  ImGui::DestroyContext(m_ctx);
}

DebugGuiSystem& DebugGuiSystem::Get() { return Engine::Current().System<DebugGuiSystem>(); }
DebugGuiSystem* DebugGuiSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<DebugGuiSystem>() : nullptr;
}

int DebugGuiSystem::AddPass(Pass pass) {
  if (m_overlay < 0) {
    m_overlay = render::Overlays::Add(render::overlay_order::kDebug, [this](render::Painter& p) { Paint(p); });
  }
  // If there was no input system yet, m_keyHook stays negative and the next AddPass tries again.
  if (m_keyHook < 0) {
    if (auto* in = input::InputSystem::Find()) {
      m_keyHook = in->AddEventHook([this](const SDL_Event& e) { return OnWindowEvent(e); });
    }
  }
  m_passes.emplace_back(m_nextPass, std::move(pass));
  // The counter only moves forward, so removing a pass does not free its id for a later one.
  return m_nextPass++;
}

void DebugGuiSystem::RemovePass(int id) {
  std::erase_if(m_passes, [id](const auto& p) { return p.first == id; });
}

void DebugGuiSystem::TypeText(std::string_view utf8) { m_typed += utf8; }

// Keys and typed text from the window go to the interface only while one of its fields
// is being edited, so the game's own text fields keep theirs otherwise.
bool DebugGuiSystem::OnWindowEvent(const SDL_Event& e) {
  if (!m_wantsText) return false;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(m_ctx);
  ImGuiIO& io = ImGui::GetIO();
  bool used = false;
  if (e.type == SDL_TEXTINPUT) {
    TypeText(e.text.text);
    used = true;
  } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    const int code = e.key.keysym.scancode;
    if (code >= 0 && code < IM_ARRAYSIZE(io.KeysDown)) {
      io.KeysDown[code] = e.type == SDL_KEYDOWN;
      used = true;
    }
  }
  ImGui::SetCurrentContext(previous);
  return used;
}

void DebugGuiSystem::UiDispatch() {
  // Stays false until Render has run, so Paint draws nothing when there are no passes, instead of
  // repeating the last frame.
  m_framed = false;
  if (m_passes.empty()) return;
  ImGui::SetCurrentContext(m_ctx);
  ImGuiIO& io = ImGui::GetIO();
  const float width = float(render::Screen::Width());
  const float height = float(render::Screen::Height());
  io.DisplaySize = ImVec2(width, height);
  const float dt = Engine::Current().Time().unscaledDelta;
  // ImGui asserts on a step of zero after its first frame, so a frame without elapsed time counts
  // as 1/30 second.
  io.DeltaTime = dt > 0.0f ? dt : 1.0f / 30.0f;
  const Vec2 pointer = input::Touches::PointerPosition();
  io.MousePos = ImVec2(pointer.x, height - pointer.y);
  io.MouseDown[0] = input::Touches::PointerHeld();
  if (!m_typed.empty()) {
    io.AddInputCharactersUTF8(m_typed.c_str());
    m_typed.clear();
  }
  ImGui::NewFrame();
  g_windowDepth = 0;
  // Passes run from a copy, so one may add or remove passes without upsetting the loop. The change
  // takes effect in the next dispatch; a pass removed meanwhile still runs in this one.
  auto passes = m_passes;
  for (auto& [id, pass] : passes) Engine::Guard("debug interface", pass);
  ImGui::Render();
  m_framed = true;
  // SDL's text input is switched only when the wish changes, so that other users of it are not
  // overridden every frame. OnWindowEvent goes by the stored value until the next dispatch.
  if (io.WantTextInput != m_wantsText) {
    m_wantsText = io.WantTextInput;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
      if (m_wantsText) SDL_StartTextInput();
      else SDL_StopTextInput();
    }
  }
}

void DebugGuiSystem::Paint(render::Painter& p) {
  if (!m_framed) return;
  ImGui::SetCurrentContext(m_ctx);
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  const float height = p.TargetSize().y;
  std::vector<render::Vertex2D> verts;
  std::vector<int> idx;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    verts.resize(size_t(list->VtxBuffer.Size));
    for (int i = 0; i < list->VtxBuffer.Size; ++i) {
      const ImDrawVert& v = list->VtxBuffer[i];
      // At a height of 720, a vertex at y 10 lands at 710. The v coordinate is flipped along with
      // it.
      verts[size_t(i)] = {{v.pos.x, height - v.pos.y}, {v.uv.x, 1.0f - v.uv.y}, FromImColor(v.col)};
    }
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      const ImVec4 c = cmd.ClipRect;
      // ClipRect holds left, top, right and bottom, while Rect wants the lower left corner and a
      // size. At a height of 720, (10, 20, 110, 70) becomes x 10, y 650, width 100, height 50.
      p.PushClip(Rect{c.x, height - c.w, c.z - c.x, c.w - c.y});
      idx.clear();
      // Indices count from the command's VtxOffset; adding it makes them index verts, which holds
      // the whole list.
      for (unsigned e = 0; e < cmd.ElemCount; ++e) idx.push_back(int(list->IdxBuffer[int(cmd.IdxOffset + e)] + cmd.VtxOffset));
      p.DrawTriangles(static_cast<const render::Texture*>(cmd.GetTexID()), verts, idx);
      p.PopClip();
    }
  }
}

bool Toggle(const Rect& r, bool value, std::string_view label) {
  Placed at(r, label);
  const std::string text = std::string(value ? "[x] " : "[ ] ") + std::string(label) + "##toggle";
  // A click returns the opposite value; the caller has to store it and pass it in next frame.
  return ImGui::Button(text.c_str(), ImVec2(r.width, r.height)) ? !value : value;
}

bool Button(const Rect& r, std::string_view label) {
  Placed at(r, label);
  return ImGui::Button(std::string(label).c_str(), ImVec2(r.width, r.height));
}

void Label(const Rect& r, std::string_view text) {
  // Labels take their host id from the position, not the text, so a text that changes every frame
  // keeps the same host. Fractions are cut: (10.7, 20.2) gives "label10_20".
  Placed at(r, "label" + std::to_string(int(r.x)) + "_" + std::to_string(int(r.y)));
  // The wrap position is an x within the window, not a width, hence the cursor's own x is added.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + r.width);
  RichText(text);
  ImGui::PopTextWrapPos();
}

bool TextField(const Rect& r, std::string_view id, std::string& text) {
  Placed at(r, id);
  ImGui::PushItemWidth(r.width);
  // "##" keeps the id out of the drawn label. The string overload resizes text as the user types.
  const bool changed = ImGui::InputText(("##" + std::string(id)).c_str(), &text);
  ImGui::PopItemWidth();
  return changed;
}

bool TextArea(const Rect& r, std::string_view id, std::string& text) {
  Placed at(r, id);
  return ImGui::InputTextMultiline(("##" + std::string(id)).c_str(), &text, ImVec2(r.width, r.height));
}

Rect Window(int id, const Rect& r, std::string_view title, const std::function<void()>& content) {
  auto last = g_windowRects.find(id);
  // The position is forced only when the caller asks for something other than last frame's result.
  // A window dragged from (0, 0) to (30, 40) returns (30, 40); passing that back leaves it there,
  // while passing (0, 0) again puts it back.
  if (last == g_windowRects.end() || !(last->second == r)) {
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y), ImGuiCond_Always);
  }
  ImGui::SetNextWindowSize(ImVec2(r.width, r.height), ImGuiCond_Always);
  // ImGui takes the identity from "###" onwards, so the title may change without making a new
  // window.
  ImGui::Begin((std::string(title) + "###window" + std::to_string(id)).c_str(), nullptr, kWindowFlags);
  ++g_windowDepth;
  if (content) content();
  --g_windowDepth;
  const ImVec2 pos = ImGui::GetWindowPos();
  ImGui::End();
  // The position is ImGui's, including any drag, but the size is the caller's, so feeding the
  // result back compares equal above.
  const Rect out{pos.x, pos.y, r.width, r.height};
  g_windowRects[id] = out;
  return out;
}

}  // namespace engine::gui
