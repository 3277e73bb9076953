// The overlay's windows on the debug interface. Builds without it keep the logic and
// draw nothing.
#include "online/BackendDebugger.h"

#ifdef WF_DEBUG_UI

#include "platform/imgui/DebugGui.h"
#include "platform/render/RenderSystem.h"

namespace gui = engine::gui;
using engine::Rect;

// A negative m_GuiPass means no pass is registered, so a repeated start adds no second one. The
// pass captures this, which is why deactivation has to remove it.
void BackendDebugger::StartGui() {
  if (m_GuiPass < 0) m_GuiPass = gui::DebugGuiSystem::Get().AddPass([this] { OnGUI(); });
}

void BackendDebugger::StopGui() {
  if (m_GuiPass < 0) return;
  // Find can give null, in which case there is no pass to remove and just the stored number is
  // cleared.
  if (auto* s = gui::DebugGuiSystem::Find()) s->RemovePass(m_GuiPass);
  m_GuiPass = -1;
}

void BackendDebugger::OnGUI() {
  const float height = float(engine::render::Screen::Height());
  doWindow0 = gui::Toggle({30.0f, height - 40.0f, 200.0f, 50.0f}, doWindow0, "Backend Debug Window");
  if (!doWindow0) return;
  // Read once, so that the rectangle, title and contents agree for this pass even when a button
  // inside changes windowMode; the other window appears on the next pass.
  const bool upload = windowMode == 1;
  const Rect& r = upload ? windowRectUpload : (doDetail ? windowRectDetail : windowRect);
  const Rect moved = gui::Window(0, r, upload ? "upload window" : "Backend Debug Info", [this, upload] {
    if (upload) UploadWindow();
    else InfoWindow();
  });
  // The three rectangles share one position but keep their own sizes, so switching windows or
  // toggling the detail view does not make the window jump.
  for (Rect* each : {&windowRect, &windowRectDetail, &windowRectUpload}) {
    each->x = moved.x;
    each->y = moved.y;
  }
}

// Rows are placed from the line height L. With L = 22 the stored values sit at 127 and 154,
// "CurrentUser" at 213, its name at 240 and the last message at 304.
void BackendDebugger::InfoWindow() {
  const float L = float(LineHeight());
  if (gui::Button({10.0f, 15.0f, 150.0f, L + 10.0f}, "open upload window")) OpenUploadWindow();
  if (gui::Button({10.0f, L + 35.0f, 100.0f, L + 10.0f}, "update disp")) UpdateInfo();
  doDetail = gui::Toggle({120.0f, L + 35.0f, 100.0f, L + 10.0f}, doDetail, "Detail");
  // The compact view ends here, so "delete data" and "copy" can be reached in the detail view
  // alone.
  if (!doDetail) {
    gui::Label({170.0f, 40.0f, 320.0f, L}, dbgdisp_UserName);
    gui::Label({170.0f, 40.0f + L, 320.0f, L}, dbgdisp_SupportId);
    return;
  }
  gui::Label({10.0f, 100.0f, 300.0f, L}, "stored values");
  if (gui::Button({360.0f, 100.0f, 70.0f, L}, "delete data")) DeleteUser();
  gui::Label({15.0f, 100.0f + L + 5.0f, 420.0f, L}, dbgdisp_UserName);
  gui::Label({15.0f, 100.0f + 2.0f * L + 10.0f, 420.0f, L}, dbgdisp_SupportId);
  gui::Label({10.0f, 4.0f * L + 125.0f, 300.0f, L}, "CurrentUser");
  gui::Label({15.0f, 5.0f * L + 130.0f, 420.0f, L}, dbgdisp_NCMB_UserName);
  if (gui::Button({10.0f, 7.0f * L + 150.0f, 60.0f, L}, "copy")) CopyLastMessage();
  gui::Label({80.0f, 7.0f * L + 150.0f, 350.0f, L}, dbgdisp_LastMessage);
}

void BackendDebugger::UploadWindow() {
  const float L = float(LineHeight());
  const char* labels[] = {"名前", "日時", "ファイル名末尾", "説明"};
  std::string* fields[] = {&dbgprofile_myName, &dbgreport_datetime, &dbgreport_saffix, &dbgreport_description};
  const char* ids[] = {"myName", "datetime", "saffix", "description"};
  for (int i = 0; i < 4; ++i) {
    // Rows are L + 10 apart: with L = 22 they start at 65, 97, 129 and 161. The description is
    // three lines high and ends at 227, above the upload button at 257.
    const float y = float(i) * L + 65.0f + 10.0f * float(i);
    gui::Label({10.0f, y, 60.0f, L}, labels[i]);
    const Rect field{70.0f, y, 400.0f, i == 3 ? 3.0f * L : L};
    if (i == 3) gui::TextArea(field, ids[i], *fields[i]);
    else gui::TextField(field, ids[i], *fields[i]);
  }
  // Status 1 matches neither branch, so there is no button to leave or upload again until the
  // result arrives.
  if (uploadStatus == 0) {
    if (gui::Button({10.0f, 15.0f, 80.0f, L + 10.0f}, "cancel")) windowMode = 0;
    if (gui::Button({10.0f, 6.0f * L + 125.0f, 150.0f, L + 10.0f}, "upload debug info")) UploadDebugInfo();
  } else if (uploadStatus >= 2) {
    gui::Label({10.0f, 6.0f * L + 125.0f, 300.0f, L}, uploadStatus == 2 ? kUploadSucceeded : kUploadFailed);
    if (gui::Button({10.0f, 7.0f * L + 135.0f, 80.0f, L + 10.0f}, "close")) CloseUploadWindow();
  }
}

#else

// The lifecycle methods call StartGui and StopGui in all builds, so these empty bodies must exist.
void BackendDebugger::StartGui() {}
void BackendDebugger::StopGui() {}
void BackendDebugger::OnGUI() {}
void BackendDebugger::InfoWindow() {}
void BackendDebugger::UploadWindow() {}

#endif
