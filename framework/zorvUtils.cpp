/*
 * Steps the start-up fade once a frame and refits the camera and bars when the screen size
 * changes. OnCreate finds the canvas, fade image and camera by node path, builds the fade on that
 * image and does the first fit. OnFrame then advances the fade and compares the screen with the
 * size _Resize last stored. Fade requests only set a status and a value; _Update moves the value
 * and draws it.
 */
#include "framework/zorvUtils.h"

#include <algorithm>

#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

namespace {
// Both references are static and outlive the service object, so they are cleared by this reset.
ENGINE_STATICS_RESET([] {
  zorvUtils::refacc = nullptr;
  zorvUtils::ref_zorvSceneManager = nullptr;
});
constexpr float kBarOverlap = 52.0f;
}  // namespace

// --- start-up fade screen ---

zorvUtils::FadeScreenCTRL::FadeScreenCTRL(engine::ui::Image* image) : m_TargetImage(image) {
  m_TargetColor = engine::Color::White;
  m_DrwColor = engine::Color::White;
  // Starts fully covered. With the default status 0 the request below would be ignored as already
  // faded in.
  m_FadeCtrlStatus = 16;
  m_FadeCtrlValue = 1.0f;
  _Req_FadeIN();
}

// Ignored only when the fade-in is already complete. A request in the middle of a fade-out turns
// it round from the present value, without a jump.
void zorvUtils::FadeScreenCTRL::_Req_FadeIN() {
  if (m_FadeCtrlStatus != 0) m_FadeCtrlStatus = 1;
}
void zorvUtils::FadeScreenCTRL::_Req_FadeOUT() {
  if (m_FadeCtrlStatus != 16) m_FadeCtrlStatus = 17;
}
// Jumps to st_val and fades from there, unless the screen is already clear and st_val asks for
// that same state.
void zorvUtils::FadeScreenCTRL::_Req_FadeIN(float st_val) {
  if (st_val == 0.0f && m_FadeCtrlStatus == 0) return;
  m_FadeCtrlStatus = 1;
  m_FadeCtrlValue = st_val;
}
void zorvUtils::FadeScreenCTRL::_Req_FadeOUT(float st_val) {
  if (st_val == 1.0f && m_FadeCtrlStatus == 16) return;
  m_FadeCtrlStatus = 17;
  m_FadeCtrlValue = st_val;
}

zorvUtils::FadeScreenCTRL::eFadeSTATUS zorvUtils::FadeScreenCTRL::_Req_GetStatus() const {
  switch (m_FadeCtrlStatus) {
    case 1: return eFadeSTATUS::FadeIN_NOW;
    case 17: return eFadeSTATUS::FadeOUT_NOW;
    case 16: return eFadeSTATUS::FadedOUT;
    default: return eFadeSTATUS::FadedIN;
  }
}

void zorvUtils::FadeScreenCTRL::_Update() {
  if (m_FadeCtrlStatus == 17) {
    m_FadeCtrlValue += 0.06f;
    if (m_FadeCtrlValue >= 1.0f) {
      m_FadeCtrlValue = 1.0f;
      m_FadeCtrlStatus = 16;
    }
  } else if (m_FadeCtrlStatus == 1) {
    m_FadeCtrlValue -= 0.06f;
    if (m_FadeCtrlValue <= 0.0f) {
      m_FadeCtrlValue = 0.0f;
      m_FadeCtrlStatus = 0;
    }
  }
  auto toward = [](float drawn, float target) {
    if (drawn < target) return std::min(drawn + 0.2f, 1.0f);
    if (drawn > target) return std::max(drawn - 0.2f, 0.0f);
    return drawn;
  };
  m_DrwColor.r = toward(m_DrwColor.r, m_TargetColor.r);
  m_DrwColor.g = toward(m_DrwColor.g, m_TargetColor.g);
  m_DrwColor.b = toward(m_DrwColor.b, m_TargetColor.b);
  // Written on every call, even with no fade running, so a colour set on the image elsewhere is
  // replaced on the next frame.
  if (m_TargetImage) m_TargetImage->SetColor(engine::Color{m_DrwColor.r, m_DrwColor.g, m_DrwColor.b, m_FadeCtrlValue});
}

