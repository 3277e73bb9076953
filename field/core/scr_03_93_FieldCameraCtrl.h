#pragma once
// The orthographic camera of a field stage. It sizes its view from the screen, follows
// the character on two lazily started axes inside a rectangle of allowed positions, and
// on request glides to show an object or a transform, or holds still. It converts
// between screen and world points and says whether things lie in the main camera's view.
//   scr_03_93_FieldCameraCtrl.cpp       creation, frame, view size, limits, follow, requests
//   scr_03_93_FieldCameraCtrl_Lerp.cpp  the lerps, easings and the follow's two axes
//   scr_03_93_FieldCameraCtrl_View.cpp  in-view tests, showing an object, conversions
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
namespace render {
class Camera;
}
}  // namespace engine
class scr_03_91_FieldManagerCtrl;
class scr_03_92_FieldCharaCtrl;

class scr_03_93_FieldCameraCtrl : public engine::Component {
 public:
  static constexpr float DEVELOP_W = 1920.0f;
  static constexpr float DEVELOP_H = 1080.0f;
  static constexpr float REQ_OBJ_DRAW_LERP_TIME = 0.2f;

  enum class MODE : int { FOLLOW_CHAR = 0, REQ_DRAW_OBJ = 1, REQ_DRAW_TRANSFORM = 2, STAY = 3 };

  class LerpMoveI {
   public:
    enum class eLERP_TYPE : int {
      TESSEL_SLERP = 0, EASE_IO_Quadratic = 1, EASE_IO_Cubic = 2, EASE_IO_Quartic = 3, EASE_IO_Quintic = 4,
      EASE_IO_Sinusoidal = 5, EASE_IO_Exponential = 6, EASE_IO_Circular = 7,
    };
    virtual ~LerpMoveI() = default;
    virtual void Set(engine::Vec3 vBefPos, engine::Vec3 vAftPos, float lerpMax);
    virtual void Set(engine::Vec3 vBefPos, engine::Vec3 vAftPos, float lerpMax, eLERP_TYPE eLerpType);
    // Advances by deltaTime and gives the position; the target once arrived.
    engine::Vec3 CallUpdate(float deltaTime);

    // In-out easings of elapsed t from b by c over d: b at t <= 0, b + c at t >= d.
    static float EaseInOutQuadratic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);
    static float EaseInOutQuartic(float t, float b, float c, float d);
    static float EaseInOutQuintic(float t, float b, float c, float d);
    static float EaseInOutSinusoidal(float t, float b, float c, float d);
    static float EaseInOutExponential(float t, float b, float c, float d);
    static float EaseInOutCircular(float t, float b, float c, float d);

