#pragma once
// The sweets catch, the mini game of bonus stages 1 and 5: throwers appear in the doors
// and drop sweets, items and ice; the player walks the catcher with two arrow buttons.
// Sweets score, rare sweets count, the time item adds seconds, big sweets and power-ups
// grow the catcher, ice stuns it, the fever item starts the fever (fast friends, no ice).
// The pace rises in five levels with the play time.
//
// Steps: NONE -> START (GameStart) -> MAIN -> AFTER_TIME (clock at 0, until nothing falls)
// -> END -> RESULT -> NONE. A retry resets step, level, result, score and the catcher.
#include <array>
#include <memory>
#include <vector>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "minigames/Mg02PlayerManager.h"
#include "minigames/Mg02ThrowChara.h"
#include "minigames/MiniGameBase.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}
namespace engine::render {
class SpriteView;
}
namespace engine::ui {
class Text;
}
class Mg02FallObjBase;

class Mg02Main : public MiniGameBase {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, MAIN = 2, AFTER_TIME = 3, END = 4, RESULT = 5)
  ENGINE_NESTED_ENUM(eLEVEL_LIST, _0 = 0, _1 = 1, _2 = 2, _3 = 3, _4 = 4, FEVER = 5, MAX = 6)
  ENGINE_NESTED_ENUM(eFOOT_LIST, STOP = 0, L = 1, R = 2)
  using Kind = Mg02ThrowChara::eKIND_LIST;
  static constexpr int kSweets = 7;
  static constexpr int kTimeEntry = 4;
  static constexpr int kFeverEntry = 6;
  static constexpr int kFeverDrawEntries = 3;
  static constexpr int kItemMax = 999;
  static constexpr int kDoorTries = 10000;
  static constexpr float kFirstEnemyGap = 5.0f;
  static constexpr float kTimeItemMinWait = 4.0f;
  static constexpr float kTimeItemForceWait = 30.0f;
  static constexpr float kTimeItemWaitCap = 60.0f;
  static constexpr const char* kControlButton = "Button_Control";
  static constexpr const char* kToTouchText = "タッチ操作に変更";
  static constexpr const char* kToSwipeText = "スワイプ操作に変更";

  // --- editor ---
  std::vector<engine::TemplateRef> m_SweetList;
  std::vector<int> m_SweetRatio;
  std::vector<engine::TemplateRef> m_DamageList;
  std::vector<engine::Ref<engine::Node>> m_DoorList;
  engine::Ref<engine::render::SpriteView> m_ArrowL, m_ArrowR;
  engine::Ref<Mg02PlayerManager> m_Chara;
  engine::Ref<engine::Node> m_FallItemManager;
  std::vector<engine::Ref<Mg02ThrowChara>> m_ThrowCharaList;
  float m_CreateFeverItemTime = 20.0f;
  bool m_IsSwipe = false;
  std::shared_ptr<engine::audio::Clip> m_SeFootA, m_SeFootB;

  // --- run time ---
  scr_03_91_FieldTouchManagerCtrl m_TouchManager;
  float m_RandFeverTime = 25.0f;
  float m_NowFeverWaitTime = 0.0f;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  eLEVEL_LIST m_eLevel = eLEVEL_LIST::_0;
  eLEVEL_LIST save_m_eLevel = eLEVEL_LIST::_0;
  bool m_IsPause = false;
  eFOOT_LIST m_eFoot = eFOOT_LIST::STOP;
  Mg02PlayerManager::eSTATE_LIST m_eArrowState = Mg02PlayerManager::eSTATE_LIST::NONE;
  std::array<int, kSweets> m_ItemCount{};
  float m_enemyWaitTime = 0.0f;
  float m_TimeItemWait = 0.0f;

  void GameStart() override { m_eStep = eSTEP_LIST::START; }
  void Retry() override;
  MgCommon::eRESULT_LIST GetResult() override { return m_eResult; }
  void EndFunc() override;

  void ItemGetEvent(Mg02FallObjBase& obj);
  void ClickSwipe();
  bool IsCheckDoor(int pos) const;
  // The entry thrown from the first `max` weights, with the caps.
  int LotItem(int max);
  // Door, object, rest and APPEAR for one thrower; false when nothing is thrown.
  bool SetFallObj(Mg02ThrowChara& chara);
  // Falling objects under m_FallItemManager.
  int FallingCount() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void EndFeverTime() override;

 private:
  void StepPlay();
  void Walk();
  void PlayFootSe();
  void StopFootSe();
  void RaiseLevel();
  void UpdateItem();
  bool Throw(Kind kind);
  int Out(Kind kind) const;
  void SetFreeze(bool on);
  void SetLevel(eLEVEL_LIST level);
  void SendAway(Kind kind);
  float TotalRatio() const;

  engine::Ref<engine::ui::Text> m_ControlText;
};
