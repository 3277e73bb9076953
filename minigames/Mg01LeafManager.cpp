/*
 * Runs a small step machine that spawns a leaf, gives it an item and waits before the next one.
 * CreateLeaf asks LotItem for the type and spawns the matching template on the leaf. LeafSpeed
 * feeds both the animation and the wait, so leaves move faster and follow sooner as the play-time
 * ratio grows. Two timers kept across frames, m_NowFeverWaitTime and m_TimeItemWait, steer the
 * draw towards fever and time items.
 */
#include "minigames/Mg01LeafManager.h"

#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"

namespace {
using T = Mg01ItemData::eTYPE_LIST;
constexpr float kShortExtra = 0.2f;
}  // namespace

void Mg01LeafManager::OnCreate() {
  m_MgCommon = engine::FindFirst<MgCommon>();
  m_ItemCount.fill(kItemMax);
  // A count of -1 fails the count test in LotItem and is not decremented, so NONE and COIN can be
  // drawn without limit.
  m_ItemCount[static_cast<size_t>(T::NONE)] = kUnlimited;
  m_ItemCount[static_cast<size_t>(T::COIN)] = kUnlimited;
}

float Mg01LeafManager::TotalRatio() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_MgTimmer ? flow->m_MgTimmer->GetTotalNowRatio() : 0.0f;
}

float Mg01LeafManager::LeafSpeed() const { return m_Speed + TotalRatio(); }

void Mg01LeafManager::SetCreateFeverItemTime() {
  // With the 20 s handed over by Mg01Main and a random part of up to 3 s, the next fever item is
  // due after 20 to 23 s.
  m_NowFeverWaitTime = engine::Random::Global().Float(0.0f, m_RandFeverTime) + m_CreateFeverItemTime;
}

void Mg01LeafManager::SetItemMax(eTYPE_LIST type, int count) {
  const int i = static_cast<int>(type);
  if (i >= 0 && i < kTypes) m_ItemCount[static_cast<size_t>(i)] = count;
}

void Mg01LeafManager::SetItemRatio(eTYPE_LIST type, int weight) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kTypes) return;
  // New slots get weight 0, so a type that was not given a weight is not picked by the weighted
  // draw.
  if (m_ItemRatioList.size() < static_cast<size_t>(kTypes)) m_ItemRatioList.resize(static_cast<size_t>(kTypes), 0);
  m_ItemRatioList[static_cast<size_t>(i)] = weight;
}

void Mg01LeafManager::Reset() {
  if (engine::Node* n = node()) {
    for (engine::Node* c : n->Children()) engine::Destroy(c);
  }
  m_eStep = eSTEP_LIST::START;
}

void Mg01LeafManager::OnFrame() {
  const MgCommon* flow = m_MgCommon.Get();
  // Returning before the timers freezes the leaf, fever-item and time-item waits together.
  if (flow && (flow->m_IsPause || flow->IsAbort())) return;
  const float dt = engine::Clock::Delta();
  switch (m_eStep) {
    case eSTEP_LIST::START:
      SetCreateFeverItemTime();
      m_TimeItemWait = 0.0f;
      m_eStep = eSTEP_LIST::CREATE;
      break;
    case eSTEP_LIST::CREATE: {
      bool feverItem = false;
      if (m_NowFeverWaitTime < 0.0f) {
        SetCreateFeverItemTime();
        feverItem = true;
      }
      CreateLeaf(feverItem);
      const int a = m_IsFeverTime ? 0 : engine::Random::Global().Int(0, 100);
      // With m_NextTime 1 the base is 1.2 s for a up to 24, 4 s for 25 to 39 and 2 s above; the
      // fever's fixed 0 takes the shortest. At LeafSpeed 1.5, 1.2 s becomes 0.8 s.
      const float base = a <= 24 ? m_NextTime + kShortExtra : a <= 39 ? m_NextTime * 4.0f : m_NextTime * 2.0f;
      m_WaitTime = base / LeafSpeed();
      m_eStep = eSTEP_LIST::WAIT;
      break;
    }
    case eSTEP_LIST::WAIT:
      m_WaitTime -= dt;
      if (m_WaitTime < 0.0f) m_eStep = eSTEP_LIST::CREATE;
      break;
    default:
      break;
  }
  m_NowFeverWaitTime -= dt;
  if (!m_IsFeverTime) {
    m_TimeItemWait += dt;
    if (m_TimeItemWait > kTimeItemWaitCap) m_TimeItemWait = kTimeItemWaitCap;
  }
}

Mg01LeafManager::eTYPE_LIST Mg01LeafManager::LotItem(bool feverItem) {
  if (m_IsFeverTime) return T::BIGCOIN;
  T type = T::NONE;
  if (feverItem) {
    type = T::FEVER;
  } else {
    int sum = 0;
    const size_t n = std::min(m_ItemRatioList.size(), static_cast<size_t>(kTypes));
    for (size_t i = 0; i < n; ++i) sum += std::max(m_ItemRatioList[i], 0);
    if (sum > 0) {
      // With weights 50, 30, 20 and c = 60, run goes 50, then 80, the first above 60, so index 1
      // wins. Negative weights count as 0 in both loops to keep sum and run in step.
      const int c = engine::Random::Global().Int(0, sum);
      int run = 0;
      for (size_t i = 0; i < n; ++i) {
        run += std::max(m_ItemRatioList[i], 0);
        if (run > c) {
          type = static_cast<T>(i);
          break;
        }
      }
    }
    const MgCommon* flow = m_MgCommon.Get();
    const bool addTime = !flow || !flow->m_MgTimmer || flow->m_MgTimmer->IsAddTime();
    // A TIME drawn with under 5 s on the timer turns into COIN; any other draw becomes TIME from
    // 24 s on. Granting one restarts the timer.
    if (type == T::TIME) {
      if (!addTime || m_TimeItemWait < kTimeItemMinWait) type = T::COIN;
    } else if (m_TimeItemWait >= kTimeItemForceWait) {
      type = T::TIME;
    }
    if (type == T::TIME) m_TimeItemWait = 0.0f;
  }
  int& count = m_ItemCount[static_cast<size_t>(type)];
  // A used-up type falls back to COIN, while NONE stays an empty leaf.
  if (count - 1 < 0) {
    if (type != T::NONE) type = T::COIN;
  } else {
    --count;
  }
  return type;
}

void Mg01LeafManager::CreateLeaf(bool feverItem) {
  engine::Node* leaf = engine::Spawn(m_LeafTemplate, node());
  if (!leaf) return;
  engine::anim::Animator* anim = leaf->FindInSubtree<engine::anim::Animator>();
  engine::Destroy(leaf, MgCommon::GetAnimLength(anim, 0));
  const T type = LotItem(feverItem);
  const auto i = static_cast<size_t>(type);
  engine::Node* holder = anim ? anim->node() : leaf;
  if (i < m_ItemTemplateList.size() && m_ItemTemplateList[i]) engine::Spawn(m_ItemTemplateList[i], holder);
  if (anim) anim->Set("Speed", LeafSpeed());
}
