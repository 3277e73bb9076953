// The stage record: fresh values, the exact JSON form, byte-identical round trips and
// texts that must leave the record as it was.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "platform/formats/Json.h"
#include "platform/formats/JsonRecord.h"
#include "platform/formats/RecordValues.h"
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

// Changes after a text was made, in some members or deep inside the shared lists: the
// next text is the one a fresh write gives, and the values it stands for are a copy
// that later changes do not reach.
TEST(FieldStageSaveDataTest, TheTextAfterChangesIsThatOfAFreshWrite) {
  struct Row {
    const char* what;
    void (*change)(Rec& r);
  };
  const Row rows[] = {
      {"pose", [](Rec& r) { r.m_stChar.m_vPos.x += 1.0f; }},
      {"paint flag and pigments", [](Rec& r) { r.m_stItem.m_iGetPaintFLAG ^= 4, r.m_data_TempPigments[8] += 1; }},
      {"update value deep in a list", [](Rec& r) { r.m_aryStgPlaceObjeUpdateMng[1]->m_lstInfos[0].m_lstUpdates->at(1).m_aryVal->at(2) = 2.0f; }},
      {"puzzle removed", [](Rec& r) { r.m_aryStgPzlSaveDataMng[4]->m_lstPzlSaveDatas.clear(); }},
      {"first and last member", [](Rec& r) { r.m_stStage.m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_03, r.m_IsPlaying = !r.m_IsPlaying; }},
      {"nothing", [](Rec&) {}},
  };
  Rec r;
  savetest::FillFieldRecord(r, 5, 12);
  std::string before = r.CurrentJsonText();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.change(r);
    const std::string& text = r.CurrentJsonText();
    EXPECT_EQ(text, engine::json::ToJson(r) + "\n");
    EXPECT_EQ(text == before, std::string(row.what) == "nothing");
    ASSERT_TRUE(r.LastTextValues());
    EXPECT_TRUE(engine::record::Same(*r.LastTextValues(), r));
    before = text;
  }
  // No write to the record reaches the copy.
  const auto values = r.LastTextValues();
  r.m_aryStgPlaceObjeUpdateMng[1]->m_lstInfos[0].m_strPath += "x";
  EXPECT_FALSE(engine::record::Same(*values, r));
  EXPECT_NE(r.CurrentJsonText(), before);
}

TEST(FieldStageSaveDataTest, FloatsComeBackBitForBit) {
  const float values[] = {0.1f, 1e-7f, 7.038531e-26f, 1e-45f, -0.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(), 3.4028233e38f, -123456.789f, 0.70710677f};
  for (float v : values) {
    Rec a;
    a.m_stChar.m_vPos = {v, -v, v * 0.5f};
    a.m_stChar.m_qRot = engine::QuatXYZW(v, 0.0f, 1.0f, -v);
    U info;
    info.AddUpdate("p", U::eUPDATE_TYPE::SPR_COL, std::vector<float>{v, v, v, v});
    a.m_aryStgPlaceObjeUpdateMng[9]->AddPlaceUpdateInfo(std::move(info));
    Rec b;
    ASSERT_TRUE(b.FromJsonText(a.ToJsonText())) << v;
    EXPECT_EQ(std::bit_cast<uint32_t>(b.m_stChar.m_vPos.x), std::bit_cast<uint32_t>(v)) << v;
    EXPECT_EQ(std::bit_cast<uint32_t>(b.m_stChar.m_qRot.w), std::bit_cast<uint32_t>(-v)) << v;
    const float back = b.m_aryStgPlaceObjeUpdateMng[9]->m_lstInfos[0].m_lstUpdates->at(0).m_aryVal->at(3);
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << v;
  }
}

// The sample text with one part replaced.
std::string Replaced(const std::string& good, const std::string& from, const std::string& to) {
  std::string t = good;
  const auto at = t.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? t : t.replace(at, from.size(), to);
}

std::string SampleText() {
  Rec sample;
  savetest::FillFieldRecord(sample, 3, 2);
  return sample.ToJsonText();
}

