// Analytics: store, item and screen-visit events.
#include <fmt/format.h>

#include "online/AnalyticsController.h"
#include "platform/analytics/Analytics.h"

using AC = AnalyticsController;
using engine::analytics::AcquisitionType;
using engine::analytics::Answer;
using engine::analytics::Service;
using engine::analytics::StoreType;

namespace {

// Sends no parameters, so whatever tells one visit from another has to be in the screen name
// itself.
bool Visit(const std::string& screen) { return Service::ScreenVisit(screen, {}) == Answer::Accepted; }

// A screen name made of a member name; no member, no event.
template <typename E>
bool VisitMember(const char* prefix, E value, const std::string& suffix = "") {
  std::string_view member = engine::EnumName(value);
  if (member.empty()) return false;
  return Visit(prefix + std::string(member) + suffix);
}

}  // namespace

bool AC::ShopWindowOpen(eShopPlaceID ePlace) {
  // A place missing from the table is still reported, with an empty shop_place.
  m_ParametersShop.Set("shop_place", NameOf(m_dicShopPlaceName, ePlace).value_or(""));
  return Service::StoreOpened(StoreType::Premium, m_ParametersShop) == Answer::Accepted;
}

bool AC::ShopSelectCloth(const std::string& strItemId) {
  return Service::StoreItemClick(StoreType::Premium, strItemId, {}) == Answer::Accepted;
}

// Achievements go through the item-acquired event under the fixed text "Achv"; the id is the one
// part that changes between calls.
bool AC::CheckAchvList(const std::string& strAchvId) {
  return Service::ItemAcquired(AcquisitionType::Soft, "Achv", 0.0f, strAchvId, {}) == Answer::Accepted;
}

// The result says that the action got past the Back filter, not that an event was accepted. It is
// true even when the mode supplies no id or the service turns the event down.
bool AC::CheckCamera(eCHK_CAMERA_LIST eAction, eMenuMainMode eMode) {
  // The Back that closes the bar after a Save or a Share is not reported.
  if (eAction == eCHK_CAMERA_LIST::BACK && m_CheckCameraLastAct != eCHK_CAMERA_LIST::BACK) {
    // Remembering the Back here lets a second one in a row through: Save, Back, Back reports the
    // Save and the last Back.
    m_CheckCameraLastAct = eCHK_CAMERA_LIST::BACK;
    return false;
  }
  std::optional<std::string> id;
  switch (eMode) {
    case eMenuMainMode::None:
    case eMenuMainMode::RoomSelect:
    case eMenuMainMode::WorldMap:
      id = m_infPlaceId;
      break;
    case eMenuMainMode::RoomIdle:
      id = m_infRoomId;
      break;
    case eMenuMainMode::Field:
    case eMenuMainMode::Field_EX:
      id = m_infFieldId;
      break;
    // Modes not listed, such as RoomEdit and MiniGame, leave id empty, so no event goes out, but
    // the action is still remembered below.
    default:
      break;
  }
  if (id) VisitMember("Camera", eAction, "_" + *id);
  m_CheckCameraLastAct = eAction;
  return true;
}

bool AC::CheckCloset(CharaModelCatalogue::eCharaModelID eModelId) { return VisitMember("Closet_", eModelId); }

bool AC::CheckTresureBox(eCHK_TRESURE_LIST eChkTresureList, eGALLERY_OBJ_ID eId, int iSubId) {
  switch (eChkTresureList) {
    case eCHK_TRESURE_LIST::VISIT:
      return Visit("TresureVisit");
    case eCHK_TRESURE_LIST::SELECT:
      return Visit("TresureSelect");
    case eCHK_TRESURE_LIST::BROWSE:
      // The object and sub id count for BROWSE alone: STAGE_03 with sub id 2 gives
      // "TresureBrowse_STAGE_03_2".
      return VisitMember("TresureBrowse_", eId, fmt::format("_{}", iSubId));
  }
  return false;
}

bool AC::CheckSketchbook(CharaModelCatalogue::eCharaMotionID eMotionId) { return VisitMember("Sketchbook_", eMotionId); }

bool AC::CheckSealSheet(eCHK_SEALSHEET_LIST eAction, const std::string& strSealName, eROOMID eRoomId) {
  // Making a seal involves no room, so eRoomId is ignored here and matters for STICK alone.
  if (eAction == eCHK_SEALSHEET_LIST::MAKE) return Visit("SealMake_" + strSealName);
  if (eAction != eCHK_SEALSHEET_LIST::STICK) return false;
  // The joined string is a temporary that lives until the end of this full expression, so the
  // pointer from c_str() stays valid for the whole call. A room without a member name sends
  // nothing.
  return VisitMember(("SealStick_" + strSealName + "_").c_str(), eRoomId);
}

// Uses the enumeration's member name rather than m_dicRoomName, so the renaming of NONE made in
// that table does not apply here.
bool AC::CheckRoomSelect(eROOMID eRoomId) { return VisitMember("Moved_", eRoomId); }

bool AC::CheckOption(eCHK_OPTION_LIST eOption) { return VisitMember("Option_", eOption); }
