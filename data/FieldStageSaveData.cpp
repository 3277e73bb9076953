#include "data/FieldStageSaveData.h"

#include <algorithm>

#include "platform/formats/JsonReader.h"
#include "platform/formats/RecordValues.h"

namespace {

using Value = engine::json::Value;
using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP;

// A fixed array of the record must come back at its own length; an absent key keeps
// the fresh value.
bool LengthHolds(const Value& object, std::string_view key, std::size_t n) {
  auto it = object.find(key);
  return it == object.end() || (it->is_array() && it->size() == n);
}

bool LengthsHold(const Value& root) {
  using R = scr_03_91_FieldStageSaveDataI;
  if (!LengthHolds(root, "m_aryStgPlaceObjeUpdateMng", R::kSubStageCount) ||
      !LengthHolds(root, "m_aryStgPzlSaveDataMng", R::kSubStageCount) ||
      !LengthHolds(root, "m_data_TempPigments", R::kPigmentCount)) {
    return false;
  }
  auto step = root.find("m_stStep");
  if (step == root.end() || !step->is_object()) return true;
  return LengthHolds(*step, "m_aryMainQueStep", R::kQuestCount) &&
         LengthHolds(*step, "m_arySubStepFlags", R::kQuestCount);
}

bool SubStageInRange(eSUB_STAGE s) {
  const int v = static_cast<int>(s);
  return v >= 0 && v < static_cast<int>(eSUB_STAGE::nMAX);
}

bool StepInRange(MAIN_Q_STEP s) {
  const int v = static_cast<int>(s);
  return v >= static_cast<int>(MAIN_Q_STEP::NONE) && v < static_cast<int>(MAIN_Q_STEP::nMAX);
}

bool UpdateInRange(const scr_03_91_StgPlaceObjUpdateInfoI::st_UpdateI& u) {
  const int type = static_cast<int>(u.m_eType);
  if (type < 0 || type >= scr_03_91_StgPlaceObjUpdateInfoI::kUpdateTypeCount) return false;
  const int need = scr_03_91_StgPlaceObjUpdateInfoI::ValueCount(u.m_eType);
  return need == 0 || (u.m_aryVal && static_cast<int>(u.m_aryVal->size()) >= need);
}

bool ChangesInRange(const scr_03_91_StgPlaceObjUpdateMng* mng) {
  if (!mng) return false;
  for (const auto& info : mng->m_lstInfos) {
    if (!info) return false;
    if (!info->m_lstUpdates) continue;
    for (const auto& u : *info->m_lstUpdates) {
      if (!UpdateInRange(u)) return false;
    }
  }
  return true;
}

bool PuzzlesPresent(const scr_03_91_StgPzlSaveDataMng* mng) {
  if (!mng) return false;
  for (const auto& p : mng->m_lstPzlSaveDatas) {
    if (!p) return false;
  }
  return true;
}

// A fixed array from text: entries read in place, and `lengthsHold` false unless the
// value is an array of exactly its length.
template <typename T, std::size_t N>
void ReadExactly(engine::json::TextReader& r, std::array<T, N>& a, bool& lengthsHold) {
  if (r.Peek() != engine::json::TextReader::Kind::Array) {
    lengthsHold = false;
    r.Skip();
    return;
  }
  std::size_t count = 0;
  r.ForEachElement([&](std::size_t i) {
    if (i < N) {
      engine::json::ReadValue(r, a[i]);
    } else {
      r.Skip();
    }
    ++count;
  });
  if (count != N) lengthsHold = false;
}

// Calls read(index) for the member `key` when it is one of `names`, once; a second one
// asks for the tree (which keeps only the last). False for other keys.
template <std::size_t N, typename F>
bool ReadNamedOnce(engine::json::TextReader& r, std::string_view key, const std::array<std::string_view, N>& names,
                   std::array<bool, N>& seen, F&& read) {
  for (std::size_t i = 0; i < N; ++i) {
    if (key != names[i]) continue;
    if (seen[i]) {
      r.AskForTree();
    } else {
      seen[i] = true;
      read(i);
    }
    return true;
  }
  return false;
}

void ReadStepText(engine::json::TextReader& r, scr_03_91_FieldStageSaveDataI::st_StepI& step, bool& lengthsHold) {
  if (r.Peek() != engine::json::TextReader::Kind::Object) {
    r.Skip();
    return;
  }
  static constexpr std::array<std::string_view, 3> kNames = {"m_aryMainQueStep", "m_arySubStepFlags",
                                                              "m_eSubStageMax"};
  std::array<bool, 3> seen{};
  r.ForEachMember([&](std::string_view key) {
    const bool known = ReadNamedOnce(r, key, kNames, seen, [&](std::size_t i) {
      switch (i) {
        case 0: ReadExactly(r, step.m_aryMainQueStep, lengthsHold); break;
        case 1: ReadExactly(r, step.m_arySubStepFlags, lengthsHold); break;
        default: engine::json::ReadValue(r, step.m_eSubStageMax); break;
      }
    });
    if (!known) r.Skip();
  });
}

// The record read straight from text, as the tree reader below reads it. False for
// malformed text, a root that is not an object or a fixed array of another length.
bool ReadStageText(engine::json::TextReader& r, scr_03_91_FieldStageSaveDataI& p, bool& lengthsHold) {
  if (r.Peek() != engine::json::TextReader::Kind::Object) return false;
  static constexpr std::array<std::string_view, 8> kNames = {
      "m_stStage", "m_stStep", "m_stItem", "m_stChar", "m_aryStgPlaceObjeUpdateMng", "m_aryStgPzlSaveDataMng",
      "m_data_TempPigments", "m_IsPlaying"};
  std::array<bool, 8> seen{};
  r.ForEachMember([&](std::string_view key) {
    const bool known = ReadNamedOnce(r, key, kNames, seen, [&](std::size_t i) {
      using engine::json::ReadValue;
      switch (i) {
        case 0: ReadValue(r, p.m_stStage); break;
        case 1: ReadStepText(r, p.m_stStep, lengthsHold); break;
        case 2: ReadValue(r, p.m_stItem); break;
        case 3: ReadValue(r, p.m_stChar); break;
        case 4: ReadExactly(r, p.m_aryStgPlaceObjeUpdateMng, lengthsHold); break;
        case 5: ReadExactly(r, p.m_aryStgPzlSaveDataMng, lengthsHold); break;
        case 6: ReadExactly(r, p.m_data_TempPigments, lengthsHold); break;
        default: ReadValue(r, p.m_IsPlaying); break;
      }
    });
    if (!known) r.Skip();
  });
  return r.AtEnd() && lengthsHold;
}

// The same through a tree, for texts that give a key twice.
bool ReadStageTree(std::string_view text, scr_03_91_FieldStageSaveDataI& p) {
  std::optional<Value> v = engine::json::Parse(text);
  return v && v->is_object() && LengthsHold(*v) && engine::json::ReadValue(*v, p);
}

bool ReadStage(std::string_view text, scr_03_91_FieldStageSaveDataI& p) {
  if (text.empty()) return false;
  engine::json::TextReader r(text);
  bool lengthsHold = true;
  if (ReadStageText(r, p, lengthsHold)) return true;
  if (!r.NeedsTree()) return false;
  p = scr_03_91_FieldStageSaveDataI();
  return ReadStageTree(text, p);
}

// Out-of-range values take their fresh value; list entries that cannot be used are
// dropped (an object change with none left goes with them).
void KeepWithinRanges(scr_03_91_FieldStageSaveDataI& r) {
  if (!SubStageInRange(r.m_stStage.m_eSubStageID)) r.m_stStage.m_eSubStageID = eSUB_STAGE::_00;
  if (!SubStageInRange(r.m_stStep.m_eSubStageMax)) r.m_stStep.m_eSubStageMax = eSUB_STAGE::_00;
  for (MAIN_Q_STEP& s : r.m_stStep.m_aryMainQueStep) {
    if (!StepInRange(s)) s = MAIN_Q_STEP::STEP_00;
  }
  auto& codes = r.m_stItem.m_lstHavItmCodes;
  auto& counts = r.m_stItem.m_lstHavItmEnableUseCnts;
  if (codes.size() != counts.size()) {
    // Without their pairing neither list can be trusted.
    codes.clear();
    counts.clear();
  }
  for (std::size_t i = codes.size(); i-- > 0;) {
    if (codes[i] < 0 || codes[i] >= scr_03_91_FieldStageSaveDataI::kItemCodeCount) {
      codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(i));
      counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (auto& mng : r.m_aryStgPlaceObjeUpdateMng) {
    if (!mng) mng = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
    std::erase_if(mng->m_lstInfos, [](std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>& info) {
      if (!info) return true;
      if (!info->m_lstUpdates) return false;
      const std::size_t before = info->m_lstUpdates->size();
      std::erase_if(*info->m_lstUpdates, [](const auto& u) { return !UpdateInRange(u); });
      return info->m_lstUpdates->empty() && before > 0;
    });
  }
  for (auto& mng : r.m_aryStgPzlSaveDataMng) {
    if (!mng) mng = std::make_shared<scr_03_91_StgPzlSaveDataMng>();
    std::erase_if(mng->m_lstPzlSaveDatas, [](const auto& p) { return !p; });
  }
}

}  // namespace

void scr_03_91_FieldStageSaveDataI::Remember(std::string written, std::string read) const {
  auto values = std::make_shared<scr_03_91_FieldStageSaveDataI>(engine::record::DeepCopy(*this));
  values->m_cache.reset();
  m_cache = std::make_shared<const TextCache>(TextCache{std::move(written), std::move(read), std::move(values)});
}

int scr_03_91_StgPlaceObjUpdateInfoI::ValueCount(eUPDATE_TYPE type) {
  switch (type) {
    case eUPDATE_TYPE::ENABLE: return 1;
    case eUPDATE_TYPE::POS: return 3;
    case eUPDATE_TYPE::ROT: return 4;
    case eUPDATE_TYPE::SCAL: return 3;
    case eUPDATE_TYPE::SPR_NAME: return 0;
    case eUPDATE_TYPE::SPR_SIZE: return 2;
    case eUPDATE_TYPE::SPR_COL: return 4;
    case eUPDATE_TYPE::AUDIO_MAXDISTANCE: return 1;
    case eUPDATE_TYPE::AUDIO_MINDISTANCE: return 1;
  }
  return 0;
}

void scr_03_91_StgPlaceObjUpdateInfoI::AddUpdate(std::string_view path, eUPDATE_TYPE type,
                                                  const std::optional<std::string>& text) {
  m_strPath = std::string(path);
  if (!m_lstUpdates) m_lstUpdates.emplace();
  m_lstUpdates->push_back(st_UpdateI{type, std::nullopt, text});
}

void scr_03_91_StgPlaceObjUpdateInfoI::AddUpdate(std::string_view path, eUPDATE_TYPE type,
                                                  const std::vector<float>& values) {
  m_strPath = std::string(path);
  if (!m_lstUpdates) m_lstUpdates.emplace();
  m_lstUpdates->push_back(st_UpdateI{type, values, std::nullopt});
}

scr_03_91_FieldStageSaveDataI::scr_03_91_FieldStageSaveDataI() { Init(); }

void scr_03_91_FieldStageSaveDataI::Init() {
  m_stStage.m_eSubStageID = eSUB_STAGE::_00;
  m_stStep.m_aryMainQueStep.fill(MAIN_Q_STEP::STEP_00);
  m_stStep.m_arySubStepFlags.fill(0);
  m_stStep.m_eSubStageMax = eSUB_STAGE::_00;
  m_stItem.m_lstHavItmCodes.clear();
  m_stItem.m_lstHavItmEnableUseCnts.clear();
  m_stItem.m_iGetPaintFLAG = 0;
  m_stItem.m_iDrawPaintFLAG = 0;
  m_stChar.m_vPos = engine::Vec3(0.0f);
  m_stChar.m_qRot = engine::QuatIdentity;
  for (auto& m : m_aryStgPlaceObjeUpdateMng) m = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
  for (auto& m : m_aryStgPzlSaveDataMng) m = std::make_shared<scr_03_91_StgPzlSaveDataMng>();
  m_data_TempPigments.fill(0);
  m_IsPlaying = false;
}

const std::string& scr_03_91_FieldStageSaveDataI::CurrentJsonText() const {
  using Self = scr_03_91_FieldStageSaveDataI;
  constexpr auto kFields = EngineRecordFields(std::type_identity<Self>{});
  static_assert(std::tuple_size_v<decltype(kFields)> == kMemberCount);
  const TextCache* last = m_cache.get();
  // Member by member, the values as they stand against those last written or read.
  std::array<bool, kMemberCount> same{};
  bool allSame = last != nullptr;
  if (last) {
    std::size_t i = 0;
    std::apply(
        [&](const auto&... f) {
          ((same[i] = engine::record::Same(this->*f.member, last->values.get()->*f.member), allSame &= same[i], ++i),
           ...);
        },
        kFields);
  }
  if (allSame && !last->written.empty()) return last->written;
  // The record form of the JSON writer, with the text of unchanged members taken from
  // the last one.
  const bool reuse = last && !last->written.empty();
  auto next = std::make_shared<TextCache>();
  std::string& out = next->written;
  out.reserve(reuse ? last->written.size() + 64 : 1024);
  out += '{';
  // Every member of the copy is replaced below: by the last snapshot's or a deep copy.
  auto values = std::make_shared<Self>(*this);
  values->m_cache.reset();
  std::size_t i = 0;
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          if (i) out += ',';
          const auto begin = static_cast<uint32_t>(out.size());
          if (reuse && same[i]) {
            const auto [from, to] = last->members[i];
            out.append(last->written, from, to - from);
          } else {
            engine::json::WriteKey(out, field.name);
            engine::json::WriteValue(out, this->*field.member);
          }
          next->members[i] = {begin, static_cast<uint32_t>(out.size())};
          if (last && same[i]) {
            values.get()->*field.member = last->values.get()->*field.member;
          } else {
            engine::record::Detach(values.get()->*field.member);
          }
          ++i;
        };
        (one(f), ...);
      },
      kFields);
  out += '}';
  out += '\n';
  // Values parsed from a text stay what that text gives; new ones were parsed from none.
  if (allSame) next->read = last->read;
  next->values = std::move(values);
  m_cache = std::move(next);
  return m_cache->written;
}

