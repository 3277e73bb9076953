/*
 * Ties the cannon shot together: touch drags aim and fire the cannon, items report back through a
 * callback set on the conveyor, and their effects go to the score, the clock, the cannon or the
 * fever. OnFrame runs the step machine, where MAIN is the playing step and the clock's end leads
 * through END and RESULT back to NONE. A fever has to be switched on and off in the cannon, the
 * conveyor and the balloons together, since each keeps its own flag. One sound handle holds the
 * chain loop, whichever clip is playing.
 */
#include "minigames/Mg07Main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "minigames/Mg01Navi.h"
#include "minigames/Mg07BalloonManager.h"
#include "minigames/Mg07CanonManager.h"
#include "minigames/Mg07CatFoodManager.h"
#include "minigames/Mg07ItemBase.h"
#include "minigames/MgSe.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Spawn.h"

namespace {
using Touch = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
using Type = Mg07ItemBase::eTYPE_LIST;
}  // namespace

float Mg07Main::GuideValue(float r, bool fever) { return fever ? 1.0f : std::min(r, kFullPowerWidth) * 4.0f; }

// r is the drag length as a share of the screen width; within the limits 0.2 gives 0.8. The lower
// limit gives a tiny drag a real push, although GuideValue shows it near 0.
float Mg07Main::ShotValue(float r) { return std::clamp(r, kLeastPower, kFullPowerWidth) * 4.0f; }

void Mg07Main::OnCreate() {
  Init();
  m_CatFoodManager = engine::Ref<Mg07CatFoodManager>(node()->FindInSubtree<Mg07CatFoodManager>(true));
  if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) {
    engine::Ref<Mg07Main> self(this);
    // The callback holds a reference it checks on each call, so an item reporting after this
    // component is gone does nothing.
    conveyor->m_ItemGetEvent = [self](Mg07ItemBase& item) {
      if (Mg07Main* game = self.Get()) game->ItemGetEvent(item);
    };
    // Handed over, then armed from it, whichever of the two was created first.
    conveyor->m_CreateFeverItemTime = m_CreateFeverItemTime;
    conveyor->SetCreateFeverItemTime(true);
  }
  m_BalloonManager = engine::FindFirst<Mg07BalloonManager>();
  if (m_AutoShotTime < kLeastAutoShotTime) {
    engine::Log::Warning("Mg07Main: m_AutoShotTime {} s is under {} s; automatic shots in the reload are lost",
                         m_AutoShotTime, kLeastAutoShotTime);
  }
  PlayChainLoop(m_SeChain);
  ShowNavi(false);
}

void Mg07Main::PlayChainLoop(const ClipPtr& clip) {
  // Stopped first so that two loops never overlap; a null clip therefore just means silence.
  StopChainSound();
  if (!clip) return;
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) m_ChainSoundPlayer = s->PlaySE(clip, true);
}

void Mg07Main::OnDestroyed() { StopChainSound(); }

void Mg07Main::StopChainSound() {
  if (m_ChainSoundPlayer) m_ChainSoundPlayer->Stop(0.0f);
  m_ChainSoundPlayer.reset();
}

void Mg07Main::PreGameStart() {
  if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) conveyor->CreateStart();
}

void Mg07Main::Retry() {
  // Leaving MAIN makes ItemGetEvent ignore reports that still arrive during the reset.
  m_eStep = eSTEP_LIST::NONE;
  m_eResult = MgCommon::eRESULT_LIST::NONE;
  Reset();
  // Old towers would rise through the new first tower and score in the new run.
  if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) conveyor->ReleaseTowers();
}

void Mg07Main::EndFunc() { StopChainSound(); }

void Mg07Main::ShowNavi(bool on) {
  Mg01Navi* navi = m_Navi.Get();
  if (navi && navi->node()) navi->node()->Activate(on);
}

bool Mg07Main::NaviShown() const {
  const Mg01Navi* navi = m_Navi.Get();
  return navi && navi->node() && navi->node()->IsOwnActive();
}

void Mg07Main::CreateItemGetEffect(const Mg07ItemBase& item) {
  if (!m_ItemGetEffect || !item.node()) return;
  glm::vec3 p = item.node()->Position();
  p.z = kEffectDepth;
  if (engine::Node* fx = engine::Spawn(m_ItemGetEffect, p, engine::QuatIdentity)) engine::Destroy(fx, kEffectSeconds);
}

