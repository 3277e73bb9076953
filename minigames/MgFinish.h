#pragma once
// The finish display after a mini game, carried by the finish template the flow copies in:
// grades the score against the bonus stage's thresholds, shows the evaluation after a
// short wait and, for a trophy better than the stored one, plays the trophy sequence and
// saves the trophy at its end. The flow waits for IsFinishSeqEnd.
//
// Life: NONE -> EVALUATION (a level) or TROPHY (none) -> END_WAIT -> END.
#include <array>
#include <memory>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render
namespace engine::timeline {
class Director;
}
class zorvPlayableDirector;

class MgFinish : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, EVALUATION = 1, TROPHY = 2, END_WAIT = 3, END = 4)
  using eMiniGameTrophyTYPE = scr_GameDataInfo::eMiniGameTrophyTYPE;
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  static constexpr int kLevels = 4;
  static constexpr float kEvaluationWait = 0.33f;

  // --- editor ---
  engine::Ref<engine::render::SpriteView> m_SpriteRenderer;
  std::array<engine::Ref<engine::Node>, kLevels> m_Evaluation_Obj;
  engine::Ref<engine::render::SpriteView> m_TrophySpriteRenderer;
  engine::Ref<engine::timeline::Director> m_TrophySequence;
  std::vector<SpritePtr> m_AryTrophySprite;  // bonus stage x 4 + level
  std::vector<int> m_AryEvaluationPoint;     // bonus stage x 4 + level (level 1 to 3)
  ClipPtr m_SeFinish;
  ClipPtr m_SeFantastic;
  std::array<ClipPtr, kLevels> m_SeEvaluation;
  ClipPtr m_SeEvaFantastic;

  // --- run time ---
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  eMiniGameTrophyTYPE m_Trophy = eMiniGameTrophyTYPE::NONE;
  bool m_IsNewTrophy = false;
  float m_WaitTime = 0.0f;
  engine::Ref<engine::anim::Animator> m_FinishAnimator;
  engine::Ref<engine::anim::Animator> m_AddEvaAnimator;
  int m_ApplicableMiniGame_AryNum = 0;
  bool m_IsFinishSeq = false;
  eBonusSTAGE m_MiniGameNo = eBonusSTAGE::_01;

  // Once, when the game has ended.
  void CheckTrophyScore(int score, eBonusSTAGE stage);
  void SetSprite(const SpritePtr& sprite);
  bool IsFinishSeqEnd() const { return m_IsFinishSeq; }
  // The member name of a level ("NONE", "LV_1" ...).
  static const char* LevelName(eMiniGameTrophyTYPE level);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  eMiniGameTrophyTYPE Grade(int score) const;
  void StepEvaluation();
  void StepTrophy();
  void OnTrophySequenceEnd(zorvPlayableDirector* player);
};