bool scr_03_91_FieldStageSaveDataI::FromJsonText(std::string_view text) {
  // Text these very values were parsed from gives them again. Text they were written
  // as need not: an absent text, say, is written as an empty one and read back so.
  if (m_cache && !m_cache->read.empty() && text == m_cache->read && engine::record::Same(*this, *m_cache->values)) {
    return true;
  }
  scr_03_91_FieldStageSaveDataI parsed;
  if (!ReadStage(text, parsed)) return false;
  KeepWithinRanges(parsed);
  m_stStage = parsed.m_stStage;
  m_stStep = parsed.m_stStep;
  m_stItem = std::move(parsed.m_stItem);
  m_stChar = parsed.m_stChar;
  for (std::size_t i = 0; i < kSubStageCount; ++i) {
    m_aryStgPlaceObjeUpdateMng[i] = std::move(parsed.m_aryStgPlaceObjeUpdateMng[i]);
    m_aryStgPzlSaveDataMng[i] = std::move(parsed.m_aryStgPzlSaveDataMng[i]);
  }
  for (std::size_t i = 0; i < kPigmentCount; ++i) m_data_TempPigments[i] = parsed.m_data_TempPigments[i];
  m_IsPlaying = parsed.m_IsPlaying;
  Remember(std::string(), std::string(text));
  return true;
}

bool scr_03_91_FieldStageSaveDataI::IsWithinRanges() const {
  if (!SubStageInRange(m_stStage.m_eSubStageID) || !SubStageInRange(m_stStep.m_eSubStageMax)) return false;
  for (MAIN_Q_STEP s : m_stStep.m_aryMainQueStep) {
    if (!StepInRange(s)) return false;
  }
  // The use counts run beside the codes.
  if (m_stItem.m_lstHavItmCodes.size() != m_stItem.m_lstHavItmEnableUseCnts.size()) return false;
  for (int32_t code : m_stItem.m_lstHavItmCodes) {
    if (code < 0 || code >= kItemCodeCount) return false;
  }
  for (std::size_t i = 0; i < kSubStageCount; ++i) {
    if (!ChangesInRange(m_aryStgPlaceObjeUpdateMng[i].get())) return false;
    if (!PuzzlesPresent(m_aryStgPzlSaveDataMng[i].get())) return false;
  }
  return true;
}