    engine::Vec3 m_vBefPos{0.0f};
    engine::Vec3 m_vAftPos{0.0f};
    float m_fLearpTime = 1.0f;
    float m_fLearpTimeMax = 1.0f;
    bool m_bIsArrive = true;
    eLERP_TYPE m_eLerpType = eLERP_TYPE::TESSEL_SLERP;
  };

  // One axis of the follow: frozen while waiting, advancing while lerping.
  class CharPosLerpMoveI : public LerpMoveI {
   public:
    enum class STATE : int { WAIT_LERP = 0, LERP = 1 };
    using LerpMoveI::Set;
    // WAIT_LERP, then a TESSEL_SLERP leg.
    void Set(engine::Vec3 vBefPos, engine::Vec3 vAftPos, float lerpMax) override;
    engine::Vec3 CallUpdate(engine::Vec3 vCamPos, engine::Vec3 vCharPos, engine::Vec3 vCharDir, float deltaTime);

    STATE m_eState = STATE::WAIT_LERP;
  };

  class CharFollowI {
   public:
    CharFollowI();
    void Set(engine::Vec3 vFrom, engine::Vec3 vTo, float lerpMax);
    void SetLerpTime(float time);
    void SetState(CharPosLerpMoveI::STATE state);
    // The camera's new x from the horizontal axis and y from the vertical one.
    engine::Vec3 CallUpdate(engine::Vec3 vCamPos, engine::Vec3 vCharPos, engine::Vec3 vCharDir, float deltaTime);

    std::shared_ptr<CharPosLerpMoveI> m_pLerpMoveI_X;
    std::shared_ptr<CharPosLerpMoveI> m_pLerpMoveI_Y;
  };

  class ReqDrawObjI {
   public:
    enum class eBOUNDS_TYPE : int { SPRITE = 0, COLLIDER_2D = 1 };
    engine::Ref<engine::Node> m_pTargetObject;
    eBOUNDS_TYPE m_eBoundsType = eBOUNDS_TYPE::SPRITE;
    std::shared_ptr<LerpMoveI> m_pLerpMoveI = std::make_shared<LerpMoveI>();
  };
  using eLERP_TYPE = LerpMoveI::eLERP_TYPE;
  using STATE = CharPosLerpMoveI::STATE;
  using eBOUNDS_TYPE = ReqDrawObjI::eBOUNDS_TYPE;

  // --- settings ---
  engine::Vec2 EnbaleMove_LeftUp{-9.0f, 1.0f};
  engine::Vec2 EnbaleMove_RightDown{3.0f, -2.0f};
  float OffsetY = 1.0f;
  float FollowMoveDistance = 1.0f;
  float CharFollowMoveLerpTime = 0.7f;

  // --- requests ---
  void ReqFollowChar(bool bComp);
  void ReqFollowChar();
  void ReqWaitFollowChar();
  void ReqSetFollowChar(STATE state);
  void ReqDrawObj_Sprite(engine::Node* obj, bool bComp = false);
  void ReqDrawObj_Collider2D(engine::Node* obj);
  void ReqDrawObj(engine::Node* obj, eBOUNDS_TYPE boundsType, bool bComp);
  bool IsReqObjDrawArrived() const;
  void ReqDrawTransform(const engine::Node* trans, float lerpTime, eLERP_TYPE type);
  void ReqStay() { m_eMode = MODE::STAY; }
  void SetMode(MODE mode) { m_eMode = mode; }
  void MoveDefault();
  void Resize();

  // --- conversions and in-view tests ---
  // Screen position (pixels, origin bottom left) of a world position.
  engine::Vec2 GetScrnPos(engine::Vec3 vWorldPos) const;
  // The world point of a screen point at depth 0.
  engine::Vec3 GetWorldPos(engine::Vec2 vScrnPos) const;
  static bool CheckIsAllInCamera(engine::Vec3 vPos, float w, float h);
  static bool CheckIsAllInCamera_Sprite(const engine::Node* obj);
  static bool CheckIsAllInCamera_Model(const engine::Node* obj);
  static bool CheckIsAllInCamera_Collider2D(const engine::Node* obj);
  static bool CheckIsInCamera(engine::Vec3 vPos, float w, float h, float fMaxY);
  static bool CheckIsInCamera_Sprite(const engine::Node* obj, float fMaxY = 1.0f);
  static bool CheckIsInCamera_Collider2D(const engine::Node* obj, float fMaxY = 1.0f);
  engine::Vec3 GetPositionFromTargetPos() const;
  engine::Vec3 CheckPositionLimit(engine::Vec3 vPos) const;

  // --- run-time state, in declaration order ---
  engine::Ref<engine::render::Camera> m_pCamera;
  engine::Ref<scr_03_92_FieldCharaCtrl> m_pTargetCharCtrl;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::shared_ptr<CharFollowI> m_pCharFollowI;
  std::shared_ptr<ReqDrawObjI> m_pReqObjDrawI;
  std::shared_ptr<LerpMoveI> m_pReqDrawTransI;
  MODE m_eMode = MODE::FOLLOW_CHAR;
  float m_deviceW = 0.0f;
  float m_deviceH = 0.0f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void UpdatePosition(float dt);
  void UpdateFollow(float dt);
  bool IsObjAllInView(const engine::Node* obj, eBOUNDS_TYPE type) const;
  void SetCamXY(engine::Vec3 p);
};
