/*
 * Opens the news window and writes one item's texts into it. ShowInfoWindow stores the item and
 * calls _Fill, which picks title, texts, link and date by that item; the click handler later uses
 * the same stored item to find the address. Dates are kept in UTC and shifted to the player's
 * offset when written. The two static date helpers take the offset as a parameter, so their result
 * does not depend on the device's time zone.
 */
#include "system/scr_10_00_MessageWindowInfoCtrl.h"

#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/formats/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using Msg = LanguageCommonData::eMSG_LIST;
using eNEWS = scr_10_00_MessageWindowInfoCtrl::eNEWS_LIST;
static_assert(static_cast<int>(Msg::POPUP_INFO_TITLE_1) == 321);
static_assert(static_cast<int>(Msg::POPUP_INFO_CHECK) == 324);
static_assert(static_cast<int>(Msg::POPUP_INFO_TITLE_4) == 332);
static_assert(static_cast<int>(Msg::POPUP_INFO_TEXT_6_1) == 338);

struct Date {
  int year, month, day;
};
// Taken as midnight UTC by _DateLine, so the day shown can differ from the one written here.
constexpr Date kNewsDate{2020, 11, 18};
constexpr Date kAddClothDate{2021, 12, 23};

std::string M(Msg id) { return LangugeResourceManager::GetCommonMessage(id); }

// The search resumes behind the inserted text, so a replacement that contains the search string is
// not replaced again. The search string must not be empty, since that would match at each position
// and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

void SetText(engine::ui::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

engine::ui::Text* ChildText(engine::Component* c) {
  if (!c) return nullptr;
  auto texts = c->node()->FindAllInSubtree<engine::ui::Text>(true);
  return texts.empty() ? nullptr : texts.front();
}
}  // namespace

scr_10_00_MessageWindowInfoCtrl* scr_10_00_MessageWindowInfoCtrl::ShowInfoWindow(
    eNEWS_LIST eNews, const MessageWindowResultHandller& handler) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowInfoCtrl>(&scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_09,
                                                         handler);
  if (!w) return nullptr;
  // Must be set before _Fill, which chooses the whole content by it; until then it is MAX, which
  // has no content of its own.
  w->m_eNowNews = eNews;
  w->_Fill();
  return w;
}

bool scr_10_00_MessageWindowInfoCtrl::IsCheck() const {
  engine::ui::Toggle* t = m_ToggleSure.Get();
  return t && t->IsOn();
}

std::optional<std::string> scr_10_00_MessageWindowInfoCtrl::_LinkUrl(eNEWS_LIST eNews) {
  switch (eNews) {
    case eNEWS::INHERITANCE: return s_QandAUrl;
    case eNEWS::SOUNDTRACK: return s_SoundtrackUrl;
    case eNEWS::PRICE_DOWN: return s_PriceDownStoreUrl;
    default: return std::nullopt;
  }
}

void scr_10_00_MessageWindowInfoCtrl::_OnClick() {
  // The configured address, not whatever text the button shows.
  if (std::optional<std::string> url = _LinkUrl(m_eNowNews)) engine::device::Device::OpenUrl(*url);
}

// The source text carries the end as 2020, 12, 31 and 23:59, which is 14:59 UTC at an offset of 9
// hours, so that offset leaves the text as it is. At 10 hours (36000 seconds) the local end is
// 2021/1/1 0:59, and "2020/12/31 23:59" becomes "2021/1/1 0:59". Replacement works on bare digits
// anywhere in the text, so a translation must not use those numbers for something else.
std::string scr_10_00_MessageWindowInfoCtrl::_LocalizeServiceEnd(std::string text, long long offsetSeconds) {
  const auto end = engine::DateTime::FromCalendar(2020, 12, 31, 14, 59, 0, 0, engine::DateTimeKind::Utc);
  const engine::DateTime local = end->AddSeconds(static_cast<double>(offsetSeconds));
  ReplaceAll(text, "2020", std::to_string(local.Year()));
  ReplaceAll(text, "12", std::to_string(local.Month()));
  ReplaceAll(text, "31", std::to_string(local.Day()));
  ReplaceAll(text, "23:59", fmt::format("{}:{}", local.Hour(), local.Minute()));
  // Month names are words that the digit replacement misses; January is reached with offsets above
  // 9 hours.
  if (local.Month() == 1) {
    ReplaceAll(text, "December", "January");
    ReplaceAll(text, "diciembre", "enero");
  }
  return text;
}

