// Coverage of the test stage (stage id 1, the house) booted for real: every move-target
// kind a touch makes is produced there by a touch on its own piece, and across the
// stage's sequences every one of the 24 track kinds is played through its clips, the
// stage-6 and stage-7 kinds reaching the trace-writing stand-ins of their targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "field/tracks/PlaySoundTimeLineTrack.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "field/tracks/tlt_03_94_CameraTracks.h"
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"
#include "field/tracks/tlt_03_94_CharTracks.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_94_ReqBootGetItemBaloon.h"
#include "field/tracks/tlt_03_94_ReqTransformTransfer.h"
#include "field/tracks/tlt_03_94_SoundTracks.h"
#include "field/tracks/tlt_03_95_TouchTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Sprites.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/EventSystem.h"
#include "tests/field/FieldStageSwitchFixture.h"
#include "tests/field/FieldTouchFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace {
using engine::Vec3;
using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
namespace tl = engine::timeline;

// The stand-in ramp's height at depth z (0.25 per unit).
float G(float z) { return 0.25f * z; }

class HouseStage : public fieldtest::WithFinger<fieldtest::StageSwitchTest> {
 public:
  engine::Node* Find(const std::string& path) {
    for (engine::Scene* s : E().Scenes())
      for (engine::Node* r : s->RootNodes()) {
        if (r->Name() == path) return r;
        if (path.rfind(r->Name() + "/", 0) == 0)
          if (engine::Node* n = r->FindPath(path.substr(r->Name().size() + 1))) return n;
      }
    return nullptr;
  }

 protected:
  void SetUp() override {
    StageSwitchTest::SetUp();
    engine::ui::EventSystem::Current();
    engine::render::Screen::SetSize(2048, 1152);
  }
  // The stage from the title, which goes so that its picture takes no touch.
  void Start() {
    StartStage(StageID::_02);
    engine::Scenes::Unload("scn_40_00_Title");
    RunFrames(2);
  }
  // Puts the character at x, z on the ramp and lets the camera settle on it.
  void PlaceChara(float x, float z) {
    engine::Node* at = engine::Node::Create("PlaceAt");
    at->SetPosition({x, G(z), z});
    H().m_pCharCtrl->SetTransform(at);
    engine::Destroy(at);
    Step(45);
  }
  engine::Vec2 OnScreen(Vec3 world) {
    const Vec3 s = engine::render::Camera::Main()->ToScreen(world);
    return {s.x, s.y};
  }
  // A frame, then the kinds of this frame's move targets.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      if (auto& req = H().CharMoveMngCtrl->m_pReqMoveAt)
        for (const auto& m : req->m_aryMoveAtPosList) produced.insert(m->m_eType);
    }
  }
  void Inject(engine::input::TouchEventKind kind, engine::Vec2 p) {
    engine::input::Touches::Inject({kind, 0, p});
    Step();
  }
  void Tap(Vec3 world, int hold = 2) {
    const engine::Vec2 p = OnScreen(world);
    Inject(engine::input::TouchEventKind::Press, p);
    Step(hold);
    Inject(engine::input::TouchEventKind::Release, p);
    Step(2);
  }

  std::set<T> produced;
};

struct MoveRow {
  T type;
  float charX, charZ;
  // The touched point, found once the stage runs.
  std::function<Vec3(HouseStage&)> at;
  int hold = 2;
};

Vec3 Centre(HouseStage& t, const char* path) {
  engine::Node* n = t.Find(path);
  EXPECT_TRUE(n) << path;
  return n ? n->Position() : Vec3(0.0f);
}

