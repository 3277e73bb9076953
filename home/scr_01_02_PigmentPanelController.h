#pragma once
// One pigment panel of the seal-making window: the held pigment over the cost, tinted red
// when short, and the have-max mark in place of the cost once the seal is held 9 times.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine::ui {
class Image;
}
class scr_10_00_CmnNumImageControl;

class scr_01_02_PigmentPanelController : public engine::Component {
 public:
  static constexpr engine::Color kInk{93.0f / 255.0f, 24.0f / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

  engine::Ref<engine::ui::Image> m_img_Slash;                      // "spr_01_02_Img_Slash"
  engine::Ref<scr_10_00_CmnNumImageControl> m_CmnNumCtrl_HaveNum;  // "prf_10_00_Cmn_Num_Left"
  engine::Ref<scr_10_00_CmnNumImageControl> m_CmnNumCtrl_MakeNum;  // "prf_10_00_Cmn_Num_Right"
  engine::Ref<engine::Node> m_HaveMax;                             // "spr_01_02_Img_PigBase_Bk"

  void _SetNumParams(int held, int cost);
  void SetVisibleHaveMax(bool visible);

 protected:
  void OnCreate() override;
};
