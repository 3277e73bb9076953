#pragma once
// Proximity action icons: an icon floats over a stage object and shows while the
// character stands near it, judged by two trigger areas (an enable area the character
// must enter, a larger disable area it must leave). A tap starts the object's action;
// tapped icons stay hidden until the character has left both areas. A sequence or the
// boot proxy may show an icon from afar. Shown icons are listed in the hub's registry.
//   shown       exactly while m_bIsEnable; the node's activation does not show or hide it
//   touchable   only while its animator's layer-0 state is "Icn_Action_LP"
//   entry fade  on a normal stage icons show once the world map's fade-in has ended and
//               not while the field's own stage-change fade fades in; on the tutorial
//               stage also during that fade
// Under --trace: "field icon <path> show|hide|tap".
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
namespace anim {
class Animator;
}
namespace physics2d {
class Collider2D;
}
}  // namespace engine
class scr_03_96_StageManagerCtrl;

class scr_03_95_TEC_ActionIconCtrl : public scr_03_95_TouchEventCtrl {
 public:
  // Shows the icon: BEF_TOUCH, own collider on, listed in the hub's registry.
  void SetEnable();
  // Hides it: own collider off, removed from the registry.
  void SetDisable();
  // Hidden until the character has left both areas; the tap animation is due.
  void SetForceDisable();
  void EnableArea_Stay();
  void DisableArea_Stay();
  void EnableArea_Exit() { SetDisable(); }
  // Shown by a sequence (the boot-icon track): listed with the hub until it hides;
  // nothing while the icon ignores enable requests.
  void BootFromSeq();
  void UnbootFromBootActIcnCtrl();
  // Where the character stands to use the icon, or none.
  engine::Node* GetBootCharTrans() const { return BootCharPosition.Get(); }
  // BootCharPosition's world position, else the enable area's, else the origin.
  engine::Vec3 GetBootCharPos() const;
  engine::Node* GetBootTouchObject() const { return BootTouch_Object.Get(); }
  bool GetBootFromSeq() const { return m_bBootFromSeq; }
  void SetBootFromSeq(bool b) { m_bBootFromSeq = b; }

  // The tap: state TOUCH, then as SetForceDisable.
  void OnClick() override;
  // "iNear" = shown, or on a due tap animation "iNear" off and "triTouch".
  virtual void UpdateAnimate();
  // The character entered the enable area (or a boot asks): shows the icon unless a
  // sequence plays that did not boot it or enable requests are ignored.
  virtual bool EnableArea_Enter();
  // The proxy was tapped: shows the icon unless a sequence plays or requests are ignored.
  virtual void BootFromBootActIcnCtrl();

  // Whether icons may show now, by the stage-change and world-map fades.
  static bool IsEntryFadeOpen(const scr_03_91_FieldManagerCtrl* hub);

  engine::Ref<engine::Node> EnableArea_Object;
  float DisableArea_Multiple = 1.0f;
  engine::Ref<engine::Node> BootTouch_Object;
  engine::Ref<engine::Node> BootCharPosition;
  engine::Ref<engine::anim::Animator> m_pAnimator;
  bool m_bAnimPrm_triForceDisable = false;
  engine::Ref<engine::Node> m_pDisableArea_Object;
  engine::Ref<engine::physics2d::Collider2D> m_pCollider;
  bool m_bReqEnable = false;
  bool m_bReqDisable = false;
  bool m_bIgnoreReqEnable = false;
  // Frames left before the areas' answers count again after the character's colliders
  // came back (kept above 0 while they are off).
  int m_iAreaSettleFrames = 0;
  bool m_bBootFromSeq = false;
  bool m_bBootFromBootActIcnCtrl = false;
  engine::Ref<scr_03_96_StageManagerCtrl> m_pStageMngCtrl;

 protected:
  // Showing is m_bIsEnable alone: activation neither shows nor hides the icon.
  void OnActivate() override {}
  void OnDeactivate() override {}
  // Look-ups, the areas, the boot proxy and the disable area, then hidden.
  void OnStart() override;
  void OnFrame() override;
  bool IsPlaySequence() const;
  void TraceIcon(const char* what) const;

 private:
  void MakeDisableArea();
};