// --- the service ---

void zorvUtils::OnCreate() {
  // A false result ends the set-up here, before the scene manager is created.
  if (!ServiceCheck(refacc)) return;
  ref_zorvSceneManager = zorvSceneManager::_Create();
  if (engine::Node* c = node()->FindPath("CommonCanvas")) m_comp_CommonCanvas = c->Get<engine::ui::Canvas>();
  if (engine::Node* f = node()->FindPath("CommonCanvas/FadeScreen")) m_comp_FadeScreen = f->Get<engine::ui::Image>();
  if (engine::Node* cam = node()->FindPath("Cameras/UtilCamera2D")) m_Camera = cam->Get<engine::render::Camera>();
  m_FadeScreenCtrl = FadeScreenCTRL(m_comp_FadeScreen.Get());
  _Resize();
  // Until this is set, _GetAdsManager returns null.
  m_IsAdsManager = true;
}

void zorvUtils::OnFrame() {
  m_FadeScreenCtrl._Update();
  auto w = static_cast<float>(engine::render::Screen::Width());
  auto h = static_cast<float>(engine::render::Screen::Height());
  if (w != m_deviceW || h != m_deviceH) _Resize();
}

void zorvUtils::_Resize() {
  const float W = static_cast<float>(engine::render::Screen::Width());
  const float H = static_cast<float>(engine::render::Screen::Height());
  // Avoids dividing by 0. The size is not stored either, so OnFrame tries again until the screen
  // has one.
  if (W <= 0.0f || H <= 0.0f) return;
  float c = 0.0f, v = 0.0f, size;
  // 0.5625 is 1152 / 2048: at or below it the screen is at least as wide as the design, and spare
  // room lies at the sides.
  const bool wide = H / W <= 0.5625f;
  if (wide) {
    // H cancels out, so the size is 2.88 at any height.
    size = (H / 100.0f) * 0.25f * (1152.0f / H);
    // Spare width per side: at 2400 by 1080 the design covers 1920, so c is (2400 - 1920) / 2 =
    // 240.
    c = (W - 2048.0f * H / 1152.0f) / 2.0f;
  } else {
    size = (H / 100.0f) * 0.25f * (2048.0f / W);
    // Spare height above and below: at 1536 by 2048 the design covers 864, so v is (2048 - 864) /
    // 2 = 592.
    v = (H - 1152.0f * W / 2048.0f) / 2.0f;
  }
  if (m_Camera) m_Camera->SetOrthographicSize(size);
  m_deviceW = W;
  m_deviceH = H;
  // The pair of bars with no room to fill gets a fixed size and stays active as well.
  engine::Vec2 side = (wide && c > 0.0f) ? engine::Vec2(c + kBarOverlap, c) : engine::Vec2(kBarOverlap, 0.0f);
  engine::Vec2 band = (!wide && v > 0.0f) ? engine::Vec2(v, v + kBarOverlap) : engine::Vec2(0.0f, kBarOverlap);
  for (auto* bar : {&m_AtachBlackScreenRT_Left, &m_AtachBlackScreenRT_Right}) {
    if (*bar) {
      (*bar)->SetSizeDelta(side);
      if ((*bar)->node()) (*bar)->node()->Activate(true);
    }
  }
  for (auto* bar : {&m_AtachBlackScreenRT_Top, &m_AtachBlackScreenRT_Bottom}) {
    if (*bar) {
      (*bar)->SetSizeDelta(band);
      if ((*bar)->node()) (*bar)->node()->Activate(true);
    }
  }
}

void zorvUtils::_AtachCameraSetActive(bool IsEnable) {
  if (m_Camera && m_Camera->node()) m_Camera->node()->Activate(IsEnable);
}

// Returns null without a running service, with an unnamed template, when the spawn fails or when
// the spawned node lacks the component.
zorvFadeControl* zorvUtils::_Instantiate_zorvFadeControl() {
  zorvUtils* u = refacc.Get();
  if (!u || u->m_AtachObjectFadeCtrlPrf.name.empty()) return nullptr;
  engine::Node* n = engine::Spawn(u->m_AtachObjectFadeCtrlPrf);
  return n ? n->Get<zorvFadeControl>() : nullptr;
}
