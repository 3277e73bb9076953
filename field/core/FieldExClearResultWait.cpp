#include "field/core/FieldExClearResultWait.h"

#include <string>
#include <vector>

#include "field/core/FieldTrace.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace fieldcore {
namespace {
using Access = scr_00_10_BackEndAccessManager;
using Win = scr_10_00_MessageWindowBaseCtrl;
constexpr const char* kResultBoot = "scn_10_12_Result_Boot";

ENGINE_STATICS_RESET([] { ExClearResultWait::Forget(); });
}  // namespace

ExClearResultWait* ExClearResultWait::Start(zorvFadeControl* fade) {
  if (ExClearResultWait* old = s_current.Get()) engine::Destroy(old->node());
  s_current = nullptr;
  if (!fade) return nullptr;
  engine::Node* n = engine::Node::Create("ExClearResultWait");
  engine::Engine::Current().MarkPersistent(n);
  ExClearResultWait* w = n->Add<ExClearResultWait>().Get();
  w->m_Fade = fade;
  s_current = w;
  return w;
}

bool ExClearResultWait::Answer(int result) {
  ExClearResultWait* w = s_current.Get();
  if (!w || !w->m_bWaiting) return false;
  Trace("ex clear answer " + std::to_string(result));
  if (result == static_cast<int>(Access::eRESULT::SUCC)) {
    w->GoToResult();
  } else {
    w->Fail();
  }
  return true;
}

void ExClearResultWait::OnFrame() {
  if (m_bWindowPending) {
    ShowWindow();
    return;
  }
  if (!m_bWaiting) return;
  m_fWaitSec += engine::Engine::Current().Time().unscaledDelta;
  // One network window shows, the one whose buttons lead on to the result.
  if (Access::_AbandonRetry()) return;
  if (!m_bFadeLifted && engine::FindFirst<Win>()) LiftFade();
  if (m_fWaitSec >= kAnswerWaitSec) {
    Trace("ex clear answer none");
    Fail();
  }
}

void ExClearResultWait::LiftFade() {
  if (m_bFadeLifted) return;
  m_bFadeLifted = true;
  // The result screen then starts without a fade to take over.
  if (scr_00_00_SystemBaseLinks::SetResultFadeCtrl) scr_00_00_SystemBaseLinks::SetResultFadeCtrl(nullptr);
  if (zorvFadeControl* f = m_Fade.Get()) {
    f->SetRaycastTarget(false);
    f->m_FadeIN_Enable = true;
  }
  m_Fade = nullptr;
  Trace("ex clear fade lifted");
}

void ExClearResultWait::Fail() {
  m_bWaiting = false;
  LiftFade();
  m_bWindowPending = true;
  ShowWindow();
}

void ExClearResultWait::ShowWindow() {
  // Windows leave their input stack in the order they came: one still closing (the
  // sequencer's retry window) is gone first, or it would take this one's input with it.
  for (const Win* w : engine::FindAll<Win>()) {
    if (w->IsCloseRequested()) return;
  }
  m_bWindowPending = false;
  engine::Ref<ExClearResultWait> self(this);
  Win::MessageWindowResultHandller h;
  h += [self](Win*, Win::eMsgWinRESID r) {
    ExClearResultWait* w = self.Get();
    if (!w) return;
    if (r == Win::eMsgWinRESID::Ok) {
      w->Retry();
    } else {
      w->GoToResult();
    }
  };
  if (!Win::ShowMessageWindow_NetworkError(h, false)) {
    // No window to ask with: the record is written, so the result can show.
    GoToResult();
    return;
  }
  Trace("ex clear window");
}

void ExClearResultWait::Retry() {
  Trace("ex clear retry");
  m_bWaiting = true;
  m_fWaitSec = 0.0f;
  // Only the upload again: the clear itself is already in the record. While an earlier
  // upload still runs this request is ignored and that one's answer comes here.
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, [](Access::eRESULT r) { Answer(static_cast<int>(r)); });
}

void ExClearResultWait::GoToResult() {
  m_bWaiting = false;
  Trace("ex clear result");
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) {
    mgr->_Request_LoadScene(kResultBoot, std::vector<std::string>{kResultBoot}, nullptr, true, false, true);
  }
  if (s_current.Get() == this) s_current = nullptr;
  engine::Destroy(node());
}

}  // namespace fieldcore
