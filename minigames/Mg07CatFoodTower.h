#pragma once
// One reusable tower slot of the cannon-shot conveyor, a plain object the conveyor owns:
// a plate stacked with cans after one of eight fixed layouts, carried up the chain and
// dropped with everything still on it above y 6, then free for the next tower.
//
// Steps: NONE (free) -> CREATE (Create) -> MOVE -> DESTORY -> NONE.
#include <functional>

#include "minigames/Mg07ItemBase.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}

class Mg07CatFoodTower {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, CREATE = 1, MOVE = 2, DESTORY = 3)
  ENGINE_NESTED_ENUM(eTYPE_LIST, NORMAL = 0, INIT = 1, FEVER_ITEM = 2)
  ENGINE_NESTED_ENUM(eKIND_LIST, NO00 = 0, NO01 = 1, NO02 = 2, NO03 = 3, NO04 = 4, NO05 = 5, NO06 = 6, NO07 = 7,
                     MAX = 8)
  using Item = Mg07ItemBase::eTYPE_LIST;

  static constexpr int kRows = 8;
  static constexpr int kColumns = 10;
  static constexpr int kSpecialCell = 4;  // the slot filled with the tower's item
  static constexpr float kPlateX = 2.2f;
  static constexpr float kInitY = -5.0f;
  static constexpr float kStartY = -6.0f;
  static constexpr float kTopY = 6.0f;
  static constexpr float kFeverRate = 12.0f;

  // --- copied from the conveyor ---
  engine::Ref<engine::Node> m_Parent;
  engine::TemplateRef m_CatFoodTemplate, m_BigCatFoodTemplate, m_RareTemplate, m_TimeTemplate, m_PowerupTemplate,
      m_FeverTemplate;
  engine::TemplateRef m_PlateTemplate;

  eKIND_LIST m_eKind = eKIND_LIST::NO00;
  std::function<void(Mg07ItemBase&)> m_ItemGetEvent;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  engine::Ref<engine::Node> m_Plate;
  eTYPE_LIST m_eType = eTYPE_LIST::NORMAL;
  Item m_eItem = Item::NONE;

  // 0 nothing, 1 a can, 2 a big can, 4 the special slot; row 0 is the top.
  static int Layout(eKIND_LIST kind, int row, int column);
  // Where a cell's item stands while the plate is at the origin.
  static float CellX(int column) { return static_cast<float>(column) * 0.2f - 1.0f; }
  static float CellY(int row) { return static_cast<float>(7 - row) * 0.37f + 0.05f; }

  void Create(eKIND_LIST kind, eTYPE_LIST type, Item item);
  bool IsEmpty() const { return m_eStep == eSTEP_LIST::NONE; }
  // One conveyor frame: build, carry at the rate (12 in the fever), drop above the top.
  void Update(bool isFever, float moveRatio);
  // Frees the slot now: no item reports any more, the plate and its cans are gone.
  void Release();

 private:
  void Build();
  const engine::TemplateRef* TemplateOf(Item item) const;
};
