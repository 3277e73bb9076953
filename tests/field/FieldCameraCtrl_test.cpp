// The field camera, one row per behaviour: view size, limits, lazy follow, easing,
// in-view tests, showing an object and the screen round trip. The character is a bare
// field character whose node a row moves by hand; the camera is the main camera.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Cam = scr_03_93_FieldCameraCtrl;
using Lerp = Cam::LerpMoveI;
using engine::Vec3;

// Declared early because CameraCase takes the fixture by reference while the fixture is itself
// parameterised on CameraCase.
class FieldCameraTest;

// Sets the character's direction of motion in the per-frame calls before the camera's,
// after the fixed steps that clear it.
struct MoveDirSetter : engine::Component {
  engine::Ref<scr_03_92_FieldCharaCtrl> chara;
  Vec3 dir{0.0f};
  int ExecutionPriority() const override { return -50; }
  void OnFrame() override {
    if (chara) chara->m_vMoveDir = dir;
  }
};

struct CameraCase {
  const char* name;
  std::function<void(FieldCameraTest&)> run;
};

// The helpers and refs are public, and RunFrames is re-exposed, because the rows are lambdas
// outside the class.
class FieldCameraTest : public wftest::EngineTest, public ::testing::WithParamInterface<CameraCase> {
 public:
  using wftest::EngineTest::RunFrames;

  void SetUp() override {
    EngineTest::SetUp();
    chara = engine::Node::Create("obj_Char")->Add<scr_03_92_FieldCharaCtrl>();
    engine::Node* n = engine::Node::Create("Main Camera");
    n->SetPosition({0, 0, -10});
    view = n->Add<engine::render::Camera>();
    view->SetOrthographic(true);
    view->SetMain(true);
    cam = n->Add<Cam>();
    // This frame brings the camera to its resting place over a character at the origin: (0, 1,
    // -10), since the aim lies 1 above the character's position.
    RunFrames(1);
  }

  Vec3 CamPos() const { return cam->node()->Position(); }
  void CharAt(Vec3 p) { chara->node()->SetPosition(p); }
  // A sprite of w by h units centred at p.
  engine::Node* SpriteAt(Vec3 p, float w, float h) {
    // Static, so all calls share one 100 x 100 texture; the size in the world comes from SetSize
    // alone.
    static const auto sprite = engine::render::Sprite::Whole(
        "spr_test", std::make_shared<engine::render::Texture>("tex_test", 100, 100));
    engine::Node* n = engine::Node::Create("Sprite");
    n->SetPosition(p);
    auto v = n->Add<engine::render::SpriteView>();
    v->SetSprite(sprite);
    v->SetSize({w, h});
    return n;
  }

  engine::Ref<scr_03_92_FieldCharaCtrl> chara;
  engine::Ref<engine::render::Camera> view;
  engine::Ref<Cam> cam;
};

// Half-height 2.7 times 16/9 gives 4.8. The in-view and glide rows work out the view's edges from
// it.
constexpr float kHalfW = 4.8f;  // on the fixture's 16:9 screen

