/*
 * Binds three named animation events to methods when the component is created, so an animation
 * clip can switch a 2D collider or start a sound effect.
 */
#include "minigames/MgAnimationEvent.h"

#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/Events.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"

void MgAnimationEvent::OnCreate() {
  engine::anim::OnEvent(this, "EnableCollider", &MgAnimationEvent::EnableCollider);
  engine::anim::OnEvent(this, "DisableCollider", &MgAnimationEvent::DisableCollider);
  engine::anim::OnEvent(this, "PlaySE", &MgAnimationEvent::PlaySE);
}

// The collider is looked up at each event instead of being kept, so one added or removed meanwhile
// is respected; with none found, nothing happens.
void MgAnimationEvent::SetCollider(bool on) {
  engine::Node* n = node();
  if (!n) return;
  auto* c = n->Get<engine::physics2d::Collider2D>();
  if (!c && n->Parent()) c = n->Parent()->Get<engine::physics2d::Collider2D>();
  if (c) c->SetEnabled(on);
}

void MgAnimationEvent::PlaySE(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* s = zorvUtil::SoundManager::Instance()) s->PlaySE(clip, false);
}
