#pragma once
// The treasure-box balloon, a HUD element of "scn_03_00_TreBox": the box window with its
// four key-paint places in the stage's box materials and the falling key. The key's
// animation shows sprites named "..._<n>"; after every frame the stage's lock-open
// sprite n takes the key's place. A touch that ends off it (not on the carousel)
// requests the box manager's out-sequence, once per opening.
#include <array>

#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Image;
}
class scr_03_91_FieldManagerCtrl;

namespace fieldinteraction {
// The box manager's sequence of a type; an empty manager reference is taken from the
// hub first, since the manager's scene may load after the balloon's.
engine::Node* TreBoxSeqObj(engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl>& mng, const scr_03_91_FieldManagerCtrl* hub,
                           scr_03_00_FieldCmn_TreBoxMngCtrl::GET_SEQ_TYPE type);
}  // namespace fieldinteraction

class scr_03_95_TUEC_BalloonTreBoxCtrl : public scr_03_95_TouchUIEventCtrl {
 public:
  enum class KEY_PAINT_IDX : int { A = 0, B = 1, C = 2, D = 3, nMAX = 4 };
  static constexpr size_t kPlaceCount = static_cast<size_t>(KEY_PAINT_IDX::nMAX);

  // False while a sequence plays that neither waits for nor may be cancelled by a touch
  // event, or when the touch did not end off this balloon; otherwise true unless it
  // ended on an active node of the HUD.
  bool bIsNotTouch() override;

  std::array<engine::Ref<engine::ui::Image>, kPlaceCount> ArrayPaintImagess;
  engine::Ref<engine::ui::Image> FallKeyImage;
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> m_pTreBoxMngCtrl;
  bool m_bIsCallOutSeq = false;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  // The places take the stage's box materials, the window its box background.
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
};