TEST(FieldStageSaveDataTest, TextThatIsNoRecordLeavesTheRecordUnchanged) {
  const std::string good = SampleText();
  auto replaced = [&](const std::string& from, const std::string& to) { return Replaced(good, from, to); };
  const std::vector<std::string> texts = {
      "", "{", "[]", "null", "42", "\"text\"", good.substr(0, good.size() / 2), good.substr(0, good.size() - 3),
      std::string(300, '[') + std::string(300, ']'), good + "x", "\xEF" + good,
      replaced("\"m_IsPlaying\"", "\"m_IsPlaying\xC0\""),
      replaced("\"m_data_TempPigments\":[3,", "\"m_data_TempPigments\":[3,,"),
      replaced("\"m_data_TempPigments\":[3,", "\"m_data_TempPigments\":[03,"),
      replaced("\"m_strPath\":\"root_3", "\"m_strPath\":\"\\ud800root_3"),
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 200));
    Rec r;
    savetest::FillFieldRecord(r, 11, 1);
    const std::string before = r.ToJsonText();
    EXPECT_FALSE(r.FromJsonText(t));
    EXPECT_TRUE(r.ToJsonText() == before);
  }
}

// A value out of range takes its fresh value, an unusable list entry is dropped, and
// every other value of the text is kept.
struct OutOfRangeCase {
  const char* from;
  const char* to;
  void (*expect)(Rec& sample);  // the sample as it should read back
};

const OutOfRangeCase kOutOfRange[] = {
    {"\"m_eSubStageID\":3", "\"m_eSubStageID\":10",
     [](Rec& r) { r.m_stStage.m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00; }},
    {"\"m_eSubStageMax\":6", "\"m_eSubStageMax\":-1",
     [](Rec& r) { r.m_stStep.m_eSubStageMax = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00; }},
    {"\"m_aryMainQueStep\":[2,", "\"m_aryMainQueStep\":[33,",
     [](Rec& r) { r.m_stStep.m_aryMainQueStep[0] = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP::STEP_00; }},
    {"\"m_aryMainQueStep\":[2,", "\"m_aryMainQueStep\":[-2,",
     [](Rec& r) { r.m_stStep.m_aryMainQueStep[0] = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP::STEP_00; }},
    {"\"m_lstHavItmCodes\":[4,7,123]", "\"m_lstHavItmCodes\":[4,7,124]",
     [](Rec& r) {
       r.m_stItem.m_lstHavItmCodes = {4, 7};
       r.m_stItem.m_lstHavItmEnableUseCnts = {1, 0};
     }},
    {"\"m_lstHavItmCodes\":[4,7,123]", "\"m_lstHavItmCodes\":[-1,7,123]",
     [](Rec& r) {
       r.m_stItem.m_lstHavItmCodes = {7, 123};
       r.m_stItem.m_lstHavItmEnableUseCnts = {0, 3};
     }},
    {"\"m_lstHavItmCodes\":[4,7,123]", "\"m_lstHavItmCodes\":[4,7]",
     [](Rec& r) {
       r.m_stItem.m_lstHavItmCodes = {4, 7};
       r.m_stItem.m_lstHavItmEnableUseCnts = {1, 0};
     }},
    {"\"m_lstHavItmEnableUseCnts\":[1,0,3]", "\"m_lstHavItmEnableUseCnts\":[1]",
     [](Rec& r) {
       r.m_stItem.m_lstHavItmCodes = {4};
       r.m_stItem.m_lstHavItmEnableUseCnts = {1};
     }},
    {"{\"m_eType\":1,", "{\"m_eType\":9,",
     [](Rec& r) {
       auto& u = *r.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos[0].m_lstUpdates;
       u.erase(u.begin() + 1);
     }},
    {"{\"m_eType\":1,\"m_aryVal\":[1.5,", "{\"m_eType\":1,\"m_aryVal\":[",
     [](Rec& r) {
       auto& u = *r.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos[0].m_lstUpdates;
       u.erase(u.begin() + 1);
     }},
    {"\"m_lstUpdates\":[{\"m_eType\":0,\"m_aryVal\":[1],\"m_strVal\":\"\"}",
     "\"m_lstUpdates\":[{\"m_eType\":0,\"m_aryVal\":[],\"m_strVal\":\"\"}",
     [](Rec& r) {
       auto& u = *r.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos[0].m_lstUpdates;
       u.erase(u.begin());
     }},
    {"\"m_lstInfos\":[{", "\"m_lstInfos\":[7,{", [](Rec&) {}},
    {"\"m_lstPzlSaveDatas\":[{", "\"m_lstPzlSaveDatas\":[null,{", [](Rec&) {}},
    // The same through the tree (a key given twice): the last list counts.
    {"\"m_lstInfos\":[{", "\"m_lstInfos\":[],\"m_lstInfos\":[7,{", [](Rec&) {}},
    {"\"m_lstPzlSaveDatas\":[{", "\"m_lstPzlSaveDatas\":[{}],\"m_lstPzlSaveDatas\":[\"x\",{", [](Rec&) {}},
};