// At -5 hours (-18000 seconds) 2020/11/18 gives "2020/11/17"; at +9 hours the day stays the 18th.
// A date the calendar rejects gives an empty string, so no blank lines are added either.
std::string scr_10_00_MessageWindowInfoCtrl::_DateLine(int year, int month, int day, long long offsetSeconds) {
  const auto date = engine::DateTime::FromCalendar(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  if (!date) return std::string();
  return date->AddSeconds(static_cast<double>(offsetSeconds)).Format("yyyy/MM/dd") + "\n\n";
}

void scr_10_00_MessageWindowInfoCtrl::_Fill() {
  engine::ui::Text* first = m_TextFirst.Get();
  engine::ui::Text* endText = m_TextEnd.Get();
  engine::ui::Button* link = m_ButtonLink.Get();
  const Date* date = &kNewsDate;  // none: no date line
  bool showLink = false;
  auto fill = [&](Msg title, std::string main, std::string end) {
    _SetText(m_AtachText_Title, M(title));
    SetText(first, main);
    SetText(endText, end);
  };
  switch (m_eNowNews) {
    case eNEWS::INHERITANCE: {
      // Takes the offset in force at the service end, not today's, so a daylight-saving change in
      // between does not shift the hour shown.
      const long long offset = engine::DateTime::LocalOffsetSecondsAt(
          engine::DateTime::FromCalendar(2020, 12, 31, 14, 59, 0, 0, engine::DateTimeKind::Utc)->ToUnixSeconds());
      fill(Msg::POPUP_INFO_TITLE_1, _LocalizeServiceEnd(M(Msg::POPUP_INFO_TEXT_1_1) + "\n", offset),
           "\n" + M(Msg::POPUP_INFO_TEXT_1_2));
      showLink = true;
      break;
    }
    case eNEWS::SOUNDTRACK:
      fill(Msg::POPUP_INFO_TITLE_2, M(Msg::POPUP_INFO_TEXT_2_1), "\n" + M(Msg::POPUP_INFO_TEXT_2_2));
      showLink = true;
      break;
    case eNEWS::EMULATOR:
      fill(Msg::POPUP_INFO_TITLE_3, M(Msg::POPUP_INFO_TEXT_3_1), M(Msg::POPUP_INFO_TEXT_3_2));
      break;
    case eNEWS::PRICE_DOWN:
      fill(Msg::POPUP_INFO_TITLE_4, M(Msg::POPUP_INFO_TEXT_4_1) + "\r\n", "\r\n" + M(Msg::POPUP_INFO_TEXT_4_2));
      showLink = true;
      date = nullptr;
      break;
    case eNEWS::ADD_CLOTH:
      fill(Msg::POPUP_INFO_TITLE_5, M(Msg::POPUP_INFO_TEXT_5_1), std::string());
      date = &kAddClothDate;
      break;
    case eNEWS::CHANGE_STAGE9:
      fill(Msg::POPUP_INFO_TITLE_6, M(Msg::POPUP_INFO_TEXT_6_1), std::string());
      date = nullptr;
      break;
    default:
      // Only the template's texts under the date line.
      break;
  }
  // For MAX or a value outside the list the link button keeps the state and text of the template.
  const bool known = static_cast<int>(m_eNowNews) >= 0 && m_eNowNews < eNEWS::MAX;
  if (link && known) {
    link->node()->Activate(showLink);
    if (std::optional<std::string> url = _LinkUrl(m_eNowNews)) SetText(ChildText(link), *url);
  }
  // Has to follow the switch, because the date goes in front of whatever main text is in place by
  // then.
  if (date && first) {
    const long long offset = engine::DateTime::Now().UtcOffsetSeconds();
    first->SetText(_DateLine(date->year, date->month, date->day, offset) + first->GetText());
  }
  if (engine::ui::Toggle* t = m_ToggleSure.Get()) SetText(t->Label(), M(Msg::POPUP_INFO_CHECK));
}
