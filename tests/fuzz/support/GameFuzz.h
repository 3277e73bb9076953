#pragma once
// For the game_* targets: one headless engine and one live save owner, made once.
#include "data/scr_GameDataInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"

namespace fuzz {

// The save owner over the game's preference store (memory only, emptied per input).
inline scr_GameDataInfo& GameData() {
  static engine::Engine* engine = new engine::Engine();
  static scr_GameDataInfo* info = engine::Node::Create("GameData")->Add<scr_GameDataInfo>().Get();
  (void)engine;
  return *info;
}

inline engine::Prefs& EmptyStore() {
  engine::Prefs& p = engine::Prefs::Instance();
  p.EraseAll();
  return p;
}

}  // namespace fuzz
