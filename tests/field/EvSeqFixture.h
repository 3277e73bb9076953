/*
 * Lets tests queue event sequences on a field hub and check the order in which things happen.
 * SetUp builds the hub and its character, Seq makes an object to play, and Request hands it to the
 * hub with callbacks for its start and completion. Those callbacks and the character's overrides
 * all add to one list of strings, so a test can compare sequence events with character commands in
 * a single order.
 */
#pragma once
// A bare hub (no stage scene: its frame steps the event-sequence queue) with a
// recording character and sequence objects made of a director and a short timeline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/templates/Templates.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace evseqtest {

using Hub = scr_03_91_FieldManagerCtrl;
using Q = scr_03_91_FieldEvSeqManagerCtrl;
using Step = Q::ProcessPlaySeqI;
using MoveAtPosI = scr_03_92_FieldCharaCtrl::MoveAtPosI;
namespace tl = engine::timeline;

struct RecChara : scr_03_92_FieldCharaCtrl {
  std::vector<std::string>* calls = nullptr;
  std::vector<engine::Vec3> moves;
  // Read at each move request and not reset, so it holds for later walks until the test clears it.
  bool stuckNext = false;
  void Note(const std::string& s) {
    if (calls) calls->push_back(s);
  }
  void ReqMoveStop() override { Note("chara stop"); }
  void ReqMoveAtPos(const MoveAtPosI& m, bool, bool) override {
    moves.push_back(m.m_vPos);
    // A stuck walk ends at once; otherwise the test says when it arrives.
    bIsArriveAtPos = stuckNext;
    // Arrived and force-stopped together mark the stuck walk. Otherwise both are false, and the
    // walk stays open until the test sets bIsArriveAtPos.
    m_bStopForce = stuckNext;
    Note("chara move");
  }
  // Empty so that frames cannot move the character or end a walk on their own.
  void CallUpdate(float) override {}
};

class EvSeqTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterAll();
    engine::Node::Create("zorvUtils")->Add<zorvUtils>()->m_AtachObjectFadeCtrlPrf =
        engine::TemplateRef{content::kFadeTemplate};
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>();
    chara = engine::Node::Create("obj_Char")->Add<RecChara>().Get();
    chara->calls = &calls;
    hub->m_pCharCtrl = chara;
    RunFrames(1);
    // Drops whatever the first frame noted, so a test's list starts with its own requests.
    calls.clear();
  }

  Q& Queue() { return *hub->EventSequenceMngCtrl; }

  // A sequence object whose timeline lasts the given seconds.
  engine::Node* Seq(const std::string& name, double seconds = 0.5) {
    engine::Node* n = engine::Node::Create(name);
    auto* d = n->Add<tl::Director>().Get();
    tl::TimelineBuilder t(seconds);
    // One clip from 0 to the end, so the track is as long as the timeline itself.
    t.Activation("Activation Track").Clip(0.0, seconds);
    d->SetAsset(t.Build("tl_" + name));
    return n;
  }

  // The tag names the request in the list and falls back to the node's name. Separate tags tell
  // two requests for the same object apart.
  void Request(engine::Node* seq, std::string tag = {}, scr_03_95_TouchEventBaseCtrl* ev = nullptr,
               bool viaProxy = false) {
    // Copied into both callbacks, since they may run in a later frame, when the arguments are
    // gone.
    const std::string t = tag.empty() ? seq->Name() : tag;
    hub->ReqBootTouchEvent_CallSeq(
        seq, ev, [this, t] { calls.push_back("start " + t); }, nullptr, [this, t] { calls.push_back("complete " + t); },
        viaProxy);
  }

  // Counts whole entries, so the text has to match exactly, such as "start " followed by the tag.
  int Count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }

  engine::Ref<Hub> hub;
  RecChara* chara = nullptr;
  std::vector<std::string> calls;
};

}  // namespace evseqtest
