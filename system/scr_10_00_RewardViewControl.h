#pragma once
// The rewarded-video overlay: pauses the music, shows a connecting indicator and a
// rewarded ad, and reports whether the video was watched to the reward, closed early or
// failed. Without an ads manager it reports FAIL at once.
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

class scr_10_00_RewardViewControl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eRESULT, FAIL = 0, SKIP = 1, SHOWEND = 2)
  using RewardExitEventHandller = engine::Delegate<void(eRESULT)>;

  inline static engine::Ref<engine::Node> m_ConnectingObject;
  RewardExitEventHandller m_RewardExitEventHandller;
  bool m_IsFinal = false;

  static void _ReqRewardViewShow(RewardExitEventHandller _RewardExitEventHandller);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void _RewardShowEndEventFunc() { m_IsFinal = true; }
  void _RewardClosedEventFunc() { _Eixt(m_IsFinal ? eRESULT::SHOWEND : eRESULT::SKIP); }
  void _RewardFailEventFunc() { _Eixt(eRESULT::FAIL); }
  void _Eixt(eRESULT result);
  void _RemoveAdsHandlers();

  bool m_bIsExit = false;
  bool m_bIsAdsHandlers = false;
};
