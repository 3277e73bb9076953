// The stage manager's load tasks: their end-of-frame waits, the one callback, and the
// replay of saved changes by path onto the freshly loaded objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Node.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/support/EngineFixture.h"

namespace {

using M = scr_03_96_StageManagerCtrl;
using State = M::eLOAD_PROC_STATE;
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using Type = Info::eUPDATE_TYPE;
using Records = M::PlaceUpdates;

// One record with a single update. values holds one number for ENABLE, 0 meaning off, and three
// for POS or SCAL.
Info Record(const std::string& path, Type type, std::vector<float> values) {
  Info r;
  r.AddUpdate(path, type, values);
  return r;
}

class StageLoad : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    stage = engine::Node::Create("StageManager")->Add<M>();
  }
  // Frames until COMPLETE, at most 20.
  int FramesToComplete() {
    // The state is looked at after each frame, so the result is the number of frames the load
    // took. A load that does not complete gives -1, which matches no expected count.
    for (int n = 1; n <= 20; ++n) {
      RunFrames(1);
      if (stage->m_eLoadProcState == State::COMPLETE) return n;
    }
    return -1;
  }
  bool Traced(const std::string& tail) const { return fieldtest::TraceHas(trace, tail); }

  std::vector<std::string> trace;
  engine::Ref<M> stage;
  int done = 0;
};

TEST_F(StageLoad, AFieldStageLoadCompletesAfterEightWaitsAndCallsBackOnce) {
  stage->LoadProcess({}, {}, [this] {
    // The state has already changed when the callback runs, so a callback may rely on it.
    EXPECT_EQ(stage->m_eLoadProcState, State::COMPLETE);
    ++done;
  });
  // Set within the call, before the first frame.
  EXPECT_EQ(stage->m_eLoadProcState, State::LOADING);
  EXPECT_EQ(FramesToComplete(), 8);
  // Extra frames, in which a second callback would show.
  RunFrames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(StageLoad, AnExtraStageLoadCompletesAfterFourWaits) {
  stage->LoadProcessExStage({}, [this] { ++done; });
  EXPECT_EQ(FramesToComplete(), 4);
  RunFrames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(StageLoad, TheLoadClassifiesTakesTheOnLoadPlacementAndReplaysTheSavedChanges) {
  engine::Node* obj = engine::Node::Create("Obj");
  engine::Node* a = engine::Node::Create("A", obj);
  engine::Node* b = engine::Node::Create("B", obj);
  engine::Node* c = engine::Node::Create("C", obj);
  // B and C can be replayed. Obj is a root and Obj/Gone names no object; the load still completes
  // with both in the list.
  const Records saved = {Record("Obj/B", Type::ENABLE, {0}), Record("Obj/C", Type::POS, {1, 2, 3}),
                         Record("Obj", Type::ENABLE, {0}), Record("Obj/Gone", Type::ENABLE, {0})};
  stage->LoadProcess(saved, {}, nullptr);
  ASSERT_EQ(FramesToComplete(), 8);
  // The on-load placement is the authored scene, taken before the replay.
  ASSERT_EQ(stage->GetPlaceObjeMng_OnLoad()->m_iInfoCnt, 4);
  // Counting Obj, A, B, C from 0, entry 2 is B: enabled here, though the replay has switched the
  // object itself off.
  EXPECT_TRUE(stage->GetPlaceObjeMng_OnLoad()->m_lstInfos[2]->m_bIsEnable);
  EXPECT_FALSE(b->IsOwnActive());  // comes back off
  EXPECT_TRUE(a->IsOwnActive());   // its siblings are as authored
  EXPECT_TRUE(c->IsOwnActive());
  EXPECT_EQ(c->LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_TRUE(obj->IsOwnActive());  // a record for a root changes nothing
  EXPECT_TRUE(Traced("field replay Obj/B"));
  EXPECT_TRUE(Traced("field replay Obj/C"));
  // A skipped record leaves no replay line, so the trace tells which changes were really applied.
  EXPECT_FALSE(Traced("field replay Obj"));
  EXPECT_FALSE(Traced("field replay Obj/Gone"));
  EXPECT_TRUE(Traced("LOADING"));
  EXPECT_TRUE(Traced("COMPLETE"));
}

TEST_F(StageLoad, OfTwoRootsOfOneNameOnlyTheLastIsSearched) {
  engine::Node* first = engine::Node::Create("Obj");
  engine::Node* inFirst = engine::Node::Create("Lamp", first);
  engine::Node* second = engine::Node::Create("Obj");
  engine::Node* inSecond = engine::Node::Create("Lamp", second);
  // The path fits both lamps. The record goes to the one under the root created last, and the
  // other keeps its scale of 1.
  stage->LoadProcessExStage({Record("Obj/Lamp", Type::SCAL, {2, 2, 2})}, nullptr);
  ASSERT_EQ(FramesToComplete(), 4);
  EXPECT_EQ(inFirst->LocalScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(inSecond->LocalScale(), engine::Vec3(2, 2, 2));
}

TEST_F(StageLoad, UnderTwoSiblingsOfOneNameTheFirstIsFoundAsSavingWouldNameIt) {
  engine::Node* obj = engine::Node::Create("Obj");
  engine::Node* firstDoor = engine::Node::Create("Door", obj);
  firstDoor->SetTag("Field_SaveObjTop");  // its knob is not listed
  engine::Node* firstKnob = engine::Node::Create("Knob", firstDoor);
  // This knob has the same path as the first, Obj/Door/Knob, so only the order of the two doors
  // tells them apart.
  engine::Node* secondKnob = engine::Node::Create("Knob", engine::Node::Create("Door", obj));
  engine::Node* lamp = engine::Node::Create("Lamp", obj);
  // Among siblings the first match counts, the opposite of the rule for roots. The tag on the
  // first door does not keep its knob from being found, and the lamp's record is applied as well.
  stage->LoadProcessExStage({Record("Obj/Door/Knob", Type::SCAL, {2, 2, 2}), Record("Obj/Lamp", Type::SCAL, {3, 3, 3})},
                            nullptr);
  ASSERT_EQ(FramesToComplete(), 4);
  EXPECT_EQ(firstKnob->LocalScale(), engine::Vec3(2, 2, 2));
  EXPECT_EQ(secondKnob->LocalScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(lamp->LocalScale(), engine::Vec3(3, 3, 3));
}

TEST_F(StageLoad, DestroyingTheStageDuringItsLoadEndsTheTask) {
  engine::Node::Create("Obj");
  stage->LoadProcess({}, {}, [this] { ++done; });
  // Stops after 3 of the 8 waits, while the load is still under way.
  RunFrames(3);
  engine::Destroy(stage->node());
  // With these, 13 frames have passed, more than the 8 a load takes, so a task that outlived its
  // stage would have called back by now.
  RunFrames(10);
  EXPECT_FALSE(stage);
  EXPECT_EQ(done, 0);
}

}  // namespace
