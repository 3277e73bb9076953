// The stage record: fresh values, the exact JSON form, byte-identical round trips and
// texts that must leave the record as it was.
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "tests/data/SampleRecord.h"

namespace {

using Rec = scr_03_91_FieldStageSaveDataI;
using U = scr_03_91_StgPlaceObjUpdateInfoI;

std::string Repeat(const std::string& s, int n, const char* sep = ",") {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? sep : "") + s;
  return out;
}

const std::string kFreshText =
    "{\"m_stStage\":{\"m_eSubStageID\":0},"
    "\"m_stStep\":{\"m_aryMainQueStep\":[0,0,0,0,0],\"m_arySubStepFlags\":[0,0,0,0,0],\"m_eSubStageMax\":0},"
    "\"m_stItem\":{\"m_lstHavItmCodes\":[],\"m_lstHavItmEnableUseCnts\":[],\"m_iGetPaintFLAG\":0,\"m_iDrawPaintFLAG\":0},"
    "\"m_stChar\":{\"m_vPos\":{\"x\":0,\"y\":0,\"z\":0},\"m_qRot\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}},"
    "\"m_aryStgPlaceObjeUpdateMng\":[" + Repeat("{\"m_lstInfos\":[]}", 10) + "],"
    "\"m_aryStgPzlSaveDataMng\":[" + Repeat("{\"m_lstPzlSaveDatas\":[]}", 10) + "],"
    "\"m_data_TempPigments\":[0,0,0,0,0,0,0,0,0],\"m_IsPlaying\":false}\n";

TEST(FieldStageSaveDataTest, FreshRecordAndItsText) {
  Rec r;
  EXPECT_FALSE(r.IsPlaying());
  for (std::size_t i = 0; i < 10; ++i) {
    ASSERT_TRUE(r.m_aryStgPlaceObjeUpdateMng[i]);
    ASSERT_TRUE(r.m_aryStgPzlSaveDataMng[i]);
    EXPECT_TRUE(r.m_aryStgPlaceObjeUpdateMng[i]->m_lstInfos.empty());
  }
  EXPECT_NE(r.m_aryStgPlaceObjeUpdateMng[0], r.m_aryStgPlaceObjeUpdateMng[1]);
  EXPECT_EQ(r.ToJsonText(), kFreshText);
}

TEST(FieldStageSaveDataTest, InitGivesNewHoldersAndFreshValues) {
  Rec r;
  savetest::FillFieldRecord(r, 5, 3);
  auto oldHolder = r.m_aryStgPlaceObjeUpdateMng[0];
  r.Init();
  EXPECT_NE(r.m_aryStgPlaceObjeUpdateMng[0], oldHolder);
  EXPECT_FALSE(oldHolder->m_lstInfos.empty());
  EXPECT_EQ(r.ToJsonText(), kFreshText);
}

TEST(FieldStageSaveDataTest, AddUpdateSetsThePathAndCopiesTheValues) {
  U info;
  EXPECT_FALSE(info.m_lstUpdates.has_value());
  std::vector<float> pos{1.0f, 2.0f, 3.0f};
  info.AddUpdate("root/a", U::eUPDATE_TYPE::POS, pos);
  pos[0] = 9.0f;
  info.AddUpdate("root/b", U::eUPDATE_TYPE::SPR_NAME, std::optional<std::string>());
  EXPECT_EQ(info.m_strPath, "root/b");
  ASSERT_EQ(info.m_lstUpdates->size(), 2u);
  EXPECT_EQ((*info.m_lstUpdates)[0].m_aryVal->at(0), 1.0f);
  EXPECT_FALSE((*info.m_lstUpdates)[1].m_strVal.has_value());
}

TEST(FieldStageSaveDataTest, RoundTripIsByteIdentical) {
  Rec a;
  savetest::FillFieldRecord(a, 7, 12);
  const std::string text = a.ToJsonText();
  Rec b;
  ASSERT_TRUE(b.FromJsonText(text));
  EXPECT_EQ(b.ToJsonText(), text);
  EXPECT_EQ(b.m_stItem.m_lstHavItmCodes, a.m_stItem.m_lstHavItmCodes);
  EXPECT_TRUE(b.IsPlaying());
}