const MoveRow kMoveRows[] = {
    {T::GROUND, 0.0f, 1.5f, [](HouseStage&) { return Vec3(2.0f, G(2.0f), 2.0f); }},
    // Above the ramp's back edge, left of the walls: only the far end is behind.
    {T::FAR_END, 0.0f, 1.5f, [](HouseStage&) { return Vec3(-4.0f, 2.6f, 9.0f); }},
    {T::WALL_FRONT, 0.0f, 1.5f, [](HouseStage&) { return Vec3(1.5f, 1.0f, 3.0f); }},
    {T::WALL_BACK, -1.0f, 6.0f, [](HouseStage&) { return Vec3(1.5f, 1.0f, 3.0f); }},
    {T::WALL_NOTOVER_FRONT, 3.0f, 2.0f, [](HouseStage&) { return Vec3(5.0f, 2.0f, 5.5f); }},
    // Ground in front of the not-over wall from behind it: the walk there stops at the wall.
    {T::WALL_NOTOVER_BACK, 5.0f, 7.0f, [](HouseStage&) { return Vec3(5.0f, G(4.0f), 4.0f); }},
    {T::OBJECT, -4.0f, 2.0f, [](HouseStage& t) { return Centre(t, "obj_StandIn_TouchObj"); }},
    {T::REQ_MOV_AT, -1.0f, 1.5f, [](HouseStage& t) { return Centre(t, "Obj/obj_StandIn_MoveAt"); }},
    // Held past the tap time, then let go: the character is asked to stop.
    {T::CHAR_POS, 0.0f, 1.5f, [](HouseStage&) { return Vec3(2.0f, G(2.0f), 2.0f); }, 10},
};

class HouseMoves : public HouseStage, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(HouseMoves, ATouchOnItsPieceProducesTheKind) {
  const MoveRow& r = GetParam();
  Start();
  PlaceChara(r.charX, r.charZ);
  produced.clear();
  Tap(r.at(*this), r.hold);
  std::string seen;
  for (T t : produced) seen += std::string(engine::EnumName(t)) + " ";
  const Vec3 c = H().m_pCharCtrl->node()->Position();
  EXPECT_TRUE(produced.count(r.type)) << engine::EnumName(r.type) << "; seen " << seen << "with the character at "
                                      << c.x << " " << c.y << " " << c.z;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HouseMoves, ::testing::ValuesIn(kMoveRows),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.type)); });

TEST_F(HouseStage, ATapOnAPlacedPigmentWalksThereAndTakesIt) {
  Start();
  ASSERT_TRUE(RunUntil([] { return engine::FindFirst<scr_03_00_BasePigmentCtrl>() != nullptr; }, 600));
  scr_03_00_BasePigmentCtrl* pickup = engine::FindFirst<scr_03_00_BasePigmentCtrl>();
  const Vec3 at = pickup->node()->Position();
  PlaceChara(at.x > 0.0f ? at.x - 2.5f : at.x + 2.5f, std::max(0.5f, at.z - 2.0f));
  produced.clear();
  trace.clear();
  Tap(at);
  EXPECT_TRUE(produced.count(T::PIGMENT));
  EXPECT_TRUE(RunUntil([&] { return fieldtest::TraceHas(trace, "field pigment get 1"); }, 150));
}

// Seen as a player would, at 1280 x 720.
class HouseStageSeen : public HouseStage {
 protected:
  void SetUp() override {
    HouseStage::SetUp();
    ASSERT_TRUE(engine::render::Backend::Open(true, 1280, 720));
    engine::render::Screen::SetSize(1280, 720);
  }
  engine::render::Image Frame() {
    engine::render::Image out;
    engine::render::Capture::Request([&](const engine::render::Image& img) { out = img; });
    RunFrames(1);
    return out;
  }
};

// Pixels of the colour in some light (box faces are lit apart, overlays darken them).
int ShadesOf(const engine::render::Image& img, engine::Color c) {
  const engine::Rgba8 ref = engine::ToRgba8(c);
  const float top = float(std::max({ref.r, ref.g, ref.b}));
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const engine::Rgba8 p = img.At(x, y);
      const float k = float(std::max({p.r, p.g, p.b})) / top;
      if (k < 0.3f || k > 1.05f) continue;
      const bool match = std::abs(p.r - k * ref.r) < 9.0f && std::abs(p.g - k * ref.g) < 9.0f &&
                         std::abs(p.b - k * ref.b) < 9.0f;
      n += match ? 1 : 0;
    }
  return n;
}