TEST(FieldStageSaveDataTest, AnOutOfRangeValueTakesItsFreshValueAndTheRestIsKept) {
  const std::string good = SampleText();
  for (const OutOfRangeCase& c : kOutOfRange) {
    SCOPED_TRACE(c.to);
    Rec expected;
    ASSERT_TRUE(expected.FromJsonText(good));
    c.expect(expected);
    Rec r;
    savetest::FillFieldRecord(r, 11, 1);
    EXPECT_TRUE(r.FromJsonText(Replaced(good, c.from, c.to)));
    EXPECT_TRUE(r.IsWithinRanges());
    EXPECT_EQ(r.ToJsonText(), expected.ToJsonText());
  }
}

// A value its field cannot take (another kind, or a number no float holds) costs only
// that value, a fixed list of another length is padded with fresh values or cut, and the
// field of each is named; everything else of the record is kept.
struct DamagedCase {
  const char* what;
  std::string (*damage)(const std::string& good);
  void (*expect)(Rec& sample);  // the sample as it should read back
  const char* problem;          // the field named first
};

// The text with its JSON tree changed by `edit`; numbers the tree cannot hold go in by
// text replacement instead.
std::string Edited(const std::string& good, void (*edit)(engine::json::Value& root)) {
  engine::json::Value root = *engine::json::Parse(good);
  edit(root);
  return engine::json::Dump(root);
}

Rec Damaged() {
  Rec r;
  savetest::FillFieldRecord(r, 3, 12);
  return r;
}

