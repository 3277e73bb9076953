#pragma once
// The weather lock's dial: a drag that starts on it turns it about its screen centre by
// the angle the finger sweeps; on release the owner's decide callback runs. The dial keeps
// the angle it was let go at. Steps after its balloon in the frame, so the balloon's
// outside test on the release frame still sees the drag.
#include <functional>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
class scr_03_00_FieldAudioClipData;

enum class scr_03_08_Que04_PzlAddProc_DraCIptCtrl_ePANEL_TYPE : int {
  NONE = 0, SUN = 1, CLOUD = 2, RAIN = 3, SNOW = 4, nMAX = 5
};

class scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl : public scr_03_95_TouchEventCtrl {
 public:
  using ePANEL_TYPE = scr_03_08_Que04_PzlAddProc_DraCIptCtrl_ePANEL_TYPE;

  // Stores the callback and zeroes the angle fields.
  void SetCallOnDecidePanel(std::function<void()> action);
  void OnClick() override;
  // The quarter the dial points to.
  ePANEL_TYPE GetPanelType() const;
  // The quarter of a z angle already in [-180, 180].
  static ePANEL_TYPE PanelTypeOf(float z);
  // Degrees brought once into [-180, 180].
  static float ToSigned(float deg);
  // One step of a drag: the dial's angle for the touch at touchPos around centre c.
  float DragAngle(engine::Vec2 touchPos, engine::Vec2 c) const;

  engine::Ref<engine::Node> DialObject;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_DialRotStart;

  bool m_bIsSwipe = false;
  std::function<void()> m_fpCallOnDecidePanel;
  engine::Vec2 m_vPosOnClick{0.0f};
  float m_fDegOnClick = 0.0f;
  float m_fBefDeg = 0.0f;
  float m_fBefDeltaDeg = 0.0f;
  int m_iBefPlaySESign = 0;
  float m_fNowDeg = 0.0f;
  float m_fPrevDeg = 0.0f;

 protected:
  int ExecutionPriority() const override { return 1; }
  void OnActivate() override;
  void OnFrame() override;

 private:
  float DialZ() const;
  void PlayStartSE();
};
