// The game's track kinds on one sequence object, evaluated at chosen times: windows,
// once-per-play firing, the foot-step ramp, the jump, the camera follow and the sound
// kind. Each row builds its own timeline and checks what its clips did.
#include <functional>
#include <string>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/tracks/PlaySoundTimeLineTrack.h"
#include "field/tracks/tlt_03_94_CameraTracks.h"
#include "field/tracks/tlt_03_94_CharTracks.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Source.h"
#include "platform/math/Euler.h"
#include "platform/render/Camera.h"
#include "tests/field/EvSeqFixture.h"
#include "tests/support/TestClips.h"

namespace evseqtest {
namespace {

using Sound = zorvUtil::SoundManager;
using SndType = PlaySoundTimeLineTrackBehaviour::eTYPE;

class TrackKinds;
struct TrackCase {
  const char* name;
  std::function<void(TrackKinds&)> run;
};

class TrackKinds : public EvSeqTest, public ::testing::WithParamInterface<TrackCase> {
 public:
  using EvSeqTest::chara;
  using EvSeqTest::RunFrames;
  void SetUp() override {
    EvSeqTest::SetUp();
    sound = engine::Node::Create("SoundManager")->Add<Sound>().Get();
    engine::Node* n = engine::Node::Create("Main Camera");
    n->SetPosition({0, 0, -10});
    auto view = n->Add<engine::render::Camera>();
    view->SetOrthographic(true);
    view->SetMain(true);
    cam = n->Add<scr_03_93_FieldCameraCtrl>().Get();
    seq = engine::Node::Create("seq_Tracks");
    director = seq->Add<tl::Director>().Get();
    director->SetMode(tl::UpdateMode::Manual);
    RunFrames(1);
  }
  // The timeline goes onto the director; the first track is bound to the object.
  void Use(tl::TimelineBuilder& t, engine::Object* bound) {
    director->SetAsset(t.Build("tl_tracks"));
    if (bound) director->SetBinding(director->Outputs()[0].track, bound);
    director->Play();
  }
  void At(double t) {
    director->SetTime(t);
    director->Evaluate();
  }
  engine::Vec3 CharPos() const { return chara->node()->Position(); }

