#pragma once
// The frog jump's leaves: one leaf at a time from a template whose animation carries it
// across the water, at intervals that shorten with the play time, each with an item drawn
// by weight (with the time-item, fever-item and count rules); every leaf carries a big
// coin during the fever.
//
// Steps: NONE -> START (the flow's PreGameStart) -> CREATE <-> WAIT -> END (time-up).
#include <array>
#include <vector>

#include "minigames/Mg01ItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

class MgCommon;

class Mg01LeafManager : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, CREATE = 2, WAIT = 3, END = 4)
  using eTYPE_LIST = Mg01ItemData::eTYPE_LIST;
  static constexpr int kTypes = static_cast<int>(eTYPE_LIST::MAX);
  static constexpr float kTimeItemMinWait = 5.0f;
  static constexpr float kTimeItemForceWait = 24.0f;
  static constexpr float kTimeItemWaitCap = 60.0f;
  static constexpr int kUnlimited = -1;
  static constexpr int kItemMax = 999;

  // --- editor ---
  engine::TemplateRef m_LeafTemplate;
  std::vector<engine::TemplateRef> m_ItemTemplateList;  // by type, NONE to FEVER
  std::vector<int> m_ItemRatioList;                     // weights, same order
  float m_NextTime = 1.0f;
  float m_Speed = 1.0f;

  // --- run time ---
  float m_CreateFeverItemTime = 0.0f;
  float m_RandFeverTime = 3.0f;
  float m_NowFeverWaitTime = 0.0f;
  bool m_IsFeverTime = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  engine::Ref<MgCommon> m_MgCommon;
  float m_WaitTime = 0.0f;
  float m_TimeItemWait = 0.0f;
  std::array<int, kTypes> m_ItemCount{};

  void StartCreate() { m_eStep = eSTEP_LIST::START; }
  void Stop() { m_eStep = eSTEP_LIST::END; }
  // Every leaf goes (with its items and the frogs on it); back to START.
  void Reset();
  void SetFeverTime(bool on) { m_IsFeverTime = on; }
  void SetItemMax(eTYPE_LIST type, int count);
  void SetItemRatio(eTYPE_LIST type, int weight);
  void SetCreateFeverItemTime();

  // The item type of the next leaf (fever and fever-item leaf aside), with every rule.
  eTYPE_LIST LotItem(bool feverItem);
  // The speed of leaves now: m_Speed + total play time / 180.
  float LeafSpeed() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void CreateLeaf(bool feverItem);
  float TotalRatio() const;
};
