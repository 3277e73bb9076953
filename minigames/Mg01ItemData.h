#pragma once
// One item on a frog-jump leaf: its type, its pick-up effect and its value (points, rare
// pigments or seconds, by type).
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/scene/TemplateRef.h"

class Mg01ItemData : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eTYPE_LIST, NONE = 0, COIN = 1, RARE = 2, TIME = 3, BIGCOIN = 4, POWUP = 5, FEVER = 6, MAX = 7)
  static constexpr float kEffectSeconds = 2.0f;

  eTYPE_LIST m_eType = eTYPE_LIST::NONE;
  engine::TemplateRef m_GetEffect;
  int m_Score = 0;

  // The pick-up effect (when set) where the item was, gone after 2 s; the item goes at once.
  void GetItem();
};
