// The item catalogue, held items and uses, paints, and the record's item and paint half.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_94_ProcAftSeq_GetItemCtrl.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {

using Items = scr_03_91_FieldItemMngCtrl;
using Code = Items::ITEM_CODE;
using Slot = scr_03_00_FieldCmn_UIExMngCtrl::StoreObjectI;
using Q = scr_03_91_FieldQueStepMngCtrl;

class FieldItems : public FieldGetTest {};

TEST_F(FieldItems, KeysMatchStageOrExtraStageCodes) {
  struct Row {
    const char* key;
    Code code;
  };
  // The part before the underscore must match too: the same ending with an unknown stage or with
  // none gives STAGE00_NONE. A blank extra-stage code must not count as a match, or "_COIN" would
  // find the coin.
  const Row rows[] = {{"STAGE02_COIN", Code::STAGE02_COIN}, {"STAGE01_HASU", Code::STAGE01_HASU},
                      {"EX0101_HASU", Code::STAGE01_HASU},  {"_HASU", Code::STAGE00_NONE},
                      {"STAGE09_COIN", Code::STAGE00_NONE}, {"", Code::STAGE00_NONE},
                      {"_COIN", Code::STAGE00_NONE}};  // the coin has no extra-stage code
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(items->GetItemCode(r.key), r.code);
  }
  // The broken line keeps its place, so the codes after it stay where they are.
  EXPECT_EQ(items->m_lstItems.size(), 6u);
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_FOLK), 1);
}

TEST_F(FieldItems, UsesCountDownAndTheLastOneDropsTheItem) {
  items->CallOnGetItem(Code::STAGE02_COIN);
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE02_COIN));
  EXPECT_TRUE(TraceHas(trace, "field item get 5 STAGE02_COIN"));
  // The first item got went to slot 1, next to the empty selected slot 0, so it has to be selected
  // before GetSelItemCode can return it.
  ui->SetSelStoreObjIdx(1);
  EXPECT_EQ(items->GetSelItemCode(), Code::STAGE02_COIN);
  struct Step {
    int left;
    bool held;
  };
  // The coin starts with 2 uses: the first leaves 1 and keeps it held, the second leaves 0 and
  // drops it.
  for (const Step& s : {Step{1, true}, Step{0, false}}) {
    SCOPED_TRACE(s.left);
    EXPECT_EQ(items->CallOnUseItem(Code::STAGE02_COIN), s.left);
    EXPECT_EQ(items->IsHaveItem(Code::STAGE02_COIN), s.held);
    EXPECT_TRUE(TraceHas(trace, "field item use 5 left " + std::to_string(s.left)));
  }
  EXPECT_TRUE(mng->m_bReqSaveData);
  // Using no item is accepted, and the selection, emptied by the coin's last use, still reads as
  // none.
  items->UseItem(Code::STAGE00_NONE);
  EXPECT_EQ(items->GetSelItemCode(), Code::STAGE00_NONE);
}

TEST_F(FieldItems, AnItemGotAgainAfterItsLastUseStartsFromItsCatalogueCount) {
  items->CallOnGetItem(Code::STAGE02_FOLK);
  EXPECT_EQ(items->CallOnUseItem(Code::STAGE02_FOLK), 0);
  items->CallOnGetItem(Code::STAGE02_FOLK);
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE02_FOLK));
  // The spent count of 0 must go back to the catalogue's 1 on the second get; counting on from 0
  // would bring the next use to -1, which the trace check below rules out.
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_FOLK), 1);
  EXPECT_EQ(items->CallOnUseItem(Code::STAGE02_FOLK), 0);
  EXPECT_FALSE(TraceHas(trace, "field item use 4 left -1"));
  // Getting an item still held keeps the uses it has left.
  items->CallOnGetItem(Code::STAGE02_COIN);
  items->CallOnUseItem(Code::STAGE02_COIN);
  items->CallOnGetItem(Code::STAGE02_COIN);
  // The coin's 2 uses went to 1 before the second get, and that get must not refill them.
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 1);
}