TEST_F(HouseStageSeen, TheDoorAndTheCoinJarAreDrawnAndATapOnTheDoorsPointReachesIt) {
  Start();
  PlaceChara(0.0f, 1.5f);
  const engine::render::Image img = Frame();
  ASSERT_EQ(img.width, 1280);
  EXPECT_GT(ShadesOf(img, content::standin::look::kWood), 1500);
  EXPECT_GT(ShadesOf(img, content::standin::look::kTeal), 400);
  // The get-item window shows the coin's picture.
  const auto coin = H().GetItemUIImageSprite(5);  // STAGE02_COIN
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Name(), "spr_03_02_Itm_05");
  trace.clear();
  Tap(Find("Obj/door_StandIn_01")->Position());
  EXPECT_TRUE(RunUntil([&] { return fieldtest::TraceHas(trace, "field touch door_StandIn_01 ON_RELEASE"); }, 300));
}

TEST_F(HouseStage, ExtraStageZeroShowsOnlyItsOwnSetWithItsClearItem) {
  StartStage(StageID::_02, ExID::_01);  // the first extra stage, index 0
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::string set = "ExStage/Set_0" + std::to_string(i) + "/";
    for (const std::string& path : {set + "obj_ExStage_0" + std::to_string(i), set + "itm_StandIn_ExClear"}) {
      engine::Node* n = Find(path);
      ASSERT_TRUE(n) << path;
      EXPECT_EQ(n->IsActiveInTree(), i == 0) << path;
    }
  }
}

// --- track kinds ---

struct KindRow {
  const char* name;
  std::function<bool(const tl::TrackAsset*)> is;
};

template <typename Track>
KindRow Kind(const char* name) {
  return {name, [](const tl::TrackAsset* t) { return dynamic_cast<const Track*>(t) != nullptr; }};
}

const std::vector<KindRow>& Kinds() {
  static const std::vector<KindRow> rows = {
      Kind<tlt_03_94_ChageReqCharMotTrack>("tlt_03_94_ChageReqCharMot"),
      Kind<tlt_03_94_ReqCharLookAtTrack>("tlt_03_94_ReqCharLookAt"),
      Kind<tlt_03_94_ReqJumpCharPosTrack>("tlt_03_94_ReqJumpCharPos"),
      Kind<tlt_03_94_ReqMoveCharPosTrack>("tlt_03_94_ReqMoveCharPos"),
      Kind<tlt_03_94_ReqCharFootStepEffTrack>("tlt_03_94_ReqCharFootStepEff"),
      Kind<tlt_03_94_ReqCharFootStepVolTrack>("tlt_03_94_ReqCharFootStepVol"),
      Kind<tlt_03_94_ReqLookAtCharTrack>("tlt_03_94_ReqLookAtChar"),
      Kind<tlt_03_94_ReqLookAtTransformTrack>("tlt_03_94_ReqLookAtTransform"),
      Kind<tlt_03_94_PerCode_LOOPTrack>("tlt_03_94_PerCode_LOOP"),
      Kind<tlt_03_94_ChangeActivationTrack>("tlt_03_94_ChangeActivation"),
      Kind<tlt_03_94_ChangeReqAnimatorParamTrack>("tlt_03_94_ChangeReqAnimatorParam"),
      Kind<tlt_03_94_ReqStopAnimatorTrack>("tlt_03_94_ReqStopAnimator"),
      Kind<tlt_03_94_ReqTransformTransferTrack>("tlt_03_94_ReqTransformTransfer"),
      Kind<tlt_03_94_ReqPlaySETrack>("tlt_03_94_ReqPlaySE"),
      Kind<tlt_03_94_ReqPlayEventSoundTrack>("tlt_03_94_ReqPlayEventSound"),
      Kind<tlt_03_94_ReqSetBGMVolTrack>("tlt_03_94_ReqSetBGMVol"),
      Kind<tlt_03_94_ReqBootGetItemBaloonTrack>("tlt_03_94_ReqBootGetItemBaloon"),
      Kind<tlt_03_95_BootActionIconTrack>("tlt_03_95_BootActionIcon"),
      Kind<tlt_03_95_PostWaitTouchEventTrack>("tlt_03_95_PostWaitTouchEvent"),
      Kind<tlt_03_95_PostCancelTouchEventTrack>("tlt_03_95_PostCancelTouchEvent"),
      Kind<tlt_03_06_PhtmForst_ReqMapMoveTrack>("tlt_03_06_PhtmForst_ReqMapMove"),
      Kind<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveTrack>("tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMove"),
      Kind<tlt_03_07_Que02_ChangedLevDirEvTrack>("tlt_03_07_Que02_ChangedLevDirEv"),
      Kind<tlt_03_07_Que03_ButtonEvTrack>("tlt_03_07_Que03_ButtonEv"),
  };
  return rows;
}

