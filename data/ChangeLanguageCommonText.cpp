#include "data/ChangeLanguageCommonText.h"

#include "data/LangugeResourceManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

std::optional<LanguageCommonData::eMSG_LIST> ChangeLanguageCommonText::MessageId() const {
  if (m_Text.empty()) return m_eMsg;
  return engine::EnumParse<LanguageCommonData::eMSG_LIST>(m_Text);
}

void ChangeLanguageCommonText::SetText() {
  auto* text = Get<engine::ui::Text>();
  if (!text) return;
  auto id = MessageId();
  if (!id) {
    // A misspelt name in the screen's data: keep the text the screen was built with.
    engine::Log::Warning("ChangeLanguageCommonText: no message named '{}'", m_Text);
    return;
  }
  text->SetText(LangugeResourceManager::GetCommonMessage(*id));
}
