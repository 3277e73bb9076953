// The title's download step before the login: the question with the size, the progress
// on the loading overlay, the retry after a failed package and the completion window.
#include <memory>
#include <string>

#include "data/LangugeResourceManager.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "screens/scr_40_00_TitleController.h"
#include "system/scr_10_00_LoadBase01Control.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace {
using Ctl = scr_40_00_TitleController;
using DL = scr_00_40_AssetBundleDLManager;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Res = Win::eMsgWinRESID;
using Msg = LanguageCommonData::eMSG_LIST;

void Trace(const std::string& text) { engine::Engine::Current().TraceEvent("title download " + text); }

// The answer of one window; unset until it closes.
struct Answer {
  bool closed = false;
  // Preset to Back, so an answer that was never given does not read as Ok.
  Res result = Res::Back;
};

// The handler shares ownership of the answer with the waiting task, so the answer stays valid
// whichever of the two ends first.
Win::MessageWindowResultHandller Into(const std::shared_ptr<Answer>& a) {
  return [a](Win*, Res r) {
    a->closed = true;
    a->result = r;
  };
}

// The download's windows open over the progress overlay, which is drawn above windows.
constexpr int kAboveOverlayOrder = 31100;
// Accepts null because some callers pass the window on before testing whether it opened.
void AboveOverlay(Win* w) {
  if (!w || !w->node()) return;
  for (auto* c : w->node()->FindAllInSubtree<engine::ui::Canvas>(true)) c->SetSortingOrder(kAboveOverlayOrder);
}

// Rounds down, so 3 of 8 packages give 37. Zero packages give 0 instead of a division by zero.
int Percent(const DL& dl) { return dl.m_iDLCntMax == 0 ? 0 : dl.m_iDLCnt * 100 / dl.m_iDLCntMax; }
}  // namespace

// Repeats a round of cache check, question, download and second check until nothing is left to
// fetch, then starts the login. A refusal leads back to the question, not onwards. The caller has
// set m_IsTouchStart, which keeps further taps out while this runs.
engine::Task Ctl::_DownloadStepTask() {
  engine::Ref<DL> dl = DL::refacc;
  const auto waitFor = [](std::shared_ptr<Answer> a) -> engine::Task {
    engine::Until u{[a] { return a->closed; }};
    co_await u;
  };
  // Captures by reference, which holds because the closure and waitFor live in this task's own
  // frame and the task stays suspended until the call is finished.
  const auto disabled = [&]() -> engine::Task {
    auto a = std::make_shared<Answer>();
    Trace("disabled");
    Win* w = Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_DISABLE_TEXT),
                                    Win::eWindowTYPE::OkOnly, Into(a));
    if (!w) co_return;
    AboveOverlay(w);
    co_await waitFor(a);
  };
  // The manager is held by Ref and tested again after waits, since it may disappear while the task
  // is suspended.
  for (;;) {
    while (dl && dl->m_eState < DL::eSTATE::CACHE_CHECKED) co_await engine::NextFrame{};
    if (!dl || !dl->IsNeedDownload()) break;
    auto question = std::make_shared<Answer>();
    const std::string size = std::to_string(dl->m_iDLSizeMax);
    Trace("question " + std::to_string(dl->m_iDLCntMax) + " packages " + size + " bytes");
    if (!Win::ShowMessageWindow_IsDownLoadData(
            LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_SIZE) + " : " + size + "Byte", Into(question))) {
      // No window to ask with: the title stays, without spinning within the frame.
      co_await engine::Seconds{1.0};
      continue;
    }
    co_await waitFor(question);
    if (question->result != Res::Ok) {
      co_await disabled();
      continue;
    }
    // Made once and kept through retries, which is why the retry below has to set the progress
    // back to 0.
    if (!m_DLProgress) {
      m_DLProgress = scr_10_00_LoadBase01Control::_Instantiate();
      if (auto* p = m_DLProgress.Get()) p->_Kick();
    }
    dl->ReqDownloadAssetBundles();
    // Starts at -1 so that even 0 percent is traced; after that a line is written just when the
    // number changes.
    int shown = -1;
    // Relies on the request above having already set the downloading state; otherwise control
    // drops straight to the check below.
    while (dl && dl->m_eState == DL::eSTATE::DOWNLOAING) {
      const int percent = Percent(*dl);
      if (auto* p = m_DLProgress.Get()) p->SetProgress(float(percent));
      if (percent != shown) Trace("progress " + std::to_string(shown = percent));
      co_await engine::NextFrame{};
    }
    if (!dl) break;
    // Packages still needed after the download has stopped mean that at least one did not arrive.
    if (dl->IsNeedDownload()) {
      auto retry = std::make_shared<Answer>();
      Trace("retry " + std::to_string(dl->m_iDLCntMax) + " packages");
      Win* w = Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_RETRY_TEXT),
                                      Win::eWindowTYPE::OkCancel, Into(retry));
      AboveOverlay(w);
      if (w) co_await waitFor(retry);
      // A retry window that could not open counts as Ok, so the player is not left with a question
      // that was never shown. The new cache check is then awaited at the top of the loop.
      if (!w || retry->result == Res::Ok) {
        if (auto* p = m_DLProgress.Get()) p->SetProgress(0.0f);
        dl->StartCheckCache();
      } else {
        co_await disabled();
      }
      continue;
    }
    // The loop above ends as soon as the state changes, so the last value it showed may be below
    // 100.
    if (auto* p = m_DLProgress.Get()) p->SetProgress(100.0f);
    Trace("progress 100 complete");
    auto done = std::make_shared<Answer>();
    Win* w = Win::ShowMessageWindow_DownLoadDataComplete(
        LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_COMPLETE), Into(done));
    AboveOverlay(w);
    if (w) co_await waitFor(done);
    break;
  }
  // The overlay clears as the login starts.
  if (auto* p = m_DLProgress.Get()) p->m_FadeIN_Enable = true;
  m_DLProgress = nullptr;
  // _StartAutoLogin sets the flag again when the login is accepted. If it is refused, the flag
  // must be false or the next tap would be ignored.
  m_IsTouchStart = false;
  Trace("through");
  if (!_StartAutoLogin()) m_IsTouchStart = false;
}
