#pragma once
// The banner wrapper: one banner view at a time, requested once the ads service has
// started, retried up to three times 10 s apart after failed loads, and kept hidden
// while no screen wants it or while ads are off.
#include <memory>
#include <string>
#include <vector>

#include "online/AdMobCommon.h"
#include "platform/ads/Banner.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

class AdsManager;
namespace engine {
class Node;
}

class AdMobBanner {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, WAIT = 1, RELOAD = 2, FAIL = 3)
  ENGINE_NESTED_ENUM(ePOS_LIST, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5,
                     Center = 6)

  static constexpr int kRetryMax = 3;
  static constexpr float kRetryWait = 10.0f;

  // The manager gives the debug output and the backing panel; none for neither.
  explicit AdMobBanner(AdsManager* manager = nullptr);

  bool m_IsVisible = false;
  bool m_IsAdRelease = false;
  std::string m_iOSId;
  std::string m_AndroidId;
  std::vector<std::string> m_TestDeviceList;
  int m_AdPosition = static_cast<int>(ePOS_LIST::Top);
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  int m_RetryNum = 0;
  float m_RetryTime = 0.0f;
  std::shared_ptr<engine::ads::Banner> m_Bannerview;
  bool m_IsInit = false;
  bool m_IsGdpr = true;
  bool m_IsChild = false;

  void SetSetting(bool isGdprAgree, bool isChild);
  void RequestStart();
  void Update();
  void ShowBanner();
  void HideBanner();
  void SetPos(ePOS_LIST position);
  ePOS_LIST GetPos() const;

 private:
  void HandleAdLoaded();
  void HandleFailedToReceiveAd(const std::string& message);
  void Debug(const std::string& text);
  engine::Node* BackPanel() const;
  void DropBannerView();

  engine::Ref<AdsManager> m_Manager;
  std::shared_ptr<AdCallbackInbox> m_Inbox = std::make_shared<AdCallbackInbox>();
};
