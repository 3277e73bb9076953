#pragma once
// The title screen's news window: one item per window, with a date line, a main text, an
// optional link, an end text and a "do not show again" box that the caller reads.
#include <optional>
#include <string>
#include <string_view>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Toggle;
}

class scr_10_00_MessageWindowInfoCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  ENGINE_NESTED_ENUM(eNEWS_LIST, INHERITANCE = 0, SOUNDTRACK = 1, EMULATOR = 2, PRICE_DOWN = 3, ADD_CLOTH = 4,
                     CHANGE_STAGE9 = 5, MAX = 6)

  // The link addresses; settings of the build. The link opens only these.
  inline static std::string s_QandAUrl = "https://wispfell.local/qa";
  inline static std::string s_SoundtrackUrl = "https://wispfell.local/soundtrack";
  inline static std::string s_PriceDownStoreUrl = "market://details?id=com.tavrix.Brasswick";

  engine::Ref<engine::Node> m_AtachContent;
  engine::Ref<engine::ui::Text> m_TextFirst;
  engine::Ref<engine::ui::Button> m_ButtonLink;
  engine::Ref<engine::ui::Text> m_TextEnd;
  engine::Ref<engine::ui::Toggle> m_ToggleSure;
  eNEWS_LIST m_eNowNews = eNEWS_LIST::MAX;

  static scr_10_00_MessageWindowInfoCtrl* ShowInfoWindow(eNEWS_LIST eNews,
                                                         const MessageWindowResultHandller& handler);
  // The "do not show again" box is ticked.
  bool IsCheck() const;
  // The link button's click: opens the item's configured address.
  void _OnClick();

  // The item's link address; none for an item without a link.
  static std::optional<std::string> _LinkUrl(eNEWS_LIST eNews);
  // The service end (2020/12/31 14:59 UTC) written in local time of that UTC offset.
  static std::string _LocalizeServiceEnd(std::string text, long long offsetSeconds);
  // "yyyy/MM/dd\n\n" of a date at midnight shifted by that UTC offset.
  static std::string _DateLine(int year, int month, int day, long long offsetSeconds);

 private:
  void _Fill();
};
