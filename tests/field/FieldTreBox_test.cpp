// The treasure box's stage art and the treasure-box manager's sequences, pictures and
// pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {
using Box = scr_03_00_FieldCmn_TreBoxCtrl;
using Mng = scr_03_00_FieldCmn_TreBoxMngCtrl;
using Mat = std::shared_ptr<engine::render::Material>;

// The second argument to Whole is null, which is enough here because the tests compare sprites
// only by pointer or by name.
std::shared_ptr<engine::render::Sprite> NewSprite(const std::string& name) {
  return engine::render::Sprite::Whole(name, nullptr);
}

// SetUp builds the node tree but leaves StageInit to each test, which picks the materials and the
// lock sprite to pass. The order of views matters: index 0, 1 and 2 are keys a, b and c, matching
// the material index the tests expect.
class FieldTreBox : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Node* root = engine::Node::Create("TreBox");
    // The box is added before its key and lock nodes exist, so a lookup made while it is being
    // added would find none of them.
    box = root->Add<Box>().Get();
    // Keys at different depths, one of them inactive; key d is missing.
    engine::Node* keys = engine::Node::Create("Keys", root);
    for (const char* k : {"spr_03_00_Que_Tre_Key_Pnt_a", "spr_03_00_Que_Tre_Key_Pnt_b"}) {
      views.push_back(engine::Node::Create(k, keys)->Add<engine::render::SpriteView>().Get());
    }
    engine::Node* deep = engine::Node::Create("Deep", keys);
    // Key c is inactive through its parent, and it also sits one level deeper than a and b.
    deep->Activate(false);
    views.push_back(engine::Node::Create("spr_03_00_Que_Tre_Key_Pnt_c", deep)->Add<engine::render::SpriteView>().Get());
    lock = engine::Node::Create("spr_03_00_Obj_TreBox_Rock_Open", root)->Add<engine::render::SpriteView>().Get();
    authored = engine::render::Material::Create("authored");
    // A known starting material lets a test tell a key that was left alone from one that was
    // painted or cleared.
    for (auto* v : views) v->SetMaterial(authored);
  }
  Box* box = nullptr;
  std::vector<engine::render::SpriteView*> views;
  engine::render::SpriteView* lock = nullptr;
  Mat authored;
};

TEST_F(FieldTreBox, KeyPaintsTakeTheirMaterialOnlyFromASetOfExactlyFour) {
  struct Row {
    size_t count;
    bool painted;
  };
  // Three materials would cover the three keys present, yet paint none. Four paints them although
  // key d has no object to receive the last one.
  for (const Row& r : {Row{0, false}, Row{3, false}, Row{4, true}, Row{5, false}}) {
    SCOPED_TRACE(r.count);
    // Without this reset the row of four would leave m0 to m2 on the keys, and the row of five
    // would fail.
    for (auto* v : views) v->SetMaterial(authored);
    std::vector<Mat> mats;
    for (size_t i = 0; i < r.count; ++i) mats.push_back(engine::render::Material::Create("m" + std::to_string(i)));
    box->StageInit(mats, nullptr);
    for (size_t i = 0; i < views.size(); ++i) {
      // The conditional reads mats[i] only for the painted row, so the empty row never indexes
      // past its end.
      EXPECT_EQ(views[i]->SharedMaterial(), r.painted ? mats[i] : authored) << "key " << i;
    }
  }
  // Found by name, the inactive one too; the missing key d stays unset.
  EXPECT_TRUE(box->m_aryKeyPaintObjs[2]);
  EXPECT_FALSE(box->m_aryKeyPaintObjs[3]);
}

TEST_F(FieldTreBox, AnEmptyMaterialOfTheFourLeavesItsKeyAsAuthored) {
  const Mat a = engine::render::Material::Create("a");
  // The null still counts towards the four, so the set is accepted and only key b, at index 1, is
  // passed over.
  box->StageInit({a, nullptr, a, a}, nullptr);
  EXPECT_EQ(views[0]->SharedMaterial(), a);
  EXPECT_EQ(views[1]->SharedMaterial(), authored);
}

