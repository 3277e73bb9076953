#pragma once
// The screen picture of a seal being peeled off its sheet and pasted into the room: its
// material's diagonal line ("_Flip") crosses the seal's picture region ("_UVValue" of
// "_OrgTex") in 15 frames while the picture fades by m_SealAnimCurve. The peel runs the
// line u + v - 1 from the region's top-right corner to its bottom-left; the paste waits
// 0.5 s (scaled time) over the spot the interior lands on, runs the line u - v the other
// way, then shows the interior with a bubble effect and a sound.
//
// Steps: NONE -> (StartTurn) START -> WAIT -> END -> (StartPaste) PASTE_START ->
// PASTE_START_WAIT -> PASTE_WAIT -> END. Busy (IsPaste) in every step but NONE and END;
// each end callback runs once and is cleared.
#include <functional>
#include <memory>

#include "platform/anim/Curve.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine::audio {
class Clip;
}
namespace engine::render {
class Material;
}
namespace engine::ui {
class Image;
class RectLayout;
}  // namespace engine::ui
class scr_01_01_RoomInteriorCtrl;

class SealImageEffect : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, WAIT = 2, PASTE_START = 3, PASTE_START_WAIT = 4, PASTE_WAIT = 5,
                     END = 6)

  static constexpr int kLineFrames = 15;
  static constexpr float kPasteWait = 0.5f;  // seconds before the paste line moves
  static constexpr float kBubbleZ = -10.0f;

  // Scene data.
  engine::Ref<engine::ui::Image> m_Image;  // else the image on the same object
  engine::TemplateRef m_EffTemplate;       // the bubble shown when a paste ends
  std::shared_ptr<engine::audio::Clip> m_SE_PeelMov;
  engine::anim::Curve m_SealAnimCurve = engine::anim::Curve::Constant(1.0f);  // alpha over progress 0..1

  std::shared_ptr<engine::render::Material> m_Material;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_FlipSize = 0.0f;
  float m_Alpha = 0.0f;
  std::function<void()> m_PeelOffEnd;
  std::function<void()> m_PasteEnd;
  float m_WaitFrame = 0.0f;
  engine::Ref<engine::ui::RectLayout> m_RectTrans;
  engine::Ref<scr_01_01_RoomInteriorCtrl> m_PasteObj;
  float m_CutMoveSize = 0.0f, m_CutEndVal = 0.0f, m_CutStartVal = 0.0f;
  float m_PasteMoveSize = 0.0f, m_PasteStartVal = 0.0f, m_PasteEndVal = 0.0f;

  void Init();
  // Peels the seal's picture off; refused (one debug line) while busy.
  void StartTurn(engine::ui::Image* image, std::function<void()> peelEnd);
  // Pastes over the interior's picture with the last peel's lines; hides the interior
  // until the paste ends.
  void StartPaste(scr_01_01_RoomInteriorCtrl* interior, std::function<void()> pasteEnd);
  bool IsPaste() const { return m_eStep != eSTEP_LIST::NONE && m_eStep != eSTEP_LIST::END; }
  void Hide();

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetFlip(float v);
  void SetAlpha(float a);
  void EndPaste();
};
