#pragma once
// A hub on a node of its own with recording stand-ins for every neighbour it steps or
// pauses, so a test reads the order of the hub's calls as one list ("stage", "ui pause",
// "home on" ...). The hub's own frame runs through the engine's frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/support/EngineFixture.h"

namespace fieldtest {

using Hub = scr_03_91_FieldManagerCtrl;
using Calls = std::vector<std::string>;
using MoveType = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
using MoveAtPosI = scr_03_91_FieldCharMoveManagerCtrl::ReqMoveAtI::MoveAtPosI;

// Where every stand-in writes; one per test.
inline Calls* g_calls = nullptr;
inline void Note(std::string s) {
  if (g_calls) g_calls->push_back(std::move(s));
}

struct RecSound : scr_03_91_FieldSoundMngCtrl {
  void CallUpdate() override { Note("sound"); }
  void ReqPause() override { Note("sound pause"); }
  void ReqReleasePause() override { Note("sound release"); }
};
// Sequence manager whose answers the test sets through its flags; the hub's decisions can be tried
// without a real sequence running.
struct RecEvSeq : scr_03_91_FieldEvSeqManagerCtrl {
  bool busy = false;
  bool waitTchEv = true;    // every running sequence waits for a touch event
  bool cancelTchEv = true;  // a touch event may cancel every running sequence
  bool IsSequenceWaitTchEv() const override { return waitTchEv; }
  bool IsSequenceCancelTchEv() const override { return cancelTchEv; }
  void ReqPlaySequence(engine::Node* seq, scr_03_95_TouchEventBaseCtrl*, Callback, Callback, Callback, bool) override {
    Note("evseq play " + (seq ? seq->Name() : std::string("none")));
  }
  void CallUpdate() override { Note("evseq"); }
  void ReqPause() override { Note("evseq pause"); }
  void ReqReleasePause() override { Note("evseq release"); }
  bool IsPlaySequence() const override { return busy; }
};
// Also keeps each requested sequence with its booting event and callbacks, for the
// test to start or complete.
struct HeldEvSeq : RecEvSeq {
  // The four lists grow together, so one index names one request. The middle callback is not kept.
  std::vector<engine::Node*> seqs;
  std::vector<scr_03_95_TouchEventBaseCtrl*> boots;
  std::vector<Callback> starts;
  std::vector<Callback> completes;
  void ReqPlaySequence(engine::Node* seq, scr_03_95_TouchEventBaseCtrl* ev, Callback s, Callback u, Callback c,
                       bool b) override {
    // The base writes the note from copies of the callbacks; they are moved into the lists only
    // afterwards.
    RecEvSeq::ReqPlaySequence(seq, ev, s, u, c, b);
    seqs.push_back(seq);
    boots.push_back(ev);
    starts.push_back(std::move(s));
    completes.push_back(std::move(c));
  }
};
struct RecRespawn : scr_03_91_FieldPigmentReplaceMangerCtrl {
  void CallUpdate() override { Note("respawn"); }
  void ReqPause() override { Note("respawn pause"); }
  void ReqReleasePause() override { Note("respawn release"); }
};
// Inherits the base's constructors, because the save manager is built with the hub it belongs to.
struct RecSave : scr_03_91_FieldSaveDataMngCtrl {
  using scr_03_91_FieldSaveDataMngCtrl::scr_03_91_FieldSaveDataMngCtrl;
  void CallUpdate() override { Note("save"); }
};
struct RecTouch : scr_03_91_FieldTouchManagerCtrl {
  void CallUpdate() override { Note("touch"); }
};
struct RecTouchEv : scr_03_91_FieldTchEvManagerCtrl {
  void CallUpdate(scr_03_91_FieldManagerCtrl*) override { Note("touchev"); }
};
struct RecCharMove : scr_03_91_FieldCharMoveManagerCtrl {
  // What GetMoveAtPosI answers. It is null until a test sets it, which stands for no move target.
  std::shared_ptr<MoveAtPosI> target;
  void CallUpdate(scr_03_91_FieldManagerCtrl*, scr_03_91_FieldEvSeqManagerCtrl*, float) override { Note("charmove"); }
  std::shared_ptr<MoveAtPosI> GetMoveAtPosI(scr_03_91_FieldManagerCtrl*) override {
    Note("target");
    return target;
  }
};
struct RecStage : scr_03_96_StageManagerCtrl {
  void CallUpdate(float) override { Note("stage"); }
  void ReqPause() override { Note("stage pause"); }
  void ReqReleasePause() override { Note("stage release"); }
};
struct RecStageEv : scr_03_96_StageEventCtrl {
  void CallUpdate() override { Note("stageev"); }
};
struct RecUI : scr_03_00_FieldCmn_UIExMngCtrl {
  // Answer to IsSwipe(); StopSwipe() only notes the call and leaves this flag as the test set it.
  bool swipe = false;
  void CallUpdate() override { Note("ui"); }
  void ReqPause() override { Note("ui pause"); }
  void ReqReleasePause() override { Note("ui release"); }
  void StopSwipe() override { Note("ui stopswipe"); }
  bool IsSwipe() const override { return swipe; }
};
struct RecChara : scr_03_92_FieldCharaCtrl {
  void CallUpdate(float) override { Note("chara"); }
  void ReqPause() override { Note("chara pause"); }
  void ReqReleasePause() override { Note("chara release"); }
  void ReqMoveStop() override { Note("chara stop"); }
  // Keeps the two flags and leaves out the position, so a walk with navigation and no marker reads
  // "chara move nav=1 marker=0".
  void ReqMoveAtPos(const MoveAtPosI&, bool nav, bool marker) override {
    Note(std::string("chara move nav=") + (nav ? "1" : "0") + " marker=" + (marker ? "1" : "0"));
  }
  // Any type other than TOUCH is noted as "chara swipe".
  void SetMoveType(eMOVE_CTRL_LIST t) override { Note(t == eMOVE_CTRL_LIST::TOUCH ? "chara touch" : "chara swipe"); }
};
struct RecTreBox : scr_03_00_FieldCmn_TreBoxMngCtrl {
  void ReqPause() override { Note("trebox pause"); }
  void ReqReleasePause() override { Note("trebox release"); }
};

// The neighbours in the order a pause reaches them. Comparing whole lists makes a changed order
// fail as well as a missing call.
inline const Calls kPauseCalls = {"ui pause",    "chara pause",  "respawn pause", "evseq pause",
                                  "stage pause", "trebox pause", "sound pause"};
// A release runs through the neighbours in the same order as the pause, not in reverse.
inline const Calls kReleaseCalls = {"ui release",    "chara release",  "respawn release", "evseq release",
                                    "stage release", "trebox release", "sound release"};

class FieldHubTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the hub exists, so calls made during its creation and start already have a list
    // to go to; they are cleared at the end of the setup.
    g_calls = &calls;
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>();
    hub->SoundMngCtrl = sound = std::make_shared<RecSound>();
    hub->EventSequenceMngCtrl = evseq = std::make_shared<RecEvSeq>();
    hub->PigmentReplaceMngCtrl = std::make_shared<RecRespawn>();
    hub->m_pSaveDataMngCtrl = std::make_shared<RecSave>(hub.Get());
    hub->m_pTchMngCtrl = std::make_shared<RecTouch>();
    hub->m_pTchEvMngCtrl = std::make_shared<RecTouchEv>();
    hub->CharMoveMngCtrl = charMove = std::make_shared<RecCharMove>();
    RunFrames(1);  // the hub's start
    calls.clear();
  }
  void TearDown() override {
    // The list is a member of this fixture. Unhooking it first means that calls made while the
    // engine shuts down are dropped.
    g_calls = nullptr;
    EngineTest::TearDown();
  }

  // A loaded stage: stage manager (load state COMPLETE), event controller, HUD, treasure
  // box and character, the stage started, and a menu bar that reports its two buttons.
  void LoadStage() {
    stage = engine::Node::Create("Stage")->Add<RecStage>();
    // The state is written directly, as no real loading takes place; the hub sees a stage that has
    // finished loading.
    stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
    hub->m_pStageMngCtrl = stage;
    hub->m_pStgEvMngCtrl = engine::Node::Create("StageEvent")->Add<RecStageEv>();
    hub->m_pUIMngCtrl = ui = engine::Node::Create("UI")->Add<RecUI>();
    hub->m_pTreBoxMngCtrl = engine::Node::Create("TreBox")->Add<RecTreBox>();
    hub->m_pCharCtrl = engine::Node::Create("obj_Char")->Add<RecChara>();
    hub->m_bIsCallStageStart = true;
    using Links = scr_00_00_SystemBaseLinks;
    // These lambdas capture nothing and reach the list through g_calls, so they do not hold on to
    // the fixture that installed them.
    Links::SetEnableHome = [](bool on) { Note(on ? "home on" : "home off"); };
    Links::SetEnableOption = [](bool on) { Note(on ? "option on" : "option off"); };
    // Lets the new nodes start, then drops the notes of that frame, so a test begins with an empty
    // list.
    RunFrames(1);
    calls.clear();
  }

  // One frame's calls.
  Calls Frame() {
    // Clears first, so the copy returned holds this frame alone; notes a test still needs must be
    // read before the call.
    calls.clear();
    RunFrames(1);
    return calls;
  }

  Calls calls;
  engine::Ref<Hub> hub;
  std::shared_ptr<RecSound> sound;
  std::shared_ptr<RecEvSeq> evseq;
  std::shared_ptr<RecCharMove> charMove;
  engine::Ref<RecStage> stage;
  engine::Ref<RecUI> ui;
};

}  // namespace fieldtest
