// The sweets catch's throw schedule: who throws at each level, the door draw, what falls
// (the weighted draw with its caps and the fever-item and time-item rules) and the rest.
#include <algorithm>
#include <string>

#include "minigames/Mg02FallObjBase.h"
#include "minigames/Mg02Main.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"

namespace {
using Level = Mg02Main::eLEVEL_LIST;
using Kind = Mg02ThrowChara::eKIND_LIST;
using TState = Mg02ThrowChara::eSTATE_LIST;

engine::Random& Rand() { return engine::Random::Global(); }

struct EnemyGap {
  float low, high;
};
// The level sets how long the enemy pause lasts; the default covers _4, where it is shortest.
EnemyGap GapOf(Level level) {
  switch (level) {
    case Level::_0: return {1.5f, 3.0f};
    case Level::_1: return {0.5f, 1.5f};
    case Level::_2: return {0.5f, 1.0f};
    case Level::_3: return {0.5f, 0.8f};
    default: return {0.1f, 0.5f};
  }
}
}  // namespace

// A thrower counts as out in every state but NONE, WAIT included, so its rest after a throw also
// holds back the next throw of its kind.
int Mg02Main::Out(Kind kind) const {
  int n = 0;
  for (const auto& t : m_ThrowCharaList) n += t && t->m_eKind == kind && t->m_eState != TState::NONE ? 1 : 0;
  return n;
}

// The first free thrower of the kind gets the throw, and its result is final: if SetFallObj fails,
// no second thrower is tried in this call.
bool Mg02Main::Throw(Kind kind) {
  for (auto& t : m_ThrowCharaList) {
    if (t && t->m_eKind == kind && t->m_eState == TState::NONE) return SetFallObj(*t);
  }
  return false;
}

// The three counts are taken before anything is thrown, so a throw made in this call does not
// change the later checks.
void Mg02Main::UpdateItem() {
  const int friends = Out(Kind::FRIEND), enemies = Out(Kind::ENEMY), fever = Out(Kind::FEVER_FRIEND);
  m_enemyWaitTime = std::max(0.0f, m_enemyWaitTime - engine::Clock::Delta());
  auto enemy = [&] {
    // The exact test against 0 works because the countdown is clamped there by max. The pause runs
    // from the last attempt, so an enemy needs both the pause to be over and the previous enemy
    // back in NONE.
    if (enemies != 0 || m_enemyWaitTime != 0.0f) return;
    Throw(Kind::ENEMY);
    const EnemyGap g = GapOf(m_eLevel);
    m_enemyWaitTime = Rand().Float(g.low, g.high);
  };
  switch (m_eLevel) {
    case Level::_0:
      // On this level an enemy is considered only while a friend is out; a call that tries a
      // friend ends here.
      if (friends == 0) {
        Throw(Kind::FRIEND);
        return;
      }
      enemy();
      break;
    case Level::_1:
      if (friends <= 1) Throw(Kind::FRIEND);
      enemy();
      break;
    case Level::_2:
    case Level::_3:
    case Level::_4:
      enemy();
      if (friends <= 1) Throw(Kind::FRIEND);
      break;
    case Level::FEVER:
      if (friends <= 1) Throw(Kind::FRIEND);
      if (fever <= 1) Throw(Kind::FEVER_FRIEND);
      break;
    default:
      break;
  }
}

// A weighted draw over the first max entries, with negative weights counting as 0. With weights
// 50, 30 and 20 the sum is 100; a roll of 60 is not below 50 but is below 50 + 30, so index 1
// wins.
int Mg02Main::LotItem(int max) {
  max = std::min(max, static_cast<int>(std::min(m_SweetRatio.size(), m_ItemCount.size())));
  int sum = 0;
  for (int i = 0; i < max; ++i) sum += std::max(m_SweetRatio[static_cast<size_t>(i)], 0);
  int index = 0;
  if (max > 0 && sum > 0) {
    const int r = Rand().Int(0, sum);
    int run = 0;
    for (int i = 0; i < max; ++i) {
      run += std::max(m_SweetRatio[static_cast<size_t>(i)], 0);
      // The upper end of the roll is excluded, and the strict comparison keeps an entry of weight
      // 0 from being drawn, even on a roll of 0.
      if (run > r) {
        index = i;
        break;
      }
    }
  }
  // Each draw uses up one of the entry's count, and an entry with none left turns into entry 0,
  // which is returned without a limit.
  int& left = m_ItemCount[static_cast<size_t>(index)];
  if (left < 1) return 0;
  --left;
  return index;
}

