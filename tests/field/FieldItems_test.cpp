// The item catalogue, held items and uses, paints, and the record's item and paint half.
#include <gtest/gtest.h>

#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldOwnerFixture.h"

namespace fieldtest {
namespace {

using Items = scr_03_91_FieldItemMngCtrl;
using Code = Items::ITEM_CODE;
using Slot = scr_03_00_FieldCmn_UIExMngCtrl::StoreObjectI;

std::shared_ptr<engine::TextAsset> List(const std::string& s) {
  return std::make_shared<engine::TextAsset>("ItemCodeList", engine::crypto::Bytes(s.begin(), s.end()));
}

// Rows 0 to 5 as the codes go; row 5 has two uses, row 2 belongs to an extra stage too.
const char* kList =
    "{\"m_strStageCode\":\"STAGE00\",\"m_strExStageCode\":\"\",\"m_strCode\":\"NONE\",\"m_strName\":\"\"}\n"
    "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"\",\"m_strCode\":\"CHILD_FROG\",\"m_strName\":\"frog\"}\n"
    "{\"m_strStageCode\":\"STAGE01\",\"m_strExStageCode\":\"EX0101\",\"m_strCode\":\"HASU\",\"m_strName\":\"leaf\"}\n"
    "not a row\n"
    "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"FOLK\",\"m_strName\":\"fork\"}\n"
    "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"COIN\",\"m_strName\":\"coin\",\"m_iUseCnt\":2}\n";

class FieldItems : public FieldOwnerTest {
 protected:
  void SetUp() override {
    FieldOwnerTest::SetUp();
    stage->Stage = Hub::eFieldStageID::_02;
    ui->m_pFieldMngCtrl = hub;
    items = hub->m_pItemMngCtrl.Get();
    paints = hub->m_pPaintMngCtrl.Get();
    items->Init(hub.Get(), List(kList));
  }
  std::vector<int> StoreCodes() const {
    std::vector<int> out;
    for (const auto& s : ui->GetStoreObjects()) out.push_back(s->m_iCode);
    return out;
  }

  Items* items = nullptr;
  scr_03_91_FieldPaintMngCtrl* paints = nullptr;
};

TEST_F(FieldItems, KeysMatchStageOrExtraStageCodes) {
  struct Row {
    const char* key;
    Code code;
  };
  const Row rows[] = {{"STAGE02_COIN", Code::STAGE02_COIN}, {"STAGE01_HASU", Code::STAGE01_HASU},
                      {"EX0101_HASU", Code::STAGE01_HASU},  {"_HASU", Code::STAGE00_NONE},
                      {"STAGE09_COIN", Code::STAGE00_NONE}, {"", Code::STAGE00_NONE}};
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
  ui->SetSelStoreObjIdx(1);
  EXPECT_EQ(items->GetSelItemCode(), Code::STAGE02_COIN);
  struct Step {
    int left;
    bool held;
  };
  for (const Step& s : {Step{1, true}, Step{0, false}}) {
    SCOPED_TRACE(s.left);
    EXPECT_EQ(items->CallOnUseItem(Code::STAGE02_COIN), s.left);
    EXPECT_EQ(items->IsHaveItem(Code::STAGE02_COIN), s.held);
    EXPECT_TRUE(TraceHas(trace, "field item use 5 left " + std::to_string(s.left)));
  }
  EXPECT_TRUE(mng->m_bReqSaveData);
  items->UseItem(Code::STAGE00_NONE);
  EXPECT_EQ(items->GetSelItemCode(), Code::STAGE00_NONE);
}

TEST_F(FieldItems, PaintsTakeASlotOnlyWhileNotDrawnAndTheBoxCompletesWithAllFour) {
  paints->DrawPaint(1);
  paints->GetPaint(1);
  EXPECT_EQ(paints->GetGetPaintBit(), 2);
  EXPECT_TRUE(ui->IsEmpty_StoreObject());
  paints->GetPaint(2);
  EXPECT_FALSE(ui->IsEmpty_StoreObject());
  EXPECT_TRUE(TraceHas(trace, "field paint get 2"));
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
  paints->GetPaint(0);
  paints->DrawPaint(3);
  mng->ExecSaveData();
  auto rec = mng->m_pStgSaveData;
  // Store order: the newest next to the selection.
  EXPECT_EQ(rec->m_stItem.m_lstHavItmCodes, (std::vector<int32_t>{5, 1}));
  EXPECT_EQ(rec->m_stItem.m_lstHavItmEnableUseCnts, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(rec->m_stItem.m_iGetPaintFLAG, 1);
  EXPECT_EQ(rec->m_stItem.m_iDrawPaintFLAG, 8);
}

TEST_F(FieldItems, ARestoreReAddsTheItemsAsTheStoreTypeAddsThem) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  rec->m_stItem.m_lstHavItmCodes = {1, 2};
  rec->m_stItem.m_lstHavItmEnableUseCnts = {1, 3};
  rec->m_stItem.m_iGetPaintFLAG = 0b0011;
  rec->m_stItem.m_iDrawPaintFLAG = 0b0001;
  mng->RefSaveFieldData();
  // Items first, then paint 1 (paint 0 is drawn and takes no slot).
  EXPECT_EQ(StoreCodes(), (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_EQ(ui->GetStoreObjects()[1]->m_eType, Slot::TYPE::PAINT);
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE01_HASU), 3);
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE01_CHILD_FROG));
  EXPECT_EQ(paints->GetDrawBit(), 1);
  EXPECT_EQ(paints->GetGetPaintBit(), 3);
  EXPECT_FALSE(mng->m_bReqSaveData);
}

}  // namespace
}  // namespace fieldtest
