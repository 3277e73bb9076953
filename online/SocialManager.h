#pragma once
// Screenshot, album save and share of the camera-share overlay. Keeps the last
// screenshot in memory; placed with the overlay, no per-frame work.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Task.h"
#include "platform/render/Image.h"

class SocialManager : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eERROR_LIST, NONE = 0, SAVE_GALLERY = 1, SCREENSHOT = 2, SHARE = 3, TEMP_TEX = 4)
  using ImagePtr = std::shared_ptr<const engine::render::Image>;
  using ScreenShotCallBack = std::function<void(ImagePtr image, eERROR_LIST error)>;
  using GallerySaveEndEvent = std::function<void(eERROR_LIST error)>;

  static constexpr const char* TEMP_FILE_NAME = "/image.png";

  std::string m_Url;
  std::string m_Message;
  std::string m_Album;
  std::string m_FileName;
  GallerySaveEndEvent m_GallerySaveEndEvent;
  ImagePtr m_TempTexture;

  // The whole screen after this frame is drawn, kept as the temporary texture.
  void StartScreenShot(ScreenShotCallBack callBack);
  // The temporary texture; without one nothing happens and callBack is never called.
  void SaveGallery(GallerySaveEndEvent callBack);
  void SaveGallery(ImagePtr image, GallerySaveEndEvent callBack);
  // The temporary texture as PNG in the temporary cache folder, to the share sheet.
  eERROR_LIST Share();
  void DeleteTempFile();

 private:
  engine::Task ScreenShotTask(ScreenShotCallBack callBack);
  void OnCaptured(const engine::render::Image& image, const ScreenShotCallBack& callBack);
  void MediaSaveCallBack(bool success, const std::string& error);
};
