/*
 * Links a mini game to the flow and keeps its score, music and fever in step with the flow's
 * timer. Init finds the flow, and the other methods reach the timer, sounds and displays through
 * that reference, doing without them when it is empty. UpdateFeverTime advances the fever by at
 * most one step per call.
 */
#include "minigames/MiniGameBase.h"

#include <algorithm>

#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgTimmer.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/ui/Image.h"

namespace {
using Sound = zorvUtil::SoundManager;

void PlayEffect(const std::shared_ptr<engine::audio::Clip>& clip) {
  if (!clip) return;
  if (Sound* s = Sound::Instance()) s->PlaySE(clip, false);
}
}  // namespace

void MiniGameBase::Init() {
  m_MgCommon = engine::FindFirst<MgCommon>();
  MgCommon* flow = m_MgCommon.Get();
  if (flow) {
    if (engine::ui::Image* icon = flow->m_ImageScore.Get()) icon->SetSprite(m_ScoreSprite);
  }
  m_IsNormalBgm = true;
  if (flow) {
    flow->SetScore(0);
    flow->SetRarePigment(0);
  }
  if (MgTimmer* t = Timmer()) {
    t->SetAddMaxTime(MgTimmer::TOTAL_MAX_TIME);
    t->SetTime(60.0f);
  }
}

bool MiniGameBase::IsClickEnable() const {
  const MgCommon* flow = m_MgCommon.Get();
  return !flow || !flow->m_IsPause;
}

void MiniGameBase::UpdateFeverTime() {
  // Once the game has a result, music and fever stay as they are.
  if (GetResult() != MgCommon::eRESULT_LIST::NONE) return;
  MgCommon* flow = m_MgCommon.Get();
  MgTimmer* t = Timmer();
  switch (m_eFeverStep) {
    case eFEVER_STEP_LIST::NONE:
      if (!t || !flow) break;
      // m_IsNormalBgm remembers which track was asked for, so music is requested once per
      // crossing, not every frame. Exactly 20 seconds still counts as normal.
      if (m_IsNormalBgm && t->GetNowTime() < kHurryUpSeconds) {
        PlayMusic(flow->m_HurryUpBgm);
        m_IsNormalBgm = false;
      } else if (!m_IsNormalBgm && t->GetNowTime() >= kHurryUpSeconds) {
        PlayMusic(m_Bgm);  // time was added
        m_IsNormalBgm = true;
      }
      break;
    case eFEVER_STEP_LIST::START:
      m_NowFeverTime = kFeverSeconds;
      // The fever stop leaves the display refreshing, so time added during the fever shows at
      // once.
      if (t) t->TimmerStop(true);
      if (flow) PlayMusic(flow->m_FeverBgm);
      m_eFeverStep = eFEVER_STEP_LIST::FEVER;
      break;
    case eFEVER_STEP_LIST::FEVER:
      m_NowFeverTime -= engine::Clock::Delta();
      if (m_NowFeverTime < 0.0f) {
        m_NowFeverTime = 0.0f;
        m_eFeverStep = eFEVER_STEP_LIST::END;
      }
      break;
    case eFEVER_STEP_LIST::END:
      EndFeverTime();
      if (t) t->TimmerStart(false);
      // The flag did not change during the fever, so the earlier track returns. If added time
      // raised 15 seconds to 25, hurry-up plays first and the next call switches to normal.
      PlayMusic(m_IsNormalBgm || !flow ? m_Bgm : flow->m_HurryUpBgm);
      m_eFeverStep = eFEVER_STEP_LIST::NONE;
      break;
  }
}

void MiniGameBase::AddScore(int score, int rare) {
  // The sum is capped, not the gain: 9990 + 20 is stored as 9999.
  m_NumScore = std::min(score + m_NumScore, kScoreCap);
  m_NumRare = std::min(rare + m_NumRare, kRareCap);
  if (MgCommon* flow = m_MgCommon.Get()) {
    // The flow receives the new totals, not the amounts added.
    flow->SetScore(m_NumScore);
    flow->SetRarePigment(m_NumRare);
    PlayEffect(flow->m_SeCounter);  // on every call, also when nothing was added
  }
}

void MiniGameBase::AddTime(float seconds) {
  if (MgTimmer* t = Timmer()) t->AddTime(seconds);
}

void MiniGameBase::PlaySeItemGet() const {
  if (const MgCommon* flow = m_MgCommon.Get()) PlayEffect(flow->m_SeItemGet);
}

void MiniGameBase::PlaySeAddTime() const {
  if (const MgCommon* flow = m_MgCommon.Get()) PlayEffect(flow->m_SeTime);
}

void MiniGameBase::PlaySeGetRarePigment() const {
  if (const MgCommon* flow = m_MgCommon.Get()) PlayEffect(flow->m_SeRare);
}

void MiniGameBase::Reset() {
  // Clears only the game's own counts; the flow's displays are zeroed by Init or by the next
  // AddScore.
  m_NumScore = 0;
  m_NumRare = 0;
}

MgTimmer* MiniGameBase::Timmer() const {
  const MgCommon* flow = m_MgCommon.Get();
  // The flow owns the timer; callers get a plain pointer, null without a flow, and must check it.
  return flow ? flow->m_MgTimmer.get() : nullptr;
}

void MiniGameBase::PlayMusic(const std::shared_ptr<engine::audio::Clip>& clip) const {
  // A missing clip leaves the current music playing.
  if (!clip) return;
  if (Sound* s = Sound::Instance()) s->PlayBGM(clip, Sound::eBGM_LIST::BGM01, 0.0f, true);
}
