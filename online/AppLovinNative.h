#pragma once
// The ad network's native ad without an ads SDK: one HTTPS request for a NAST answer,
// its picture (or video) made ready, shown once on its own panel with a scrolling
// headline; a tap opens the click address. The last answer that read is kept in the
// temporary folder and used after five failures in a row. Waits for the player's
// consent (SetSetting) before the first request.
#include <memory>
#include <string>

#include "framework/SingletonComponent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"
#include "platform/core/Task.h"
#include "platform/math/Vec.h"

namespace engine::render {
class Texture;
}
namespace engine::video {
class Player;
}
namespace engine::xml {
class Document;
}
class AppLovinNativeImage;

class AppLovinNative : public SingletonComponent<AppLovinNative> {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, AGREE_WAIT = 1, START = 2, MAIN = 3, RELOAD_START = 4, WAIT = 5,
                     RELOAD = 6, PREV_AD_LOAD = 7, PREV_AD_WAIT = 8, FAIL = 9)
  ENGINE_NESTED_ENUM(eLANG_LIST, JAPANESE = 0, ENGLISH = 1, CHINA_KAN = 2, CHINA_HAN = 3, HANGUL = 4)
  ENGINE_NESTED_ENUM(eERROR_LIST, NONE = 0, ERROR = 1)

  struct NativeImageData {
    ENGINE_NESTED_ENUM(eTYPE, MAIN = 0, ICON = 1)
    eTYPE m_eType = eTYPE::MAIN;
    std::string m_Url;
    int m_Width = 0;
    int m_Height = 0;
  };
  struct NativeVideoData {
    ENGINE_NESTED_ENUM(eTYPE, MAIN = 0)
    eTYPE m_eType = eTYPE::MAIN;
    std::string m_Url;
    int m_Width = 0;
    int m_Height = 0;
  };
  struct NativeTextData {
    ENGINE_NESTED_ENUM(eTYPE, HEADLINE = 0, MAIN = 1, CTA = 2, RATING = 3)
    eTYPE m_eType = eTYPE::HEADLINE;
    std::string m_Text;
  };
  struct NativeActionData {
    ENGINE_NESTED_ENUM(eTYPE, CLICK = 0)
    eTYPE m_eType = eTYPE::CLICK;
    std::string m_Url;
  };
  struct NativeTrackerData {
    ENGINE_NESTED_ENUM(eTYPE, IMPRESSION = 0, COMPLETION = 1, OPTOUT = 2)
    eTYPE m_eType = eTYPE::IMPRESSION;
    std::string m_Url;
  };
  // Each record stays none until an answer fills it; never cleared.
  struct NativeData {
    std::shared_ptr<NativeImageData> m_MainImage;
    std::shared_ptr<NativeImageData> m_IconImage;
    std::shared_ptr<NativeVideoData> m_MainVideo;
    std::shared_ptr<NativeTextData> m_HeadlineText;
    std::shared_ptr<NativeTextData> m_MainText;
    std::shared_ptr<NativeTextData> m_CtaText;
    std::shared_ptr<NativeTextData> m_RatingText;
    std::shared_ptr<NativeActionData> m_ClickAction;
    std::shared_ptr<NativeTrackerData> m_ImpressionTracker;
    std::shared_ptr<NativeTrackerData> m_CompletionTracker;
    std::shared_ptr<NativeTrackerData> m_Optout;
  };

  static constexpr const char* kNastFileName = "NativeNast.xml";
  // Answers are small documents; anything longer is refused unread.
  static constexpr size_t kMaxAnswerBytes = size_t(256) << 10;

  engine::Ref<AppLovinNativeImage> m_NativeImage;
  std::string m_SDKKey;
  std::string m_PackageName;
  // The endpoint's host (a setting).
  std::string m_EndpointHost;
  bool m_IsVideo = false;
  engine::Delegate<void()> m_FailEvent;
  NativeData m_NativeData;
  engine::Ref<engine::video::Player> m_VideoPlayer;
  std::shared_ptr<engine::render::Texture> m_LoadTexture;
  bool m_IsMove = false;
  bool m_IsLoadEnd = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_WaitTime = 0.0f;
  int m_ErrorCount = 0;
  bool m_IsGdpr = true;
  bool m_IsChild = false;

  void SetSetting(bool agreed, bool child);
  void LoadNAST();
  engine::Task GetNAST();
  // True on error.
  bool AnalyzeNast(const std::string& text);
  void ParseXML(const engine::xml::Document& doc);
  engine::Task GetTexture(std::string address);
  void PlayVideo();
  void SaveNASTFile(const std::string& text);
  void Show();
  void Hide();
  void SetNativeImage(AppLovinNativeImage* panel);
  void ImageClick();
  void DisableEvent();

  // The request address for the current settings and consent.
  std::string RequestUrl() const;
  // The main image's size fitted into a box, as Show lays it out.
  static engine::Vec2 FitSize(engine::Vec2 box, int width, int height);
  // The start step on its own, so the consent push can follow it; runs once.
  void StartOnce();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void Fail();
  bool m_Started = false;
};
