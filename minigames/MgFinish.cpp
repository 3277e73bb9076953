/*
 * Turns a final score into a trophy level, then steps the finish display until the waiting flow
 * may go on. CheckTrophyScore fixes the level, the table base and the new-trophy flag, and the
 * steps run from OnFrame only read them. A better trophy goes into the game data when its sequence
 * ends, or at once if there is no sequence. m_IsFinishSeq is the flag that tells the flow the
 * display is over.
 */
#include "minigames/MgFinish.h"

#include <fmt/format.h>

#include "data/SaveDataManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

namespace {
using Level = scr_GameDataInfo::eMiniGameTrophyTYPE;

void PlaySe(const MgFinish::ClipPtr& clip) {
  if (!clip) return;
  if (auto* s = zorvUtil::SoundManager::Instance()) s->PlaySE(clip, false);
}

// Absent, inactive, or at its end on layer 0.
bool Ended(const engine::Ref<engine::anim::Animator>& ref) {
  engine::anim::Animator* a = ref.Get();
  // A missing or hidden animator counts as finished, so StepTrophy does not wait on an animation
  // that is not there.
  if (!a || !a->node() || !a->node()->IsActiveInTree()) return true;
  return a->Current(0).normalizedTime >= 1.0f;
}
}  // namespace

const char* MgFinish::LevelName(eMiniGameTrophyTYPE level) {
  constexpr const char* kNames[] = {"NONE", "LV_1", "LV_2", "LV_3"};
  const int i = static_cast<int>(level);
  return i >= 0 && i < kLevels ? kNames[i] : "NONE";
}

void MgFinish::OnCreate() {
  engine::Node* n = node();
  m_FinishAnimator = n ? n->FindInSubtree<engine::anim::Animator>() : nullptr;
}

void MgFinish::SetSprite(const SpritePtr& sprite) {
  if (engine::render::SpriteView* v = m_SpriteRenderer.Get()) v->SetSprite(sprite);
}

// Tries the highest level first, so the best threshold met wins. Stage 2 has base 2 x 4 = 8, so
// levels 3, 2 and 1 test entries 11, 10 and 9.
Level MgFinish::Grade(int score) const {
  // Only entries inside the table grade, so with twelve thresholds only stages 0 to 2 can.
  for (int level = 3; level >= 1; --level) {
    const int i = m_ApplicableMiniGame_AryNum + level;
    if (i < static_cast<int>(m_AryEvaluationPoint.size()) && score >= m_AryEvaluationPoint[static_cast<std::size_t>(i)]) {
      return static_cast<Level>(level);
    }
  }
  return Level::NONE;
}

void MgFinish::CheckTrophyScore(int score, eBonusSTAGE stage) {
  m_eStep = eSTEP_LIST::EVALUATION;
  m_MiniGameNo = stage;
  // Grade reads this base, so it must be set before the call.
  m_ApplicableMiniGame_AryNum = static_cast<int>(stage) * kLevels;
  m_Trophy = Grade(score);
  // Without a level there is no evaluation to show, so its wait and sounds are skipped.
  if (m_Trophy == Level::NONE) m_eStep = eSTEP_LIST::TROPHY;
  const scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  const int n = static_cast<int>(stage);
  const bool known = n >= 0 && n < scr_GameDataInfo::kBonusStageCount;
  const Level stored = info && known ? info->_order_GetMiniGameTrophyParam(n) : Level::NONE;
  // Strictly better only: a stored LV_2 and a new LV_2 give 2 < 2, so nothing is saved again. A
  // stage out of range is never new, which also keeps it out of the save.
  m_IsNewTrophy = known && static_cast<int>(stored) < static_cast<int>(m_Trophy);
  mg::Trace(fmt::format("finish stage {} score {} level {} new {}", n, score, LevelName(m_Trophy), m_IsNewTrophy ? 1 : 0));
  PlaySe(m_Trophy == Level::LV_3 ? m_SeFantastic : m_SeFinish);
}

void MgFinish::OnFrame() {
  switch (m_eStep) {
    case eSTEP_LIST::EVALUATION:
      StepEvaluation();
      break;
    case eSTEP_LIST::TROPHY:
      StepTrophy();
      break;
    case eSTEP_LIST::END_WAIT:
      if (m_IsFinishSeq) m_eStep = eSTEP_LIST::END;
      break;
    default:
      break;
  }
}

void MgFinish::StepEvaluation() {
  m_WaitTime += engine::Clock::Delta();
  if (m_WaitTime < kEvaluationWait) return;
  const auto level = static_cast<std::size_t>(m_Trophy);
  if (engine::Node* eva = level < m_Evaluation_Obj.size() ? m_Evaluation_Obj[level].Get() : nullptr) {
    eva->Activate(true);
    m_AddEvaAnimator = eva->FindInSubtree<engine::anim::Animator>();
  }
  if (level < m_SeEvaluation.size()) PlaySe(m_SeEvaluation[level]);
  if (m_Trophy == Level::LV_3) PlaySe(m_SeEvaFantastic);
  m_eStep = eSTEP_LIST::TROPHY;
}

void MgFinish::StepTrophy() {
  if (!Ended(m_FinishAnimator) || !Ended(m_AddEvaAnimator)) return;
  if (!m_IsNewTrophy) {
    m_IsFinishSeq = true;
    m_eStep = eSTEP_LIST::END;
    return;
  }
  // Set before the sequence is looked up: without a director the end is handled inside this call,
  // and END_WAIT then moves on to END in the next frame.
  m_eStep = eSTEP_LIST::END_WAIT;
  const auto i = static_cast<std::size_t>(m_ApplicableMiniGame_AryNum + static_cast<int>(m_Trophy));
  if (engine::render::SpriteView* v = m_TrophySpriteRenderer.Get(); v && i < m_AryTrophySprite.size()) {
    v->SetSprite(m_AryTrophySprite[i]);
  }
  engine::timeline::Director* d = m_TrophySequence.Get();
  if (!d) {
    OnTrophySequenceEnd(nullptr);  // the trophy is saved all the same
    return;
  }
  if (engine::Node* seq = d->node()) seq->Activate(true);
  if (zorvPlayableDirector* p = zorvPlayableDirector::_Create(d, true)) {
    p->m_PlayEndEventHandler += engine::BindWeak(this, &MgFinish::OnTrophySequenceEnd);
  }
}

void MgFinish::OnTrophySequenceEnd(zorvPlayableDirector* /*player*/) {
  // Raised whether or not the game data exists, so the flow is released even when there is nothing
  // to save to.
  m_IsFinishSeq = true;
  const int n = static_cast<int>(m_MiniGameNo);
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) {
    info->_order_SetMiniGameTrophyParam(n, m_Trophy);
    SaveDataManager::Save();
    mg::Trace(fmt::format("trophy saved {} {}", n, LevelName(m_Trophy)));
  }
}