// An item uses up its callback before this runs, so one that reports outside MAIN or after the
// clock has ended is lost without a reward.
void Mg07Main::ItemGetEvent(Mg07ItemBase& item) {
  const MgCommon* flow = m_MgCommon.Get();
  // The game ends on the frame the clock reaches 0, whichever runs first in it.
  if (m_eStep != eSTEP_LIST::MAIN || (flow && flow->IsTimmerEnd())) return;
  const std::string type(engine::EnumName(item.m_eType));
  switch (item.m_eType) {
    case Type::CATFOOD:
    case Type::CATFOOD_BIG:
      AddScore(item.m_Point, 0);
      mg::TraceGame("mg07", "score " + type + " " + std::to_string(item.m_Point));
      break;
    case Type::RARE:
      PlaySeGetRarePigment();
      AddScore(0, item.m_Point);
      mg::TraceGame("mg07", "item " + type);
      break;
    case Type::TIME:
      PlaySeItemGet();
      PlaySeAddTime();
      CreateItemGetEffect(item);
      AddTime(static_cast<float>(item.m_Point));
      mg::TraceGame("mg07", "item " + type);
      break;
    case Type::POWUP:
      PlaySeItemGet();
      CreateItemGetEffect(item);
      if (Mg07CanonManager* canon = m_CanonManager.Get()) canon->CreateStrongBullet();
      mg::TraceGame("mg07", "item " + type);
      break;
    case Type::FEVER:
      PlaySeItemGet();
      CreateItemGetEffect(item);
      mg::TraceGame("mg07", "item " + type);
      StartFever();
      break;
    default:
      break;
  }
}

void Mg07Main::StartFever() {
  StartFeverTime();
  // A full interval passes before the first automatic shot; a fever item taken during a fever
  // starts the interval again.
  m_NextShotTime = m_AutoShotTime;
  if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) conveyor->m_IsFeverTime = true;
  Mg07CanonManager* canon = m_CanonManager.Get();
  // Replaces the bullet already loaded, while the flag set next makes later reloads strong.
  // Without this call the first fever shot could still be a normal one.
  if (canon) canon->CreateStrongBullet();
  if (canon) canon->SetFeverTime(true);
  if (Mg07BalloonManager* balloons = m_BalloonManager.Get()) balloons->SetFever(true);
  StopChainSound();
  mg::PlaySe(m_SeChainChange);
  PlayChainLoop(m_SeChainFast);
  mg::TraceGame("mg07", "fever on");
}

void Mg07Main::EndFeverTime() {
  // Affects the next reload only: a strong bullet already in the barrel stays and can still be
  // fired by hand.
  if (Mg07CanonManager* canon = m_CanonManager.Get()) canon->SetFeverTime(false);
  if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) conveyor->m_IsFeverTime = false;
  PlayChainLoop(m_SeChain);
  if (Mg07BalloonManager* balloons = m_BalloonManager.Get()) balloons->SetFever(false);
  mg::TraceGame("mg07", "fever off");
}

void Mg07Main::AutoShot() {
  m_NextShotTime -= engine::Clock::Delta();
  if (m_NextShotTime >= 0.0f) return;
  Mg07CanonManager* canon = m_CanonManager.Get();
  // Shot refuses while the cannon reloads, which takes a little over 0.25 s. A refused shot is not
  // retried on the next frame but waits for another whole interval.
  if (canon && canon->Shot(1.0f)) mg::TraceGame("mg07", "auto-shot");
  // Re-armed whether or not the cannon was ready.
  m_NextShotTime = m_AutoShotTime;
}

void Mg07Main::OnFrame() {
  const MgCommon* flow = m_MgCommon.Get();
  if (!IsClickEnable() || (flow && flow->IsAbort())) return;
  // The fever clock and the touch state are brought up to date before the step runs, so Aim and
  // AutoShot work with this frame's values.
  UpdateFeverTime();
  m_TouchManager.CallUpdate();
  switch (m_eStep) {
    case eSTEP_LIST::START:
      m_NextBlinkTime = engine::Random::Global().Float(kBlinkMin, kBlinkMax);
      if (Mg07CatFoodManager* conveyor = m_CatFoodManager.Get()) conveyor->m_IsStart = true;
      if (Mg07BalloonManager* balloons = m_BalloonManager.Get()) balloons->m_IsStart = true;
      m_eStep = eSTEP_LIST::MAIN;
      // No whole second of play time equals -1, so the first TraceRate call always writes a line.
      m_RateSecond = -1;
      TraceRate();
      break;
    case eSTEP_LIST::MAIN:
      StepMain();
      break;
    case eSTEP_LIST::END:
      // END and RESULT last one frame each.
      m_eStep = eSTEP_LIST::RESULT;
      break;
    case eSTEP_LIST::RESULT:
      m_eStep = eSTEP_LIST::NONE;
      break;
    default:
      break;
  }
  Blink();
}

