/*
 * Keeps the waiting frogs in a list with the front one first and hands them out one at a time.
 * Each request spawns a frog at the back and starts the whole queue walking before the front one
 * is taken, so the caller gets a frog that is still on its way.
 */
#include "minigames/Mg01FrogManager.h"

#include "minigames/Mg01FrogController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"

// The first frog is stepped five times, from -6 to -3.5, and the last once, to -5.5, which leaves
// the entry place free.
void Mg01FrogManager::OnCreate() {
  for (int i = 0; i < kQueue; ++i) {
    Create();
    MoveNextPos(false);
  }
}

void Mg01FrogManager::Create() {
  engine::Node* n = engine::Spawn(m_FrogTemplate, node());
  if (!n) return;
  glm::vec3 p = n->Position();
  p.x = kEnterX;
  n->SetPosition(p);
  Mg01FrogController* frog = n->Get<Mg01FrogController>();
  if (!frog) {
    engine::Log::Warning("Mg01FrogManager: the frog template {} has no Mg01FrogController", m_FrogTemplate.name);
    engine::Destroy(n);
    return;
  }
  if (!frog->m_SprashTemplate && !m_WarnedNoSplash) {
    m_WarnedNoSplash = true;
    engine::Log::Warning("Mg01FrogManager: the frog template {} has no splash template; its fallen frogs are never removed",
                         m_FrogTemplate.name);
  }
  m_FrogList.emplace_back(frog);
}

void Mg01FrogManager::MoveNextPos(bool isMove) {
  for (auto& f : m_FrogList) {
    if (Mg01FrogController* frog = f.Get()) frog->MoveNextPos(isMove);
  }
}

Mg01FrogController* Mg01FrogManager::GetNextFrog() {
  Create();
  MoveNextPos(true);
  while (!m_FrogList.empty() && !m_FrogList.front()) m_FrogList.erase(m_FrogList.begin());
  if (m_FrogList.empty()) return nullptr;
  Mg01FrogController* front = m_FrogList.front().Get();
  m_FrogList.erase(m_FrogList.begin());
  // The request lasts for one frog.
  if (m_IsNextBig) {
    front->ChangeBig();
    m_IsNextBig = false;
  }
  return front;
}
