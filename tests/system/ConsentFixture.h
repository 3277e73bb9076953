#pragma once
// The message-window world with the consent, notice and account templates as well, and
// the device's addresses recorded instead of opened.
#include <string>

#include "content/scenes/Scenes.h"
#include "content/templates/ConsentWindows.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "tests/system/MessageWindowFixture.h"

namespace consenttest {

class ConsentTest : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::msgwin::RegisterConsentWindows();
    engine::device::DeviceSystem::Get().SetLaunchUrls(false);
  }
  // Instantiates a template by name as the start-up flow does, with the handler set.
  template <typename T>
  T* Spawn(const char* name) {
    return msgwintest::Win::_InstantiateMsgWin<T>(engine::TemplateRef{name}, Note());
  }
  // Replaces a language text of the fixture's table.
  static void SetMessage(LanguageCommonData::eMSG_LIST id, std::string text) {
    LangugeResourceManager::Instance()->m_CommonList[static_cast<size_t>(id)].m_Text = std::move(text);
  }
  static const std::vector<std::string>& Opened() { return engine::device::DeviceSystem::Get().OpenedUrls(); }
  static std::string Msg(int id) { return "msg" + std::to_string(id); }
};

}  // namespace consenttest
