#pragma once
// The interstitial overlay: an opening animation, then a full-screen interstitial ad, then
// a report of how it ended.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

namespace engine::timeline {
class Director;
}
class zorvPlayableDirector;

class scr_10_00_InterstatialControl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eRESULT, FAIL = 0, CLOSED = 1)
  ENGINE_NESTED_ENUM(eTYPE, PICT = 0, MOVIE = 1, RANDOM = 2)
  using InterstatialExitEventHandller = engine::Delegate<void(eRESULT)>;

  int MOVIE_MIN_CNT = 3;
  int MOVIE_MAX_CNT = 5;
  engine::Ref<engine::timeline::Director> Seq_InDrct;
  engine::Ref<engine::Node> TopObj_InDrct;
  inline static int m_movCheckCnt = 0;
  inline static bool m_bCallInterstartial = false;
  InterstatialExitEventHandller m_InterstatialExitEventHandller;
  eTYPE m_eType = eTYPE::PICT;
  bool m_bIsMovie = false;

  static void _ReqInterstartialViewShow(InterstatialExitEventHandller _InterstatialExitEventHandller, eTYPE type);
  static bool IsCallInterstartial() { return m_bCallInterstartial; }

  // Ends the overlay with a result, once: handler, ad handlers removed, flag cleared,
  // node destroyed.
  void _End(eRESULT result);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void _InEndEventFunc(zorvPlayableDirector* ppd);
  void _CallInterstitial();
  void _ClosedEventFunc() { _End(eRESULT::CLOSED); }
  void _FailEventFunc() { _End(eRESULT::FAIL); }
  void _RemoveAdsHandlers();

  bool m_bIsEnd = false;
  bool m_bIsAdsHandlers = false;
};
