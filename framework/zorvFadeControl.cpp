/*
 * Runs a fade as a state machine, one step per frame, and copies the resulting opacity to the
 * panel. A kick takes it from idle 0 to 1, which darkens; 2 reports the dark screen, 16 holds for
 * the checks and 17 for the wait flag, 32 and 33 clear, and 34 reports the end and destroys the
 * node. The check objects are shared with their owners: they set the OK flag, and the fade sets
 * the progress flags in return.
 */
#include "framework/zorvFadeControl.h"

#include <algorithm>

#include "framework/zorvUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

zorvFadeControl* zorvFadeControl::_Instantiate() { return zorvUtils::_Instantiate_zorvFadeControl(); }

namespace {
// Under a root of a scene a find walks: the persistent scene or a loaded one.
bool InFoundScene(const engine::Node& n) {
  // Climbs to the topmost ancestor, since a scene lists only its roots.
  const engine::Node* root = &n;
  while (root->Parent()) root = root->Parent();
  engine::Scene* scene = root->GetScene();
  if (!scene) return false;
  const auto scenes = engine::detail::FindOrderScenes();
  if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) return false;
  const auto roots = scene->RootNodes();
  return std::find(roots.begin(), roots.end(), root) != roots.end();
}
}  // namespace

bool zorvFadeControl::Exists() {
  for (const LiveSet* e : Entries()) {
    const auto* f = static_cast<const zorvFadeControl*>(e);
    const engine::Node* n = f->node();
    // Being in the live set is not enough: a fade marked as destroyed stays in it until its
    // destructor runs.
    if (f->IsDestroyed() || !n || n->IsDestroyed() || !n->IsActiveInTree()) continue;
    if (InFoundScene(*n)) return true;
  }
  return false;
}

void zorvFadeControl::OnCreate() {
  if (engine::Node* panel = node()->FindPath("Canvas/FadePanel")) m_comp_FadePanel = panel->Get<engine::ui::Image>();
}

void zorvFadeControl::_AddInWaitCheckI(const CheckPtr& c) {
  // Null is refused on adding, so the loops over the list need no test.
  if (c) m_ArryInWaitCheckIList.push_back(c);
}

void zorvFadeControl::_AddInWaitCheckI(const CheckPtr& c, bool IsClear) {
  if (!c) return;
  // Lets a check object be used again; an OK left from an earlier fade would otherwise end the
  // hold at once.
  if (IsClear) {
    c->m_IsCheckOK = c->m_IsFadeInRedy = c->m_IsFadeInSt = c->m_IsFadeInEnd = false;
  }
  m_ArryInWaitCheckIList.push_back(c);
}

void zorvFadeControl::_Kick() {
  if (m_CtrlStatus == 0) m_CtrlStatus = 1;
}

// The speeds change even when a fade is already running; only the start is ignored then.
void zorvFadeControl::_Kick(float out, float in) {
  m_FadeSpeedOUT = out;
  m_FadeSpeedIN = in;
  _Kick();
}

void zorvFadeControl::_SetFadeColor(engine::Color color) {
  if (!m_comp_FadePanel) return;
  // The alpha of the given colour is dropped in favour of the current opacity, so recolouring does
  // not disturb the fade.
  m_comp_FadePanel->SetColor(engine::Color{color.r, color.g, color.b, m_FadeValu});
}

void zorvFadeControl::_SetFadeColor(uint8_t r, uint8_t g, uint8_t b) {
  // The 8-bit form: alpha is the opacity times 255, truncated to a byte.
  auto a = static_cast<uint8_t>(m_FadeValu * 255.0f);
  _SetFadeColor(engine::ToColor(engine::Rgba8{r, g, b, a}));
}

void zorvFadeControl::SetRaycastTarget(bool bFLAG) {
  if (m_comp_FadePanel) m_comp_FadePanel->SetHitTarget(bFLAG);
}

void zorvFadeControl::Raise(eFadeEvent e) {
  // Calls a copy, so a handler may change the subscriptions while the event is being sent.
  auto handlers = m_FadeControlEventHandler;
  handlers(this, e);
}

bool zorvFadeControl::AllChecksOK() const {
  for (auto& c : m_ArryInWaitCheckIList) {
    if (!c->m_IsCheckOK) return false;
  }
  return true;
}

void zorvFadeControl::StepState() {
  switch (m_CtrlStatus) {
    case 1:
      // The speed is per frame, not per second: the default 0.1 takes about ten frames to reach
      // full opacity.
      m_FadeValu += m_FadeSpeedOUT;
      if (m_FadeValu >= 1.0f) {
        m_FadeValu = 1.0f;
        m_CtrlStatus = 2;
      }
      break;
    case 2:
      m_CtrlStatus = 16;  // before the event, so its handlers may add checks
      Raise(eFadeEvent::FadeOutEND);
      break;
    case 16:
      // Without checks, only m_FadeIN_Enable ends the hold; with checks that flag is not read, and
      // m_FadeIN_Wait can prolong the hold after all are OK.
      if (m_ArryInWaitCheckIList.empty()) {
        if (m_FadeIN_Enable) m_CtrlStatus = 32;
      } else if (AllChecksOK()) {
        if (m_FadeIN_Wait) {
          for (auto& c : m_ArryInWaitCheckIList) c->m_IsFadeInRedy = true;
          m_CtrlStatus = 17;
        } else {
          m_CtrlStatus = 32;
        }
      }
      break;
    case 17:
      if (!m_FadeIN_Wait) m_CtrlStatus = 32;
      break;
    case 32:
      for (auto& c : m_ArryInWaitCheckIList) c->m_IsFadeInSt = true;
      Raise(eFadeEvent::FadeInST);
      // Set after the event, so a status written by a handler is overwritten; clearing then starts
      // in this same frame.
      m_CtrlStatus = 33;
      [[fallthrough]];
    case 33:
      m_FadeValu -= m_FadeSpeedIN;
      if (m_FadeValu <= 0.0f) {
        m_FadeValu = 0.0f;
        m_CtrlStatus = 34;
      }
      break;
    case 34:
      for (auto& c : m_ArryInWaitCheckIList) c->m_IsFadeInEnd = true;
      Raise(eFadeEvent::FadeInEND);
      if (node()) engine::Destroy(node());
      break;
    default:
      break;
  }
}

void zorvFadeControl::OnFrame() {
  // Steps first, so the panel shows this frame's opacity and not the previous one.
  StepState();
  if (m_comp_FadePanel) m_comp_FadePanel->SetAlpha(m_FadeValu);
}
