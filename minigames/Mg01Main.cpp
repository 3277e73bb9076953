/*
 * Drives one round of the frog jump from touch input to result. OnFrame refreshes the touch, runs
 * fever and rain, then advances one step; StepMain turns a drag into jump power for the current
 * frog, and TakeNextFrog fetches the next one and routes its item events to ItemGetEvent. The leaf
 * manager keeps its own steps and is steered from here by start, stop, reset and fever calls. No
 * frog is taken until GameStart has set START.
 */
#include "minigames/Mg01Main.h"

#include <algorithm>
#include <cmath>

#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "minigames/Mg01FrogController.h"
#include "minigames/Mg01FrogManager.h"
#include "minigames/Mg01ItemData.h"
#include "minigames/Mg01LeafManager.h"
#include "minigames/Mg01Navi.h"
#include "minigames/Mg01Rain.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"

namespace {
using Touch = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
using Type = Mg01ItemData::eTYPE_LIST;
}  // namespace

float Mg01Main::DragPower(float x0, float x, float width) {
  // A zero or negative width gives power 0 instead of a division by zero.
  if (width <= 0.0f) return 0.0f;
  // The distance counts the same to left and right. On a 1000 pixel screen 100 pixels give 0.1 x 4
  // = 0.4, and 250 or more give the full 1.
  return std::min(std::fabs(x - x0) / width, kFullPowerWidth) * 4.0f;
}

void Mg01Main::OnCreate() {
  Init();
  m_RainTime = m_RainInitTime + engine::Random::Global().Float(0.0f, m_RainRandTime);
  // The leaf manager reads this interval in its START step, so it has to be in place before
  // PreGameStart.
  if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->m_CreateFeverItemTime = m_CreateFeverItemTime;
  if (m_LoopSE) {
    if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) m_LoopPlayer = s->PlaySE(m_LoopSE, true);
  }
  ShowNavi(false, 0.0f);
}

void Mg01Main::OnDestroyed() {
  // The loop belongs to this scene; the sound manager outlives it.
  if (m_LoopPlayer) m_LoopPlayer->Stop(0.0f);
  m_LoopPlayer.reset();
}

void Mg01Main::PreGameStart() {
  if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->StartCreate();
}

void Mg01Main::Retry() {
  m_eStep = eSTEP_LIST::NONE;
  m_eResult = MgCommon::eRESULT_LIST::NONE;
  Reset();
  // This also puts the leaf manager back at START, so leaves can drift again while this game still
  // waits at NONE for GameStart.
  if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->Reset();
}

void Mg01Main::Test() {
  if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->SetFeverTime(true);
}

void Mg01Main::EndFeverTime() {
  if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->SetFeverTime(false);
  mg::TraceGame("mg01", "fever off");
}

// The type decides what m_Score means: points for coins, a pigment count for RARE, seconds for
// TIME.
void Mg01Main::ItemGetEvent(Mg01ItemData& item) {
  switch (item.m_eType) {
    case Type::RARE:
      PlaySeGetRarePigment();
      AddScore(0, item.m_Score);
      break;
    case Type::TIME:
      PlaySeItemGet();
      PlaySeAddTime();
      AddTime(static_cast<float>(item.m_Score));
      break;
    case Type::POWUP:
      PlaySeItemGet();
      if (Mg01FrogController* frog = m_FrogController.Get()) frog->ChangeBig();
      break;
    case Type::FEVER:
      PlaySeItemGet();
      if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->SetFeverTime(true);
      StartFeverTime();
      mg::TraceGame("mg01", "fever on");
      break;
    default:  // NONE, COIN, BIGCOIN
      AddScore(item.m_Score, 0);
      break;
  }
}

void Mg01Main::ShowNavi(bool on, float power) {
  Mg01Navi* navi = m_Navi.Get();
  if (!navi || !navi->node()) return;
  navi->node()->Activate(on);
  if (on) navi->SetValue(power);
}

// The guide's active flag doubles as the mark of a drag in progress; StepMain ignores a release
// while it is off.
bool Mg01Main::NaviShown() const {
  const Mg01Navi* navi = m_Navi.Get();
  return navi && navi->node() && navi->node()->IsOwnActive();
}

void Mg01Main::TakeNextFrog() {
  Mg01FrogManager* frogs = m_FrogManager.Get();
  Mg01FrogController* frog = frogs ? frogs->GetNextFrog() : nullptr;
  // The reference is replaced even when no frog is left, so a release cannot reach the previous
  // frog.
  m_FrogController = engine::Ref<Mg01FrogController>(frog);
  if (!frog) return;
  // The callback holds a Ref instead of a raw pointer, so an item event arriving after the game is
  // gone does nothing.
  engine::Ref<Mg01Main> self(this);
  frog->m_ItemGetEvent = [self](Mg01ItemData& item) {
    if (Mg01Main* game = self.Get()) game->ItemGetEvent(item);
  };
}

