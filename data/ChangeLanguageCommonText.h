#pragma once
// Puts a common message of the current language onto the node's UI text when it starts.
#include <optional>
#include <string>

#include "data/LanguageCommonData.h"
#include "platform/core/Component.h"

class ChangeLanguageCommonText : public engine::Component {
 public:
  void OnStart() override { SetText(); }
  void SetText();

  // m_eMsg when m_Text is empty, else the id named m_Text; none for an unknown name.
  std::optional<LanguageCommonData::eMSG_LIST> MessageId() const;

  std::string m_Text;
  LanguageCommonData::eMSG_LIST m_eMsg = LanguageCommonData::eMSG_LIST::BGM_INTRO_TEXT;
};