// The rows share no camera state, since each runs on a newly set up fixture. Their order matters
// only for the generated test names, which carry the index.
const CameraCase kCases[] = {
    {"half-height 2.7 on 2048 x 1152",
     [](FieldCameraTest& t) {
       engine::render::Screen::SetSize(2048, 1152);
       t.RunFrames(1);
       EXPECT_NEAR(t.view->OrthographicSize(), 2.7f, 1e-5f);
     }},
    {"half-height 6.4 on 1536 x 2048",
     [](FieldCameraTest& t) {
       // Together with the row above this shows that the width is what stays fixed: 6.4 * 1536 /
       // 2048 = 4.8, the same half-width as 2.7 on a 16:9 screen.
       engine::render::Screen::SetSize(1536, 2048);
       t.RunFrames(1);
       EXPECT_NEAR(t.view->OrthographicSize(), 6.4f, 1e-5f);
     }},
    {"a character at x 10 is followed only to x 3",
     [](FieldCameraTest& t) {
       t.CharAt({10, 0, 0});
       t.cam->ReqFollowChar(true);
       t.RunFrames(30);
       // Exact equality, because the camera must stand on the limit itself and not merely close to
       // it; z keeps the value given in SetUp.
       EXPECT_EQ(t.CamPos().x, 3.0f);
       EXPECT_EQ(t.CamPos().z, -10.0f);
     }},
    {"a character at y 5 (aim 6) is followed only to y 1",
     [](FieldCameraTest& t) {
       t.CharAt({0, 5, 0});
       t.cam->ReqFollowChar(true);
       t.RunFrames(30);
       EXPECT_EQ(t.CamPos().y, 1.0f);
     }},
    {"after ReqWaitFollowChar the camera waits, then starts on the axis walked towards",
     [](FieldCameraTest& t) {
       ASSERT_EQ(t.CamPos(), Vec3(0, 1, -10));
       t.cam->ReqWaitFollowChar();
       // The aim is now 0.6 to the right of the waiting camera, so only a walk towards positive x
       // heads for it.
       t.CharAt({0.6f, 0, 0});
       auto dir = engine::Node::Create("dir")->Add<MoveDirSetter>();
       dir->chara = t.chara;
       dir->dir = {-1, 0, 0};  // walking away from the side the aim lies on
       t.RunFrames(10);
       EXPECT_EQ(t.CamPos(), Vec3(0, 1, -10));
       dir->dir = {1, 0, 0};
       t.RunFrames(3);
       EXPECT_GT(t.CamPos().x, 0.0f);
       // The character has not moved in y and the walk has no y part, so that axis stays where it
       // was.
       EXPECT_EQ(t.CamPos().y, 1.0f);
     }},
    {"ReqFollowChar(true) puts the camera on the character in the first update",
     [](FieldCameraTest& t) {
       // The aim is (2, -1 + 1) = (2, 0), inside the limits of 3 and 1, so no clamping hides a
       // wrong position.
       t.CharAt({2, -1, 0});
       t.cam->ReqFollowChar(true);
       t.RunFrames(1);
       EXPECT_EQ(t.CamPos(), Vec3(2, 0, -10));
     }},
    {"EASE_IO_Circular from 2 to 6 over 1 s",
     [](FieldCameraTest&) {
       Lerp l;
       l.Set({2, 0, 0}, {6, 0, 0}, 1.0f, Lerp::eLERP_TYPE::EASE_IO_Circular);
       // CallUpdate takes the time since the last call and adds it up, so the three calls land at
       // 0.25, 0.5 and 1 s. At 0.25 s the circular curve gives 2 + 2 * (1 - sqrt(1 - 0.5 * 0.5)) =
       // 2.268.
       EXPECT_NEAR(l.CallUpdate(0.25f).x, 2.268f, 1e-3f);
       EXPECT_NEAR(l.CallUpdate(0.25f).x, 4.0f, 1e-5f);
       EXPECT_EQ(l.CallUpdate(0.5f).x, 6.0f);
       EXPECT_TRUE(l.m_bIsArrive);
     }},
    {"every easing gives b at t <= 0 and b + c at t >= d",
     [](FieldCameraTest&) {
       for (auto* ease : {&Lerp::EaseInOutQuadratic, &Lerp::EaseInOutCubic, &Lerp::EaseInOutQuartic,
                          &Lerp::EaseInOutQuintic, &Lerp::EaseInOutSinusoidal, &Lerp::EaseInOutExponential,
                          &Lerp::EaseInOutCircular}) {
         // The arguments are time, start, change and duration, so the end value is 2 + 4 = 6. The
         // ends are compared exactly: the plain exponential curve would give about 2.002 at time
         // 0, so the ends need their own handling.
         EXPECT_EQ(ease(0.0f, 2.0f, 4.0f, 1.0f), 2.0f);
         EXPECT_EQ(ease(-0.5f, 2.0f, 4.0f, 1.0f), 2.0f);
         EXPECT_EQ(ease(1.0f, 2.0f, 4.0f, 1.0f), 6.0f);
         EXPECT_EQ(ease(1.5f, 2.0f, 4.0f, 1.0f), 6.0f);
         EXPECT_NEAR(ease(0.5f, 2.0f, 4.0f, 1.0f), 4.0f, 1e-5f);  // in-out: half way at half time
       }
     }},
    {"CheckIsInCamera_Sprite: wholly left of the view false, on its left edge true",
     [](FieldCameraTest& t) {
       const float left = t.CamPos().x - kHalfW;
       // With the left edge at -4.8, this sprite spans -5.9 to -4.9 and misses the view by 0.1.
       // The next one spans -5.3 to -4.3, which counts as in view but not as wholly in view.
       EXPECT_FALSE(Cam::CheckIsInCamera_Sprite(t.SpriteAt({left - 0.6f, 1, 0}, 1, 1)));
       EXPECT_TRUE(Cam::CheckIsInCamera_Sprite(t.SpriteAt({left, 1, 0}, 1, 1)));
       EXPECT_FALSE(Cam::CheckIsAllInCamera_Sprite(t.SpriteAt({left, 1, 0}, 1, 1)));
     }},
    {"an in-view answer follows the camera's size and place between two asks",
     [](FieldCameraTest& t) {
       const float left = t.CamPos().x - kHalfW;
       engine::Node* s = t.SpriteAt({left, 1, 0}, 1, 1);  // half out on the left
       EXPECT_FALSE(Cam::CheckIsAllInCamera_Sprite(s));
       // No frame runs between the asks, so the answer has to come from the camera as it is now.
       // Doubling the height moves the left edge to -9.6, past the sprite's -5.3.
       t.view->SetOrthographicSize(t.view->OrthographicSize() * 2.0f);
       EXPECT_TRUE(Cam::CheckIsAllInCamera_Sprite(s));  // a wider view holds it
       t.cam->node()->SetPosition(t.CamPos() + Vec3(20, 0, 0));
       EXPECT_FALSE(Cam::CheckIsAllInCamera_Sprite(s));  // and one moved away does not
     }},
    {"ReqDrawObj of a sprite 3 units right of the view glides it wholly into view in six frames",
     [](FieldCameraTest& t) {
       t.cam->node()->SetPosition({-5, 0, -10});
       // The view's right edge is at -0.2 and the sprite's at 2.8 + 0.5 = 3.3, hence the travel of
       // 3.5 expected below.
       engine::Node* s = t.SpriteAt({-5 + kHalfW + 3, 0, 0}, 1, 1);
       t.cam->ReqDrawObj_Sprite(s);
       EXPECT_EQ(t.CamPos().x, -5.0f);  // back on the start until the glide
       EXPECT_FALSE(Cam::CheckIsAllInCamera_Sprite(s));
       t.RunFrames(5);
       // Checked one frame early as well, so a glide that is too short fails just as one that is
       // too long does.
       EXPECT_FALSE(t.cam->IsReqObjDrawArrived());
       t.RunFrames(1);
       EXPECT_TRUE(t.cam->IsReqObjDrawArrived());
       EXPECT_TRUE(Cam::CheckIsAllInCamera_Sprite(s));
       EXPECT_NEAR(t.CamPos().x, -5.0f + 3.5f, 0.03f);  // just far enough, to a probe step
       EXPECT_EQ(t.CamPos().y, 0.0f);
     }},
    {"a sprite too large to fit ends each pass after 100 moves and is held by the limits",
     [](FieldCameraTest& t) {
       engine::Node* s = t.SpriteAt({10, t.CamPos().y, 0}, 20, 1);
       // The limit is moved out of the way first so that the raw result of the search can be read
       // before any clamping.
       t.cam->EnbaleMove_RightDown.x = 100.0f;
       t.cam->ReqDrawObj_Sprite(s);
       // The reference is bound once and read again after the second request, so this row relies
       // on both requests using the same lerp object.
       const auto& lerp = *t.cam->m_pReqObjDrawI->m_pLerpMoveI;
       // A sprite 20 wide never fits a view 9.6 wide, so every pass runs to its cap. The sum is
       // 100 moves each of 0.1, 0.05 and 0.025 from x 0, the first two less one step: 9.9 + 4.95 +
       // 2.5 = 17.35.
       EXPECT_NEAR(lerp.m_vAftPos.x, (10 - 0.1f) + (5 - 0.05f) + 2.5f, 1e-3f);
       t.cam->EnbaleMove_RightDown.x = 3.0f;
       t.cam->ReqDrawObj_Sprite(s);
       // The same search now ends on the limit, so the clamp applies to the glide's target and not
       // only to the camera's position.
       EXPECT_EQ(lerp.m_vAftPos.x, 3.0f);
       t.RunFrames(6);
       EXPECT_EQ(t.CamPos().x, 3.0f);
     }},
    {"GetWorldPos(GetScrnPos(p)) gives p's x and y back",
     [](FieldCameraTest& t) {
       // The depth of 5 differs from the camera's own z on purpose of the check: x and y must
       // survive the round trip whatever z is, and z is not compared.
       const Vec3 p{1.3f, -0.7f, 5.0f};
       const Vec3 back = t.cam->GetWorldPos(t.cam->GetScrnPos(p));
       EXPECT_NEAR(back.x, p.x, 1e-4f);
       EXPECT_NEAR(back.y, p.y, 1e-4f);
     }},
};

TEST_P(FieldCameraTest, Row) {
  // The generated test name holds only an index, so this is what puts the row's description into a
  // failure message.
  SCOPED_TRACE(GetParam().name);
  GetParam().run(*this);
}

// The row names contain spaces and punctuation, which GoogleTest does not accept in a test name,
// so the suffix is built from the index. Adding a row in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(FieldCamera, FieldCameraTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CameraCase>& i) { return "Row" + std::to_string(i.index); });

}  // namespace
