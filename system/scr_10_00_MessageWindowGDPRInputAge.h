#pragma once
// The first start's country-and-age window: a dropdown of 34 countries (its index is the
// ads manager's country value) and an age field, shown only for a listed country.
#include <array>
#include <string>

#include "data/LanguageCommonData.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::ui {
class Dropdown;
class TextField;
}  // namespace engine::ui

class scr_10_00_MessageWindowGDPRInputAge : public scr_10_00_MessageWindowBaseCtrl {
 public:
  static constexpr int kCountryCount = 34;
  static constexpr const char* kDefaultAge = "16";
  // The country names in dropdown order.
  static const std::array<LanguageCommonData::eMSG_LIST, kCountryCount> ArrayCoutryNameList;

  engine::Ref<engine::ui::Dropdown> m_AtachDrpDwn_Country;
  engine::Ref<engine::ui::TextField> m_AtachIpf_AGE;

  // The dropdown's selected index (0 without a dropdown).
  int m_COUNTRY() const;
  // The age field's text (empty without a field).
  std::string m_AGE() const;

  void _SetInfo(int _age);
  void DropdownValueChanged(int change);
  // OK takes clicks only while the age text is a whole number of 0 or more.
  void AgeCheck();
  static bool _IsValidAge(const std::string& text);

 protected:
  void OnStart() override;

 private:
  void ShowAgeField(bool show);
};