TEST_F(FieldTreBox, TheLockOpenObjectShowsTheGivenSpriteAndKeepsItsOwnWithoutOne) {
  auto own = NewSprite("own");
  lock->SetSprite(own);
  // The same box is initialised twice: first without a sprite, which must not clear the lock's
  // own, then with one, which must replace it.
  box->StageInit({}, nullptr);
  EXPECT_EQ(lock->GetSprite(), own);
  auto open = NewSprite("open");
  box->StageInit({}, open);
  EXPECT_EQ(box->m_pLockOpenObj.Get(), lock->node());
  EXPECT_EQ(lock->GetSprite(), open);
}

class FieldTreBoxMng : public wftest::EngineTest {};

TEST_F(FieldTreBoxMng, SequencesAreServedByTypeAndNoneWhilePaused) {
  engine::Node* n = engine::Node::Create("TreBoxMng");
  Mng* mng = n->Add<Mng>().Get();
  engine::Node* in = engine::Node::Create("in", n);
  engine::Node* out = engine::Node::Create("out", n);
  engine::Node* comp = engine::Node::Create("comp", n);
  mng->SeqObj_TreBoxIN = in;
  mng->SeqObj_TreBoxOUT = out;
  mng->SeqObj_TreBoxCOMPLETE = comp;
  EXPECT_EQ(mng->GetTreBoxSeqObj(Mng::GET_SEQ_TYPE::TRE_BOX_IN), in);
  EXPECT_EQ(mng->GetTreBoxSeqObj(Mng::GET_SEQ_TYPE::TRE_BOX_OUT), out);
  EXPECT_EQ(mng->GetTreBoxSeqObj(Mng::GET_SEQ_TYPE::TRE_BOX_COMPLETE), comp);
  // Not paused yet, so this null comes from the type having no sequence; the one after SetPauseSeq
  // comes from the pause, as the same type returned its node before.
  EXPECT_EQ(mng->GetTreBoxSeqObj(Mng::GET_SEQ_TYPE::nMAX), nullptr);
  mng->SetPauseSeq(true);
  EXPECT_EQ(mng->GetTreBoxSeqObj(Mng::GET_SEQ_TYPE::TRE_BOX_IN), nullptr);
}

TEST_F(FieldTreBoxMng, PauseStopsEveryAnimatorOfItsSceneInactiveOnesIncludedAndReleasesAtSpeedOne) {
  engine::Node* n = engine::Node::Create("TreBoxMng");
  Mng* mng = n->Add<Mng>().Get();
  auto* a = engine::Node::Create("a", n)->Add<engine::anim::Animator>().Get();
  engine::Node* off = engine::Node::Create("off", n);
  auto* b = engine::Node::Create("b", off)->Add<engine::anim::Animator>().Get();
  off->Activate(false);
  // A speed other than 1 shows that the release sets 1 and does not bring back the earlier speed,
  // here 2.
  b->SetSpeed(2.0f);
  RunFrames(1);
  // The count is asserted first, after one frame has run: both animators, a and the inactive b,
  // must be in the manager's list before the pause is tried.
  ASSERT_EQ(mng->m_lstAnimators.size(), 2u);
  mng->ReqPause();
  EXPECT_EQ(a->Speed(), 0.0f);
  EXPECT_EQ(b->Speed(), 0.0f);
  mng->ReqReleasePause();
  EXPECT_EQ(a->Speed(), 1.0f);
  EXPECT_EQ(b->Speed(), 1.0f);
}

TEST_F(FieldTreBoxMng, SetTextureReplacesOnlyThePicturesGiven) {
  engine::Node* n = engine::Node::Create("TreBoxMng");
  Mng* mng = n->Add<Mng>().Get();
  std::vector<engine::ui::Image*> imgs;
  for (const char* name : {"lockless", "open", "key"}) {
    imgs.push_back(engine::Node::Create(name, n)->Add<engine::ui::Image>().Get());
    // The old pictures carry their own names, so the one left in place can be recognised by name
    // after SetTexture.
    imgs.back()->SetSprite(NewSprite(std::string("old ") + name));
  }
  mng->m_ImageLockless = imgs[0];
  mng->m_ImageOpen = imgs[1];
  mng->m_ImageKey = imgs[2];
  auto lockless = NewSprite("lockless");
  auto key = NewSprite("key");
  mng->SetTexture(lockless, nullptr, key);
  EXPECT_EQ(imgs[0]->GetSprite(), lockless);
  EXPECT_EQ(imgs[1]->GetSprite()->Name(), "old open");
  EXPECT_EQ(imgs[2]->GetSprite(), key);
}

}  // namespace
