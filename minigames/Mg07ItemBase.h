#pragma once
// One can or special item on a cannon-shot tower. A can or rare can reports itself once,
// on the first frame it is below its plate (knocked off and fallen past it); a time,
// power-up or fever item reports itself once when a shot hits it and is gone. Anything
// below -6.5 is gone.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Contact2D.h"

namespace engine {
class Node;
}

class Mg07ItemBase : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  ENGINE_NESTED_ENUM(eTYPE_LIST, NONE = 0, CATFOOD = 1, CATFOOD_BIG = 2, RARE = 3, TIME = 4, POWUP = 5, FEVER = 6,
                     MAX = 7)
  static constexpr float kDestroyY = -6.5f;

  // --- editor ---
  eTYPE_LIST m_eType = eTYPE_LIST::NONE;
  int m_Point = 0;  // points, rare count or seconds by type

  // --- run time ---
  engine::Ref<engine::Node> m_Plate;
  std::function<void(Mg07ItemBase&)> m_ItemGetEvent;

  bool IsCan() const;
  void OnContactBegin(const engine::physics2d::Contact2D& contact) override;

 protected:
  void OnFrame() override;

 private:
  void Report();
  bool m_IsGone = false;
};

// A can (plain or big); everything it does is the base's.
class Mg07CatFood : public Mg07ItemBase {};
