/*
 * Drives the conveyor from one rate per frame, which moves the chains, the handle and the towers
 * and also uses up the distance budget until the next tower. When the budget is spent, Schedule
 * picks the tower type, CreateCatFoodTower draws layout and item, and a free slot records them;
 * the slot builds its plate on its next Update. CreateStart has to be called before the first
 * tower appears. The fever flag, the start flag and the item callback are written from outside and
 * read here as the frames go by.
 */
#include "minigames/Mg07CatFoodManager.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"

namespace {
engine::Random& Rand() { return engine::Random::Global(); }

// The 1-based position of the first weight whose running sum exceeds r; 0 when none does.
int Position(const std::vector<int>& weights, int r) {
  // With weights {10, 10, 10} and r = 10 the running sum is 10, which does not exceed r, then 20,
  // so the result is 2. A weight of 0 can never be drawn.
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += std::max(weights[i], 0);
    if (sum > r) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Sum(const std::vector<int>& weights) {
  int sum = 0;
  // Negative weights count as 0 just as in Position, so a draw below this sum always finds a
  // position.
  for (int w : weights) sum += std::max(w, 0);
  return sum;
}

void MoveWorldY(engine::Node* n, float dy) {
  if (!n) return;
  glm::vec3 p = n->Position();
  p.y += dy;
  n->SetPosition(p);
}
}  // namespace

void Mg07CatFoodManager::OnCreate() {
  m_MgCommon = engine::FindFirst<MgCommon>();
  m_RandFeverTime = 16.0f;
  m_UpRatio = 12.0f;
  SetCreateFeverItemTime(true);
  m_TimeItemWait = 0.0f;
  m_ItemCount.fill(0);
  // The other types keep a count of 0, which ApplyItemRules turns into a big can. A plain can or a
  // fever item drawn by weight therefore comes out as CATFOOD_BIG until SetItemMax raises its
  // count.
  for (Item t : {Item::RARE, Item::TIME, Item::POWUP}) m_ItemCount[static_cast<size_t>(t)] = kItemMax;
  for (std::vector<int>* list : {&m_TowerRatioList, &m_ItemRatioList}) {
    for (int& w : *list) {
      if (w < 0) {
        engine::Log::Warning("Mg07CatFoodManager: a negative weight {} counts as 0", w);
        w = 0;
      }
    }
  }
  if (m_ItemRatioList.size() > static_cast<size_t>(kItemTypes)) {
    engine::Log::Warning("Mg07CatFoodManager: m_ItemRatioList has {} weights for {} item types; the rest draw NONE",
                         m_ItemRatioList.size(), kItemTypes);
  }
  if (Sum(m_ItemRatioList) == 0) engine::Log::Warning("Mg07CatFoodManager: the item weights sum to 0; no item is drawn");
  const size_t scene = m_TowerRatioList.size();
  // The scene's own weights come first and shift these six. With one scene entry the list covers
  // NO01 to NO07; with none, NO07 is left to the fever.
  m_TowerRatioList.insert(m_TowerRatioList.end(), kTowerWeights, kTowerWeight);
  // Weights at position 8 or later name no layout; such a draw becomes NO01.
  for (size_t i = static_cast<size_t>(Kind::MAX) - 1; i < m_TowerRatioList.size(); ++i) {
    if (m_TowerRatioList[i] > 0) {
      engine::Log::Warning("Mg07CatFoodManager: m_TowerRatioList has {} scene weights; a draw past NO07 becomes NO01",
                           scene);
      break;
    }
  }
}

void Mg07CatFoodManager::CreateStart() {
  m_eStep = eSTEP_LIST::CREATE;
  m_IsCreateFirstTower = false;
}

void Mg07CatFoodManager::SetItemMax(Item type, int num) {
  const int t = static_cast<int>(type);
  if (t < 0 || t >= kItemTypes || num < 0) return;
  m_ItemCount[static_cast<size_t>(t)] = num;
}

void Mg07CatFoodManager::SetItemRatio(Item type, int num) {
  const int t = static_cast<int>(type);
  if (t < 0 || static_cast<size_t>(t) >= m_ItemRatioList.size() || num < 0) return;
  m_ItemRatioList[static_cast<size_t>(t)] = num;
}

void Mg07CatFoodManager::SetTowerRatio(int index, int num) {
  // The index is 0-based over the combined list, scene entries first: index 0 weighs NO01, index 4
  // weighs NO05.
  if (index < 0 || static_cast<size_t>(index) >= m_TowerRatioList.size() || num < 0) return;
  m_TowerRatioList[static_cast<size_t>(index)] = num;
}

void Mg07CatFoodManager::SetCreateFeverItemTime(bool isTm) {
  m_NowFeverWaitTime = isTm ? m_CreateFeverItemTime + static_cast<float>(Rand().Int(0, 5))
                            : Rand().Float(kFeverRearmMin, m_RandFeverTime);
}

float Mg07CatFoodManager::TotalTime() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_MgTimmer ? flow->m_MgTimmer->m_TotalTime : 0.0f;
}
float Mg07CatFoodManager::RemainingTime() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_MgTimmer ? flow->m_MgTimmer->m_NowTime : 0.0f;
}
float Mg07CatFoodManager::AddMaxTime() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_MgTimmer ? flow->m_MgTimmer->m_AddMaxTime : MgTimmer::TOTAL_MAX_TIME;
}

