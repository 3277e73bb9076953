// The game's track kinds on one sequence object, evaluated at chosen times: windows,
// once-per-play firing, the foot-step ramp, the jump, the camera follow and the sound
// kind. Each row builds its own timeline and checks what its clips did.
#include <functional>
#include <string>

#include "field/tracks/PlaySoundTimeLineTrack.h"
#include "field/tracks/tlt_03_94_CameraTracks.h"
#include "field/tracks/tlt_03_94_CharTracks.h"
#include "platform/audio/Source.h"
#include "platform/math/Euler.h"
#include "tests/field/tracks/TrackKindsFixture.h"
#include "tests/support/TestClips.h"

namespace evseqtest {
namespace {

using Sound = zorvUtil::SoundManager;
using SndType = PlaySoundTimeLineTrackBehaviour::eTYPE;

// Runs the rows directly on the shared track fixture. Each row gets a new instance, so a character
// moved by one row does not affect the next.
class TrackKinds : public TrackKindsTest, public ::testing::WithParamInterface<KindCase<TrackKindsTest>> {};
using TrackCase = KindCase<TrackKindsTest>;

// Differs from the origin, to which rows move the character back in order to detect a second jump.
const engine::Vec3 kTo{2.0f, 0.0f, 3.0f};
// Returns a function that fills in a jump clip. It captures copies, so it remains valid after the
// arguments are gone; the rotation is zero unless given.
auto JumpTo(engine::Vec3 p, engine::Vec3 rot = engine::Vec3(0.0f)) {
  return [p, rot](tlt_03_94_ReqJumpCharPosBehaviour& b) {
    b.Position = p;
    b.Rotation = rot;
  };
}

const TrackCase kCases[] = {
    {"ZeroLengthClosedClipFiresAtItsStart",
     [](TrackKindsTest& k) {
       tl::TimelineBuilder t(2.0);
       // This kind's window includes its end, so [0.5, 0.5] still contains the one time 0.5.
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.5, 0.5, JumpTo(kTo));
       k.Use(t, k.chara);
       k.At(0.5);
       EXPECT_EQ(k.CharPos(), kTo);
     }},
    {"ZeroLengthHalfOpenClipNeverFires",
     [](TrackKindsTest& k) {
       auto* set = engine::Node::Create("Steps")->Add<scr_03_92_FieldCharFootStepEffCtrl>().Get();
       tl::TimelineBuilder t(2.0);
       // This kind's window excludes its end, so [0.5, 0.5) contains no time at all and the
       // character keeps no override.
       t.Custom<tlt_03_94_ReqCharFootStepEffTrack>("Steps").Clip(0.5, 0.5);
       k.Use(t, set);
       k.At(0.5);
       EXPECT_FALSE(k.chara->m_pOverWriteFootStepEffCtrl);
     }},
    {"HalfOpenClipFiresInside",
     [](TrackKindsTest& k) {
       auto* set = engine::Node::Create("Steps")->Add<scr_03_92_FieldCharFootStepEffCtrl>().Get();
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqCharFootStepEffTrack>("Steps").Clip(0.5, 1.0);
       k.Use(t, set);
       // Just short of the excluded end at 1.0, so still inside.
       k.At(0.99);
       EXPECT_EQ(k.chara->m_pOverWriteFootStepEffCtrl.Get(), set);
     }},
    {"AReplayFiresEveryClipAgain",
     [](TrackKindsTest& k) {
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.0, 1.0, JumpTo(kTo));
       k.Use(t, k.chara);
       k.At(0.2);
       // Moves the character away while the clip's window is open, so another jump at 0.4 would be
       // noticed.
       k.chara->SetPos(engine::Vec3(0.0f));
       k.At(0.4);
       EXPECT_EQ(k.CharPos(), engine::Vec3(0.0f)) << "once per play";
       k.director->Stop();
       // Play after Stop begins a new play and makes the clip ready again, so the same time 0.4
       // now fires.
       k.director->Play();
       k.At(0.4);
       EXPECT_EQ(k.CharPos(), kTo);
     }},
    {"ALoopPassDoesNotFireAgain",
     [](TrackKindsTest& k) {
       tl::TimelineBuilder t(3.0);
       // The jump lies well inside the loop of 0 to 1 s, so every pass runs over it.
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.2, 0.3, JumpTo(kTo));
       t.Custom<tlt_03_94_PerCode_LOOPTrack>("Loop").Clip(0.0, 1.0);
       k.Use(t, k.chara);
       k.At(0.25);
       EXPECT_EQ(k.CharPos(), kTo);
       k.chara->SetPos(engine::Vec3(0.0f));
       // Reaching the loop's end sends the time back to 0 within the same play.
       k.At(1.0);
       EXPECT_EQ(k.director->Time(), 0.0) << "looped back";
       // The second pass meets the jump's window again, but looping does not make a spent clip
       // ready, so the character stays at the origin.
       k.At(0.25);
       EXPECT_EQ(k.CharPos(), engine::Vec3(0.0f));
     }},
    {"TheFootStepRampFallsLinearlyAndIsFullFromItsEnd",
     [](TrackKindsTest& k) {
       tl::TimelineBuilder t(3.0);
       // Falling from 100 to 0 between 1 and 2 s, the ramp gives 0.5 at 1.5 and 0.25 at 1.75. At
       // 2.0 it does not end on 0 but returns to the full 1.0.
       t.Custom<tlt_03_94_ReqCharFootStepVolTrack>("Vol").Clip(1.0, 2.0, [](auto& b) {
         b.StartVol = 100;
         b.EndVol = 0;
       });
       k.Use(t, nullptr);
       // A marker that the ramp is not expected to produce, so the frame that sets nothing can be
       // recognised.
       k.chara->m_fFootStepSEVol = 0.7f;
       k.At(1.0);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.7f) << "the first frame inside sets nothing";
       k.At(1.5);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.5f);
       k.At(1.75);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 0.25f);
       k.At(2.0);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 1.0f);
       // Lowered by hand after the ramp's end; the next frame must bring it back to 1.0, so the
       // write past the end is repeated and not done once.
       k.chara->m_fFootStepSEVol = 0.3f;
       k.At(2.5);
       EXPECT_FLOAT_EQ(k.chara->m_fFootStepSEVol, 1.0f) << "again on every later frame";
     }},
    {"TheJumpSetsPositionAndRotationOnOneFrame",
     [](TrackKindsTest& k) {
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqJumpCharPosTrack>("Jump").Clip(0.0, 1.0, JumpTo(kTo, {0.0f, 90.0f, 0.0f}));
       k.Use(t, k.chara);
       // One evaluation at the very start has to apply both position and rotation.
       k.At(0.0);
       EXPECT_EQ(k.CharPos(), kTo);
       const engine::Quat q = k.chara->node()->Rotation();
       const engine::Quat want = engine::Euler(0.0f, 90.0f, 0.0f);
       // The sign of a quaternion does not change its rotation, so the absolute dot product is
       // compared with 1.
       EXPECT_NEAR(std::abs(glm::dot(q, want)), 1.0f, 1e-5f);
     }},
    {"LookAtCharReachesTheCharacterAtOnceTheQueuesFollowLerps",
     [](TrackKindsTest& k) {
       k.cam->ReqFollowChar();  // the queue's follow step
       // The baseline: the queue's own follow moves gradually, with a lerp value below 1. The clip
       // must raise it to 1 on both axes, which makes the camera arrive at once.
       EXPECT_LT(k.cam->m_pCharFollowI->m_pLerpMoveI_X->m_fLearpTime, 1.0f);
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqLookAtCharTrack>("Cam").Clip(0.0, 1.0);
       k.Use(t, k.cam);
       k.At(0.1);
       EXPECT_EQ(k.cam->m_pCharFollowI->m_pLerpMoveI_X->m_fLearpTime, 1.0f);
       EXPECT_EQ(k.cam->m_pCharFollowI->m_pLerpMoveI_Y->m_fLearpTime, 1.0f);
     }},
    {"ASoundClipOnBgm02RestartsItsMusicOnBgm01LeavesItRunning",
     [](TrackKindsTest& k) {
       auto music = wftest::MakeClip("Sounds/snd_TrackMusic");
       k.sound->PlayBGM(music, Sound::eBGM_LIST::BGM01);
       // The same music runs on both channels, so the clips differ only in the channel they
       // address.
       k.sound->PlayBGM(music, Sound::eBGM_LIST::BGM02);
       // Lets both channels play on from the start; otherwise a restart could not be told from
       // music left running.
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
       // BGM02 is back near its beginning, so the clip restarted it even though the same music was
       // already playing.
       EXPECT_LT(k.sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM02)->m_Source->Time(), 0.1f);
       EXPECT_TRUE(k.sound->IsPlayBGM(Sound::eBGM_LIST::BGM02));
       // BGM01 has not fallen behind the position noted before the clips fired, so its music was
       // not restarted.
       EXPECT_GE(k.sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM01)->m_Source->Time(), on1);
     }},
};

TEST_P(TrackKinds, Case) { GetParam().run(*this); }
// Rows appear under their own names in the test list, so one behaviour can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Table, TrackKinds, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace evseqtest