void Mg07Main::TraceRate() {
  const MgCommon* flow = m_MgCommon.Get();
  const int second = flow && flow->m_MgTimmer ? static_cast<int>(std::floor(flow->m_MgTimmer->m_TotalTime)) : 0;
  // One line per whole second: 12.1 and 12.9 both floor to 12, and the second is skipped.
  if (second == m_RateSecond) return;
  m_RateSecond = second;
  const Mg07CatFoodManager* conveyor = m_CatFoodManager.Get();
  char text[32];
  std::snprintf(text, sizeof text, "rate %.2f", conveyor ? conveyor->Rate() : 0.0f);
  mg::TraceGame("mg07", text);
}

void Mg07Main::StepMain() {
  // Aiming comes before the automatic shot, so that shot follows this frame's drag. Both come
  // before the clock check, so a shot released on the last frame still leaves the barrel.
  Aim();
  if (IsFeverTime()) AutoShot();
  TraceRate();
  const MgCommon* flow = m_MgCommon.Get();
  if (flow && flow->IsTimmerEnd()) {
    m_eResult = MgCommon::eRESULT_LIST::END;
    StopChainSound();
    m_eStep = eSTEP_LIST::END;
  }
}

void Mg07Main::Aim() {
  const auto& touch = *m_TouchManager.m_pTchCtrl;
  const float width = engine::render::Screen::Size().x;
  Mg07CanonManager* canon = m_CanonManager.Get();
  Mg01Navi* navi = m_Navi.Get();
  switch (touch.m_eState) {
    case Touch::BEGAN:
      if (navi) navi->SetValue(0.0f);
      break;
    case Touch::MOVED: {
      const engine::Vec2 d = touch.m_vPos - touch.m_vPos_Began;
      // A drag of 240 on a screen 1200 wide gives 0.2. A width of 0 gives 0 instead of a division
      // by zero.
      const float r = width > 0.0f ? glm::length(d) / width : 0.0f;
      ShowNavi(true);
      // The cannon fires away from the drag, so only a drag to the left aims. Moving back to the
      // right hides the guide and leaves the barrel at its last angle.
      if (d.x < 0.0f) {
        if (canon) canon->LookAt({d, 0.0f});
        if (navi) navi->SetValue(GuideValue(r, IsFeverTime()));
      } else {
        ShowNavi(false);
      }
      break;
    }
    case Touch::ENDED: {
      const engine::Vec2 d = touch.m_vPos_Ended - touch.m_vPos_Began;
      const float r = width > 0.0f ? glm::length(d) / width : 0.0f;
      // Aimed again from the release point, which may differ from the last MOVED position.
      // Releasing to the right of the start, or straight above or below it, cancels the shot.
      if (d.x < 0.0f && canon) {
        canon->LookAt({d, 0.0f});
        // In a fever the release only aims, because AutoShot does the firing. Outside it, a
        // release during the reload is refused by Shot and not stored.
        if (!IsFeverTime()) canon->Shot(ShotValue(r));
      }
      ShowNavi(false);
      break;
    }
    default:
      break;
  }
}

void Mg07Main::Blink() {
  // A wait of 0 means not armed; the START step draws the first one.
  if (m_NextBlinkTime <= 0.0f) return;
  m_NextBlinkTime -= engine::Clock::Delta();
  if (m_NextBlinkTime >= 0.0f) return;
  engine::Random& r = engine::Random::Global();
  m_NextBlinkTime = r.Float(kBlinkMin, kBlinkMax);
  // The draw runs from 0 to 99, so kBlink1Share reads as the percentage of IsBlink_1.
  const char* trigger = r.Int(0, 100) < kBlink1Share ? "IsBlink_1" : "IsBlink_2";
  if (engine::anim::Animator* a = m_BgAnim.Get()) a->Fire(trigger);
}
