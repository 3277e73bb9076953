/*
 * Takes a screenshot, keeps it in m_TempTexture, and saves it to the photo album or hands it to
 * the share sheet as a PNG file. A capture has to succeed before Share or the one-argument
 * SaveGallery can do anything. Capture and album results arrive through callbacks that hold a
 * reference to this component and do nothing once it is gone, so the caller's handler is not
 * called then.
 */
#include "online/SocialManager.h"

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/RenderSystem.h"

using engine::Log;
using engine::device::Files;

namespace {

std::filesystem::path TempFilePath() {
  const std::filesystem::path folder = Files::TemporaryCacheFolder();
  if (folder.empty()) return {};
  // TEMP_FILE_NAME begins with a slash, so it is appended as text; the path operator / would
  // discard the folder.
  return std::filesystem::path(folder.string() + SocialManager::TEMP_FILE_NAME);
}

}  // namespace

void SocialManager::StartScreenShot(ScreenShotCallBack callBack) {
  Log::Info("StartScreenShot");
  StartTask(ScreenShotTask(std::move(callBack)));
}

engine::Task SocialManager::ScreenShotTask(ScreenShotCallBack callBack) {
  Log::Info("ScreenShot");
  // Waits until the frame has been drawn, so that the capture reads a complete picture.
  co_await engine::EndOfFrame{};
  if (!engine::render::Backend::IsOpen()) {
    Log::Warning("ScreenShot: no screen to read");
    if (callBack) callBack(nullptr, eERROR_LIST::SCREENSHOT);
    co_return;
  }
  engine::Ref<SocialManager> self(this);
  engine::render::Capture::Request([self, callBack](const engine::render::Image& image) {
    if (SocialManager* s = self.Get()) s->OnCaptured(image, callBack);
  });
}

void SocialManager::OnCaptured(const engine::render::Image& image, const ScreenShotCallBack& callBack) {
  if (image.Empty()) {
    Log::Warning("ScreenShot: the screen could not be read");
    if (callBack) callBack(nullptr, eERROR_LIST::SCREENSHOT);
    return;
  }
  // The image arrives by reference, so a copy is kept. A failed capture returns above and leaves
  // the previous screenshot in place.
  m_TempTexture = std::make_shared<const engine::render::Image>(image);
  if (callBack) callBack(m_TempTexture, eERROR_LIST::NONE);
}

void SocialManager::SaveGallery(GallerySaveEndEvent callBack) {
  if (m_TempTexture) SaveGallery(m_TempTexture, std::move(callBack));
}

void SocialManager::SaveGallery(ImagePtr image, GallerySaveEndEvent callBack) {
  Log::Info("SaveGallery(tex):{}", image ? std::to_string(image->width) + "x" + std::to_string(image->height) : "null");
  // Stored before the save starts, because MediaSaveCallBack reports through this member.
  m_GallerySaveEndEvent = std::move(callBack);
  engine::Ref<SocialManager> self(this);
  const bool permitted = engine::device::PhotoAlbum::Get().Save(
      image, m_Album, m_FileName + "{0}.png", [self](bool success, const std::string& error) {
        if (SocialManager* s = self.Get()) s->MediaSaveCallBack(success, error);
      });
  if (!permitted) {
    Log::Info("権限ないよ");
    if (m_GallerySaveEndEvent) m_GallerySaveEndEvent(eERROR_LIST::SAVE_GALLERY);
  }
}

void SocialManager::MediaSaveCallBack(bool success, const std::string& error) {
  Log::Info("MediaSaveCallBack:{}", error);
  if (m_GallerySaveEndEvent) m_GallerySaveEndEvent(success ? eERROR_LIST::NONE : eERROR_LIST::SAVE_GALLERY);
}

// TEMP_TEX means there is no screenshot yet; a missing folder, a failed encoding or write, and a
// sheet that does not open all give SHARE. The file stays on disk afterwards until DeleteTempFile
// removes it.
SocialManager::eERROR_LIST SocialManager::Share() {
  Log::Info("Share");
  if (!m_TempTexture) return eERROR_LIST::TEMP_TEX;
  const std::filesystem::path path = TempFilePath();
  if (path.empty()) return eERROR_LIST::SHARE;
  const engine::crypto::Bytes png = engine::render::EncodePng(*m_TempTexture);
  if (png.empty() || !Files::WriteBytes(path, png) || !Files::Exists(path)) return eERROR_LIST::SHARE;
  if (!engine::device::ShareSheet::Get().Open(m_Message, m_Url, path)) return eERROR_LIST::SHARE;
  return eERROR_LIST::NONE;
}

void SocialManager::DeleteTempFile() {
  const std::filesystem::path path = TempFilePath();
  if (!path.empty() && Files::Exists(path)) Files::Delete(path);
}
