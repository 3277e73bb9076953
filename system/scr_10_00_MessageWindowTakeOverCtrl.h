#pragma once
// The take-over entry window: the player types the support id and the take-over code of
// the old device. Also the base of the issue window, which shows both.
#include <string>
#include <string_view>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::ui {
class TextField;
}

class scr_10_00_MessageWindowTakeOverCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  // Colours of the id's digits and lower-case letters.
  static constexpr const char* kDigitColor = "<color=#FF5800>";
  static constexpr const char* kLowerColor = "<color=#00A5FF>";
  static constexpr int kSupportIdMaxLength = 32;
  static constexpr int kCodeLength = 6;

  engine::Ref<engine::ui::TextField> m_AtachIpf_ID;
  engine::Ref<engine::ui::TextField> m_AtachIpf_CODE;
  // The plain support id.
  std::string m_CopyID;

  // The id field's text; an id shown by _SetInfo and not edited reads plain.
  std::string m_ID() const;
  std::string m_CODE() const;

  // Shows the id (coloured) and the code; the id is kept plain in m_CopyID.
  void _SetInfo(const std::string& _id, const std::string& _code);

  static std::string _ColorSupportID(std::string_view id);
  // Letters and digits, 1 to 32 of them.
  static bool _IsValidSupportID(std::string_view id);
  // Six characters of the code alphabet (capitals without I and O, digits 2 to 9).
  static bool _IsValidTakeOverCode(std::string_view code);
  // Both typed fields hold well-formed values; OK takes clicks only then.
  void _InputCheck();

 protected:
  void OnStart() override;
};
