#pragma once
// The overlay over the room editor while a seal is made: fades in, plays a loop and an
// end animation for fixed times, fades out and reports Finish; a native ad rides on it
// unless ads are off.
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

namespace engine::ui {
class GroupAlpha;
}

class scr_10_00_SealMakeLoadingCtrl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eRESULT, Error = 0, Cancel = 1, Finish = 2)
  using SealMakeLoadingResultHandller = engine::Delegate<void(eRESULT)>;

  static constexpr float kFadeTime = 0.2f;
  static constexpr float kLoopEndTime = 1.5f;
  static constexpr float kAnimEndTime = 1.8f;

  engine::Ref<engine::Component> m_AtachAppLovinNativeImage;  // template data only
  engine::Ref<engine::Node> m_CMWindow;
  engine::Ref<engine::Node> m_LoopSeqObj;
  engine::Ref<engine::Node> m_EndSeqObj;
  eRESULT m_Result = eRESULT::Cancel;
  int m_StatusCtrl = 0;  // phase in the high bits (0, 16, 32), step in the low four
  float m_priv_TimeCounter = 0.0f;
  float m_priv_CheckTime = 0.0f;
  engine::Ref<engine::ui::GroupAlpha> m_CanvasGrp;
  SealMakeLoadingResultHandller m_AtachCallBackHandller;

  static scr_10_00_SealMakeLoadingCtrl* ShowSealMakeLoading(SealMakeLoadingResultHandller _ResultCallBackHandller);
  void SetNativeAdAlpha(float alpha);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void _Exit(eRESULT result);
  void SetAlpha(float alpha);
  float Elapsed() const { return m_priv_TimeCounter - m_priv_CheckTime; }

  bool m_bIsExit = false;
  bool m_bIsNativeAd = false;  // with ads off the native ad is never touched
};
