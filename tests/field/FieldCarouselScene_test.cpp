// The field HUD scene's carousel on a hub: what each place shows for the store's slots,
// views changed by hand between two drawings, the pause pair's animators, drags holding
// the character's moves, and a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/scenes/field/FieldHudAssets.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Clip.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "tests/field/FieldCarouselSceneFixture.h"

namespace fieldtest {
namespace {

using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
const std::string kBlack = "spr_10_01_Icn_Black";

TEST_F(CarouselSceneTest, PlacesShowTheStoreSlotsAroundTheSelection) {
  struct Row {
    const char* name;
    std::function<void(M&)> act;
    std::vector<std::string> drawn;  // places 1 (main) to 5
  };
  // Each row acts on the store the last one left. A new item or paint goes in next to the
  // selection and pushes the others on: 3, paint 2, 1, 5 end up as 5, 1, paint 2, 3 at places 2 to
  // 5. Selecting item 1 turns the ring of five, so item5, which was before it, comes round to
  // place 5. Using it leaves an empty slot at the main place, and item5 closes up to place 4.
  const std::vector<Row> rows = {
      {"fresh", [](M&) {}, {kBlack, kBlack, kBlack, kBlack, kBlack}},
      {"an item left-inserted", [](M& m) { m.AddItem_StoreObject(3); }, {kBlack, "item3", kBlack, kBlack, kBlack}},
      {"a paint", [](M& m) { m.GetPaint_StoreObject(2); }, {kBlack, "paint2", "item3", kBlack, kBlack}},
      {"two more items", [](M& m) { m.AddItem_StoreObject(1), m.AddItem_StoreObject(5); },
       {kBlack, "item5", "item1", "paint2", "item3"}},
      {"the first item selected", [](M& m) { m.SelectItemCode_StoreObject(1); }, {"item1", "paint2", "item3", kBlack, "item5"}},
      {"the selected item used", [](M& m) { m.UseItem_StoreObject(); }, {kBlack, "paint2", "item3", "item5", kBlack}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.act(*carousel);
    RunFrames(1);
    EXPECT_EQ(Drawn(), r.drawn);
  }
  // An empty slot is the dark disc of the scene, not a named placeholder.
  EXPECT_EQ(carousel->BlackIconSprite, content::BlackIconSprite());
  EXPECT_FALSE(carousel->BlackIconSprite->IsPlaceholder());
}

// A drawing with the same inputs as the last one still puts each view back where the
// last one left it, whatever was changed by hand in between.
TEST_F(CarouselSceneTest, EachDrawingPutsBackWhatWasChangedByHandSinceTheLast) {
  carousel->AddItem_StoreObject(3);
  carousel->GetPaint_StoreObject(2);
  ASSERT_TRUE(RunToRest());
  RunFrames(2);
  // Compared exactly, floats included: a drawing from unchanged inputs has to give the same
  // values, not close ones.
  struct View {
    float x;
    engine::Vec3 scale;
    int sibling;
    std::string sprite;
    bool operator==(const View&) const = default;
  };
  // The views come in the icon list's order, not by place, so an icon is compared with itself.
  auto views = [&] {
    std::vector<View> out;
    for (const auto& icn : carousel->GetDrawItemIcnCtrls()) {
      const engine::Node* root = icn.m_pRootObj.Get();
      out.push_back({root->Position().x, root->LocalScale(), root->SiblingIndex(), NameOf(icn.GetSprite())});
    }
    return out;
  };
  ASSERT_EQ(Drawn(), (std::vector<std::string>{kBlack, "paint2", "item3", kBlack, kBlack}));
  const std::vector<View> drawn = views();
  const M::DrawItemIcnCtrlI& main = *IconAt(1);
  engine::Node* root = main.m_pRootObj.Get();
  auto* pictures = stage->m_pItemSprListCtrl.Get();
  struct Row {
    const char* name;
    std::function<void()> change;
  };
  // Each row spoils one property of the main icon. The draw order goes to 0, or to 3 when it is 0
  // already, so that row does make a change. Nothing in the store changes, so a carousel that
  // skipped drawing for equal inputs would fail here.
  const std::vector<Row> rows = {
      {"a root moved", [&] { root->SetPosition(root->Position() + engine::Vec3(50.0f, 0.0f, 0.0f)); }},
      {"a root scaled", [&] { root->SetLocalScale(engine::Vec3(0.25f)); }},
      {"a draw order changed", [&] { root->SetSiblingIndex(root->SiblingIndex() == 0 ? 3 : 0); }},
      {"a sprite put on an image", [&] { main.m_pImage->SetSprite(Panel("by hand")); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.change();
    RunFrames(1);
    EXPECT_EQ(views(), drawn);
  }
  // A slot whose picture changes shows the new one.
  pictures->ArraySpriteList[3] = Panel("item3 again");
  // The store still holds item 3; only the picture behind it is new, so the slot's sprite has to
  // be looked up again for this drawing.
  RunFrames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{kBlack, "paint2", "item3 again", kBlack, kBlack}));
}

TEST_F(CarouselSceneTest, ASlotPictureNeedsTheSlotTheHubAndItsStageManager) {
  carousel->AddItem_StoreObject(4);
  // The selection's empty slot is index 0 and the new item is index 1, so n is the first index
  // past the end.
  const int n = static_cast<int>(carousel->GetStoreObjects().size());
  struct Row {
    const char* name;
    std::function<void()> set, reset;
    int idx;
    std::string picture;
  };
  // Null comes back for an index outside the store and also when the hub or its stage manager is
  // gone. The row without a stage manager asks for slot 0, which is empty: even the dark disc is
  // not given then.
  const std::vector<Row> rows = {
      {"an item", [] {}, [] {}, 1, "item4"},
      {"an empty slot", [] {}, [] {}, 0, kBlack},
      {"past the end", [] {}, [] {}, n, "none"},
      {"before the start", [] {}, [] {}, -1, "none"},
      {"no stage manager", [&] { hub->m_pStageMngCtrl = nullptr; }, [&] { hub->m_pStageMngCtrl = stage; }, 0, "none"},
      {"no hub", [&] { carousel->m_pFieldMngCtrl = nullptr; }, [&] { carousel->m_pFieldMngCtrl = hub; }, 1, "none"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.set();
    // Asked directly, with no frame between set and reset, so the rest of the scene does not run
    // with the pointer missing.
    EXPECT_EQ(NameOf(carousel->GetStoreObjectImage_StoreObject(r.idx)), r.picture);
    r.reset();
  }
}

TEST_F(CarouselSceneTest, ThePausePairStopsTheCarouselsAnimatorsAndTheUseEffectsOncePlayed) {
  using engine::anim::Animator;
  carousel->AddItem_StoreObject(2);
  RunFrames(1);
  // An animator below the carousel that is in none of its effect fields. The pause has to leave it
  // alone, so being a child is not enough.
  engine::Node* other = engine::Node::Create("Other", carousel->node());
  std::vector<Animator*> own = {carousel->SelectEffectObject->Get<Animator>(),
                                carousel->IconClickEffectObject->Get<Animator>(),
                                carousel->GetPaintEffObj->Get<Animator>()};
  for (const auto& icn : carousel->GetDrawItemIcnCtrls()) own.push_back(icn.m_pEffObj->Get<Animator>());
  std::vector<Animator*> use;
  for (const auto& e : carousel->ArrayUseItemEffObjList) use.push_back(e->Get<Animator>());
  Animator* foreign = other->Add<Animator>().Get();
  for (Animator* a : own) ASSERT_TRUE(a);
  for (Animator* a : use) ASSERT_TRUE(a);
  ASSERT_EQ(use.size(), 2u);
  struct Row {
    bool playUse;  // PlayUseItemEff before this pause
    bool pause;
    float own, use;
  };
  // The use effects follow the pause only once PlayUseItemEff has run: the first pause and release
  // leave them at 0.5, the second pair sets 0 and then 1.
  const Row rows[] = {{false, true, 0.0f, 0.5f}, {false, false, 1.0f, 0.5f}, {true, true, 0.0f, 0.0f}, {false, false, 1.0f, 1.0f}};
  // 0.5 differs from both the paused 0 and the running 1, so an untouched speed shows.
  for (Animator* a : use) a->SetSpeed(0.5f);
  foreign->SetSpeed(0.5f);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    if (rows[i].playUse) carousel->PlayUseItemEff();
    Hub::SetPause(rows[i].pause);
    RunFrames(1);
    EXPECT_EQ(carousel->m_bIsUseItemPause, rows[i].pause);
    for (Animator* a : own) EXPECT_EQ(a->Speed(), rows[i].own) << a->node()->Name();
    for (Animator* a : use) EXPECT_EQ(a->Speed(), rows[i].use) << a->node()->Name();
    EXPECT_EQ(foreign->Speed(), 0.5f);
  }
}

TEST_F(CarouselSceneTest, UseEffectsFadeOutAndHideWhenTheirShotEnds) {
  // The scene's two sounds, as the field sound plays them.
  ASSERT_TRUE(carousel->SEData_UseItem && carousel->SEData_SelectItem);
  EXPECT_EQ(carousel->SEData_UseItem->AudioClipData->Name(), content::kHudUseItemSound);
  EXPECT_EQ(carousel->SEData_SelectItem->AudioClipData->Name(), content::kHudSelectItemSound);
  carousel->PlayUseItemEff();
  std::vector<engine::Node*> effs;
  for (const auto& e : carousel->ArrayUseItemEffObjList) effs.push_back(e.Get());
  ASSERT_EQ(effs.size(), 2u);
  float alpha = 2.0f;
  int frames = 0;
  while (effs[0]->IsOwnActive() && frames < 30) {
    SCOPED_TRACE(frames);
    RunFrames(1);
    ++frames;
    EXPECT_EQ(effs[1]->IsOwnActive(), effs[0]->IsOwnActive());
    // The hiding frame is counted but its colour is not read, so alpha keeps the value of the last
    // visible frame for the check at the end.
    if (!effs[0]->IsOwnActive()) break;
    const float a = effs[0]->Get<engine::ui::Image>()->GetColor().a;
    EXPECT_LT(a, alpha);
    alpha = a;
  }
  // 0.5 s is 15 frames; the carousel, stepped before the animators, sees the end in the
  // next one. The last visible frame is nearly transparent.
  EXPECT_EQ(frames, 16);
  EXPECT_LT(alpha, 0.1f);
  EXPECT_FALSE(effs[1]->IsOwnActive());
}

TEST_F(CarouselSceneTest, NoCharacterMoveIsAppliedWhileTheCarouselIsDragged) {
  charMove->target = std::make_shared<MoveAtPosI>(engine::Vec3(1, 0, 0), MoveType::GROUND, nullptr);
  auto moves = [this] { return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("chara move", 0) == 0; }); };
  // The comma runs Frame before moves counts. The expected 1, 0 and 1 are counts for that frame
  // alone, not a running total.
  EXPECT_EQ((Frame(), moves()), 1);
  finger->m_eState = State::BEGAN;
  swipe->OnClick();
  finger->m_eState = State::MOVED;
  for (int f = 0; f < 5; ++f) {
    SCOPED_TRACE(f);
    finger->m_vPos.x += 20.0f;
    EXPECT_EQ((Frame(), moves()), 0);
    EXPECT_TRUE(carousel->IsSwipe());
  }
  // The target is kept through the drag, so the character moves on in the frame after the release;
  // the release frame itself is not checked for moves.
  finger->m_eState = State::ENDED;
  Frame();
  EXPECT_FALSE(carousel->IsSwipe());
  EXPECT_EQ((Frame(), moves()), 1);
}

TEST_F(CarouselSceneTest, AReloadDrawsTheReAddedItemsInStoreOrder) {
  auto* items = hub->m_pItemMngCtrl.Get();
  // A line's position is its item code, from 0: frog is 1, leaf 2, ship 3 and fork 4, which are
  // also the indexes of the named pictures.
  const std::string list =
      "{\"m_strStageCode\":\"STAGE00\",\"m_strExStageCode\":\"\",\"m_strCode\":\"NONE\",\"m_strName\":\"\"}\n"
      "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"\",\"m_strCode\":\"CHILD_FROG\",\"m_strName\":\"frog\"}\n"
      "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"\",\"m_strCode\":\"HASU\",\"m_strName\":\"leaf\"}\n"
      "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"\",\"m_strCode\":\"SHIP\",\"m_strName\":\"ship\"}\n"
      "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"FOLK\",\"m_strName\":\"fork\"}\n";
  items->Init(hub.Get(), std::make_shared<engine::TextAsset>("ItemCodeList", engine::crypto::Bytes(list.begin(), list.end())));
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  items->CallOnGetItem(Code::STAGE01_CHILD_FROG);
  items->CallOnGetItem(Code::STAGE02_FOLK);
  items->CallOnGetItem(Code::STAGE01_HASU);
  hub->m_pPaintMngCtrl->GetPaint(1);
  RunFrames(1);
  // Picked up as 1, 4, 2, each next to the selection, the items stand as 2, 4, 1, and the paint
  // taken last comes before them.
  const std::vector<std::string> before = {kBlack, "paint1", "item2", "item4", "item1"};
  EXPECT_EQ(Drawn(), before);
  // The record lists item codes in the store's order with the paint left out.
  mng->ExecSaveData();
  EXPECT_EQ(mng->m_pStgSaveData->m_stItem.m_lstHavItmCodes, (std::vector<int32_t>{2, 4, 1}));
  // A reload: a new HUD scene and item catalogue, then the record's items re-added in
  // its order and the paint after them.
  EXPECT_TRUE(engine::Scenes::Unload("scn_10_01_UI_Icn_Field_ex"));
  RunFrames(1);
  EXPECT_TRUE(engine::Scenes::Load("scn_10_01_UI_Icn_Field_ex"));
  RunFrames(2);
  // The old carousel went with its scene, so the hub has to be pointed at the new one before the
  // items are added again.
  carousel = engine::FindFirst<M>();
  ASSERT_TRUE(carousel);
  hub->m_pUIMngCtrl = carousel;
  items->Init(hub.Get(), std::make_shared<engine::TextAsset>("ItemCodeList", engine::crypto::Bytes(list.begin(), list.end())));
  RunFrames(1);
  // A loaded HUD and catalogue alone show no items; RefSaveFieldData brings them back.
  EXPECT_EQ(Drawn(), std::vector<std::string>(5, kBlack));
  mng->RefSaveFieldData();
  RunFrames(1);
  // Each re-add goes next to the selection, so the record's order comes back reversed.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{kBlack, "paint1", "item1", "item4", "item2"}));
}

}  // namespace
}  // namespace fieldtest
