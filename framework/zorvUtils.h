/*
 * Keeps the state behind the screen fit, the start-up fade and the ads lookup, reachable through
 * the static refacc. OnCreate fills the canvas, image and camera references, and OnFrame drives
 * m_FadeScreenCtrl and watches the screen size. The templates and bars are not filled in by that
 * set-up, and the code using them copes with a missing one.
 */
#pragma once
// The first framework service: creates the scene manager, owns the common canvas with the
// start-up fade screen, the util camera and the black bars, and fits the screen to the
// 2048 by 1152 design canvas.
#include "framework/SingletonComponent.h"
#include "platform/core/Enum.h"
#include "platform/math/Color.h"
#include "platform/scene/TemplateRef.h"

namespace engine::ui {
class Canvas;
class Image;
class RectLayout;
}  // namespace engine::ui
namespace engine::render {
class Camera;
}
class zorvSceneManager;
class zorvFadeControl;
class AdsManager;

class zorvUtils : public SingletonComponent<zorvUtils> {
 public:
  class FadeScreenCTRL {
   public:
    // These are not the numbers in m_FadeCtrlStatus: FadedOUT is 1 here but 16 there, where 1
    // means fading in. _Req_GetStatus translates.
    ENGINE_NESTED_ENUM(eFadeSTATUS, FadedIN = 0, FadedOUT = 1, FadeIN_NOW = 2, FadeOUT_NOW = 3)

    FadeScreenCTRL() = default;
    explicit FadeScreenCTRL(engine::ui::Image* image);

    engine::Ref<engine::ui::Image> m_TargetImage;
    // The colour to reach; m_DrwColor follows it in steps and is the one drawn.
    engine::Color m_TargetColor = engine::Color::White;
    engine::Color m_DrwColor = engine::Color::White;
    // 0 faded in, 1 fading in, 16 faded out, 17 fading out.
    int m_FadeCtrlStatus = 0;
    // Alpha of the fade image: 0 shows the scene, 1 covers it.
    float m_FadeCtrlValue = 0.0f;

    void _Req_FadeIN();
    void _Req_FadeOUT();
    void _Req_FadeIN(float st_val);
    void _Req_FadeOUT(float st_val);
    eFadeSTATUS _Req_GetStatus() const;
    void _Update();
  };

  inline static engine::Ref<zorvSceneManager> ref_zorvSceneManager;
  inline static engine::Ref<zorvUtils> refacc;

  engine::Ref<engine::ui::Canvas> m_comp_CommonCanvas;
  engine::Ref<engine::ui::Image> m_comp_FadeScreen;
  engine::Ref<engine::render::Camera> m_Camera;
  // Screen size of the last fit; 0 until the first one, so any real size differs from it.
  float m_deviceW = 0.0f;
  float m_deviceH = 0.0f;
  engine::Ref<engine::Component> m_RefAdsManager;  // the ads service, set by content
  bool m_IsAdsManager = false;
  engine::TemplateRef m_AtachObjectFadeCtrlPrf;
  engine::TemplateRef m_InstancePrf_PlayableDirector;
  engine::TemplateRef m_InstancePrf_TranslucentBack;
  engine::Ref<engine::ui::RectLayout> m_AtachBlackScreenRT_Left;
  engine::Ref<engine::ui::RectLayout> m_AtachBlackScreenRT_Right;
  engine::Ref<engine::ui::RectLayout> m_AtachBlackScreenRT_Top;
  engine::Ref<engine::ui::RectLayout> m_AtachBlackScreenRT_Bottom;
  FadeScreenCTRL m_FadeScreenCtrl;

  // Null while m_IsAdsManager is off, or when m_RefAdsManager is empty or refers to another type
  // of component.
  AdsManager* _GetAdsManager() const;
  void DisableAdsManager() { m_IsAdsManager = false; }
  void _AtachCameraSetActive(bool IsEnable);
  static zorvFadeControl* _Instantiate_zorvFadeControl();
  void _Resize();

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
