#pragma once
// The native-ad source of the ads service: keeps the last loaded ad, lays it out on its
// panel when shown, loads a fresh one whenever the panel is disabled, and retries failed
// loads up to ten times 10 s apart.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/AdMobCommon.h"
#include "online/AdmobNativeImage.h"
#include "online/IAdNative.h"
#include "platform/ads/Native.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::render {
class Texture;
}

class AdMobNative : public IAdNative, public std::enable_shared_from_this<AdMobNative> {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, WAIT = 1, RELOAD = 2, FAIL = 3)

  static constexpr int kRetryMax = 10;
  static constexpr float kRetryWait = 10.0f;
  static constexpr engine::Vec2 kImageBox{540.0f, 384.0f};
  static constexpr engine::Vec2 kChoicesBox{30.0f, 30.0f};

  std::string m_iOSId;
  std::string m_AndroidId;
  std::vector<std::string> m_TestDeviceList;
  engine::Ref<AdmobNativeImage> m_AdmobNativeImage;
  std::shared_ptr<engine::ads::NativeLoader> m_AdLoader;
  bool m_IsGdpr = true;
  bool m_IsChild = false;
  std::shared_ptr<engine::ads::NativeAd> m_NativeAd;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  int m_RetryNum = 0;
  float m_RetryTime = 0.0f;
  std::function<void(const std::string&)> m_DebugPrint;

  void Init();
  void LoadStart();
  void Update();
  void Show() override;
  void Hide() override;
  void SetAlpha(float alpha) override;
  void SetPos(engine::Vec2 pos) override;
  // Puts the texture on the image, fitted into the box with its proportions kept.
  void SetTexture(const std::shared_ptr<engine::render::Texture>& texture, engine::ui::TextureImage* image,
                  engine::Vec2 box);
  void SetNativeImage(AdmobNativeImage* panel);
  void DisableEvent() { LoadStart(); }
  void DispDebugInfo(const std::string& text);

  // The size an image of that size takes in the box.
  static engine::Vec2 FitSize(engine::Vec2 texture, engine::Vec2 box);

 private:
  void HandleNativeAdLoaded(std::shared_ptr<engine::ads::NativeAd> ad);
  void HandleAdFailedToLoad(const std::string& message);

  // The texture drawn for a picture of the ad, made once per picture (slot 0 main, 1 logo).
  std::shared_ptr<engine::render::Texture> TextureOf(const std::shared_ptr<const engine::ads::AdImage>& image, int slot);

  std::shared_ptr<const engine::ads::AdImage> m_TextureSource[2];
  std::shared_ptr<engine::render::Texture> m_Texture[2];
  std::shared_ptr<AdCallbackInbox> m_Inbox = std::make_shared<AdCallbackInbox>();
};