float Mg07CatFoodManager::Rate() const {
  if (m_IsFeverTime) return kFeverRate;
  // Without a timer TotalTime is 0 and the pace stays at the base rate of 2. Halfway to the
  // maximum it is 12 * 0.5 + 2 = 8.
  return m_UpRatio * (TotalTime() / MgTimmer::TOTAL_MAX_TIME) + kBaseRate;
}

void Mg07CatFoodManager::OnFrame() {
  const MgCommon* flow = m_MgCommon.Get();
  if (flow && flow->m_IsPause) return;
  const float dt = engine::Clock::Delta();
  const float rate = Rate();
  ScrollChain(dt / 3.0f, rate);
  if (engine::anim::Animator* a = m_HandleAnim.Get()) a->SetSpeed((rate - kBaseRate) / 10.0f + 1.0f);
  // Runs before Schedule, so a tower chosen in this frame is built in the next one and does not
  // move before the frame after that.
  for (auto& t : m_CatFoodTowerList) t.Update(m_IsFeverTime, rate);
  Schedule(dt, rate);
  // Both waits stand still before the start and during a fever, so a fever does not bring the next
  // fever tower or time item closer.
  if (m_IsStart && !m_IsFeverTime) {
    m_NowFeverWaitTime -= dt;
    m_TimeItemWait = std::min(m_TimeItemWait + dt, kTimeItemWaitCap);
  }
}

void Mg07CatFoodManager::ScrollChain(float s, float rate) {
  const float step = s * rate;
  engine::Node* chain = m_Chain.Get();
  engine::Node* rev = m_ChainRev.Get();
  MoveWorldY(chain, step);
  MoveWorldY(rev, -step);
  // Subtracting the wrap length keeps the overshoot: 0.23 becomes 0.01. The reverse chain below is
  // instead set to a fixed height.
  if (chain && chain->Position().y > kChainWrapUp) MoveWorldY(chain, -kChainWrapUp);
  if (rev && rev->Position().y < kChainRevLow) {
    glm::vec3 p = rev->Position();
    p.y = kChainRevTop;
    rev->SetPosition(p);
  }
}

void Mg07CatFoodManager::Schedule(float dt, float rate) {
  if (m_eStep == eSTEP_LIST::WAIT) {
    // The budget is rate times seconds while towers travel rate * dt / 3, so a gap of 10 is about
    // 3.33 units at any normal pace. In a fever it runs out in 1 s, in which towers climb 12 / 3 =
    // 4 units.
    m_WaitTime -= dt * (m_IsFeverTime ? kFeverGapFactor : rate);
    // The next tower is chosen in the same frame, so towers stand one budget of travel apart.
    if (m_WaitTime < 0.0f) m_eStep = eSTEP_LIST::CREATE;
  }
  if (m_eStep != eSTEP_LIST::CREATE) return;
  if (m_NowFeverWaitTime < 0.0f) {
    // Re-armed before the tower is made. If a fever is running by then, CreateCatFoodTower makes a
    // plain full block and this turn for a fever item passes.
    SetCreateFeverItemTime(false);
    CreateCatFoodTower(TowerType::FEVER_ITEM);
    m_WaitTime = kTowerGap;
  } else if (m_IsCreateFirstTower) {
    CreateCatFoodTower(TowerType::NORMAL);
    m_WaitTime = kTowerGap;
  } else {
    CreateCatFoodTower(TowerType::INIT);
    m_IsCreateFirstTower = true;
    m_WaitTime = kFirstTowerGap;
  }
  m_eStep = eSTEP_LIST::WAIT;
}

