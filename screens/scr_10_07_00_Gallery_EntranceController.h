#pragma once
// The gallery entrance "scn_10_07_00_Gallery_Entrance": the room with one object per
// field stage and one for the opening. Objects the story has newly reached are revealed
// by their release timelines one after another (WaitPlayReleaseSeq apart, the count-down
// frozen under the screenshot overlay); the release bits reach the save owner only when
// the last of them ends, and only then are the object buttons built.
//
// Life: start (menu None, fade released, objects hidden, "ScrnShotButton" and
// "BackButton" in the group, the due list) -> revealing (no object buttons) or idle ->
// an object's button opens the viewer through a loading fade whose handler outlives this
// scene (it touches statics only) -> or Back saves the record and goes home.
#include <array>
#include <memory>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
}
class zorvPlayableDirector;
class zorvTouchPushActGroup;
class scr_10_07_GalleryEnt_TouchObjectCtrl;

class scr_10_07_00_Gallery_EntranceController : public engine::Component {
 public:
  using eGALLERY_OBJ_ID = scr_10_07_00_Gallery_EntranceController_eGALLERY_OBJ_ID;
  static constexpr int kObjCount = static_cast<int>(eGALLERY_OBJ_ID::nMAX);
  static constexpr int kAllReleased = (1 << kObjCount) - 1;
  static constexpr const char* kSceneName = "scn_10_07_00_Gallery_Entrance";
  static constexpr const char* kViewerSceneName = "scn_10_07_01_Gallery_Main";

  // One object of the room, filled in the scene.
  class cGelleyObj {
   public:
    engine::Ref<engine::Node> m_pObject;
    engine::Ref<scr_10_07_GalleryEnt_TouchObjectCtrl> m_pBtn;
    engine::Ref<engine::timeline::Director> m_pRelSeq;
  };

  // Set in the scene.
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  std::array<cGelleyObj, kObjCount> ArrayGelleryObj;  // by eGALLERY_OBJ_ID
  float WaitPlayReleaseSeq = 0.2f;
  engine::Ref<engine::Node> EffObjAllRelease;
  engine::Ref<engine::timeline::Director> SeqObjEffAllReleaseIN;

  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_GE;
  int m_iRelFlag = 0;                                // the release bits as shown
  std::vector<eGALLERY_OBJ_ID> m_lstPlayRelSeqID;    // still to play, in play order
  float m_fWaitPlayRelSeq = 0.0f;                    // seconds before the next may start
  std::vector<engine::Ref<engine::anim::Animator>> m_aryAnimEffObjeAllRel;

  // The loading fade that opens the viewer; the viewer lets it fade in and forgets it.
  inline static engine::Ref<zorvFadeControl> m_ref_FadeCtrl;
  // The object the viewer opens on.
  inline static eGALLERY_OBJ_ID m_eGalleryMainRefObjID = eGALLERY_OBJ_ID::OPENING;

  // The released objects' buttons into the group in the room's fixed order, then the focus.
  void CreateStageBtns();
  // With all ten released: the effect's entry timeline, or the effect at once.
  void IsAllRelease(bool bIsNeedInAnim);
  void _InputUpdateEventFunc_GE(zorvTouchPushActGroup* group);
  void _OnClickButton_Back();
  // The end of the last release sequence of the visit.
  void _EventEndEventFunc(zorvPlayableDirector* director);
  void _OnClickButton_ScreenShot();
  void _OnStartScreenShot();
  void _OnRelaseScreenShot();
  // No screenshot overlay and no screen fade.
  bool IsClickEnable() const;

  // Opens the viewer on the object through a loading fade; refused while an entrance
  // exists that takes no clicks.
  static void _RequestToGalleryHome(eGALLERY_OBJ_ID objID);
  // The loading fade's handler: runs after this scene is gone, so statics only.
  static void _FadeCtrlEventCallBackFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event);
  // Whether the entrance would reveal something: the opening, or a cleared stage, not yet released.
  static bool IsExistNewRelease();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void PlayNextRelease();
  void SetEffectSpeed(float speed);
};
