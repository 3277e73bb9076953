/*
 * Serves sleep, clipboard, language and address requests on the desktop. Sleep, clipboard and
 * accepted address requests are recorded in DeviceSystem first and reach SDL or an external opener
 * only when a window is open. Headless runs therefore keep the same state without touching the
 * desktop.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

extern char** environ;

namespace engine::device {

// SDL's video part may already be shut down at this point, so it is checked before the call.
DeviceSystem::~DeviceSystem() {
  // The system's own sleep setting comes back when the game ends.
  if (m_sleep == kNeverSleep && SDL_WasInit(SDL_INIT_VIDEO)) SDL_EnableScreenSaver();
}

DeviceSystem& DeviceSystem::Get() { return Engine::Current().System<DeviceSystem>(); }

DeviceSystem* DeviceSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<DeviceSystem>() : nullptr;
}

bool DeviceSystem::Windowed() const { return render::Backend::IsOpen() && !render::Backend::IsHeadless(); }

Language DeviceSystem::SystemLanguage() const {
  if (!m_langSetting.empty()) return LanguageFromSetting(m_langSetting);
  return LanguageFromEnvironment();
}

void DeviceSystem::SetSleepTimeout(int t) {
  // Any value other than kNeverSleep collapses to kSystemSleepSetting, so a timeout of 30 reads
  // back as -2.
  m_sleep = t == kNeverSleep ? kNeverSleep : kSystemSleepSetting;
  if (!Windowed()) return;
  if (m_sleep == kNeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void DeviceSystem::SetClipboard(std::string_view text) {
  m_clipboard = std::string(text);
  if (Windowed() && SDL_SetClipboardText(m_clipboard.c_str()) != 0) {
    Log::Warning("Device: the clipboard refused the text: {}", SDL_GetError());
  }
}

std::string DeviceSystem::Clipboard() const {
  if (!Windowed()) return m_clipboard;
  // SDL allocates this text, so it is copied and then released with SDL_free.
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  SDL_free(t);
  return out;
}

bool DeviceSystem::OpenUrl(std::string_view url) {
  auto resolved = ResolveUrl(url, m_storeHost);
  if (!resolved) {
    Log::Warning("Device: refused to open the address '{}'", url.substr(0, 200));
    return false;
  }
  // Recorded before the launch, so the address stays listed even if the opener cannot start.
  m_opened.push_back(*resolved);
  if (!m_launch || !Windowed()) return true;
  return Launch(*resolved);
}

bool DeviceSystem::Launch(const std::string& url) {
  // No shell: the address is one argument of the opener.
  std::string program = m_opener;
  // argv needs writable char pointers, hence the local copies.
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("Device: cannot start {} for the address", program);
    return false;
  }
  // An exited child stays a zombie until it is waited for. The thread captures only the pid, so it
  // may outlive this object.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

int Device::ScreenWidth() { return render::Screen::Width(); }
int Device::ScreenHeight() { return render::Screen::Height(); }

}  // namespace engine::device
