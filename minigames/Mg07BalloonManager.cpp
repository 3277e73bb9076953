/*
 * Spawns balloons on a countdown while play runs and no fever is on. Each spawn sets the next wait
 * from the total play time, and the list of balloons lets a fever reach those still in the air.
 */
#include "minigames/Mg07BalloonManager.h"

#include <algorithm>
#include <cstdio>

#include "minigames/Mg07Balloon.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"

void Mg07BalloonManager::OnCreate() {
  m_MgCommon = engine::FindFirst<MgCommon>();
  m_NowTime = kFirstWait;
}

void Mg07BalloonManager::OnFrame() {
  if (!m_IsStart || m_IsFever) return;
  if (m_NowTime > 0.0f) m_NowTime -= engine::Clock::Delta();
  if (m_NowTime >= 0.0f) return;
  m_NowTime = 0.0f;
  CreateBalloon();
  m_NowTime = NextWait();
}

// The curve is read at the share of the maximum time, capped at 1, and a whole number of seconds
// from 0 to 3 is added: a total of 90 of 180 s reads it at 0.5.
float Mg07BalloonManager::NextWait() {
  const MgCommon* flow = m_MgCommon.Get();
  const float total = flow && flow->m_MgTimmer ? flow->m_MgTimmer->m_TotalTime : 0.0f;
  const float ratio = std::min(total / MgTimmer::TOTAL_MAX_TIME, 1.0f);
  return m_CreateCurve.Evaluate(ratio) + static_cast<float>(engine::Random::Global().Int(0, 4));
}

// Only the height is set here; the balloon picks its own x in OnCreate. Without a Mg07Balloon on
// the spawned node nothing is listed and the result is null.
Mg07Balloon* Mg07BalloonManager::CreateBalloon() {
  engine::Node* n = engine::Spawn(m_TemplateBalloon, node());
  if (!n) return nullptr;
  glm::vec3 p = n->LocalPosition();
  p.y = kSpawnY;
  n->SetLocalPosition(p);
  Mg07Balloon* b = n->Get<Mg07Balloon>();
  if (!b) return nullptr;
  m_BallonList.emplace_back(b);
  char text[48];
  std::snprintf(text, sizeof text, "balloon spawn ratio %.2f", b->m_MoveRatio);
  mg::TraceGame("mg07", text);
  return b;
}

// Ending a fever lets spawning go on but does not slow down balloons that were already sped up.
void Mg07BalloonManager::SetFever(bool isFever) {
  m_IsFever = isFever;
  if (!isFever) return;
  for (auto& b : m_BallonList) {
    if (Mg07Balloon* live = b.Get()) live->SetFever();
  }
}

int Mg07BalloonManager::LiveBalloons() const {
  return static_cast<int>(std::count_if(m_BallonList.begin(), m_BallonList.end(), [](const auto& b) { return b.Get(); }));
}
