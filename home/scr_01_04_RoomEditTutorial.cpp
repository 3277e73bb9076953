#include "home/scr_01_04_RoomEditTutorial.h"

#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"

using Tut = scr_01_04_RoomEditTutorial;

Tut* Tut::Find() { return engine::FindFirst<Tut>(); }

void Tut::StartSealDel() {
  Tut* t = Find();
  if (!t) return;
  t->m_SelaDel = engine::Spawn(t->m_PeelTemplate, t->node());
  t->Play(kSealDelIn);
}

void Tut::TutorialStart() {
  if (!Find()) return;
  engine::Log::Info("room-edit tutorial: start requested");
}

void Tut::TutorialNextStep() {
  if (!m_IsStart || !Find()) return;
}

void Tut::TutorialWaitCancel() {
  if (!m_IsStart) return;
  if (Tut* t = Find()) t->m_IsWait = false;
}

void Tut::EndSealDel() {
  if (Tut* t = Find()) t->Play(kSealDelOut);
}

// The player goes by itself after the end; nothing else waits for it.
void Tut::Play(const char* timeline) {
  engine::Node* root = m_SelaDel.Get();
  engine::Node* n = root ? root->FindDescendant(timeline) : nullptr;
  auto* pd = n ? n->Get<engine::timeline::Director>() : nullptr;
  if (pd) zorvPlayableDirector::_Create(pd, true);
}
