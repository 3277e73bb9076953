// Stage puzzles: gathered and initialised root by root, depth first; saved records handed
// back by path into the first puzzle of the object, unmatched records skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Node.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/field/TestPuzzle.h"
#include "tests/support/EngineFixture.h"

namespace {
using fieldtest::TestPuzzle;
using Rec = scr_03_95_PzlAddProc_SaveDataBaseCtrl;

// Builds a saved record from a path and its integers, the form in which the tests hand puzzle
// state to RestorePuzzles. The tests make small node trees, put TestPuzzle components on them,
// then gather or restore and compare values, paths and log lines. Roots are passed in explicitly,
// and their order matters both for gathering and for roots that share a name. A record finds its
// puzzle by path, so two puzzles on one object cannot be told apart.
std::shared_ptr<Rec> Record(const std::string& path, std::vector<int32_t> values) {
  auto r = std::make_shared<Rec>();
  r->m_strPath = path;
  r->m_lstIntVal = std::move(values);
  return r;
}

class PuzzleRecords : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The sink captures the fixture and fills its trace member, which the restore test searches
    // afterwards.
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
  }
  TestPuzzle* PuzzleAt(engine::Node* n) { return n->Add<TestPuzzle>().Get(); }
  // Counts matching log lines, not matches: a line that holds the text twice counts once.
  int Count(const std::string& text) const {
    const auto log = LogLines();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
  std::vector<std::string> trace;
};

TEST_F(PuzzleRecords, GatheringGoesRootByRootDepthFirstAndInitialisesInactivePuzzlesOnce) {
  engine::Node* obj = engine::Node::Create("Obj");
  engine::Node* a = engine::Node::Create("A", obj);
  engine::Node* aDeep = engine::Node::Create("Deep", a);
  engine::Node* b = engine::Node::Create("B", obj);
  engine::Node* que = engine::Node::Create("Question");
  engine::Node* q = engine::Node::Create("Q", que);
  b->Activate(false);
  // The puzzles are added in the reverse of the expected order, so a result that merely followed
  // creation order would fail.
  TestPuzzle* p4 = PuzzleAt(q);
  TestPuzzle* p3 = PuzzleAt(b);
  TestPuzzle* p2 = PuzzleAt(aDeep);
  TestPuzzle* p1 = PuzzleAt(a);
  const auto gathered = fieldinteraction::GatherPuzzles({obj, que}, nullptr);
  ASSERT_EQ(gathered.size(), 4u);
  // Depth first means Obj/A, then its child Obj/A/Deep, then the sibling Obj/B, and last the
  // second root's Question/Q. B is inactive and must still appear.
  const std::vector<TestPuzzle*> order = {p1, p2, p3, p4};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gathered[i].Get(), order[i]);
    EXPECT_EQ(order[i]->inits, 1);
    EXPECT_TRUE(order[i]->m_bIsEnabelTouch);
  }
  EXPECT_EQ(Count("PzlAddProcInit : B"), 1);
  EXPECT_EQ(p2->SaveData()->m_strPath, "Obj/A/Deep");
  EXPECT_EQ(p3->SaveData()->m_lstIntVal, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(PuzzleRecords, RecordsComeBackByPathIntoInactiveObjectsAndAShortRecordKeepsTheRest) {
  engine::Node* obj = engine::Node::Create("Obj");
  engine::Node* inner = engine::Node::Create("Inner", engine::Node::Create("Box", obj));
  inner->Activate(false);
  TestPuzzle* p = PuzzleAt(inner);
  p->values = {9, 9, 9};
  // The record has two values for a puzzle with three: 4 and 5 replace the first two 9s, and the
  // third 9 stays.
  fieldinteraction::RestorePuzzles({obj}, {Record("Obj/Box/Inner", {4, 5})});
  EXPECT_EQ(p->values, (std::vector<int32_t>{4, 5, 9}));
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field restore Obj/Box/Inner"));
}

TEST_F(PuzzleRecords, UnmatchedRecordsAreSkippedAndOnlyTheLastRootOfANameIsSearched) {
  engine::Node* first = engine::Node::Create("Obj");
  engine::Node* second = engine::Node::Create("Obj");
  TestPuzzle* inFirst = PuzzleAt(engine::Node::Create("P", first));
  TestPuzzle* inSecond = PuzzleAt(engine::Node::Create("P", second));
  TestPuzzle* onRoot = PuzzleAt(first);
  engine::Node::Create("Plain", second);
  EXPECT_EQ(onRoot->SaveData()->m_strPath, "Obj");  // written, never restored
  // Each record has its own number, so a value that turns up shows which record was applied. Both
  // roots are called Obj, and Obj/P must reach the second one. The rest must be passed over: a
  // root itself, a missing child, an object without a puzzle, an unknown root and a null record.
  fieldinteraction::RestorePuzzles({first, second}, {Record("Obj", {1}), Record("Obj/P", {2}), Record("Obj/Gone", {3}),
                                                     Record("Obj/Plain", {4}), Record("Nowhere/P", {5}), nullptr});
  EXPECT_EQ(onRoot->values[0], 0);
  EXPECT_EQ(inFirst->values[0], 0);
  EXPECT_EQ(inSecond->values[0], 2);
  EXPECT_FALSE(onRoot->m_pLoadData);
}

TEST_F(PuzzleRecords, TwoPuzzlesOnOneObjectBothRecordsGoToTheFirstTheSecondWinsWithOneWarning) {
  engine::Node* obj = engine::Node::Create("Obj");
  engine::Node* n = engine::Node::Create("Twin", obj);
  TestPuzzle* firstPuzzle = PuzzleAt(n);
  TestPuzzle* secondPuzzle = PuzzleAt(n);
  firstPuzzle->values = {1, 1, 1};
  secondPuzzle->values = {2, 2, 2};
  // Both records carry the path Obj/Twin. They are taken before the values are cleared below and
  // must keep 1s and 2s of their own.
  const std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>> saved = {firstPuzzle->SaveData(),
                                                                                          secondPuzzle->SaveData()};
  firstPuzzle->values = secondPuzzle->values = {0, 0, 0};
  fieldinteraction::RestorePuzzles({obj}, saved);
  // The first puzzle receives {1, 1, 1} and then {2, 2, 2}, so the later record remains, while the
  // second puzzle keeps its zeros.
  EXPECT_EQ(firstPuzzle->values, (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(secondPuzzle->values, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(Count("Warning: puzzle record Obj/Twin"), 1);
}

}  // namespace