TEST_F(FieldItems, PaintsTakeASlotOnlyWhileNotDrawnAndTheBoxCompletesWithAllFour) {
  // Drawing comes before getting here, so paint 1 sets its got bit (1 << 1 = 2) but takes no
  // carousel slot. Paint 2, not yet drawn, does take one.
  paints->DrawPaint(1);
  paints->GetPaint(1);
  EXPECT_EQ(paints->GetGetPaintBit(), 2);
  EXPECT_TRUE(ui->IsEmpty_StoreObject());
  paints->GetPaint(2);
  EXPECT_FALSE(ui->IsEmpty_StoreObject());
  EXPECT_TRUE(TraceHas(trace, "field paint get 2"));
  // Paints 0 and 3 are drawn without having been got, so the box goes by the drawn bits: 0, 1 and
  // 3 are not enough, and 2 completes it.
  paints->DrawPaint(0);
  paints->DrawPaint(3);
  EXPECT_FALSE(paints->IsPaintTreBoxComplete());
  paints->DrawPaint(2);
  EXPECT_TRUE(paints->IsPaintTreBoxComplete());
  EXPECT_TRUE(TraceHas(trace, "field paint draw 2"));
}

TEST_F(FieldItems, TheRecordKeepsItemsInStoreOrderAndPaintsDrawnBeforeGot) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  items->CallOnGetItem(Code::STAGE01_CHILD_FROG);
  items->CallOnGetItem(Code::STAGE02_COIN);
  items->CallOnUseItem(Code::STAGE02_COIN);
  // Paint 0 takes a carousel slot as well, yet the code list below holds just the two items. The
  // flags are bit sets: got paint 0 gives 1, drawn paint 3 gives 1 << 3 = 8, recorded although
  // that paint was not got.
  paints->GetPaint(0);
  paints->DrawPaint(3);
  mng->ExecSaveData();
  auto rec = mng->m_pStgSaveData;
  // Store order: the newest next to the selection.
  EXPECT_EQ(rec->m_stItem.m_lstHavItmCodes, (std::vector<int32_t>{5, 1}));
  // The uses run parallel to the codes: the coin has 1 of its 2 left, and the frog still has its
  // 1.
  EXPECT_EQ(rec->m_stItem.m_lstHavItmEnableUseCnts, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(rec->m_stItem.m_iGetPaintFLAG, 1);
  EXPECT_EQ(rec->m_stItem.m_iDrawPaintFLAG, 8);
}

TEST_F(FieldItems, TheRecordKeepsAllNinePigmentCountsTheRareOneIncluded) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  // Index 8 is the last of the nine counts. Adding it twice and index 0 once gives different
  // totals, so a count stored under the wrong index would show.
  hub->m_pPigMngCtrl->AddGetPig(8);
  hub->m_pPigMngCtrl->AddGetPig(8);
  hub->m_pPigMngCtrl->AddGetPig(0);
  mng->ExecSaveData();
  const auto& pigs = mng->m_pStgSaveData->m_data_TempPigments;
  EXPECT_EQ(pigs[0], 1);
  EXPECT_EQ(pigs[8], 2);
}

TEST_F(FieldItems, ARestoreReAddsTheItemsAsTheStoreTypeAddsThem) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  rec->m_stItem.m_lstHavItmCodes = {1, 5};
  rec->m_stItem.m_lstHavItmEnableUseCnts = {1, 2};
  // Paints 0 and 1 are got and paint 0 is also drawn, which leaves paint 1 as the one that needs a
  // slot.
  rec->m_stItem.m_iGetPaintFLAG = 0b0011;
  rec->m_stItem.m_iDrawPaintFLAG = 0b0001;
  mng->RefSaveFieldData();
  // Items first, then paint 1 (paint 0 is drawn and takes no slot).
  EXPECT_EQ(StoreCodes(), (std::vector<int>{0, 1, 5, 1, 0}));
  EXPECT_EQ(ui->GetStoreObjects()[1]->m_eType, Slot::TYPE::PAINT);
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 2);
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE01_CHILD_FROG));
  EXPECT_EQ(paints->GetDrawBit(), 1);
  EXPECT_EQ(paints->GetGetPaintBit(), 3);
  // Restoring goes through gets and paints but must not ask for a save of what was just read.
  EXPECT_FALSE(mng->m_bReqSaveData);
}

