#pragma once
// The result boot scene's component: the result kind handed over by whoever ended the
// play, and the task that loads the kind's result scene once the costume catalogue has
// its icons.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace engine {
class Task;
}

class scr_10_12_ResultBoot : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eKIND_KIST, STAGE_CLEAR = 0, STAGE_CLEAR9 = 1, MINIGAME = 2, OMAKE_CLEAR = 3, TUTORIAL_CLEAR = 4)

  inline static eKIND_KIST m_eKind = eKIND_KIST::STAGE_CLEAR;
  // The result scene of each kind.
  static const std::array<const char*, 5> s_ResultAssetTable;

  static std::string GetAssetBundleName();
  static void UnloadAssetBundle();
  // Sets the kind from the hand-over; a value outside the kinds is refused with a Warning.
  static void SetKind(int kind);

 protected:
  void OnStart() override;

 private:
  engine::Task LoadResultScene();
};