// The times each sequence director of the stage was evaluated at, sampled every frame.
class Sampler {
 public:
  void Sample() {
    for (tl::Director* d : engine::FindAll<tl::Director>())
      if (d->HasGraph() && d->Asset()) times[d->Asset().get()].push_back(d->Time());
  }
  // Whether some evaluation of the asset fell inside the clip (or on its start, for a
  // clip of no length).
  bool Reached(const tl::TimelineAsset* a, const tl::ClipAsset& c) const {
    auto it = times.find(a);
    if (it == times.end()) return false;
    for (double t : it->second)
      if (t >= c.Start() - 1e-6 && t <= c.End() + 1e-6) return true;
    return false;
  }
  std::map<const tl::TimelineAsset*, std::vector<double>> times;
};

TEST_F(HouseStage, ItsSequencesPlayEveryTrackKindThroughItsClips) {
  Sampler s;
  std::vector<std::shared_ptr<tl::TimelineAsset>> assets;
  const auto keep = [&] {
    for (tl::Director* d : engine::FindAll<tl::Director>())
      if (d->Asset()) assets.push_back(d->Asset());
  };
  const auto play = [&](const char* event, const char* seq) {
    engine::Node* ev = Find(event);
    ASSERT_TRUE(ev) << event;
    Tap(ev->Position());
    ASSERT_TRUE(RunUntil([&] { s.Sample(); return H().IsPlaySequence(); }, 60)) << seq;
    ASSERT_TRUE(RunUntil([&] { s.Sample(); return !H().IsPlaySequence() || H().IsSequenceWaitTchEv(); }, 400)) << seq;
  };
  // The living room: the walk sequence (which opens the coin balloon), then the balloon's.
  Start();
  keep();
  play("Obj/tch_StandIn_Seq", "seq_StandIn_Walk");
  play("Obj/bln_StandIn_Coin", "seq_StandIn_Coin");
  // Through the door to the kitchen and its track-kind set; that sequence ends waiting
  // for the balloon it opened, which a touch elsewhere closes.
  ASSERT_TRUE(RunUntil([&] { return !H().IsPlaySequence(); }, 300));
  Tap(Find("Obj/door_StandIn_01")->Position());
  ASSERT_TRUE(RunUntil(
      [&] { return H().m_eSubStageID == Sub::_01 && H().m_bIsCallStageStart && NoFade(); }, 600));
  keep();
  trace.clear();
  play("TrackKinds/Kinds/tch_StandIn_Kinds", "seq_StandIn_Kinds");
  // Above the ground, clear of the carousel: the sequence's tap walked the camera down.
  Tap(Vec3(-1.0f, G(2.0f) + 1.0f, 2.0f));
  ASSERT_TRUE(RunUntil([&] { s.Sample(); return !H().IsPlaySequence(); }, 300));

  for (const KindRow& k : Kinds()) {
    SCOPED_TRACE(k.name);
    int clips = 0;
    for (const auto& a : assets)
      for (const auto& track : a->Tracks()) {
        if (!k.is(track.get())) continue;
        for (const auto& c : track->Clips()) {
          if (!s.Reached(a.get(), *c)) continue;
          ++clips;
        }
      }
    EXPECT_GT(clips, 0) << "no clip of this kind was played";
  }
  for (const char* line : {"field standin gate 1 map move", "field standin rotation reset 90 0.5",
                           "field standin lever changed", "field standin button 0 1"}) {
    EXPECT_TRUE(fieldtest::TraceHas(trace, line)) << line;
  }
}

}  // namespace