// Held items a damaged record gives back: each code once (the first entry counts), only
// those of the item list and with uses left, the uses capped at the list's count.
struct RestoreRow {
  const char* what;
  // Parallel lists: uses[i] belongs to codes[i].
  std::vector<int32_t> codes, uses;
  std::vector<int> held;  // codes in the carousel, in store order (the newest first)
  int coinUses;           // uses of the coin (code 5) afterwards
  // Whether the restore logs its warning, which comes once however many entries are bad.
  bool warned;
};

// Where the coin is refused, its count afterwards is the list's own 2, not the record's number. In
// the row with four entries each one fails: -3 uses, 0 uses, code 0, and a code past the list. In
// the last row the second entry for code 1 is dropped while the coin keeps its recorded 1 use.
const RestoreRow kRestoreRows[] = {
    {"sound", {1, 5}, {1, 2}, {5, 1}, 2, false},
    {"the coin at -1 uses", {5}, {-1}, {}, 2, true},
    {"the coin at -5 uses", {5}, {-5}, {}, 2, true},
    {"uses beyond the list's count", {5}, {2147483647}, {5}, 2, true},
    {"none, repeats, a code past the list", {5, 5, 0, 123}, {-3, 0, 2, 99999}, {}, 2, true},
    {"a repeat after a held one", {1, 5, 1}, {1, 1, 1}, {5, 1}, 1, true},
};

class FieldItemsRestore : public FieldGetTest, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(FieldItemsRestore, HoldsOnlyListedItemsWithUsesLeftOnceEach) {
  const RestoreRow& r = GetParam();
  items->RestoreHeldItems(r.codes, r.uses);
  std::vector<int> held;
  for (int code : StoreCodes()) {
    // Empty slots read as code 0 and are skipped, so the rows need not spell out the ring's size.
    if (code != 0) held.push_back(code);
  }
  EXPECT_EQ(held, r.held);
  // The held flag must agree with the carousel: an item counted as held but missing from its slots
  // could not be selected.
  EXPECT_EQ(items->IsHaveItem(Code::STAGE02_COIN), std::count(r.held.begin(), r.held.end(), 5) == 1);
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), r.coinUses);
  const std::vector<std::string> lines = LogLines();
  const auto warnings = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.rfind("Warning: held items", 0) == 0; });
  EXPECT_EQ(warnings, r.warned ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldItemsRestore, ::testing::ValuesIn(kRestoreRows), [](const auto& info) {
  // gtest takes only letters, digits and underscores in a parameter name, so the rest become
  // underscores. Two rows must still differ after that, or registering the suite fails.
  std::string n = info.param.what;
  for (char& c : n) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return n;
});

// An item or a paint rule behind one face, so rows can pair them.
struct GetRule {
  bool isItem = true;
  scr_03_95_GetItemCtrl item;
  scr_03_95_GetPaintCtrl paint;
  void Init(Hub* hub, scr_03_95_TouchEventBaseCtrl* ev) {
    // Both kinds get the same quest type, so a difference between rows comes from the kind of rule
    // alone.
    isItem ? item.Init(hub, ev, Q::MAIN_Q_TYPE::NO_1) : paint.Init(hub, ev, Q::MAIN_Q_TYPE::NO_1);
  }
  void Click() { isItem ? item.OnClick(false) : paint.OnClick(false); }
  void Reset() { isItem ? item.Reset() : paint.Reset(); }
  bool Boot() const { return isItem ? item.IsBoot() : paint.IsBoot(); }
  std::string In() const { return isItem ? "ItemIN" : "PaintIN"; }
  std::string Out() const { return isItem ? "ItemOUT" : "PaintOUT"; }
};

// Fills in the key and the paint index whichever kind is chosen; isItem decides which half the
// calls reach. Init is left to the caller, which must run it before the first Click.
GetRule MakeRule(bool isItem, const char* key, int paintIdx) {
  GetRule r;
  r.isItem = isItem;
  r.item.GetItemCodeKeyWord = key;
  r.paint.GetPaintIndex = static_cast<scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE>(paintIdx);
  return r;
}

