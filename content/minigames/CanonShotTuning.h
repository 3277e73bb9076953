#pragma once
// The cannon shot's tuning, read from assets/minigames/CanonShot.json: time limit, the
// first fever tower's delay, the fever's automatic-shot interval, the shot's impulse per
// unit of power and its gravity, the points of cans, big cans, rare cans and time items,
// the balloon pause at the start and at three minutes, the seven item weights of a special
// slot (by item type) and the three trophy thresholds.
#include <array>

#include "minigames/Mg07ItemBase.h"

namespace content {

struct CanonShotTuning {
  static constexpr const char* kPath = "minigames/CanonShot";
  static constexpr int kItemTypes = static_cast<int>(Mg07ItemBase::eTYPE_LIST::MAX);

  float maxTime = 60.0f;
  float createFeverItemTime = 6.0f;
  float autoShotTime = 0.45f;
  float shotPower = 12.0f;
  float bulletGravity = 0.6f;
  int canPoint = 10;
  int bigCanPoint = 30;
  int rareCount = 1;
  int timeSeconds = 5;
  // The balloon pause's base at the start of play and at three minutes.
  float balloonPauseStart = 4.0f;
  float balloonPauseEnd = 1.5f;
  // NONE, CATFOOD, CATFOOD_BIG, RARE, TIME, POWUP, FEVER.
  std::array<int, kItemTypes> itemRatio{10, 0, 20, 25, 20, 25, 0};
  std::array<int, 3> trophy{1500, 3500, 6000};

  static CanonShotTuning Load();
  static CanonShotTuning Parse(const char* text, const char* source);
};

}  // namespace content
