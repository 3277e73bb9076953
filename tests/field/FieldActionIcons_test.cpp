// The action-icon registry: selection and left-to-right order.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace {
using Icon = scr_03_95_TEC_ActionIconCtrl;

// Gives the tests a registry on a node of its own, made afresh in SetUp, and builds icons as nodes
// whose x position is the one thing that differs between them.
class FieldActionIcons : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reg = engine::Node::Create("mng_ActionIcon")->Add<scr_03_91_FieldActionIconManager>().Get();
  }
  Icon* NewIcon(float x) {
    engine::Node* n = engine::Node::Create("icon");
    n->SetPosition({x, 0, 0});
    return n->Add<Icon>().Get();
  }
  // Follows each listed reference to its node, so it must not run while a destroyed icon is still
  // listed.
  std::vector<float> Xs() const {
    std::vector<float> out;
    for (const auto& r : reg->m_lstActIcnCtrls) out.push_back(r->node()->Position().x);
    return out;
  }
  scr_03_91_FieldActionIconManager* reg = nullptr;
};

TEST_F(FieldActionIcons, TheFirstIconStaysSelectedAndTheListIsSortedByX) {
  Icon* first = NewIcon(5);
  reg->AddActionIcon(first);
  // Added after 5, the values -3, 9 and 1 arrive unsorted, and -3 lands left of the first icon
  // without taking the selection from it.
  for (float x : {-3.0f, 9.0f, 1.0f}) reg->AddActionIcon(NewIcon(x));
  EXPECT_EQ(reg->m_pNowSelActIcnCtrl.Get(), first);
  EXPECT_EQ(Xs(), (std::vector<float>{-3, 1, 5, 9}));
  EXPECT_FALSE(reg->m_pUserSelActIcnCtrl);
}

TEST_F(FieldActionIcons, RemovingTheSelectedIconLeavesNoneSelected) {
  Icon* a = NewIcon(0);
  Icon* b = NewIcon(1);
  reg->AddActionIcon(a);
  reg->AddActionIcon(b);
  // Icon a was added first and so holds the selection; removing it does not pass the selection on
  // to b.
  reg->DelActionIcon(a);
  EXPECT_FALSE(reg->m_pNowSelActIcnCtrl);
  EXPECT_EQ(Xs(), (std::vector<float>{1}));
  reg->DelActionIcon(b);
  EXPECT_TRUE(reg->m_lstActIcnCtrls.empty());
}

TEST_F(FieldActionIcons, ClearEmptiesTheListAndTheSelection) {
  reg->AddActionIcon(NewIcon(2));
  // The selected icon is not the one that was added, so Clear has to drop the selection as well as
  // the list.
  reg->SelectActIcon(NewIcon(3));
  reg->Clear();
  EXPECT_TRUE(reg->m_lstActIcnCtrls.empty());
  EXPECT_FALSE(reg->m_pNowSelActIcnCtrl);
}

TEST_F(FieldActionIcons, AnIconDestroyedWhileListedSortsLastAndCanStillBeRemoved) {
  Icon* gone = NewIcon(-10);
  reg->AddActionIcon(gone);
  // Destroyed before the next two adds, so they sort a list with a dead entry in it. At x = -10 it
  // would otherwise come first.
  engine::Destroy(gone->node());
  reg->AddActionIcon(NewIcon(4));
  reg->AddActionIcon(NewIcon(2));
  ASSERT_EQ(reg->m_lstActIcnCtrls.size(), 3u);
  EXPECT_FALSE(reg->m_lstActIcnCtrls.back());
  reg->DelActionIcon(gone);
  EXPECT_EQ(Xs(), (std::vector<float>{2, 4}));
}

}  // namespace