TEST_F(FieldItems, OneGetIsPendingAtATimeARefusedTapLeavesItsRuleArmedAndLoadingCompletesAtOnce) {
  struct Row {
    bool firstItem, secondItem, loading;
  };
  // The eight rows are the full set of combinations of the two kinds with loading on and off.
  const Row rows[] = {{true, true, false},  {true, false, false}, {false, true, false}, {false, false, false},
                      {true, true, true},   {true, false, true},  {false, true, true},  {false, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "first item " << r.firstItem << " second item " << r.secondItem
                                    << " loading " << r.loading);
    // The rows share one fixture, so held items, got paints, queued requests and trace lines are
    // cleared; a leftover trace line would make firstGiven true before the tap.
    items->Init(hub.Get(), List(kList));
    paints->iGetPaintBit = 0;
    queue->reqs.clear();
    trace.clear();
    Loading(r.loading);
    GetRule first = MakeRule(r.firstItem, "STAGE02_COIN", 0);
    GetRule second = MakeRule(r.secondItem, "STAGE01_HASU", 1);
    first.Init(hub.Get(), balloon);
    second.Init(hub.Get(), balloon);
    // Item 5 or paint 0 first, item 2 or paint 1 second.
    auto firstGiven = [&] { return r.firstItem ? TraceHas(trace, "field item get 5 STAGE02_COIN") : (paints->GetGetPaintBit() & 1) != 0; };
    auto secondGiven = [&] {
      return r.secondItem ? TraceHas(trace, "field item get 2 STAGE01_HASU") : (paints->GetGetPaintBit() & 2) != 0;
    };

    first.Click();
    EXPECT_TRUE(first.Boot());
    if (r.loading) {
      // Given at once, without a sequence; nothing stays pending.
      EXPECT_TRUE(firstGiven());
      EXPECT_FALSE(items->IsGetPending());
      second.Click();
      EXPECT_TRUE(second.Boot());
      EXPECT_TRUE(secondGiven());
      EXPECT_TRUE(queue->reqs.empty());
      // Once loaded, the next get is presented.
      Loading(false);
      // The first rule has already booted, so it needs Reset before it can be tapped again.
      first.Reset();
      first.Click();
      EXPECT_EQ(Played(), (std::vector<std::string>{first.In()}));
      continue;
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{first.In()}));
    EXPECT_EQ(queue->reqs[0].booter, balloon);
    second.Click();
    // The first get is still pending, so the second tap must neither boot its rule nor queue a
    // sequence.
    EXPECT_FALSE(second.Boot());
    EXPECT_EQ(Played(), (std::vector<std::string>{first.In()}));
    items->CallGetItemOut();
    EXPECT_EQ(Played(), (std::vector<std::string>{first.In(), first.Out()}));
    // Queuing the out-sequence does not hand anything out yet; that happens when the sequence
    // finishes.
    EXPECT_FALSE(firstGiven());
    Finish(first.Out());
    EXPECT_TRUE(firstGiven());
    EXPECT_FALSE(secondGiven());
    // The refused rule is still armed: its next tap is presented and hands out once.
    second.Click();
    EXPECT_TRUE(second.Boot());
    items->CallGetItemOut();
    Finish(second.Out());
    EXPECT_TRUE(secondGiven());
    // The second rule has had its get and nothing is pending, so neither this tap nor the next
    // call may add a sequence to the four already played.
    second.Click();
    items->CallGetItemOut();
    EXPECT_EQ(Played(), (std::vector<std::string>{first.In(), first.Out(), second.In(), second.Out()}));
  }
}

