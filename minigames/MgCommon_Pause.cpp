// The flow's pause menu: pause, continue, retry, how to play and abort, the background
// pause and the debug timer button. Pausing sets the engine's time scale to 0.
#include <fmt/format.h>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "minigames/MgCommon.h"
#include "minigames/MgSelectPigment.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "minigames/MiniGameBase.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_LoadBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace {
using Step = MgCommon::eSTEP_LIST;
using Msg = LanguageCommonData::eMSG_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;

void Show(const engine::Ref<engine::Node>& ref, bool on) {
  if (engine::Node* n = ref.Get()) n->Activate(on);
}
}  // namespace

void MgCommon::Pause(bool on) {
  const bool changed = on != m_IsPause;
  m_IsPause = on;
  engine::Clock::SetScale(on ? 0.0f : 1.0f);
  if (changed) mg::Trace(on ? "pause on" : "pause off");
}

void MgCommon::ClickPause() {
  // Not after the end (END_WAIT): a finished game keeps its payout and its new trophy.
  if (m_eStep != Step::START_WAIT && m_eStep != Step::MAIN) return;
  Pause(!m_IsPause);
  SetBlackBoard(m_IsPause);
  Show(m_Dialog, m_IsPause);
}

void MgCommon::RequestPause() {
  if (!m_IsPause) ClickPause();
}

void MgCommon::ClickContinue() {
  SetBlackBoard(false);
  Show(m_Dialog, false);
  Pause(false);
}

void MgCommon::ClickDescription() {
  Show(m_Dialog, false);
  ShowHowToPlay();
  m_ePreStep = m_eStep;
  SetStep(Step::HOWTOPLAY);
}

void MgCommon::ClickAbort() {
  Show(m_Dialog, false);
  engine::Ref<MgCommon> self(this);
  Win::ShowMessageWindow_IsEndMiniGame(
      LangugeResourceManager::GetCommonMessage(Msg::MINIGAME_ABORT_TITLE),
      LangugeResourceManager::GetCommonMessage(Msg::MINIGAME_ABORT_TEXT), [self](Win*, Win::eMsgWinRESID result) {
        MgCommon* c = self.Get();
        if (!c) return;
        if (result != Win::eMsgWinRESID::Ok) {
          Show(c->m_Dialog, true);
          return;
        }
        c->SetBlackBoard(false);
        c->SetStep(Step::ABORT);  // the pause flag stays until the abort step
      });
}

void MgCommon::ClickRetry() {
  SetScore(0);
  SetRarePigment(0);
  if (MiniGameBase* game = m_MiniGameMain.Get()) {
    game->Retry();
  } else {
    using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
    if (scr_10_00_LoadBaseControl* fade = scr_10_00_LoadBaseControl::_Instantiate(Kind::NONE, false)) {
      fade->m_FadeIN_Enable = true;
      fade->m_FadeControlEventHandler += engine::BindWeak(this, &MgCommon::FadeEventCallBack);
      fade->_Kick(0.1f, 0.1f);
    }
  }
  // The pause flag and the time scale stay until Continue.
  SetStep(Step::LOAD_GAME);
}

void MgCommon::ClickTimmer() {
  engine::ui::Text* text = m_TimmerButtonText.Get();
  if (m_MgTimmer->IsPlayTimmer()) {
    if (text) text->SetText("タイマー停止中");
    m_MgTimmer->TimmerStop(false);
  } else {
    if (text) text->SetText("タイマー動作中");
    m_MgTimmer->TimmerStart(false);
  }
}
