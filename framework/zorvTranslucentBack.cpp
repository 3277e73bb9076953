/*
 * Spawns the backdrop and drives its alpha from m_CtrlStatus, one step per frame. States 0 and 16
 * note the start time and lead to 1 and 17, which run the fade in and the fade out; 2 and 18 are
 * the ends, where the alpha stays put. _ReqClose jumps to 16 from any state.
 */
#include "framework/zorvTranslucentBack.h"

#include "framework/zorvUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"

zorvTranslucentBack* zorvTranslucentBack::_Create(int _SortOrder) {
  zorvUtils* u = zorvUtils::refacc.Get();
  engine::Node* n = u ? engine::Spawn(u->m_InstancePrf_TranslucentBack) : nullptr;
  if (!n) return nullptr;
  if (auto* canvas = n->Get<engine::ui::Canvas>()) canvas->SetSortingOrder(_SortOrder);
  return n->Get<zorvTranslucentBack>();
}

void zorvTranslucentBack::SetBlackBoardVisible(bool isVisible) {
  engine::ui::Image* panel = m_AtachImage_Panel.Get();
  if (panel && panel->node()) panel->node()->Activate(isVisible);
}

void zorvTranslucentBack::SetAlpha(float a) {
  if (auto* group = Get<engine::ui::GroupAlpha>()) group->SetAlpha(a);
}

void zorvTranslucentBack::OnStart() { SetAlpha(0.0f); }

void zorvTranslucentBack::OnFrame() {
  m_Timer += engine::Engine::Current().Time().delta;
  if (m_CtrlStatus == 0 || m_CtrlStatus == 16) {
    // Taken after this frame's delta was added, so the elapsed time of a new fade starts at
    // exactly zero.
    m_CheckTime = m_Timer;
    ++m_CtrlStatus;
  }
  const float t = m_Timer - m_CheckTime;
  if (m_CtrlStatus == 1) {
    if (t >= kFadeSeconds) {
      SetAlpha(1.0f);
      m_CtrlStatus = 2;
    } else {
      SetAlpha(t / kFadeSeconds);
    }
  } else if (m_CtrlStatus == 17) {
    if (t >= kFadeSeconds) {
      SetAlpha(0.0f);
      m_CtrlStatus = 18;
    } else {
      // At 0.12 s the alpha is 1 - 0.12 / 0.3 = 0.6.
      SetAlpha(1.0f - t / kFadeSeconds);
    }
  }
}
