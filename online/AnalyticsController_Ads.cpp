// Analytics: the rewarded-ad events of each placement.
#include "online/AnalyticsController.h"
#include "platform/analytics/Analytics.h"

using AC = AnalyticsController;
using engine::analytics::AdType;
using engine::analytics::Answer;
using engine::analytics::Service;

namespace {

// Without a scr_GameDataInfo instance this returns false, so events still go out. They are held
// back only when an instance exists and reports ads as disabled.
bool AdsOff() {
  scr_GameDataInfo* info = scr_GameDataInfo::Instance();
  return info && info->_order_GetAdsDisable();
}

// An id the table lacks gives an empty place name. The event is then still sent, just without a
// place.
std::string Placement(AC::eAdPlaceID id) { return AC::NameOf(AC::m_dicAdPlaceName, id).value_or(""); }

}  // namespace

// Turns the step into the matching service call and returns true only if the service answers
// Accepted. A step with no case returns false before any call is made.
bool AC::AdEventSend(eAD_PROC_LIST eProc, const std::string& strPlaceName, const Params& parameters) {
  Answer a;
  switch (eProc) {
    case eAD_PROC_LIST::OFFER:
      a = Service::AdOffer(AdType::Rewarded, "", strPlaceName, parameters);
      break;
    case eAD_PROC_LIST::START:
      a = Service::AdStart(AdType::Rewarded, "", strPlaceName, parameters);
      break;
    case eAD_PROC_LIST::COMLETE:
      a = Service::AdComplete(AdType::Rewarded, "", strPlaceName, parameters);
      break;
    case eAD_PROC_LIST::SKIP:
      a = Service::AdSkip(AdType::Rewarded, "", strPlaceName, parameters);
      break;
    default:
      return false;
  }
  return a == Answer::Accepted;
}

bool AC::AdHint(eAD_PROC_LIST eProc, eStageID eStageId, std::optional<std::string> strHintId) {
  // Runs before the ads check, so a new offer drops the stored hint id even when ads are off and
  // nothing is sent.
  if (eProc == eAD_PROC_LIST::OFFER) m_HintID = "";
  if (AdsOff()) return false;
  m_ParametersAdHint.Set("hint_stage_name", NameOf(m_dicStageName, eStageId).value_or(""));
  // A passed id wins over the stored one, even if it is an empty string, and is not stored here.
  // An OFFER without an id sends "", because the stored id was cleared above.
  m_ParametersAdHint.Set("hint_id", strHintId ? *strHintId : m_HintID);
  return AdEventSend(eProc, Placement(eAdPlaceID::AdHint), m_ParametersAdHint);
}

bool AC::AdGift(eAD_PROC_LIST eProc, int eGiftMsg) {
  if (AdsOff()) return false;
  // An offer sends "gift_in" whatever eGiftMsg holds; the later steps send the gift's own name.
  // For example, START with GIFT_CLEAR_STAGE_1 + 2 sends "ClrStage3", and a number outside the
  // table sends "".
  m_ParametersAdGift.Set("gift_id", eProc == eAD_PROC_LIST::OFFER ? std::string("gift_in")
                                                                   : NameOf(m_dicAdGiftName, eGiftMsg).value_or(""));
  return AdEventSend(eProc, Placement(eAdPlaceID::AdGift), m_ParametersAdGift);
}

bool AC::AdAchv(eAD_PROC_LIST eProc, const std::string& strAchvId) {
  if (AdsOff()) return false;
  // Goes out exactly as passed, with no table lookup, so the caller must supply the final name.
  m_ParametersAdAchv.Set("achv_id", strAchvId);
  return AdEventSend(eProc, Placement(eAdPlaceID::AdAchv), m_ParametersAdAchv);
}

bool AC::AdMiniGameFin(eAD_PROC_LIST eProc, eBonusSTAGE eBonusStage) {
  if (AdsOff()) return false;
  // A bonus stage from 0 to _nMAX without a name of its own sends "None"; a value outside that
  // range sends "".
  m_ParametersAdMiniGameFin.Set("minigame_name", NameOf(m_dicMiniGameName, eBonusStage).value_or(""));
  return AdEventSend(eProc, Placement(eAdPlaceID::AdMiniGameFin), m_ParametersAdMiniGameFin);
}

bool AC::AdStageClear(eAD_PROC_LIST eProc, eStageID eStageId) {
  if (AdsOff()) return false;
  m_ParametersAdStageClear.Set("clr_stage_name", NameOf(m_dicStageName, eStageId).value_or(""));
  return AdEventSend(eProc, Placement(eAdPlaceID::AdStageClear), m_ParametersAdStageClear);
}

bool AC::AdRoomQuestion(eAD_PROC_LIST eProc, eROOMID eRoomId) {
  if (AdsOff()) return false;
  // eROOMID::NONE sends "None", while a value missing from the table sends "".
  m_ParametersAdRoomQuestion.Set("roomquestion_name", NameOf(m_dicRoomName, eRoomId).value_or(""));
  return AdEventSend(eProc, Placement(eAdPlaceID::AdRoomQuestion), m_ParametersAdRoomQuestion);
}
