/*
 * Asks for a country and, for a listed one, an age. OnStart fills the dropdown, puts the default
 * age into the field and connects DropdownValueChanged, which from then on switches the title and
 * the age field together with the selection. The answers are not stored here: m_COUNTRY and m_AGE
 * read the widgets at the moment of the call, and AgeCheck turns the current text into the state
 * of the OK button.
 */
#include "system/scr_10_00_MessageWindowGDPRInputAge.h"

#include <vector>

#include "data/LangugeResourceManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace {
using Msg = LanguageCommonData::eMSG_LIST;
// Pins some message numbers at compile time, so an entry inserted or removed before them in the
// enum stops the build here.
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_ETC) == 213);
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_TEXT) == 212);
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_TEXT_COUNTRY) == 317);
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_USA) == 318);
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_AMERICA) == 311);
static_assert(static_cast<int>(Msg::POPUP_GDPR_INPUTAGE_LIECHTENSTEIN) == 244);
}  // namespace

// Position carries meaning: the index chosen in the dropdown is what m_COUNTRY returns, so 0 is
// the ETC entry, 1 is USA and 33 is LIECHTENSTEIN, and moving an entry changes the value callers
// get. std::array zero-fills missing entries without an error, so the list must really hold
// kCountryCount names.
const std::array<LanguageCommonData::eMSG_LIST, scr_10_00_MessageWindowGDPRInputAge::kCountryCount>
    scr_10_00_MessageWindowGDPRInputAge::ArrayCoutryNameList = {
        Msg::POPUP_GDPR_INPUTAGE_ETC,         Msg::POPUP_GDPR_INPUTAGE_USA,
        Msg::POPUP_GDPR_INPUTAGE_AMERICA,     Msg::POPUP_GDPR_INPUTAGE_BELGIUM,
        Msg::POPUP_GDPR_INPUTAGE_DENMARK,     Msg::POPUP_GDPR_INPUTAGE_ESTONIA,
        Msg::POPUP_GDPR_INPUTAGE_FINLAND,     Msg::POPUP_GDPR_INPUTAGE_IRELAND,
        Msg::POPUP_GDPR_INPUTAGE_LATVIA,      Msg::POPUP_GDPR_INPUTAGE_POLAND,
        Msg::POPUP_GDPR_INPUTAGE_PORTUAL,     Msg::POPUP_GDPR_INPUTAGE_SPAIN,
        Msg::POPUP_GDPR_INPUTAGE_SWEDEN,      Msg::POPUP_GDPR_INPUTAGE_UK,
        Msg::POPUP_GDPR_INPUTAGE_ICELAND,     Msg::POPUP_GDPR_INPUTAGE_NORWAY,
        Msg::POPUP_GDPR_INPUTAGE_AUSTRIA,     Msg::POPUP_GDPR_INPUTAGE_BULGARIA,
        Msg::POPUP_GDPR_INPUTAGE_CYPRUS,      Msg::POPUP_GDPR_INPUTAGE_ITALY,
        Msg::POPUP_GDPR_INPUTAGE_CZECH,       Msg::POPUP_GDPR_INPUTAGE_GREECE,
        Msg::POPUP_GDPR_INPUTAGE_SLOVENIA,    Msg::POPUP_GDPR_INPUTAGE_CROATIA,
        Msg::POPUP_GDPR_INPUTAGE_GERMANY,     Msg::POPUP_GDPR_INPUTAGE_HUNGARY,
        Msg::POPUP_GDPR_INPUTAGE_LITHUANIA,   Msg::POPUP_GDPR_INPUTAGE_FRANCE,
        Msg::POPUP_GDPR_INPUTAGE_LUXEMBOURG,  Msg::POPUP_GDPR_INPUTAGE_NETHERLANDS,
        Msg::POPUP_GDPR_INPUTAGE_MALTA,       Msg::POPUP_GDPR_INPUTAGE_ROMANIA,
        Msg::POPUP_GDPR_INPUTAGE_SLOVAKIA,    Msg::POPUP_GDPR_INPUTAGE_LIECHTENSTEIN,
};

int scr_10_00_MessageWindowGDPRInputAge::m_COUNTRY() const {
  engine::ui::Dropdown* d = m_AtachDrpDwn_Country.Get();
  return d ? d->Value() : 0;
}

std::string scr_10_00_MessageWindowGDPRInputAge::m_AGE() const {
  engine::ui::TextField* f = m_AtachIpf_AGE.Get();
  return f ? f->GetText() : std::string();
}

// Lasts only when called after OnStart, which writes kDefaultAge over the field's text.
void scr_10_00_MessageWindowGDPRInputAge::_SetInfo(int _age) {
  if (engine::ui::TextField* f = m_AtachIpf_AGE.Get()) f->SetText(std::to_string(_age));
}

void scr_10_00_MessageWindowGDPRInputAge::OnStart() {
  scr_10_00_MessageWindowBaseCtrl::OnStart();
  if (engine::ui::Dropdown* d = m_AtachDrpDwn_Country.Get()) {
    d->ClearOptions();
    std::vector<std::string> names;
    names.reserve(ArrayCoutryNameList.size());
    for (Msg id : ArrayCoutryNameList) names.push_back(LangugeResourceManager::GetCommonMessage(id));
    d->AddOptions(names);
  }
  if (engine::ui::TextField* f = m_AtachIpf_AGE.Get()) f->SetText(kDefaultAge);
  // Connected only once the options are in, so filling them cannot run the handler; the look for
  // index 0 is set by hand further down.
  if (engine::ui::Dropdown* d = m_AtachDrpDwn_Country.Get()) {
    engine::Ref<scr_10_00_MessageWindowGDPRInputAge> self(this);
    d->Changed().Connect([self](int index) {
      if (auto* w = self.Get()) w->DropdownValueChanged(index);
    });
  }
  ShowAgeField(false);
  _SetText(m_AtachText_Title, LangugeResourceManager::GetCommonMessage(Msg::POPUP_GDPR_INPUTAGE_TEXT_COUNTRY));
}

void scr_10_00_MessageWindowGDPRInputAge::DropdownValueChanged(int change) {
  engine::Log::Info("DropdownValueChanged:{}", change);
  // Index 0 is the ETC entry, which needs no age; 1 to 33 show the field and the age question.
  const bool listed = change > 0;
  ShowAgeField(listed);
  _SetText(m_AtachText_Title, LangugeResourceManager::GetCommonMessage(
                                  listed ? Msg::POPUP_GDPR_INPUTAGE_TEXT : Msg::POPUP_GDPR_INPUTAGE_TEXT_COUNTRY));
}

// "0" and "16" pass; an empty text, "-1" and text that ParseInt rejects fail.
bool scr_10_00_MessageWindowGDPRInputAge::_IsValidAge(const std::string& text) {
  if (text.empty()) return false;
  const std::optional<std::int32_t> age = engine::ParseInt(text);
  return age && *age >= 0;
}

void scr_10_00_MessageWindowGDPRInputAge::AgeCheck() {
  if (engine::ui::Button* ok = m_AtachButton_Ok.Get()) ok->SetInteractable(_IsValidAge(m_AGE()));
}

// Switches the field's node and leaves its text alone, so an age already typed is kept while the
// field is hidden.
void scr_10_00_MessageWindowGDPRInputAge::ShowAgeField(bool show) {
  if (engine::ui::TextField* f = m_AtachIpf_AGE.Get()) f->node()->Activate(show);
}