bool Mg02Main::SetFallObj(Mg02ThrowChara& chara) {
  const int doors = static_cast<int>(m_DoorList.size());
  // A door that a thrower in the list holds is refused, this thrower's own included, so it changes
  // doors if a try finds a free one and otherwise keeps its old door. With 3 doors the remainder
  // of 0 to 99 gives door 0 a chance of 34 in 100 and the others 33.
  for (int i = 0; doors > 0 && i < kDoorTries; ++i) {
    const int d = Rand().Int(0, 100) % doors;
    engine::Node* door = m_DoorList[static_cast<size_t>(d)].Get();
    const bool taken = std::any_of(m_ThrowCharaList.begin(), m_ThrowCharaList.end(),
                                   [&](const engine::Ref<Mg02ThrowChara>& t) { return t && t->m_Door.Get() == door; });
    if (!taken) {
      chara.m_Door = engine::Ref<engine::Node>(door);
      break;
    }
  }
  engine::Node* door = chara.m_Door.Get();
  if (!door) return false;
  const MgCommon* flow = m_MgCommon.Get();
  const MgTimmer* timer = flow ? flow->m_MgTimmer.get() : nullptr;
  engine::TemplateRef what;
  // A fever throw draws from the leading entries only and leaves the fever and time waits below
  // untouched.
  if (m_eLevel == eLEVEL_LIST::FEVER) {
    what = m_SweetList.empty() ? engine::TemplateRef{} : m_SweetList[static_cast<size_t>(LotItem(kFeverDrawEntries))];
  } else if (chara.m_eKind == Kind::ENEMY) {
    if (!m_DamageList.empty()) what = m_DamageList.front();
  } else if (!m_SweetList.empty()) {
    int entry = LotItem(static_cast<int>(m_SweetList.size()));
    // A fever wait below 0 overrides whatever was drawn and skips the time-item rules for this
    // throw. The draw has already counted against its entry by then.
    if (m_NowFeverWaitTime < 0.0f) {
      entry = kFeverEntry;
      m_NowFeverWaitTime = Rand().Float(16.0f, m_RandFeverTime);
    } else if (entry == kTimeEntry) {
      // A drawn time item stands only if the total plus the time on the clock is below the maximum
      // and enough time has passed since the last one; otherwise it becomes entry 0. Having no
      // timer counts as room left.
      const bool limitLeft = !timer || timer->m_TotalTime + timer->GetNowTime() < timer->m_AddMaxTime;
      if (limitLeft && m_TimeItemWait >= kTimeItemMinWait) {
        m_TimeItemWait = 0.0f;
      } else {
        entry = 0;
      }
    } else if (m_TimeItemWait >= kTimeItemForceWait) {
      entry = kTimeEntry;
      m_TimeItemWait = 0.0f;
    }
    if (static_cast<size_t>(entry) < m_SweetList.size()) what = m_SweetList[static_cast<size_t>(entry)];
  }
  engine::Node* obj = what ? engine::Spawn(what, m_FallItemManager.Get()) : nullptr;
  // Leaving here keeps the thrower in NONE, so a later call can use it again.
  if (!obj) return false;
  const glm::vec3 at = door->Position();
  obj->SetPosition({at.x, at.y, obj->Position().z});
  Mg02FallObjBase* fall = obj->Get<Mg02FallObjBase>();
  if (fall) {
    fall->m_Speed = 1.0f;
    fall->m_IsPause = m_IsPause;
  }
  if (m_eLevel == eLEVEL_LIST::FEVER) {
    chara.m_IdlingTime = Rand().Float(0.05f, 0.15f);
  } else if (chara.m_eKind == Kind::ENEMY) {
    chara.m_IdlingTime = 0.0f;
  } else {
    // The rest gets shorter as the game goes on: 0.5 to 1.0 s at a ratio of 0, 0.2 to 0.7 s at a
    // ratio of 1.
    chara.m_IdlingTime = Rand().Float(0.0f, 0.5f) + 0.5f - 0.3f * TotalRatio();
  }
  chara.Appear();
  int doorIndex = 0;
  for (int i = 0; i < doors; ++i) {
    if (m_DoorList[static_cast<size_t>(i)].Get() == door) doorIndex = i;
  }
  mg::TraceGame("mg02", "throw " + std::string(engine::EnumName(chara.m_eKind)) + " door " + std::to_string(doorIndex) +
                            " item " + std::string(fall ? engine::EnumName(fall->m_eType) : "NONE"));
  return true;
}
