#pragma once
// The cannon shot's chain conveyor, a scene component: scrolls the two chain pictures and
// the handle, starts a tower at regular distances of chain travel (a full block in the
// fever, a fever tower when its countdown has run out), draws each tower's layout and
// special item, and carries the towers up. The pace grows with the play time.
//
// Steps: NONE (until the game asks for the first tower) -> CREATE -> WAIT -> CREATE ...
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "minigames/Mg07CatFoodTower.h"
#include "minigames/Mg07ItemBase.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}
namespace engine::anim {
class Animator;
}
class MgCommon;

class Mg07CatFoodManager : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, CREATE = 1, WAIT = 2)
  using Item = Mg07ItemBase::eTYPE_LIST;
  using Kind = Mg07CatFoodTower::eKIND_LIST;
  using TowerType = Mg07CatFoodTower::eTYPE_LIST;

  static constexpr int kItemTypes = static_cast<int>(Item::MAX);
  static constexpr int kItemMax = 999;
  static constexpr int kTowerWeights = 6;
  static constexpr int kTowerWeight = 10;
  static constexpr float kTowerGap = 10.0f;
  static constexpr float kFirstTowerGap = 8.5f;
  static constexpr float kFeverGapFactor = 10.0f;
  static constexpr float kFeverRate = 12.0f;
  static constexpr float kBaseRate = 2.0f;
  static constexpr float kChainWrapUp = 0.22f;
  static constexpr float kChainRevLow = -0.33f;
  static constexpr float kChainRevTop = 0.09f;
  static constexpr float kFeverRearmMin = 8.0f;
  static constexpr float kTimeItemMinWait = 4.0f;
  static constexpr float kTimeItemForceWait = 24.0f;
  static constexpr float kTimeItemWaitCap = 60.0f;

  // --- editor ---
  engine::TemplateRef m_CatFoodTemplate, m_BigCatFoodTemplate, m_RareTemplate, m_TimeTemplate, m_PowerupTemplate,
      m_FeverTemplate;
  engine::TemplateRef m_PlateTemplate;
  engine::Ref<engine::Node> m_Chain, m_ChainRev;
  engine::Ref<engine::anim::Animator> m_HandleAnim;

  // --- written by the game ---
  bool m_IsStart = false;
  std::function<void(Mg07ItemBase&)> m_ItemGetEvent;
  bool m_IsFeverTime = false;
  float m_CreateFeverItemTime = 0.0f;

  // --- run time ---
  float m_RandFeverTime = 16.0f;
  float m_NowFeverWaitTime = 0.0f;
  engine::Ref<MgCommon> m_MgCommon;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  std::vector<Mg07CatFoodTower> m_CatFoodTowerList;
  float m_WaitTime = 0.0f;
  float m_TimeItemWait = 0.0f;
  std::vector<int> m_ItemRatioList;  // editor: weight of each item type by its value
  std::array<int, kItemTypes> m_ItemCount{};
  std::vector<int> m_TowerRatioList;  // editor entries, then six of 10 appended
  float m_UpRatio = 12.0f;
  bool m_IsCreateFirstTower = false;

  void CreateStart();
  // Out-of-range types, indexes or negative numbers change nothing.
  void SetItemMax(Item type, int num);
  void SetItemRatio(Item type, int num);
  void SetTowerRatio(int index, int num);
  // true: the game's delay plus 0 to 4 s; false: a re-arm in [8, m_RandFeverTime].
  void SetCreateFeverItemTime(bool isTm);
  // The chain rate of this frame: 12 x total / 180 + 2, 12 in the fever.
  float Rate() const;
  // The tower kind position drawn from m_TowerRatioList (1-based; NO01 when none fits).
  Kind LotKind();
  // The weighted draw for a special slot, then the time-item rules and the caps.
  Item LotItem();
  Item ApplyItemRules(Item drawn);
  void CreateCatFoodTower(TowerType type);
  // Every slot freed: callbacks cleared, plates and their cans destroyed (a retry).
  void ReleaseTowers();
  int BusyTowers() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Mg07CatFoodTower& FreeSlot();
  void ScrollChain(float s, float rate);
  void Schedule(float dt, float rate);
  float TotalTime() const;
  float RemainingTime() const;
  float AddMaxTime() const;
};