TEST(FieldStageSaveDataTest, FloatsComeBackBitForBit) {
  const float values[] = {0.1f, 1e-7f, 7.038531e-26f, 1e-45f, -0.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(), 3.4028233e38f, -123456.789f, 0.70710677f};
  for (float v : values) {
    Rec a;
    a.m_stChar.m_vPos = {v, -v, v * 0.5f};
    a.m_stChar.m_qRot = engine::QuatXYZW(v, 0.0f, 1.0f, -v);
    auto info = std::make_shared<U>();
    info->AddUpdate("p", U::eUPDATE_TYPE::SPR_COL, std::vector<float>{v, v, v, v});
    a.m_aryStgPlaceObjeUpdateMng[9]->AddPlaceUpdateInfo(info);
    Rec b;
    ASSERT_TRUE(b.FromJsonText(a.ToJsonText())) << v;
    EXPECT_EQ(std::bit_cast<uint32_t>(b.m_stChar.m_vPos.x), std::bit_cast<uint32_t>(v)) << v;
    EXPECT_EQ(std::bit_cast<uint32_t>(b.m_stChar.m_qRot.w), std::bit_cast<uint32_t>(-v)) << v;
    const float back = b.m_aryStgPlaceObjeUpdateMng[9]->m_lstInfos[0]->m_lstUpdates->at(0).m_aryVal->at(3);
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << v;
  }
}

TEST(FieldStageSaveDataTest, MalformedShortOrOutOfRangeTextLeavesTheRecordUnchanged) {
  Rec sample;
  savetest::FillFieldRecord(sample, 3, 2);
  const std::string good = sample.ToJsonText();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  const std::string zeros9 = "[0,0,0,0,0,0,0,0,0]";
  const std::vector<std::string> texts = {
      "", "{", "[]", "null", "42", "\"text\"", good.substr(0, good.size() / 2), good.substr(0, good.size() - 3),
      std::string(300, '[') + std::string(300, ']'),
      replaced("\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11]", "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10]"),
      replaced("\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11]", "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11,12]"),
      replaced("\"m_aryStgPzlSaveDataMng\":[", "\"m_aryStgPzlSaveDataMng\":[{\"m_lstPzlSaveDatas\":[]},"),
      replaced("\"m_aryMainQueStep\":[", "\"m_aryMainQueStep\":[0,"),
      replaced("\"m_arySubStepFlags\":[", "\"m_arySubStepFlags\":7,\"x\":["),
      replaced("\"m_eSubStageID\":3", "\"m_eSubStageID\":10"),
      replaced("\"m_eSubStageMax\":6", "\"m_eSubStageMax\":-1"),
      replaced("\"m_aryMainQueStep\":[2,", "\"m_aryMainQueStep\":[33,"),
      replaced("\"m_aryMainQueStep\":[2,", "\"m_aryMainQueStep\":[-2,"),
      replaced("\"m_lstHavItmCodes\":[4,7,123]", "\"m_lstHavItmCodes\":[4,7,124]"),
      replaced("\"m_lstHavItmCodes\":[4,7,123]", "\"m_lstHavItmCodes\":[4,7]"),
      replaced("{\"m_eType\":1,", "{\"m_eType\":9,"),
      replaced("{\"m_eType\":1,\"m_aryVal\":[1.5,", "{\"m_eType\":1,\"m_aryVal\":["),
      replaced("\"m_lstInfos\":[{", "\"m_lstInfos\":[7,{"),
      replaced("\"m_lstPzlSaveDatas\":[{", "\"m_lstPzlSaveDatas\":[null,{"),
  };
  for (const std::string& t : texts) {
    Rec r;
    savetest::FillFieldRecord(r, 11, 1);
    const std::string before = r.ToJsonText();
    EXPECT_FALSE(r.FromJsonText(t)) << t.substr(0, 200);
    EXPECT_TRUE(r.ToJsonText() == before) << t.substr(0, 200);
  }
}

TEST(FieldStageSaveDataTest, AbsentKeysTakeTheFreshValues) {
  Rec r;
  savetest::FillFieldRecord(r, 2, 1);
  ASSERT_TRUE(r.FromJsonText("{\"m_IsPlaying\":true,\"unknown\":[1,2]}"));
  EXPECT_TRUE(r.IsPlaying());
  r.m_IsPlaying = false;
  EXPECT_EQ(r.ToJsonText(), kFreshText);
}

}  // namespace