  Sound* sound = nullptr;
  scr_03_93_FieldCameraCtrl* cam = nullptr;
  engine::Node* seq = nullptr;
  tl::Director* director = nullptr;
};

const engine::Vec3 kTo{2.0f, 0.0f, 3.0f};
auto JumpTo(engine::Vec3 p, engine::Vec3 rot = engine::Vec3(0.0f)) {
  return [p, rot](tlt_03_94_ReqJumpCharPosBehaviour& b) {
    b.Position = p;
    b.Rotation = rot;
  };
}

const TrackCase kCases[] = {
    {"ZeroLengthClosedClipFiresAtItsStart",
     [](TrackKinds& k) {
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.5, 0.5, JumpTo(kTo));
       k.Use(t, k.chara);
       k.At(0.5);
       EXPECT_EQ(k.CharPos(), kTo);
     }},
    {"ZeroLengthHalfOpenClipNeverFires",
     [](TrackKinds& k) {
       auto* set = engine::Node::Create("Steps")->Add<scr_03_92_FieldCharFootStepEffCtrl>().Get();
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqCharFootStepEffTrack>("Steps").Clip(0.5, 0.5);
       k.Use(t, set);
       k.At(0.5);
       EXPECT_FALSE(k.chara->m_pOverWriteFootStepEffCtrl);
     }},
    {"HalfOpenClipFiresInside",
     [](TrackKinds& k) {
       auto* set = engine::Node::Create("Steps")->Add<scr_03_92_FieldCharFootStepEffCtrl>().Get();
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqCharFootStepEffTrack>("Steps").Clip(0.5, 1.0);
       k.Use(t, set);
       k.At(0.99);
       EXPECT_EQ(k.chara->m_pOverWriteFootStepEffCtrl.Get(), set);
     }},
    {"AReplayFiresEveryClipAgain",
     [](TrackKinds& k) {
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.0, 1.0, JumpTo(kTo));
       k.Use(t, k.chara);
       k.At(0.2);
       k.chara->SetPos(engine::Vec3(0.0f));
       k.At(0.4);
       EXPECT_EQ(k.CharPos(), engine::Vec3(0.0f)) << "once per play";
       k.director->Stop();
       k.director->Play();
       k.At(0.4);
       EXPECT_EQ(k.CharPos(), kTo);
     }},
    {"ALoopPassDoesNotFireAgain",
     [](TrackKinds& k) {
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.2, 0.3, JumpTo(kTo));
       t.Custom<tlt_03_94_PerCode_LOOPTrack>("Loop").Clip(0.0, 1.0);
       k.Use(t, k.chara);
       k.At(0.25);
       EXPECT_EQ(k.CharPos(), kTo);
       k.chara->SetPos(engine::Vec3(0.0f));
       k.At(1.0);
       EXPECT_EQ(k.director->Time(), 0.0) << "looped back";
       k.At(0.25);
       EXPECT_EQ(k.CharPos(), engine::Vec3(0.0f));
     }},
    {"TheFootStepRampFallsLinearlyAndIsFullFromItsEnd",
     [](TrackKinds& k) {
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_94_ReqCharFootStepVolTrack>("Vol").Clip(1.0, 2.0, [](auto& b) {
         b.StartVol = 100;
         b.EndVol = 0;
       });
       k.Use(t, nullptr);
       k.chara->m_fFootStepSEVol = 0.7f;
       k.At(1.0);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.7f) << "the first frame inside sets nothing";
       k.At(1.5);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.5f);
       k.At(1.75);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.25f);
       k.At(2.0);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 1.0f);
       k.chara->m_fFootStepSEVol = 0.3f;
       k.At(2.5);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 1.0f) << "again on every later frame";
     }},
    {"TheJumpSetsPositionAndRotationOnOneFrame",
     [](TrackKinds& k) {
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.0, 1.0, JumpTo(kTo, {0.0f, 90.0f, 0.0f}));
       k.Use(t, k.chara);
       k.At(0.0);
       EXPECT_EQ(k.CharPos(), kTo);
       const engine::Quat q = k.chara->node()->Rotation();
       const engine::Quat want = engine::Euler(0.0f, 90.0f, 0.0f);
       EXPECT_NEAR(std::abs(glm::dot(q, want)), 1.0f, 1e-5f);
     }},
    {"LookAtCharReachesTheCharacterAtOnceTheQueuesFollowLerps",
     [](TrackKinds& k) {
       k.cam->ReqFollowChar();  // the queue's follow step
       EXPECT_LT(k.cam->m_pCharFollowI->m_pLerpMoveI_X->m_fLearpTime, 1.0f);
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqLookAtCharTrack>("Cam").Clip(0.0, 1.0);
       k.Use(t, k.cam);
       k.At(0.1);
       EXPECT_EQ(k.cam->m_pCharFollowI->m_pLerpMoveI_X->m_fLearpTime, 1.0f);
       EXPECT_EQ(k.cam->m_pCharFollowI->m_pLerpMoveI_Y->m_fLearpTime, 1.0f);
     }},
    {"ASoundClipOnBgm02RestartsItsMusicOnBgm01LeavesItRunning",
     [](TrackKinds& k) {
       auto music = wftest::MakeClip("Sounds/snd_TrackMusic");
       k.sound->PlayBGM(music, Sound::eBGM_LIST::BGM01);
       k.sound->PlayBGM(music, Sound::eBGM_LIST::BGM02);
       k.RunFrames(20);
       const float on1 = k.sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM01)->m_Source->Time();
       tl::TimelineBuilder t(2.0);
       auto track = t.Custom<PlaySoundTimeLineTrackTrack>("Sound");
       track.Clip(0.0, 1.0, [&](auto& b) {
         b.m_pAudioClip = music;
         b.m_eType = SndType::BGM_02;
         b.m_bLoop = true;
       });
       track.Clip(0.5, 1.0, [&](auto& b) {
         b.m_pAudioClip = music;
         b.m_eType = SndType::BGM_01;
       });
       k.Use(t, nullptr);
       k.At(0.6);  // both clips on their first frame inside
       EXPECT_LT(k.sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM02)->m_Source->Time(), 0.1f);
       EXPECT_TRUE(k.sound->IsPlayBGM(Sound::eBGM_LIST::BGM02));
       EXPECT_GE(k.sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM01)->m_Source->Time(), on1);
     }},
};

TEST_P(TrackKinds, Case) { GetParam().run(*this); }
INSTANTIATE_TEST_SUITE_P(Table, TrackKinds, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace evseqtest