const DamagedCase kDamaged[] = {
    {"1e999 in an object change",
     [](const std::string& t) { return Replaced(t, "\"m_aryVal\":[1.5,", "\"m_aryVal\":[1e999,"); },
     [](Rec& r) { r.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos[0].m_lstUpdates->at(1).m_aryVal->at(0) = 0.0f; },
     "m_aryStgPlaceObjeUpdateMng[0].m_lstInfos[0].m_lstUpdates[1].m_aryVal[0]"},
    {"1e999 in the position",
     [](const std::string& t) { return Replaced(t, "\"y\":-2.25", "\"y\":-1e999"); },
     [](Rec& r) { r.m_stChar.m_vPos.y = 0.0f; }, "m_stChar.m_vPos.y"},
    {"5 of 10 object-change lists",
     [](const std::string& t) {
       return Edited(t, [](engine::json::Value& j) {
         auto& a = j["m_aryStgPlaceObjeUpdateMng"];
         a.erase(a.begin() + 5, a.end());
       });
     },
     [](Rec& r) {
       for (std::size_t i = 5; i < 10; ++i) r.m_aryStgPlaceObjeUpdateMng[i]->m_lstInfos.clear();
     },
     "m_aryStgPlaceObjeUpdateMng (5 of 10 entries)"},
    {"5 of 10 puzzle lists",
     [](const std::string& t) {
       return Edited(t, [](engine::json::Value& j) {
         auto& a = j["m_aryStgPzlSaveDataMng"];
         a.erase(a.begin() + 5, a.end());
       });
     },
     [](Rec& r) {
       for (std::size_t i = 5; i < 10; ++i) r.m_aryStgPzlSaveDataMng[i]->m_lstPzlSaveDatas.clear();
     },
     "m_aryStgPzlSaveDataMng (5 of 10 entries)"},
    {"a puzzle list holding 5",
     [](const std::string& t) {
       return Edited(t, [](engine::json::Value& j) {
         auto& l = j["m_aryStgPzlSaveDataMng"][3]["m_lstPzlSaveDatas"];
         l.insert(l.begin(), 5);
       });
     },
     [](Rec&) {}, "m_aryStgPzlSaveDataMng[3].m_lstPzlSaveDatas[0]"},
    {"a puzzle list holding \"x\"",
     [](const std::string& t) {
       return Edited(t, [](engine::json::Value& j) { j["m_aryStgPzlSaveDataMng"][4]["m_lstPzlSaveDatas"].push_back("x"); });
     },
     [](Rec&) {}, "m_aryStgPzlSaveDataMng[4].m_lstPzlSaveDatas[2]"},
    {"1e999 among the pigments",
     [](const std::string& t) { return Replaced(t, "\"m_data_TempPigments\":[3,", "\"m_data_TempPigments\":[1e999,"); },
     [](Rec& r) { r.m_data_TempPigments[0] = 0; }, "m_data_TempPigments[0]"},
    {"8 of 9 pigments",
     [](const std::string& t) {
       return Replaced(t, "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11]", "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10]");
     },
     [](Rec& r) { r.m_data_TempPigments[8] = 0; }, "m_data_TempPigments (8 of 9 entries)"},
    {"10 of 9 pigments",
     [](const std::string& t) {
       return Replaced(t, "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11]",
                       "\"m_data_TempPigments\":[3,4,5,6,7,8,9,10,11,12]");
     },
     [](Rec&) {}, "m_data_TempPigments (10 of 9 entries)"},
    {"6 of 5 quest steps",
     [](const std::string& t) { return Replaced(t, "\"m_aryMainQueStep\":[", "\"m_aryMainQueStep\":[0,"); },
     [](Rec& r) {
       auto& q = r.m_stStep.m_aryMainQueStep;
       for (std::size_t i = 4; i > 0; --i) q[i] = q[i - 1];
       q[0] = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP::STEP_00;
     },
     "m_stStep.m_aryMainQueStep (6 of 5 entries)"},
    {"sub-step flags as a number",
     [](const std::string& t) { return Replaced(t, "\"m_arySubStepFlags\":[", "\"m_arySubStepFlags\":7,\"x\":["); },
     [](Rec& r) { r.m_stStep.m_arySubStepFlags.fill(0); }, "m_stStep.m_arySubStepFlags"},
    {"a use count as text",
     [](const std::string& t) { return Replaced(t, "\"m_lstHavItmEnableUseCnts\":[1,", "\"m_lstHavItmEnableUseCnts\":[\"1\","); },
     [](Rec& r) { r.m_stItem.m_lstHavItmEnableUseCnts[0] = 0; }, "m_stItem.m_lstHavItmEnableUseCnts[0]"},
};

TEST(FieldStageSaveDataTest, ADamagedValueCostsOnlyItselfAndIsNamed) {
  const std::string good = Damaged().ToJsonText();
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.what);
    Rec expected = Damaged();
    c.expect(expected);
    Rec r;
    std::vector<std::string> problems;
    ASSERT_TRUE(r.FromJsonText(c.damage(good), &problems));
    EXPECT_TRUE(r.IsWithinRanges());
    EXPECT_EQ(r.ToJsonText(), expected.ToJsonText());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], c.problem);
  }
  // A sound record names nothing.
  Rec r;
  std::vector<std::string> problems{"stale"};
  ASSERT_TRUE(r.FromJsonText(good, &problems));
  EXPECT_TRUE(problems.empty());
}

