#pragma once
// Rain over the frog jump's water: three positions, each a cloud and its rain with a hit
// area named "mg_ST1_rain" (tag "Mg_Object"). A rain shows from its activation until its
// cloud animation has run once.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}

class Mg01Rain : public engine::Component {
 public:
  static constexpr const char* kHitName = "mg_ST1_rain";

  engine::Ref<engine::anim::Animator> m_CloudAnim;
  engine::Ref<engine::anim::Animator> m_RainAnim;

 protected:
  void OnFrame() override;
};

class Mg01RainManager : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(ePOS_LIST, POS0 = 0, POS1 = 1, POS2 = 2)

  std::vector<engine::Ref<Mg01Rain>> m_RainList;  // by position

  void AppearRain(ePOS_LIST pos);
  bool IsAppear() const;
};
