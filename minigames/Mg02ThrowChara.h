#pragma once
// One thrower of the sweets catch: appears in its door with its READY picture, throws
// (THROW picture), leaves, rests m_IdlingTime and is free again. Sending it away releases
// its door when it leaves.
//
// States: NONE -> APPEAR -> IDLE -> THROW -> LEAVE -> DEATH -> WAIT -> NONE.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render

class Mg02ThrowChara : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eKIND_LIST, FRIEND = 0, ENEMY = 1, FEVER_FRIEND = 2)
  ENGINE_NESTED_ENUM(eSTATE_LIST, NONE = 0, APPEAR = 1, IDLE = 2, THROW = 3, LEAVE = 4, DEATH = 5, WAIT = 6)
  ENGINE_NESTED_ENUM(eTHROW_ANIM_LIST, READY = 0, THROW = 1)
  static constexpr float kStandBelowDoor = 0.25f;
  static constexpr float kThrowWait = 0.5f;
  static constexpr float kThrowPictureAt = 0.2f;

  eKIND_LIST m_eKind = eKIND_LIST::FRIEND;
  engine::Ref<engine::Node> m_Door;
  eSTATE_LIST m_eState = eSTATE_LIST::NONE;
  float m_IdlingTime = 0.0f;
  bool m_IsPause = false;
  std::vector<std::shared_ptr<engine::render::Sprite>> m_SpriteList;  // READY, THROW
  engine::Ref<engine::render::SpriteView> m_Sprite;
  float m_WaitTime = 0.0f;
  bool m_IsKillDoor = false;

  void Appear() { m_eState = eSTATE_LIST::APPEAR; }
  void ReqKillDoor();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowPicture(eTHROW_ANIM_LIST which);
};
