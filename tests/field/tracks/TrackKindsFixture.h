#pragma once
// The hub of the sequence tests with a sound manager, the field camera and one sequence
// object whose director the test steps by hand: a case puts its timeline on it and
// evaluates it at chosen times.
#include <functional>
#include <string>

#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/render/Camera.h"
#include "tests/field/EvSeqFixture.h"

namespace evseqtest {

class TrackKindsTest : public EvSeqTest {
 public:
  using EvSeqTest::chara;
  using EvSeqTest::Count;
  using EvSeqTest::hub;
  using EvSeqTest::Queue;
  using EvSeqTest::Request;
  using EvSeqTest::RunFrames;
  using EvSeqTest::RunUntil;
  using Sound = zorvUtil::SoundManager;

  void SetUp() override {
    EvSeqTest::SetUp();
    sound = engine::Node::Create("SoundManager")->Add<Sound>().Get();
    hub->SoundMngCtrl->Init(hub.Get());  // the sound manager came after the hub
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
  void Use(tl::TimelineBuilder& t, engine::Object* bound, bool play = true) {
    director->SetAsset(t.Build("tl_tracks"));
    if (bound) director->SetBinding(director->Outputs()[0].track, bound);
    if (play) director->Play();
  }
  void At(double t) {
    director->SetTime(t);
    director->Evaluate();
  }
  void Replay() {
    director->Stop();
    director->Play();
  }
  engine::Vec3 CharPos() const { return chara->node()->Position(); }

  Sound* sound = nullptr;
  scr_03_93_FieldCameraCtrl* cam = nullptr;
  engine::Node* seq = nullptr;
  tl::Director* director = nullptr;
};

// One row of a table of cases on the fixture.
template <typename F>
struct KindCase {
  const char* name;
  std::function<void(F&)> run;
};

}  // namespace evseqtest
