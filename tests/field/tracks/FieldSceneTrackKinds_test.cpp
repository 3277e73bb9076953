// The kinds that act on scene objects, sound, touch events and stage puzzles, one row a
// behaviour: the activation clips, animator parameters and hold, the transfer, the
// sound routes and the music ramp, the touch-event waits and cancels, the puzzle calls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_94_ReqBootGetItemBaloon.h"
#include "field/tracks/tlt_03_94_ReqTransformTransfer.h"
#include "field/tracks/tlt_03_94_SoundTracks.h"
#include "field/tracks/tlt_03_95_TouchTracks.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/audio/Source.h"
#include "platform/core/Engine.h"
#include "platform/math/Euler.h"
#include "tests/field/tracks/TrackKindsFixture.h"
#include "tests/support/TestClips.h"

namespace evseqtest {
namespace {

using ClipPtr = std::shared_ptr<engine::audio::Clip>;
using Btn = scr_03_07_Que03_GimickCtrl;
using ParamType = tlt_03_94_ChangeReqAnimatorParamBehaviour::TYPE;
using SoundType = tlt_03_94_ReqPlayEventSoundBehaviour::eTYPE;
using Dup = tlt_03_94_ReqPlayEventSoundClip::eDUPLICATE;

// Overrides the trigger without calling the base, so a row sees that the call was made and no gate
// movement runs.
struct RecGate : scr_03_06_PhtmForst_MapMoveObjCtrl {
  int calls = 0;
  void CallOnTrigger() override { ++calls; }
};
// Keeps the arguments of each reset as (degrees, seconds) in call order, so a row can check both
// the count and the values passed on.
struct RecRotPzl : scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl {
  std::vector<std::pair<float, float>> calls;
  void ReqStartRotPzlResetMove(float deg, float sec) override { calls.emplace_back(deg, sec); }
};
struct RecLever : scr_03_07_Que02_GimickCtrl {
  int calls = 0;
  void CallOnLeverDirChanged() override { ++calls; }
};
// Event and button are stored as a pair, which lets a row also check the button that a clip passes
// when none was set on it.
struct RecButtons : Btn {
  std::vector<std::pair<eBUTTON_EV_TYPE, eBUTTON_TYPE>> calls;
  void CallOnButtonEv(eBUTTON_EV_TYPE ev, eBUTTON_TYPE btn) override { calls.emplace_back(ev, btn); }
};

// Helpers shared by the rows below. They are public because each row is a lambda that receives the
// fixture by reference and is not a member of it.
class SceneKinds : public TrackKindsTest {
 public:
  // Effect players of the sound manager now playing this clip.
  int PlayingSE(const ClipPtr& clip) const {
    // Clips are compared by pointer, so only the very clip object that the row made is counted,
    // and only while its player is running.
    return static_cast<int>(std::count_if(sound->m_SePlayerList.begin(), sound->m_SePlayerList.end(), [&](auto& p) {
      return p->IsPlay() && p->m_Source->GetClip() == clip;
    }));
  }
  void DestroyHub() {
    // A frame is run after the request, so the row goes on with the hub gone and the tracks take
    // their route without it.
    engine::Destroy(hub->node());
    RunFrames(1);
  }
  // A sequence object that the queue plays (its director runs on the frame clock).
  engine::Node* QueuedSeq(tl::TimelineBuilder& t, engine::Object* bound) {
    engine::Node* n = engine::Node::Create("seq_Queued");
    auto* d = n->Add<tl::Director>().Get();
    d->SetAsset(t.Build("tl_queued"));
    // Binds the first output only, so the builder passed in must hold at least one track, and the
    // one to be bound must come first.
    d->SetBinding(d->Outputs()[0].track, bound);
    return n;
  }
  scr_03_95_TEC_BalloonCtrl* Balloon() {
    auto* ev = engine::Node::Create("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
    // An enabled event is what the queue waits for; a row ends that wait by clearing this flag.
    ev->m_bIsEnable = true;
    return ev;
  }
  // A sequence with a paint pickup clip at 0.1 s, played as booted by the event; the
  // binding's rules once the clip's time has passed.
  scr_03_94_TBO_ReqCallGetItemBln* PickupFrom(scr_03_95_TouchEventBaseCtrl* ev) {
    tl::TimelineBuilder t(1.0);
    t.Custom<tlt_03_94_ReqBootGetItemBaloonTrack>("Pickup").Clip(0.1, 0.2);
    engine::Node* seq = engine::Node::Create("seq_Pickup");
    auto* tbo = seq->Add<scr_03_94_TBO_ReqCallGetItemBln>().Get();
    tbo->GetPaint.GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_2;
    auto* d = seq->Add<tl::Director>().Get();
    d->SetAsset(t.Build("tl_pickup"));
    d->SetBinding("Pickup", tbo);
    // The event goes along as the one that booted the sequence, and may be null for a sequence
    // that no event started.
    Request(seq, "pickup", ev);
    // The clip covers 0.1 to 0.2 s, so at 0.3 s its window is over while the 1 s timeline still
    // runs.
    EXPECT_TRUE(RunUntil([&] { return d->Time() >= 0.3; }, 60));
    return tbo;
  }
};
// Joins the helpers with GoogleTest's parameters: each row of the table becomes a test with a
// fresh fixture, so rows share no scene state.
class SceneKindsTable : public SceneKinds, public ::testing::WithParamInterface<KindCase<SceneKinds>> {};
using Case = KindCase<SceneKinds>;

// Holds one parameter of each type and a single state without transitions, so nothing in the
// controller changes or consumes what a clip has set.
std::shared_ptr<engine::anim::Controller> ParamController() {
  engine::anim::ControllerBuilder c;
  c.Int("iPtn").Float("fBlend").Bool("bOn").Trigger("tGo");
  c.Layer("Base Layer").State("Idle").Default();
  return c.Build("Objects/Animators/ant_Test");
}

// Each row is a name and a body. A body usually builds a timeline, hands it to Use with the object
// to bind, then moves to chosen times with At and checks the effect.
const Case kCases[] = {
    {"EnableThenDisableOncePerPlayWhateverTheStoredFlag",
     [](SceneKinds& k) {
       engine::Node* obj = engine::Node::Create("obj_Switched");
       obj->Activate(false);
       tl::TimelineBuilder t(3.0);
       auto track = t.Custom<tlt_03_94_ChangeActivationTrack>("Act");
       // Both stored flags say the opposite of what their clip does. Were they read, the enable
       // clip would leave the object off and the disable clip would leave it on.
       track.track()->AddEnableClip(0.0, 1.0)->m_bIsActive = false;
       track.track()->AddDisableClip(2.0, 2.5)->m_bIsActive = true;
       k.Use(t, obj);
       for (int play = 0; play < 2; ++play) {
         SCOPED_TRACE(play);
         k.At(0.5);
         EXPECT_TRUE(obj->IsOwnActive());
         // Undoes the clip's effect by hand while its window is still open, so a second firing at
         // 0.6 would show as an active object.
         obj->Activate(false);
         k.At(0.6);
         EXPECT_FALSE(obj->IsOwnActive()) << "once per play";
         obj->Activate(true);
         k.At(2.2);
         EXPECT_FALSE(obj->IsOwnActive());
         obj->Activate(true);
         k.At(2.4);
         EXPECT_TRUE(obj->IsOwnActive());
         // Leaves the object inactive as at the start, so the second pass again proves that the
         // enable clip does the switching.
         obj->Activate(false);
         k.Replay();
       }
     }},
    {"AnimatorParametersByTypeATriggerIgnoresTheValueFields",
     [](SceneKinds& k) {
       auto* anim = engine::Node::Create("mdl_Prop")->Add<engine::anim::Animator>().Get();
       anim->SetController(ParamController());
       tl::TimelineBuilder t(2.0);
       auto track = t.Custom<tlt_03_94_ChangeReqAnimatorParamTrack>("Anim");
       // All four clips span 0 to 1 s, so the single evaluation at 0.5 applies every type.
       track.Clip(0.0, 1.0, [](auto& b) {
         b.m_eType = ParamType::INT;
         b.m_strKeyWord = "iPtn";
         b.m_iPrmINT = 3;
       });
       track.Clip(0.0, 1.0, [](auto& b) {
         b.m_eType = ParamType::FLOAT;
         b.m_strKeyWord = "fBlend";
         b.m_fPrmFLOAT = 0.25f;
       });
       track.Clip(0.0, 1.0, [](auto& b) {
         b.m_eType = ParamType::BOOL;
         b.m_strKeyWord = "bOn";
         b.m_bPrmBOOL = true;
       });
       track.Clip(0.0, 1.0, [](auto& b) {
         b.m_eType = ParamType::TRIGGER;
         b.m_strKeyWord = "tGo";
         // False and 9 are decoys: the trigger must be set all the same.
         b.m_bPrmBOOL = false;
         b.m_iPrmINT = 9;
       });
       k.Use(t, anim);
       k.At(0.5);
       EXPECT_EQ(anim->GetInt("iPtn"), 3);
       EXPECT_FLOAT_EQ(anim->GetFloat("fBlend"), 0.25f);
       EXPECT_TRUE(anim->GetBool("bOn"));
       // No transition consumes the trigger, so it can still be read back as a bool.
       EXPECT_TRUE(anim->GetBool("tGo"));
     }},
    {"TheAnimatorHoldGivesTheControllerBackOnTheFrameTheSequenceReachesItsEnd",
     [](SceneKinds& k) {
       auto* model = engine::Node::Create("mdl_Held")->Add<engine::anim::Animator>().Get();
       auto* other = engine::Node::Create("mdl_Other")->Add<engine::anim::Animator>().Get();
       const auto ctrl = ParamController(), otherCtrl = ParamController();
       model->SetController(ctrl);
       other->SetController(otherCtrl);
       // Clips store only a name; the director's reference table turns it into the object, so
       // these entries must exist before the timeline starts.
       k.director->SetReference("Held", model->node());
       k.director->SetReference("Other", other->node());
       tl::TimelineBuilder t(2.0);
       auto track = t.Custom<tlt_03_94_ReqStopAnimatorTrack>("Hold");
       track.Clip(0.0, 0.5).LastClip()->DeleteAnimObj.name = "Held";
       track.Clip(0.0, 0.5).LastClip()->DeleteAnimObj.name = "Other";
       k.Use(t, nullptr);
       // Checked straight after Use, without a chosen time: the hold begins with the play.
       EXPECT_EQ(model->GetController(), nullptr);
       EXPECT_EQ(other->GetController(), otherCtrl) << "only the first named model is held";
       // The clip ended at 0.5, yet the controller stays away until the timeline's own end at 2.0.
       k.At(1.9);
       EXPECT_EQ(model->GetController(), nullptr);
       k.At(2.0);
       EXPECT_EQ(model->GetController(), ctrl);
     }},
    {"AnAnimatorHoldStoppedBeforeTheEndStillGivesTheControllerBack",
     [](SceneKinds& k) {
       auto* model = engine::Node::Create("mdl_Held")->Add<engine::anim::Animator>().Get();
       const auto ctrl = ParamController();
       model->SetController(ctrl);
       k.director->SetReference("Held", model->node());
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqStopAnimatorTrack>("Hold").Clip(0.0, 0.5).LastClip()->DeleteAnimObj.name = "Held";
       k.Use(t, nullptr);
       k.At(0.5);
       ASSERT_EQ(model->GetController(), nullptr);
       // Stopping at 0.5 of 2.0 s means the end is not reached, so the stop itself has to hand the
       // controller back. Otherwise the model would stay without one.
       k.director->Stop();
       EXPECT_EQ(model->GetController(), ctrl);
     }},
    {"ATransferIsAppliedOncePerPlayAlsoAcrossAPause",
     [](SceneKinds& k) {
       engine::Node* placed = engine::Node::Create("obj_Placed");
       engine::Node* copied = engine::Node::Create("obj_Copied");
       engine::Node* source = engine::Node::Create("obj_Source");
       source->SetPosition({4.0f, 5.0f, 6.0f});
       source->SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
       source->SetLocalScale({2.0f, 2.0f, 2.0f});
       k.director->SetReference("Placed", placed);
       k.director->SetReference("Copied", copied);
       k.director->SetReference("Source", source);
       tl::TimelineBuilder t(5.0);
       auto track = t.Custom<tlt_03_94_ReqTransformTransferTrack>("Transfer");
       auto* pos = track.track()->AddPosClip(3.0, 4.0);  // its times play no part
       pos->TransformTargetObj.name = "Placed";
       pos->Pos = {1.0f, 2.0f, 3.0f};
       pos->Rot = {0.0f, 0.0f, 45.0f};
       // Only the position flag is set, so the 45 degrees above must not be applied; the identity
       // check below relies on it.
       pos->m_bTransPos = true;  // the rotation stays as it is
       auto* obj = track.track()->AddObjClip(3.0, 4.0);
       obj->TransformTargetObj.name = "Copied";
       obj->TransformSourceObj.name = "Source";
       obj->m_bTransPos = obj->m_bTransRot = obj->m_bTransSca = true;
       k.Use(t, nullptr);
       EXPECT_EQ(placed->LocalPosition(), engine::Vec3(1.0f, 2.0f, 3.0f));
       // A quaternion and its negative are the same rotation, so the absolute dot product is
       // compared with 1.
       EXPECT_NEAR(std::abs(glm::dot(placed->LocalRotation(), engine::Quat(1, 0, 0, 0))), 1.0f, 1e-5f);
       EXPECT_EQ(copied->Position(), source->Position());
       EXPECT_NEAR(std::abs(glm::dot(copied->Rotation(), source->Rotation())), 1.0f, 1e-5f);
       EXPECT_EQ(copied->LocalScale(), engine::Vec3(2.0f));
       // A marker position that no clip writes; if the transfer ran again it would be replaced by
       // (1, 2, 3).
       placed->SetLocalPosition(engine::Vec3(9.0f));
       k.At(0.5);
       k.director->Pause();
       // Play after Pause resumes the same play, so the clips stay spent. The time 3.5 also lies
       // inside their nominal window of 3 to 4 and must fire nothing.
       k.director->Play();  // the field resumes
       k.At(3.5);
       EXPECT_EQ(placed->LocalPosition(), engine::Vec3(9.0f)) << "once per play";
       k.Replay();
       EXPECT_EQ(placed->LocalPosition(), engine::Vec3(1.0f, 2.0f, 3.0f));
     }},
    {"AnEffectClipPlaysTheBoundClipDataThroughTheFieldSound",
     [](SceneKinds& k) {
       auto* data = engine::Node::Create("obj_Sound")->Add<scr_03_00_FieldAudioClipData>().Get();
       data->AudioClipData = wftest::MakeClip("Sounds/SE/se_Track");
       data->UseAudioMixer = false;
       auto* silent = engine::Node::Create("obj_Silent")->Add<scr_03_00_FieldAudioClipData>().Get();
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqPlaySETrack>("SE").Clip(0.0, 1.0);
       t.Custom<tlt_03_94_ReqPlaySETrack>("Silent").Clip(0.0, 1.0);
       k.Use(t, data);
       // This track is bound to the data object whose AudioClipData was left unset.
       k.director->SetBinding("Silent", silent);
       k.At(0.5);
       // A second frame inside the same window; still one player is expected, as the clip fires
       // once per play.
       k.At(0.6);
       EXPECT_EQ(k.PlayingSE(data->AudioClipData), 1);
       EXPECT_TRUE(k.hub->SoundMngCtrl->IsPlaySE(data));
       // The one entry belongs to the first track; the silent one must not take up a player.
       EXPECT_EQ(k.hub->SoundMngCtrl->m_arySndPlayerSE.size(), 1u) << "a binding without a clip plays nothing";
     }},
    {"AnEventEffectRefusingDuplicatesStillDuplicatesWithTheHubAndIsRefusedWithout",
     [](SceneKinds& k) {
       const ClipPtr se = wftest::MakeClip("Sounds/SE/se_Event");
       tl::TimelineBuilder t(2.0);
       auto track = t.Custom<tlt_03_94_ReqPlayEventSoundTrack>("Event");
       // The clips start at 0.0 and 0.5 and both end at 1.0, so time 0.1 fires the first and 0.6
       // the second, while the first sound is still playing.
       for (double s : {0.0, 0.5}) {
         track.Clip(s, 1.0, [&](auto& b) {
           b.m_pAudioClip = se;
           b.m_eType = SoundType::SE;
         });
         // The duplicate setting belongs to the clip and not to the behaviour that the lambda
         // fills in, so it is set through LastClip.
         track.LastClip()->m_eDuplicatePlayback = Dup::unpossible;
       }
       k.Use(t, nullptr);
       k.At(0.1);
       k.At(0.6);
       // Going through the hub, the refusal has no effect and both sounds play.
       EXPECT_EQ(k.PlayingSE(se), 2);
       // Stops the sounds of the first half, so the count after the replay comes from the route
       // without the hub alone.
       k.sound->StopSE(0.0f);
       k.DestroyHub();
       k.Replay();
       k.At(0.1);
       k.At(0.6);
       EXPECT_EQ(k.PlayingSE(se), 1);
     }},
    {"EventMusicIsTheStageMusicWithTheHubAndLoopsOnBgm02Without",
     [](SceneKinds& k) {
       using Ch = TrackKindsTest::Sound::eBGM_LIST;
       // Two different clips, so the checks can tell whether the music came from the binding or
       // from the track's clip.
       const ClipPtr own = wftest::MakeClip("Sounds/snd_Own"), bound = wftest::MakeClip("Sounds/snd_Bound");
       auto* data = engine::Node::Create("obj_Music")->Add<scr_03_00_FieldAudioClipData>().Get();
       data->AudioClipData = bound;
       tl::TimelineBuilder t(2.0);
       t.Custom<tlt_03_94_ReqPlayEventSoundTrack>("Event").Clip(0.0, 1.0, [&](auto& b) {
         b.m_pAudioClip = own;
         b.m_eType = SoundType::BGM;
       });
       k.Use(t, data);
       k.At(0.1);
       EXPECT_EQ(k.sound->GetBgmSoundPlayer(Ch::BGM01)->m_Source->GetClip(), bound) << "the binding's clip first";
       EXPECT_EQ(k.hub->SoundMngCtrl->m_pBefBgmClip, bound);
       k.DestroyHub();
       // With the binding removed, the clip's own music is what remains to be played.
       k.director->SetBinding("Event", nullptr);
       k.Replay();
       k.At(0.1);
       // Without the hub the music goes to the second channel, not to BGM01 as before.
       auto music = k.sound->GetBgmSoundPlayer(Ch::BGM02)->m_Source;
       EXPECT_EQ(music->GetClip(), own);
       EXPECT_TRUE(music->IsPlaying());
       EXPECT_TRUE(music->Loop());
     }},
    {"AMusicRampFrom100To50WithTheOptionAtHalfGoesFromHalfToAQuarterAndStays",
     [](SceneKinds& k) {
       auto owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
       k.RunFrames(1);
       // The player's volume option scales the ramp, so every expected value below is the ramp's
       // percentage times 0.5.
       owner->_SetParam_LocalOptionSoundBGMValue(0.5f);
       k.hub->SoundMngCtrl->PlayBGM(wftest::MakeClip("Sounds/snd_Stage"));
       auto& vol = k.hub->SoundMngCtrl->m_pSndPlayerBgm->m_Volume;
       // A value that the ramp never yields, so an untouched volume can be told from one that was
       // set.
       vol = 0.9f;
       tl::TimelineBuilder t(4.0);
       // The ramp falls from 100 to 50 over one second. With the option at 0.5, time 1.0 gives
       // 1.00 * 0.5 = 0.5, time 1.5 gives 0.75 * 0.5 = 0.375 and time 2.0 gives 0.50 * 0.5 = 0.25.
       t.Custom<tlt_03_94_ReqSetBGMVolTrack>("Vol").Clip(1.0, 2.0, [](auto& b) {
         b.StartVol = 100;
         b.EndVol = 50;
       });
       k.Use(t, nullptr);
       k.At(1.0);
       EXPECT_FLOAT_EQ(vol, 0.9f) << "the first frame inside sets nothing";
       // The same time evaluated again: this is the second frame inside the clip, the first that
       // writes a volume.
       k.At(1.0);
       EXPECT_FLOAT_EQ(vol, 0.5f);
       k.At(1.5);
       EXPECT_FLOAT_EQ(vol, 0.375f);
       k.At(2.0);
       EXPECT_FLOAT_EQ(vol, 0.25f);
       k.At(3.5);
       // Neither passing the end of the clip nor stopping the sequence restores the earlier
       // volume.
       k.director->Stop();
       EXPECT_FLOAT_EQ(vol, 0.25f) << "left in place";
     }},
    {"TheStageSixResetFiresOnTheFirstFrameAtOrAfterItsStartAlsoPastItsEnd",
     [](SceneKinds& k) {
       auto* pzl = engine::Node::Create("RotPzl")->Add<RecRotPzl>().Get();
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveTrack>("Reset").Clip(0.5, 0.6, [](auto& b) {
         b.Degree = 90.0f;
         b.Seconds = 1.5f;
       });
       // Nothing is bound, so the track has to find the live puzzle by itself.
       k.Use(t, nullptr);
       k.At(0.4);
       EXPECT_TRUE(pzl->calls.empty());
       // Jumps from 0.4 over the whole window of 0.5 to 0.6; the reset must still fire, and the
       // later 2.5 must not fire it again.
       k.At(2.0);
       k.At(2.5);
       ASSERT_EQ(pzl->calls.size(), 1u);
       EXPECT_EQ(pzl->calls[0], std::make_pair(90.0f, 1.5f));
     }},
    {"GateLeverAndButtonsAreCalledInsideTheirWindows",
     [](SceneKinds& k) {
       auto* gate = engine::Node::Create("Gate")->Add<RecGate>().Get();
       auto* lever = engine::Node::Create("Lever")->Add<RecLever>().Get();
       auto* buttons = engine::Node::Create("Buttons")->Add<RecButtons>().Get();
       tl::TimelineBuilder t(3.0);
       // The gate's window includes its end, while those of the lever and the buttons exclude it.
       // The clips meet at 1.0 to show the difference.
       t.Custom<tlt_03_06_PhtmForst_ReqMapMoveTrack>("Gate").Clip(1.0, 1.5);
       t.Custom<tlt_03_07_Que02_ChangedLevDirEvTrack>("Lever").Clip(0.5, 1.0);
       auto press = t.Custom<tlt_03_07_Que03_ButtonEvTrack>("Buttons");
       press.Clip(0.5, 1.0, [](auto& b) {
         b.ButtonEvType = Btn::eBUTTON_EV_TYPE::PRESS;
         b.ButtonType = Btn::eBUTTON_TYPE::L_BLUE;
       });
       press.Clip(1.0, 2.0, [](auto& b) { b.ButtonEvType = Btn::eBUTTON_EV_TYPE::RELEASE; });
       k.Use(t, gate);
       k.At(1.0);  // the end of [0.5, 1.0) and the start of [1.0, 1.5]
       EXPECT_EQ(gate->calls, 1);
       EXPECT_EQ(lever->calls, 0);
       using Call = std::pair<Btn::eBUTTON_EV_TYPE, Btn::eBUTTON_TYPE>;
       // Only the second button clip is active at 1.0. It sets no button, so R_RED is the
       // behaviour's default.
       EXPECT_EQ(buttons->calls, (std::vector<Call>{{Btn::eBUTTON_EV_TYPE::RELEASE, Btn::eBUTTON_TYPE::R_RED}}));
       k.Replay();
       // In the second play, 0.7 fires the lever and the press, and 1.5 fires the release and the
       // gate, whose window still includes that time. This gives one lever call, two gate calls
       // and 1 + 2 = 3 button calls.
       k.At(0.7);
       k.At(1.5);
       EXPECT_EQ(lever->calls, 1);
       EXPECT_EQ(gate->calls, 2);
       EXPECT_EQ(buttons->calls.size(), 3u);
       EXPECT_EQ(buttons->calls[1], Call(Btn::eBUTTON_EV_TYPE::PRESS, Btn::eBUTTON_TYPE::L_BLUE));
     }},
    {"AClipFiredWithoutItsLivePuzzleIsSpent",
     [](SceneKinds& k) {
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_07_Que02_ChangedLevDirEvTrack>("Lever").Clip(0.5, 1.0);
       k.Use(t, nullptr);
       // The clip fires while no lever exists and is used up by that.
       k.At(0.6);
       auto* lever = engine::Node::Create("Lever")->Add<RecLever>().Get();
       // Still inside the window and now with a live lever, but a spent clip does not try again in
       // the same play.
       k.At(0.7);
       EXPECT_EQ(lever->calls, 0);
     }},
    {"TheBootKindBootsTheBoundActionIcon",
     [](SceneKinds& k) {
       auto* icon = engine::Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
       tl::TimelineBuilder t(2.0);
       // Start and end coincide, so the clip can fire only because its window includes the end.
       t.Custom<tlt_03_95_BootActionIconTrack>("Icon").Clip(0.5, 0.5);
       k.Use(t, icon);
       k.At(0.5);
       EXPECT_TRUE(icon->m_bBootFromSeq);
       EXPECT_EQ(k.hub->GetBootInSeqActIcnCtrlCnt(), 1);
     }},
    {"ThePostWaitClipJumpsToItsEndAFrameAfterTheWaitAndTheSequenceThenWaitsForTheEvent",
     [](SceneKinds& k) {
       auto* ev = k.Balloon();
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_95_PostWaitTouchEventTrack>("Wait").Clip(1.0, 2.0);
       // Run by the queue on real frames and not through At, since the wait is between the queue
       // and the event.
       engine::Node* seq = k.QueuedSeq(t, ev);
       auto* d = seq->Get<tl::Director>();
       k.Request(seq, "wait");
       ASSERT_TRUE(k.RunUntil([&] { return d->IsPlaying(); }, 30));
       // Playing has begun but the clip at 1.0 has not been reached, so the queue must not wait
       // yet.
       ASSERT_FALSE(k.Queue().IsSequenceWaitTchEv());
       ASSERT_TRUE(k.RunUntil([&] { return k.Queue().IsSequenceWaitTchEv(); }, 60));
       // When the wait registers, the time is still inside the clip; the jump to its end comes one
       // frame later.
       EXPECT_GE(d->Time(), 1.0);
       EXPECT_LT(d->Time(), 2.0);
       k.RunFrames(1);
       EXPECT_EQ(d->Time(), 2.0);
       k.RunFrames(60);  // well past the end
       // The timeline is over, yet the sequence counts as playing and has not completed, because
       // the event is still enabled.
       EXPECT_TRUE(k.Queue().IsPlaySequence());
       EXPECT_EQ(k.Count("complete wait"), 0);
       // Disabling the event releases the queue, which then completes the sequence exactly once.
       ev->m_bIsEnable = false;
       k.RunFrames(2);
       EXPECT_EQ(k.Count("complete wait"), 1);
     }},
    {"ThePostCancelClipRegistersOnItsSecondFrame",
     [](SceneKinds& k) {
       auto* ev = k.Balloon();
       tl::TimelineBuilder t(3.0);
       t.Custom<tlt_03_95_PostCancelTouchEventTrack>("Cancel").Clip(1.0, 2.0);
       engine::Node* seq = k.QueuedSeq(t, ev);
       auto* d = seq->Get<tl::Director>();
       k.Request(seq, "cancel");
       // Stops on the first frame at or past the clip's start; registering takes one more frame
       // inside it.
       ASSERT_TRUE(k.RunUntil([&] { return d->Time() >= 1.0; }, 60));
       EXPECT_FALSE(k.Queue().IsSequenceCancelTchEv()) << "the first frame in the clip";
       k.RunFrames(1);
       EXPECT_TRUE(k.Queue().IsSequenceCancelTchEv());
       EXPECT_EQ(tlt_03_95_PostCancelTouchEventClip().clipCaps(), 16);
     }},
    {"APickupClipStartsTheBootingBalloonsPaintWithItsQuest",
     [](SceneKinds& k) {
       using Q = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
       auto* bln = k.Balloon();
       // The quest type is what lets the pickup start; the next row leaves it unset and expects
       // nothing.
       bln->MainQueType = Q::NO_2;
       const scr_03_94_TBO_ReqCallGetItemBln* tbo = k.PickupFrom(bln);
       // Both the paint and the item part learn which event booted them, and the paint also takes
       // over its quest type.
       EXPECT_EQ(tbo->GetPaint.m_pParTchEvCtrl.Get(), bln);
       EXPECT_EQ(tbo->GetPaint.m_eMainQueType, Q::NO_2);
       EXPECT_EQ(tbo->GetItem.m_pParTchEvCtrl.Get(), bln);
       EXPECT_TRUE(tbo->GetPaint.IsBoot());
     }},
    {"APickupClipBootedWithoutAQuestTypeStartsNothing",
     [](SceneKinds& k) {
       // Three ways to have no quest type: a balloon where it was not set, an event of another
       // kind, and no event at all.
       scr_03_95_TouchEventBaseCtrl* events[] = {
           k.Balloon(), engine::Node::Create("Call")->Add<scr_03_95_TEC_CallSeqCtrl>().Get(), nullptr};
       for (scr_03_95_TouchEventBaseCtrl* ev : events) {
         // Names the failing entry; the null case needs its own text, as it has no node to ask.
         SCOPED_TRACE(ev ? ev->node()->Name() : "no event");
         const scr_03_94_TBO_ReqCallGetItemBln* tbo = k.PickupFrom(ev);
         EXPECT_FALSE(tbo->GetPaint.m_pParTchEvCtrl);
         EXPECT_FALSE(tbo->GetPaint.IsBoot());
         k.RunFrames(40);  // the queue free for the next row
       }
     }},
};

TEST_P(SceneKindsTable, Case) { GetParam().run(*this); }
// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SceneKindsTable, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace evseqtest