// An object change whose every update is unusable goes with them.
TEST(FieldStageSaveDataTest, AnObjectChangeWithNoUsableUpdateIsDropped) {
  Rec a;
  U info;
  info.AddUpdate("root/a", U::eUPDATE_TYPE::POS, std::vector<float>{1.0f, 2.0f, 3.0f});
  a.m_aryStgPlaceObjeUpdateMng[2]->AddPlaceUpdateInfo(std::move(info));
  const std::string text = Replaced(a.ToJsonText(), "\"m_eType\":1", "\"m_eType\":-1");
  Rec b;
  ASSERT_TRUE(b.FromJsonText(text));
  EXPECT_TRUE(b.m_aryStgPlaceObjeUpdateMng[2]->m_lstInfos.empty());
}

// A key given twice counts once, the last time, as everywhere the engine reads JSON.
TEST(FieldStageSaveDataTest, TheLastOfARepeatedKeyCounts) {
  Rec r;
  ASSERT_TRUE(r.FromJsonText("{\"m_stChar\":{\"m_vPos\":{\"x\":5}},\"m_IsPlaying\":true,"
                             "\"m_stChar\":{\"m_qRot\":{\"w\":0.5}}}"));
  EXPECT_EQ(r.m_stChar.m_vPos.x, 0.0f);
  EXPECT_EQ(r.m_stChar.m_qRot.w, 0.5f);
  EXPECT_TRUE(r.IsPlaying());
  // Only the last array's length is checked.
  Rec s;
  ASSERT_TRUE(s.FromJsonText("{\"m_data_TempPigments\":[1,2,3],\"m_data_TempPigments\":[0,0,0,0,0,0,0,0,4]}"));
  EXPECT_EQ(s.m_data_TempPigments[8], 4);
  // A short last one is padded with fresh values, and named.
  std::vector<std::string> problems;
  ASSERT_TRUE(s.FromJsonText("{\"m_data_TempPigments\":[0,0,0,0,0,0,0,0,4],\"m_data_TempPigments\":[1]}",
                             &problems));
  EXPECT_EQ(s.m_data_TempPigments[0], 1);
  EXPECT_EQ(s.m_data_TempPigments[8], 0);
  EXPECT_EQ(problems, (std::vector<std::string>{"m_data_TempPigments (1 of 9 entries)"}));
}

