#pragma once
// The paint balloon of the treasure box, a HUD element of "scn_03_00_TreBox": a tap with
// a paint selected in the carousel draws that paint into the box and plays its painting
// sequence; at that sequence's end the box comes back for the next paint, or, with all
// four drawn, the box's complete sequence plays (after the cat's, once the cat quest has
// reached the box's cat step). A tap without a paint plays NotPaint_SE.
// Under --trace: "field treasure complete" when the complete sequence is requested.
#include <array>
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace audio {
class Clip;
}
namespace render {
class Sprite;
}
namespace ui {
class Image;
}
}  // namespace engine
class scr_03_00_FieldCmn_TreBoxMngCtrl;

class scr_03_95_TUEC_BalloonPaintTreBoxCtrl : public scr_03_95_TouchUIEventCtrl {
 public:
  static constexpr size_t kPanelCount = 4;

  void OnClick() override;
  // The end of a painting sequence.
  void OnCompleteSeq();
  // A painting sequence requested or playing.
  bool IsExecPaintSeq() const;

  engine::Ref<engine::ui::Image> GetTresureDraw;
  std::shared_ptr<engine::audio::Clip> NotPaint_SE;
  std::vector<engine::Ref<engine::Node>> ArrayPaintSeqObject;
  std::array<engine::Ref<engine::Node>, kPanelCount> ArrayPaintPanelObject;
  std::vector<std::shared_ptr<engine::render::Sprite>> ArrayPaintedSprite;
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> m_pTreBoxMngCtrl;
  std::array<engine::Ref<engine::ui::Image>, kPanelCount> m_aryPanelImage;

 protected:
  void OnCreate() override;
  // Shows exactly the panels of the drawn paints, each with its painted sprite.
  void OnActivate() override;
  void OnStart() override { SetEnableTouch(); }

 private:
  // Set from the request until the sequence starts: the queue starts it a frame later.
  bool m_bIsReqPaintSeq = false;
};
