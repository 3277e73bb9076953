#pragma once
// One gain on the result screen: counts its number up from 0 to the gain, a step every
// sixth frame with a short step timeline, the last step with the end timeline.
//
// Life: NONE -> StartCoutUp -> START -> COUNTUP (steps) -> END_WAIT (end timeline plays)
// -> END. A gain of 0 or less goes from StartCoutUp to END_WAIT and ends on the next frame
// without a step. EventCut jumps to END from anywhere. The mini-game result drives the
// steps itself with MiniGameCountUp and never starts the count.
#include <functional>

#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
class scr_10_00_CmnNumBaseControl;
class zorvPlayableDirector;

class scr_10_12_PigmentData : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, COUNTUP = 2, END_WAIT = 3, END = 4, MAX = 5)
  ENGINE_NESTED_ENUM(eANIM_LIST, NONE = 0, PLAY = 1)
  using ePigmentID = scr_PigmetInfo::ePigmentID;

  // Frames between two steps: the counter runs 4, 3, 2, 1, 0, -1.
  static constexpr int kStepFrames = 5;

  engine::Ref<engine::Node> m_PigObj;
  engine::Ref<engine::Node> m_EffectCountObj;
  engine::Ref<engine::Node> m_EffectCountupObj;
  int m_Num = 0;
  ePigmentID m_eKind = ePigmentID::_nMAX;
  engine::Ref<engine::timeline::Director> m_FirstDirector;
  engine::Ref<engine::timeline::Director> m_CountupDirector;
  std::function<void()> m_PlaySeCallback;
  engine::Ref<engine::Node> m_EffectObj;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_NumCtrl;
  int m_NowNum = 0;
  int m_AnimeCount = 0;
  eANIM_LIST m_eAnimState = eANIM_LIST::NONE;

  void Init(ePigmentID kind, int num, engine::timeline::Director* first, engine::timeline::Director* countup,
            engine::Node* effect, std::function<void()> callback);
  void StartCoutUp();
  void MiniGameCountUp();
  void EventCut();
  // 1 busy (START, COUNTUP, END_WAIT), 2 ended, 0 otherwise.
  int GetResult() const;
  void SetNumber(int n);
  // Removes the nodes holding the two timelines (the director's parent when it has one).
  void Destroy();
  void BindTimeline(engine::timeline::Director* director);
  void BindEndTimeline(engine::timeline::Director* director);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Step();
  void OnEndTimelineEnd(zorvPlayableDirector* wrapper);
};