Mg07CatFoodTower& Mg07CatFoodManager::FreeSlot() {
  for (auto& t : m_CatFoodTowerList) {
    if (t.IsEmpty()) return t;
  }
  // Growing the vector may move the slots, so a reference from an earlier FreeSlot call must not
  // be used after this one. Slots are reused rather than removed, and the templates are copied
  // here once.
  Mg07CatFoodTower& t = m_CatFoodTowerList.emplace_back();
  t.m_Parent = engine::Ref<engine::Node>(node());
  t.m_CatFoodTemplate = m_CatFoodTemplate;
  t.m_BigCatFoodTemplate = m_BigCatFoodTemplate;
  t.m_RareTemplate = m_RareTemplate;
  t.m_TimeTemplate = m_TimeTemplate;
  t.m_PowerupTemplate = m_PowerupTemplate;
  t.m_FeverTemplate = m_FeverTemplate;
  t.m_PlateTemplate = m_PlateTemplate;
  t.m_ItemGetEvent = m_ItemGetEvent;
  return t;
}

Mg07CatFoodManager::Kind Mg07CatFoodManager::LotKind() {
  const int sum = Sum(m_TowerRatioList);
  const int pos = sum > 0 ? Position(m_TowerRatioList, Rand().Int(0, sum)) : 0;
  if (pos < 1 || pos >= static_cast<int>(Kind::MAX)) return Kind::NO01;
  return static_cast<Kind>(pos);
}

Mg07CatFoodManager::Item Mg07CatFoodManager::LotItem() {
  const int sum = Sum(m_ItemRatioList);
  Item k = Item::NONE;
  if (sum > 0) {
    const int pos = Position(m_ItemRatioList, Rand().Int(0, sum));
    // Position 1 is item value 0, NONE; position 5 is value 4, TIME.
    if (pos >= 1 && pos <= kItemTypes) k = static_cast<Item>(pos - 1);
  }
  return ApplyItemRules(k);
}

Mg07CatFoodManager::Item Mg07CatFoodManager::ApplyItemRules(Item k) {
  if (k == Item::TIME) {
    // A drawn time item needs room under the total time limit and at least 4 s since the last one;
    // otherwise it becomes a big can.
    if (TotalTime() + RemainingTime() < AddMaxTime() && m_TimeItemWait >= kTimeItemMinWait) {
      m_TimeItemWait = 0.0f;
    } else {
      k = Item::CATFOOD_BIG;
    }
  } else if (m_TimeItemWait >= kTimeItemForceWait) {
    // After 24 s without a time item any other draw, even NONE, turns into one. The wait restarts
    // even if the count below then makes it a big can.
    k = Item::TIME;
    m_TimeItemWait = 0.0f;
  }
  if (k == Item::NONE) return k;
  int& count = m_ItemCount[static_cast<size_t>(k)];
  if (count < 1) return Item::CATFOOD_BIG;
  --count;
  return k;
}

void Mg07CatFoodManager::CreateCatFoodTower(TowerType type) {
  Mg07CatFoodTower& slot = FreeSlot();
  slot.m_ItemGetEvent = m_ItemGetEvent;
  Kind kind = LotKind();
  Item item = Item::NONE;
  if (m_IsFeverTime) {
    kind = Kind::NO07;
  } else if (type == TowerType::FEVER_ITEM) {
    kind = Rand().Int(0, 100) % 2 == 0 ? Kind::NO05 : Kind::NO06;
    item = Item::FEVER;
  } else {
    // Only NO05 and NO06 have a special cell, so before the start they are swapped for NO01 and no
    // item is drawn.
    if (!m_IsStart && (kind == Kind::NO05 || kind == Kind::NO06)) kind = Kind::NO01;
    if (kind == Kind::NO05 || kind == Kind::NO06) item = LotItem();
  }
  slot.Create(kind, type, item);
  mg::TraceGame("mg07", std::string("tower ") + std::string(engine::EnumName(type)) + " kind " +
                            std::string(engine::EnumName(kind)) + " item " + std::string(engine::EnumName(item)) +
                            " y " + (type == TowerType::INIT ? "-5" : "-6"));
}

void Mg07CatFoodManager::ReleaseTowers() {
  for (auto& t : m_CatFoodTowerList) t.Release();
}

int Mg07CatFoodManager::BusyTowers() const {
  int n = 0;
  for (const auto& t : m_CatFoodTowerList) n += t.IsEmpty() ? 0 : 1;
  return n;
}