void Mg01Main::UpdateRain() {
  Mg01RainManager* rain = m_RainManager.Get();
  // The delay stands still during the fever and while a rain shows, so the next 10 to 12 s count
  // from the end of the last rain.
  if (IsFeverTime() || (rain && rain->IsAppear())) return;
  m_RainTime -= engine::Clock::Delta();
  if (m_RainTime >= 0.0f) return;
  const MgCommon* flow = m_MgCommon.Get();
  if (flow && flow->IsTimmerEnd()) return;
  // Values up to 34 choose POS0, 35 to 69 POS1 and the rest POS2.
  const int r = engine::Random::Global().Int(0, 100);
  const auto pos = r <= 34 ? Mg01RainManager::ePOS_LIST::POS0
                   : r <= 69 ? Mg01RainManager::ePOS_LIST::POS1
                             : Mg01RainManager::ePOS_LIST::POS2;
  if (rain) rain->AppearRain(pos);
  m_RainTime = m_RainNextTime + engine::Random::Global().Float(0.0f, m_RainRandTime);
}

void Mg01Main::StepMain() {
  const MgCommon* flow = m_MgCommon.Get();
  // Time-up is tested before the touch, so a release in that same frame makes no jump.
  if (flow && flow->IsTimmerEnd()) {
    m_eStep = eSTEP_LIST::AFTER_TIME;
    if (Mg01LeafManager* leaves = m_LeafManager.Get()) leaves->Stop();
    return;
  }
  const auto& touch = *m_TouchManager.m_pTchCtrl;
  const float width = engine::render::Screen::Size().x;
  switch (touch.m_eState) {
    case Touch::BEGAN:
      ShowNavi(true, 0.0f);
      break;
    case Touch::MOVED:
      ShowNavi(true, DragPower(touch.m_vPos_Began.x, touch.m_vPos.x, width));
      break;
    case Touch::ENDED: {
      if (!NaviShown()) break;
      const float power = DragPower(touch.m_vPos_Began.x, touch.m_vPos_Ended.x, width);
      Mg01FrogController* frog = m_FrogController.Get();
      const bool jumped = frog && frog->Jump(power);
      ShowNavi(false, 0.0f);
      // A refused jump stays in MAIN with the same frog, ready for another drag.
      if (!jumped) break;
      if (engine::anim::Animator* mother = m_MotherFrogAnim.Get()) mother->Fire("ActionTrigger");
      m_WaitTime = kNextFrogWait;
      m_eStep = eSTEP_LIST::JUMP_WAIT;
      break;
    }
    default:
      break;
  }
}

void Mg01Main::OnFrame() {
  m_TouchManager.CallUpdate();
  // This runs ahead of the click and abort checks, so the guide also disappears while play is
  // blocked.
  if (m_TouchManager.m_pTchCtrl->m_eState == Touch::NONE) ShowNavi(false, 0.0f);
  const MgCommon* flow = m_MgCommon.Get();
  if (!IsClickEnable() || (flow && flow->IsAbort())) return;
  UpdateFeverTime();
  UpdateRain();
  switch (m_eStep) {
    case eSTEP_LIST::START:
      m_eStep = eSTEP_LIST::MAIN;
      TakeNextFrog();
      break;
    case eSTEP_LIST::MAIN:
      StepMain();
      break;
    case eSTEP_LIST::JUMP_WAIT:
      m_WaitTime -= engine::Clock::Delta();
      if (m_WaitTime < 0.0f) {
        TakeNextFrog();
        if (Mg01FrogController* frog = m_FrogController.Get()) {
          engine::Node* n = frog->node();
          glm::vec3 p = n->LocalPosition();
          // Only the depth changes; x and y stay as the queue left them. The first frog, taken in
          // START, skips this.
          p.z = kNextFrogDepth;
          n->SetLocalPosition(p);
        }
        m_eStep = eSTEP_LIST::NEXT_WAIT;
      }
      break;
    case eSTEP_LIST::NEXT_WAIT:
      m_eStep = eSTEP_LIST::MAIN;
      break;
    // The closing steps take one frame each, so the result turns to END on the third frame after
    // StepMain sees time-up.
    case eSTEP_LIST::AFTER_TIME:
      m_eStep = eSTEP_LIST::END;
      break;
    case eSTEP_LIST::END:
      m_eStep = eSTEP_LIST::RESULT;
      break;
    case eSTEP_LIST::RESULT:
      m_eResult = MgCommon::eRESULT_LIST::END;
      break;
    default:
      break;
  }
}