TEST_F(FieldItems, ARuleStartsOnlyWithAnItemAHiddenGetPictureAndAHub) {
  struct Row {
    const char* name;
    const char* key;
    bool pictureShown, hub;
    bool boots;
  };
  const Row rows[] = {{"plain", "STAGE02_COIN", false, true, true},
                      {"no row matches", "STAGE09_COIN", false, true, false},
                      {"extra-stage key", "EX0101_HASU", false, true, true},
                      {"picture shown", "STAGE02_COIN", true, true, false},
                      {"no hub", "STAGE02_COIN", false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    queue->reqs.clear();
    picture->Activate(r.pictureShown);
    scr_03_95_GetItemCtrl rule;
    rule.GetItemCodeKeyWord = r.key;
    // Init accepts a null hub; the rule must then refuse the tap without queuing anything.
    rule.Init(r.hub ? hub.Get() : nullptr, balloon, Q::MAIN_Q_TYPE::NO_1);
    rule.OnClick(false);
    EXPECT_EQ(rule.IsBoot(), r.boots);
    EXPECT_EQ(queue->reqs.size(), r.boots ? 1u : 0u);
    // Closes the get a booted row left open; while it is pending, the rule of a later row would be
    // refused.
    items->CallGetItemOut();
  }
}

TEST_F(FieldItems, TheGetWindowTakesOneTapOnItOrAnywhereAndNoneWhileTheStageLoads) {
  using S = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
  auto* window = engine::Node::Create("Window_GetItem")->Add<scr_03_95_TUEC_WindowGetItemCtrl>().Get();
  enum Tap { ON, ELSEWHERE };
  struct Row {
    bool loading;
    std::vector<Tap> taps;
    size_t outs;
  };
  // The number of taps varies while the expected out-sequences stay at one, so a second tap, on
  // the window or beside it, must not queue another.
  const Row rows[] = {{false, {ON}, 1},        {false, {ELSEWHERE}, 1},       {false, {ON, ELSEWHERE}, 1},
                      {false, {ELSEWHERE, ON}, 1}, {false, {ON, ON, ON}, 1}, {true, {ON, ELSEWHERE}, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "loading " << r.loading << " taps " << r.taps.size());
    GetRule rule = MakeRule(true, "STAGE02_COIN", 0);
    rule.Init(hub.Get(), balloon);
    rule.Click();
    ASSERT_TRUE(rule.Boot());
    // Drops the in-sequence request, so the sizes checked below count out-sequences alone.
    queue->reqs.clear();
    window->node()->Activate(false);
    window->node()->Activate(true);  // shown afresh, as the in-sequence shows it
    RunFrames(1);
    // Loading is switched on only after the rule has booted: a get started while loading is handed
    // out at once and would leave nothing pending for the window to end.
    Loading(r.loading);
    for (Tap t : r.taps) {
      if (t == ON) {
        window->OnClick();
      } else {
        // A tap beside the window is the touch state ENDED seen for one frame. It goes back to
        // NONE afterwards, or the following frames would read as further taps.
        hub->m_pTchMngCtrl->m_pTchCtrl->m_eState = S::ENDED;
        RunFrames(1);
        hub->m_pTchMngCtrl->m_pTchCtrl->m_eState = S::NONE;
      }
      RunFrames(1);
    }
    EXPECT_EQ(queue->reqs.size(), r.outs);
    if (r.loading) {
      // Still touchable: the first tap after the load ends the presentation.
      Loading(false);
      window->OnClick();
      EXPECT_EQ(Played(), (std::vector<std::string>{"ItemOUT"}));
    }
    // Finishing the out-sequence ends this get, so the rule of the next row can boot.
    Finish("ItemOUT");
  }
}

TEST_F(FieldItems, TheAfterSequenceGetStartsForABalloonOrQuestIconWithAQuestType) {
  auto* icon = engine::Node::Create("icn")->Add<scr_03_95_TEC_ActionIconMQCtrl>().Get();
  auto* plain = engine::Node::Create("tap")->Add<scr_03_95_TouchEventCtrl>().Get();
  auto* proc = engine::Node::Create("seq")->Add<scr_03_94_ProcAftSeq_GetItemCtrl>().Get();
  proc->GetItem.GetItemCodeKeyWord = "STAGE02_COIN";
  struct Row {
    const char* name;
    scr_03_95_TouchEventBaseCtrl* ev;
    Q::MAIN_Q_TYPE type;
    bool starts;
  };
  const Row rows[] = {{"balloon", balloon, Q::MAIN_Q_TYPE::NO_2, true},
                      {"quest icon", icon, Q::MAIN_Q_TYPE::CAT, true},
                      {"balloon without quest", balloon, Q::MAIN_Q_TYPE::NONE, false},
                      {"other touch event", plain, Q::MAIN_Q_TYPE::NO_1, false},
                      {"no touch event", nullptr, Q::MAIN_Q_TYPE::NO_1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    queue->reqs.clear();
    // Both accepted kinds of touch event carry the row's quest type. The row with the plain touch
    // event is thus refused for its kind, and the one without a quest for its type.
    balloon->MainQueType = icon->MainQueType = r.type;
    proc->ExecProc(hub.Get(), proc->node(), r.ev);
    ASSERT_EQ(queue->reqs.size(), r.starts ? 1u : 0u);
    if (!r.starts) continue;
    EXPECT_EQ(queue->reqs[0].seq, "ItemIN");
    EXPECT_EQ(queue->reqs[0].booter, r.ev);
    // The rule inside the component takes over the quest type of the touch event that started it.
    EXPECT_EQ(proc->GetItem.m_eMainQueType, r.type);
    items->CallGetItemOut();
    Finish("ItemOUT");
  }
}

TEST_F(FieldItems, GetSequencesPutTheItemOrPaintPictureOnEveryCanvasRoot) {
  auto sprite = [](const char* n) { return std::make_shared<engine::render::Sprite>(n, nullptr, engine::Rect{0, 0, 4, 4}); };
  auto* list = engine::Node::Create("ItemSprList")->Add<scr_03_96_StageItemSprListCtrl>().Get();
  // The list is indexed by item code, so the coin's picture sits at 5 and the other codes have
  // none. Paint pictures are indexed from 0, so IDX_3 below reads entry 2.
  list->ArraySpriteList.assign(6, nullptr);
  const auto coin = sprite("coin"), paint2 = sprite("paint2");
  list->ArraySpriteList[5] = coin;
  stage->m_pItemSprListCtrl = list;
  auto* info = engine::Node::Create("StageInfo")->Add<scr_03_96_StageInfoCtrl>().Get();
  info->PaintObjectListEX[2] = paint2;
  stage->StageCommonInfo = info;
  std::vector<engine::ui::Image*> images;
  // Two roots with the same name and the same path below them: a lookup that stopped at the first
  // match would leave the second image without a picture.
  for (int i = 0; i < 2; ++i) {
    engine::Node* canvas = engine::Node::Create("Canvas_UI");
    engine::Node* n = engine::Node::Create("spr_03_01_Itm",
                                           engine::Node::Create("Get_Item", engine::Node::Create("RectMask", canvas)));
    images.push_back(n->Add<engine::ui::Image>().Get());
  }
  using T = scr_03_00_FieldCmn_UIExMngCtrl::GET_ITEM_SEQ_TYPE;
  // The call does two things: it returns the sequence object for the kind and puts the matching
  // picture on the images.
  EXPECT_EQ(ui->GetItemSeqObj(T::GET_ITEM_IN, Code::STAGE02_COIN), ui->SeqObjGetItemIN.Get());
  for (auto* image : images) EXPECT_EQ(image->GetSprite(), coin);
  EXPECT_EQ(ui->GetItemSeqObj(T::GET_PAINT_IN, scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_3),
            ui->SeqObjGetPaintIN.Get());
  for (auto* image : images) EXPECT_EQ(image->GetSprite(), paint2);
  // An item without a picture leaves the image as it was; kinds outside 0..3 give none.
  ui->GetItemSeqObj(T::GET_ITEM_IN, Code::STAGE01_HASU);
  EXPECT_EQ(images[0]->GetSprite(), paint2);
  EXPECT_EQ(ui->GetItemSeqObj(T::GET_PAINT_OUT), ui->SeqObjGetPaintOUT.Get());
  EXPECT_EQ(ui->GetItemSeqObj(T::nMAX), nullptr);
}

}  // namespace
}  // namespace fieldtest
