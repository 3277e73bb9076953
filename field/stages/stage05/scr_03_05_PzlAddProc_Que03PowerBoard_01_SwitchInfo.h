#pragma once
// One turning conductor panel of the city's power board: a line, a dogleg or a trident
// whose lines turn a quarter clockwise per tap. With a click animator a tap fires "Push"
// and the panel counts as turning until the turn's normalised time reaches
// RotateAnimEndTime; only then do its lines (and so the power) follow the new place.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::anim {
class Animator;
}
namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventCtrl;
class scr_03_00_FieldAudioClipData;

class scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::render::Sprite>>;
  enum class eTYPE : int { LINE = 0, DOGLEG = 1, TRIDENT = 2 };
  enum class eELECTRIC_LINE : int { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };
  static constexpr int PANEL_COUNT = 4;
  static constexpr int CHECK_ANIMATOR_LAYER = 0;
  static constexpr const char* STR_ANIM_KEYWORD = "Push";
  static constexpr float ROTATE_DELTA = -90.0f;

  // The base mask turned by `index` quarters within 4 bits; an index outside 0 to 3 is
  // never a shift count and leaves the base mask.
  static int RotateLineFlag(int baseFlag, int index);
  static bool HasLine(int flag, eELECTRIC_LINE side) { return (flag >> static_cast<int>(side) & 1) != 0; }

  void Init(const Sprites& arySpritesOFF, const Sprites& arySpritesON);
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, bool bIsEnableTch);
  bool IsEnableClick();
  void CallLateUpdate();
  void SetElectricON() { m_bIsElectricON = true; }
  void SetElectricOFF() { m_bIsElectricON = false; }
  void PanelReset() { m_iNowPnlIdx = DefaultPanelIndex; }
  // A restored place: outside 0 to 3 it is refused (false) and the panel keeps its own.
  bool LoadPanelIndex(int value);
  int BaseLineFlag() const;

  std::array<int, 3> ArrayElectinLineFLAG{10, 6, 7};
  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent;
  engine::Ref<scr_03_00_FieldAudioClipData> PushSEData;
  eTYPE PanelType = eTYPE::LINE;
  int DefaultPanelIndex = 0;
  engine::Ref<engine::Node> RotateTargetObject;
  engine::Ref<engine::render::SpriteView> SpriteRender;
  engine::Ref<engine::anim::Animator> ClickAnimator;
  float RotateAnimEndTime = 0.7f;

  int32_t m_iDefAnimNameHash = 0;
  Sprites m_arySprites_OFF;
  Sprites m_arySprites_ON;
  int m_iNowPnlIdx = 0;
  int m_iElectricLineFLAG = 0;
  bool m_bIsElectricON = false;
  bool m_bIsRotate = false;

 private:
  void LearnIdle();
  // Whether the click animator is away from its idle state, and the turn's normalised
  // time (during the transition into the turn, the turn's own).
  bool IsAnimating(float& normalizedTime) const;
  void RefreshLineFlag() { m_iElectricLineFLAG = RotateLineFlag(BaseLineFlag(), m_iNowPnlIdx); }
};