TEST(FieldStageSaveDataTest, EscapesAndNumberFormsReadAsTheyMean) {
  Rec r;
  ASSERT_TRUE(r.FromJsonText("\xEF\xBB\xBF {\"m_st\\u0049tem\": {\"m_iGetPaintFLAG\": 3.0, \"m_iDrawPaintFLAG\": 1e1},"
                             "\"m_aryStgPzlSaveDataMng\":[{\"m_lstPzlSaveDatas\":[{\"m_strPath\":\"a\\/\\u00e9\\ud83d\\ude00\","
                             "\"m_lstIntVal\":[-0, 2147483647, 2147483648, 1.5]}]},{},{},{},{},{},{},{},{},{}]} \n"));
  EXPECT_EQ(r.m_stItem.m_iGetPaintFLAG, 3);
  EXPECT_EQ(r.m_stItem.m_iDrawPaintFLAG, 10);
  const auto& p = r.m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas[0];
  EXPECT_EQ(p.m_strPath, "a/\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(p.m_lstIntVal, (std::vector<int32_t>{0, 2147483647, 0, 0}));
}

// Every object of the tree with its first member moved last.
void Rotated(engine::json::Value& v) {
  if (v.is_array()) {
    for (auto& e : v) Rotated(e);
    return;
  }
  if (!v.is_object() || v.empty()) return;
  for (auto& e : v) Rotated(e);
  const std::string key = v.begin().key();
  engine::json::Value first = std::move(v.begin().value());
  v.erase(key);
  v[key] = std::move(first);
}

// Texts in the written shape are read in one pass, others value by value: a text with
// its members in another order or one member more reads to the very values, naming the
// very problems, of the text as written.
TEST(FieldStageSaveDataTest, ATextInAnotherShapeReadsAsTheWrittenOne) {
  Rec sample;
  savetest::FillFieldRecord(sample, 3, 12);
  const std::string good = sample.ToJsonText();
  const std::string bases[] = {
      good,
      Replaced(good, "{\"m_eType\":1,", "{\"m_eType\":9,"),
      Replaced(good, "\"m_eSubStageID\":3", "\"m_eSubStageID\":10"),
      Replaced(good, "\"m_lstHavItmEnableUseCnts\":[1,", "\"m_lstHavItmEnableUseCnts\":[\"1\","),
  };
  for (const std::string& base : bases) {
    const std::string others[] = {
        Edited(base, Rotated),
        Replaced(base, "{\"m_eType\":", "{\"x\":0,\"m_eType\":"),
        Replaced(base, "{\"m_strPath\":", "{\"x\":[],\"m_strPath\":"),
        Replaced(base, "\"m_IsPlaying\"", "\"x\":{},\"m_IsPlaying\""),
    };
    Rec written;
    std::vector<std::string> writtenProblems;
    ASSERT_TRUE(written.FromJsonText(base, &writtenProblems));
    for (const std::string& other : others) {
      SCOPED_TRACE(other.substr(0, 300));
      ASSERT_NE(other, base);
      Rec r;
      std::vector<std::string> problems;
      ASSERT_TRUE(r.FromJsonText(other, &problems));
      EXPECT_EQ(r.ToJsonText(), written.ToJsonText());
      EXPECT_EQ(problems, writtenProblems);
    }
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

// The stage records of a real play (three stages played), as an earlier build stored them:
// each loads to the values it was written from, so writing it again gives the same text.
TEST(FieldStageSaveDataTest, RecordsOfARealPlayLoadToTheValuesTheyWereWrittenFrom) {
  std::ifstream in(std::string(WF_SOURCE_DIR) + "/tests/data/golden/field_records_real_play.txt");
  ASSERT_TRUE(in);
  std::string line;
  int records = 0;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos);
    SCOPED_TRACE(line.substr(0, tab));
    const std::string text = line.substr(tab + 1) + "\n";
    Rec r;
    std::vector<std::string> problems;
    ASSERT_TRUE(r.FromJsonText(text, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(r.ToJsonText(), text);
    ++records;
  }
  EXPECT_EQ(records, 9);
}

}  // namespace

namespace {

// Every sub-stage holder of `r` is the very one of `values`.
::testing::AssertionResult SharesEveryHolder(const Rec& r, const Rec& values) {
  for (std::size_t i = 0; i < Rec::kSubStageCount; ++i) {
    if (r.m_aryStgPlaceObjeUpdateMng[i] != values.m_aryStgPlaceObjeUpdateMng[i] ||
        r.m_aryStgPzlSaveDataMng[i] != values.m_aryStgPzlSaveDataMng[i]) {
      return ::testing::AssertionFailure() << "sub-stage " << i << " holds its own";
    }
  }
  return ::testing::AssertionSuccess();
}

// Writes the way field code makes them: through a sub-stage holder fetched earlier.
struct HolderWrite {
  const char* what;
  std::size_t sub;  // the sub-stage written
  bool puzzles;     // its puzzle records, else its object changes
  void (*write)(Rec& r);
};

const HolderWrite kHolderWrites[] = {
    {"object change added", 1, false,
     [](Rec& r) {
       auto& held = r.m_aryStgPlaceObjeUpdateMng[1];
       U info;
       info.AddUpdate("Obj/Added", U::eUPDATE_TYPE::ENABLE, std::vector<float>{0.0f});
       held->AddPlaceUpdateInfo(std::move(info));
     }},
    {"value deep in an object change", 2, false,
     [](Rec& r) {
       auto& held = r.m_aryStgPlaceObjeUpdateMng[2];
       held->m_lstInfos[0].m_lstUpdates->at(1).m_aryVal->at(0) = -4.0f;
     }},
    {"object changes cleared", 0, false, [](Rec& r) { r.m_aryStgPlaceObjeUpdateMng[0]->Clear(); }},
    {"puzzle value", 4, true,
     [](Rec& r) {
       auto& held = r.m_aryStgPzlSaveDataMng[4];
       held->m_lstPzlSaveDatas[0].m_lstIntVal[1] = 99;
     }},
    {"puzzle path", 5, true, [](Rec& r) { (*r.m_aryStgPzlSaveDataMng[5]).m_lstPzlSaveDatas[0].m_strPath += "/x"; }},
};

}  // namespace

// The values of the last text share the record's sub-stage holders; a write through one
// of them after the text was made leaves those values as they were, only that holder
// becomes the record's own, and the next text has the write.
TEST(FieldStageSaveDataTest, AWriteThroughAHolderAfterATextReachesTheNextTextAndNotTheLastValues) {
  for (const HolderWrite& w : kHolderWrites) {
    SCOPED_TRACE(w.what);
    Rec r;
    savetest::FillFieldRecord(r, 5, 12);
    const std::string before = r.CurrentJsonText();
    const auto values = r.LastTextValues();
    ASSERT_TRUE(values);
    ASSERT_TRUE(SharesEveryHolder(r, *values));
    w.write(r);
    EXPECT_EQ(engine::json::ToJson(*values) + "\n", before);
    EXPECT_FALSE(engine::record::Same(r, *values));
    for (std::size_t i = 0; i < Rec::kSubStageCount; ++i) {
      EXPECT_EQ(r.m_aryStgPlaceObjeUpdateMng[i] == values->m_aryStgPlaceObjeUpdateMng[i], i != w.sub || w.puzzles)
          << i;
      EXPECT_EQ(r.m_aryStgPzlSaveDataMng[i] == values->m_aryStgPzlSaveDataMng[i], i != w.sub || !w.puzzles) << i;
    }
    const std::string& after = r.CurrentJsonText();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, engine::json::ToJson(r) + "\n");
    EXPECT_TRUE(SharesEveryHolder(r, *r.LastTextValues()));
  }
}

// A read record and the values it was read as are one set of holders; a write through
// one after the read is undone by reading the same text again, as any change is.
TEST(FieldStageSaveDataTest, ARecordReadIsHeldOnceAndAWriteAfterTheReadIsUndoneByTheNextRead) {
  Rec source;
  savetest::FillFieldRecord(source, 8, 12);
  const std::string text = source.ToJsonText();
  for (const HolderWrite& w : kHolderWrites) {
    SCOPED_TRACE(w.what);
    Rec r;
    ASSERT_TRUE(r.FromJsonText(text));
    ASSERT_TRUE(r.LastTextValues());
    EXPECT_TRUE(SharesEveryHolder(r, *r.LastTextValues()));
    w.write(r);
    EXPECT_EQ(engine::json::ToJson(*r.LastTextValues()) + "\n", text);
    EXPECT_NE(r.CurrentJsonText(), text);
    ASSERT_TRUE(r.FromJsonText(text));
    EXPECT_EQ(r.CurrentJsonText(), text);
  }
}

// A copy of a record shares its holders, and neither sees the other's writes.
TEST(FieldStageSaveDataTest, ACopyOfARecordSeesNoWriteOfTheOriginal) {
  for (const HolderWrite& w : kHolderWrites) {
    SCOPED_TRACE(w.what);
    Rec r;
    savetest::FillFieldRecord(r, 3, 12);
    Rec copy = r;
    const std::string text = r.ToJsonText();
    w.write(copy);
    EXPECT_EQ(r.ToJsonText(), text);
    EXPECT_NE(copy.ToJsonText(), text);
    Rec other = r;
    w.write(r);
    EXPECT_EQ(other.ToJsonText(), text);
  }
}

namespace {

// Changes of one member or another, as the field makes them between two saves.
const struct {
  const char* what;
  void (*change)(Rec&);
} kMemberChanges[] = {
    {"sub-stage", [](Rec& r) { r.m_stStage.m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_07; }},
    {"quest step", [](Rec& r) { r.m_stStep.m_arySubStepFlags[2] += 1000; }},
    {"paint flag", [](Rec& r) { r.m_stItem.m_iGetPaintFLAG ^= 5; }},
    {"draw flag, longer", [](Rec& r) { r.m_stItem.m_iDrawPaintFLAG = r.m_stItem.m_iDrawPaintFLAG * 1000 - 7; }},
    {"rotation", [](Rec& r) { r.m_stChar.m_qRot.w = -r.m_stChar.m_qRot.w; }},
    {"position and rotation", [](Rec& r) {
       r.m_stChar.m_vPos.z = 1e-30f;
       r.m_stChar.m_qRot.x += 0.25f;
     }},
    {"everywhere at once", [](Rec& r) {
       r.m_stStep.m_eSubStageMax = scr_03_96_StageManagerCtrl_eSUB_STAGE::_09;
       r.m_stItem.m_lstHavItmCodes.clear();
       r.m_stItem.m_lstHavItmEnableUseCnts.clear();
       r.m_stChar.m_vPos.y -= 100.0f;
       r.m_data_TempPigments[0] = -1;
       r.m_IsPlaying = !r.m_IsPlaying;
     }},
    {"held item", [](Rec& r) {
       r.m_stItem.m_lstHavItmCodes.push_back(9);
       r.m_stItem.m_lstHavItmEnableUseCnts.push_back(1);
     }},
    {"position", [](Rec& r) { r.m_stChar.m_vPos.x += 0.5f; }},
    {"pigments", [](Rec& r) { r.m_data_TempPigments[4] += 3; }},
    {"object change", [](Rec& r) { r.m_aryStgPlaceObjeUpdateMng[2]->m_lstInfos.emplace_back(); }},
    {"playing", [](Rec& r) { r.m_IsPlaying = !r.m_IsPlaying; }},
};

}  // namespace

// A text made again after a change is the fresh write's text, whether the last text and
// its values were held by nobody else (and so brought up to date where they are), by a
// copy of the record, or by whoever asked for the values; what the others hold stays.
TEST(FieldStageSaveDataTest, ATextMadeAgainLeavesWhatOthersHoldOfTheLastOneAsItWas) {
  for (const auto& c : kMemberChanges) {
    SCOPED_TRACE(c.what);
    for (int holder = 0; holder < 3; ++holder) {
      SCOPED_TRACE(holder);
      Rec r;
      savetest::FillFieldRecord(r, 6, 3);
      const std::string before = r.CurrentJsonText();
      std::optional<Rec> copy;
      std::shared_ptr<const Rec> values;
      if (holder == 1) copy.emplace(r);
      if (holder == 2) values = r.LastTextValues();
      c.change(r);
      EXPECT_EQ(r.CurrentJsonText(), engine::json::ToJson(r) + "\n");
      EXPECT_TRUE(engine::record::Same(*r.LastTextValues(), r));
      // Twice in a row: the values held now are those of the last text.
      c.change(r);
      EXPECT_EQ(r.CurrentJsonText(), engine::json::ToJson(r) + "\n");
      EXPECT_TRUE(engine::record::Same(*r.LastTextValues(), r));
      if (copy) {
        EXPECT_EQ(copy->CurrentJsonText(), before);
        EXPECT_EQ(engine::json::ToJson(*copy->LastTextValues()) + "\n", before);
      }
      if (values) {
        EXPECT_EQ(engine::json::ToJson(*values) + "\n", before);
      }
    }
  }
}

// Values read at a key revision and then changed and written stand for that revision no
// more, even when changed back and written again.
TEST(FieldStageSaveDataTest, AChangedAndWrittenRecordHoldsTheRevisionItWasReadAtNoMore) {
  Rec source;
  savetest::FillFieldRecord(source, 4, 2);
  const std::string text = source.ToJsonText();
  for (const auto& c : kMemberChanges) {
    SCOPED_TRACE(c.what);
    Rec r;
    ASSERT_TRUE(r.FromJsonText(text, nullptr, 77));
    ASSERT_TRUE(r.Holds(77));
    c.change(r);
    r.CurrentJsonText();
    EXPECT_FALSE(r.Holds(77));
    ASSERT_TRUE(r.FromJsonText(text, nullptr, 78));
    EXPECT_TRUE(r.Holds(78));
    EXPECT_EQ(r.CurrentJsonText(), text);
    EXPECT_TRUE(r.Holds(78));
  }
}
