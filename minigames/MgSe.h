#pragma once
// A one-shot effect through the sound manager, without fade; nothing without a clip or a
// manager.
#include <memory>

#include "framework/zorvUtilSoundManager.h"

namespace mg {

inline void PlaySe(const std::shared_ptr<engine::audio::Clip>& clip) {
  if (!clip) return;
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->PlaySE(clip, false);
}

}  // namespace mg
