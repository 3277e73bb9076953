#include "data/FieldStageSaveData.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonRecord.h"
#include "platform/formats/JsonShape.h"
#include "platform/formats/RecordValues.h"

namespace {

using Value = engine::json::Value;
using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP;

using Problems = std::vector<std::string>;

// A fixed array of the tree of another length: the tree reader pads it with fresh
// values or cuts it; noted here.
void NoteLength(const Value& object, std::string_view key, std::size_t n, std::string_view path, Problems& problems) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array()) {
    problems.push_back(std::string(path));
  } else if (it->size() != n) {
    problems.push_back(fmt::format("{} ({} of {} entries)", path, it->size(), n));
  }
}

void NoteLengths(const Value& root, Problems& problems) {
  using R = scr_03_91_FieldStageSaveDataI;
  NoteLength(root, "m_aryStgPlaceObjeUpdateMng", R::kSubStageCount, "m_aryStgPlaceObjeUpdateMng", problems);
  NoteLength(root, "m_aryStgPzlSaveDataMng", R::kSubStageCount, "m_aryStgPzlSaveDataMng", problems);
  NoteLength(root, "m_data_TempPigments", R::kPigmentCount, "m_data_TempPigments", problems);
  auto step = root.find("m_stStep");
  if (step == root.end() || !step->is_object()) return;
  NoteLength(*step, "m_aryMainQueStep", R::kQuestCount, "m_stStep.m_aryMainQueStep", problems);
  NoteLength(*step, "m_arySubStepFlags", R::kQuestCount, "m_stStep.m_arySubStepFlags", problems);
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
    if (!info.m_lstUpdates) continue;
    for (const auto& u : *info.m_lstUpdates) {
      if (!UpdateInRange(u)) return false;
    }
  }
  return true;
}

// A fixed array from text: entries read in place; a shorter list leaves the rest at
// their fresh values and a longer one is cut, each noted with the field's path.
template <typename T, std::size_t N>
void ReadExactly(engine::json::RecordReader& r, std::array<T, N>& a, std::string_view path, Problems& problems) {
  using Kind = engine::json::RecordReader::Kind;
  if (const Kind next = r.Peek(); next != Kind::Array) {
    if (next != Kind::Bad) problems.push_back(std::string(path));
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
  if (count != N && !r.Failed()) problems.push_back(fmt::format("{} ({} of {} entries)", path, count, N));
}

// Calls read(index) for the member `key` when it is one of `names`, once; a second one
// asks for the tree (which keeps only the last). False for other keys.
template <std::size_t N, typename F>
bool ReadNamedOnce(engine::json::RecordReader& r, std::string_view key, const std::array<std::string_view, N>& names,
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

void ReadStepText(engine::json::RecordReader& r, scr_03_91_FieldStageSaveDataI::st_StepI& step, Problems& problems) {
  if (r.Peek() != engine::json::RecordReader::Kind::Object) {
    r.Skip();
    return;
  }
  static constexpr std::array<std::string_view, 3> kNames = {"m_aryMainQueStep", "m_arySubStepFlags",
                                                              "m_eSubStageMax"};
  std::array<bool, 3> seen{};
  r.ForEachMember([&](std::string_view key) {
    const bool known = ReadNamedOnce(r, key, kNames, seen, [&](std::size_t i) {
      switch (i) {
        case 0: ReadExactly(r, step.m_aryMainQueStep, "m_stStep.m_aryMainQueStep", problems); break;
        case 1: ReadExactly(r, step.m_arySubStepFlags, "m_stStep.m_arySubStepFlags", problems); break;
        default: engine::json::ReadValue(r, step.m_eSubStageMax); break;
      }
    });
    if (!known) r.Skip();
  });
}

// The record read straight from text, as the tree reader below reads it. False for
// malformed text or a root that is not an object.
bool ReadStageText(engine::json::RecordReader& r, scr_03_91_FieldStageSaveDataI& p, Problems& problems) {
  if (r.Peek() != engine::json::RecordReader::Kind::Object) return false;
  static constexpr std::array<std::string_view, 8> kNames = {
      "m_stStage", "m_stStep", "m_stItem", "m_stChar", "m_aryStgPlaceObjeUpdateMng", "m_aryStgPzlSaveDataMng",
      "m_data_TempPigments", "m_IsPlaying"};
  std::array<bool, 8> seen{};
  r.ForEachMember([&](std::string_view key) {
    const bool known = ReadNamedOnce(r, key, kNames, seen, [&](std::size_t i) {
      using engine::json::ReadValue;
      switch (i) {
        case 0: ReadValue(r, p.m_stStage); break;
        case 1: ReadStepText(r, p.m_stStep, problems); break;
        case 2: ReadValue(r, p.m_stItem); break;
        case 3: ReadValue(r, p.m_stChar); break;
        case 4: ReadExactly(r, p.m_aryStgPlaceObjeUpdateMng, kNames[4], problems); break;
        case 5: ReadExactly(r, p.m_aryStgPzlSaveDataMng, kNames[5], problems); break;
        case 6: ReadExactly(r, p.m_data_TempPigments, kNames[6], problems); break;
        default: ReadValue(r, p.m_IsPlaying); break;
      }
    });
    if (!known) r.Skip();
  });
  return r.AtEnd();
}

// The same through a tree, for texts that give a key twice.
bool ReadStageTree(std::string_view text, scr_03_91_FieldStageSaveDataI& p, Problems& problems) {
  std::optional<Value> v = engine::json::Parse(text);
  if (!v || !v->is_object()) return false;
  NoteLengths(*v, problems);
  return engine::json::ReadValue(*v, p);
}

}  // namespace

// A holder in its target's shape: written in place when this holder alone holds it, as
// the text reader does.
template <typename M>
struct engine::json::WrittenShape<CopyOnWriteHolder<M>> {
  static bool Read(const RecordReader& r, std::size_t i, CopyOnWriteHolder<M>& v) {
    if (!v.Alone()) v = std::make_shared<M>();
    return WrittenShape<M>::Read(r, i, v.Own());
  }
};

// The updates of the object changes, most of what a record holds: each is made as a copy
// of a fresh one (making one clears all of it) and read in place, member for member as
// the record's own shape reader reads it, at the entries the shape puts them: the kind
// right after its key (a number takes two entries), the values after theirs, the text
// past the values. The values are appended one by one (most lists hold up to four, in
// place) and the text is made at its length.
template <>
struct engine::json::WrittenShape<std::vector<scr_03_91_StgPlaceObjUpdateInfoI::st_UpdateI>> {
  using Update = scr_03_91_StgPlaceObjUpdateInfoI::st_UpdateI;
  static bool Read(const RecordReader& r, std::size_t i, std::vector<Update>& v) {
    using A = ShapeAccess;
    if (A::Type(r, i) != '[') return false;
    const std::size_t end = A::End(r, i) - 1;
    const std::size_t count = A::Count(r, i);
    const Update fresh{};
    v.assign(count, fresh);
    Update* u = v.data();
    for (std::size_t at = i + 1; at < end; at = A::End(r, at), ++u) {
      if (A::Type(r, at) != '{' || A::Count(r, at) != 3 || !SameText(A::Text(r, at + 1), "m_eType") ||
          !WrittenShape<scr_03_91_StgPlaceObjUpdateInfoI::eUPDATE_TYPE>::Read(r, at + 2, u->m_eType) ||
          !SameText(A::Text(r, at + 4), "m_aryVal") || A::Type(r, at + 5) != '[') {
        return false;
      }
      engine::FloatList& values = u->m_aryVal.emplace();
      const std::size_t valuesEnd = A::End(r, at + 5);
      if (const std::size_t n = A::Count(r, at + 5); n > engine::FloatList::kInPlace) {
        values.resize(n);
        values.clear();
      }
      for (std::size_t k = at + 6; k < valuesEnd - 1; k = A::End(r, k)) {
        float f = 0.0f;
        if (!A::Number(r, k, f)) return false;
        values.push_back(f);
      }
      if (!SameText(A::Text(r, valuesEnd), "m_strVal") || A::Type(r, valuesEnd + 1) != '"') return false;
      u->m_strVal.emplace(A::Text(r, valuesEnd + 1));
    }
    return true;
  }
};
static_assert(std::tuple_size_v<decltype(EngineRecordFields(
                  std::type_identity<scr_03_91_StgPlaceObjUpdateInfoI::st_UpdateI>{}))> == 3);

// The object changes and the puzzle records of a sub-stage, each read over a copy of a
// fresh one, as the updates are.
template <typename E>
bool ReadEntriesOverFresh(const engine::json::RecordReader& r, std::size_t i, std::vector<E>& v) {
  using A = engine::json::ShapeAccess;
  if (A::Type(r, i) != '[') return false;
  const std::size_t end = A::End(r, i) - 1;
  const E fresh{};
  v.assign(A::Count(r, i), fresh);
  E* e = v.data();
  for (std::size_t at = i + 1; at < end; at = A::End(r, at), ++e) {
    if (!engine::json::WrittenShape<E>::Read(r, at, *e)) return false;
  }
  return true;
}
template <>
struct engine::json::WrittenShape<std::vector<scr_03_91_StgPlaceObjUpdateInfoI>> {
  static bool Read(const RecordReader& r, std::size_t i, std::vector<scr_03_91_StgPlaceObjUpdateInfoI>& v) {
    return ReadEntriesOverFresh(r, i, v);
  }
};
template <>
struct engine::json::WrittenShape<std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> {
  static bool Read(const RecordReader& r, std::size_t i, std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl>& v) {
    return ReadEntriesOverFresh(r, i, v);
  }
};

namespace {

// Back to the fresh values over the record's own holders (each held by it alone), after a
// read in the written shape stopped part way.
void Refresh(scr_03_91_FieldStageSaveDataI& p) {
  p.m_stStage = {};
  p.m_stStep = {};
  p.m_stItem = {};
  p.m_stChar = {};
  for (auto& m : p.m_aryStgPlaceObjeUpdateMng) m.Own().m_lstInfos.clear();
  for (auto& m : p.m_aryStgPzlSaveDataMng) m.Own().m_lstPzlSaveDatas.clear();
  p.m_data_TempPigments.fill(0);
  p.m_IsPlaying = false;
}

// False only for text that is not one JSON object. Values its fields cannot take keep
// their fresh values, and `problems` names them.
bool ReadStage(std::string_view text, scr_03_91_FieldStageSaveDataI& p, Problems& problems) {
  if (text.empty()) return false;
  engine::json::RecordReader r(text);
  r.TolerateOverflow();
  // A text in the shape this program writes (nearly every one) in one pass; it has
  // nothing to name.
  if (engine::json::ReadInWrittenShape(r, p)) return true;
  Refresh(p);
  if (ReadStageText(r, p, problems)) {
    if (r.BadValues() == 0) return true;
    // Read again naming the fields: paths are kept only for a record that needs them.
    problems.clear();
    scr_03_91_FieldStageSaveDataI again;
    engine::json::RecordReader named(text);
    named.TolerateOverflow();
    named.TrackProblems(&problems);
    ReadStageText(named, again, problems);
    return true;
  }
  if (!r.NeedsTree()) return false;
  p = scr_03_91_FieldStageSaveDataI();
  problems.clear();
  return ReadStageTree(text, p, problems);
}

// Out-of-range values take their fresh value; list entries that cannot be used are
// dropped (an object change with none left goes with them).
void KeepWithinRanges(scr_03_91_FieldStageSaveDataI& r, Problems& problems) {
  if (!SubStageInRange(r.m_stStage.m_eSubStageID)) {
    r.m_stStage.m_eSubStageID = eSUB_STAGE::_00;
    problems.emplace_back("m_stStage.m_eSubStageID");
  }
  if (!SubStageInRange(r.m_stStep.m_eSubStageMax)) {
    r.m_stStep.m_eSubStageMax = eSUB_STAGE::_00;
    problems.emplace_back("m_stStep.m_eSubStageMax");
  }
  for (std::size_t i = 0; i < r.m_stStep.m_aryMainQueStep.size(); ++i) {
    MAIN_Q_STEP& s = r.m_stStep.m_aryMainQueStep[i];
    if (!StepInRange(s)) {
      s = MAIN_Q_STEP::STEP_00;
      problems.push_back(fmt::format("m_stStep.m_aryMainQueStep[{}]", i));
    }
  }
  auto& codes = r.m_stItem.m_lstHavItmCodes;
  auto& counts = r.m_stItem.m_lstHavItmEnableUseCnts;
  if (codes.size() != counts.size()) {
    // Paired up to the shorter list: each code keeps the count beside it.
    problems.push_back(fmt::format("m_stItem.m_lstHavItmCodes ({} codes, {} use counts)", codes.size(), counts.size()));
    const std::size_t n = std::min(codes.size(), counts.size());
    codes.resize(n);
    counts.resize(n);
  }
  for (std::size_t i = codes.size(); i-- > 0;) {
    if (codes[i] < 0 || codes[i] >= scr_03_91_FieldStageSaveDataI::kItemCodeCount) {
      problems.push_back(fmt::format("m_stItem.m_lstHavItmCodes[{}]", i));
      codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(i));
      counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t s = 0; s < r.m_aryStgPlaceObjeUpdateMng.size(); ++s) {
    auto& mng = r.m_aryStgPlaceObjeUpdateMng[s];
    if (!mng) mng = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
    // Read through the holder first: it is written only when an entry must go.
    if (ChangesInRange(std::as_const(mng).get())) continue;
    auto& infos = mng->m_lstInfos;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < infos.size(); ++i) {
      auto& info = infos[i];
      bool keep = true;
      if (info.m_lstUpdates) {
        const std::size_t before = info.m_lstUpdates->size();
        std::erase_if(*info.m_lstUpdates, [](const auto& u) { return !UpdateInRange(u); });
        if (info.m_lstUpdates->size() != before) {
          problems.push_back(fmt::format("m_aryStgPlaceObjeUpdateMng[{}].m_lstInfos[{}].m_lstUpdates", s, i));
          // An object change with none left goes with them.
          keep = !info.m_lstUpdates->empty();
        }
      }
      if (!keep) continue;
      if (kept != i) infos[kept] = std::move(info);
      ++kept;
    }
    infos.resize(kept);
  }
  for (auto& mng : r.m_aryStgPzlSaveDataMng) {
    if (!mng) mng = std::make_shared<scr_03_91_StgPzlSaveDataMng>();
  }
}

}  // namespace

namespace {

using Self = scr_03_91_FieldStageSaveDataI;

bool HoldsNothing(const scr_03_91_StgPlaceObjUpdateMng& m) { return m.m_lstInfos.empty(); }
bool HoldsNothing(const scr_03_91_StgPzlSaveDataMng& m) { return m.m_lstPzlSaveDatas.empty(); }

// The sub-stage holders for values about to be read: a holder that only this record
// holds and that holds nothing is lent (it is what a fresh record holds), else a new one.
template <typename M, std::size_t N>
void LendEmpty(std::array<CopyOnWriteHolder<M>, N>& mine, std::array<CopyOnWriteHolder<M>, N>& to) {
  for (std::size_t i = 0; i < N; ++i) {
    if (mine[i].Alone() && HoldsNothing(*std::as_const(mine[i]))) {
      to[i] = std::move(mine[i]);
    } else {
      to[i] = std::make_shared<M>();
    }
  }
}

// After a failed read: the lent holders come back empty, as they were lent.
template <typename M, std::size_t N>
void GiveBack(std::array<CopyOnWriteHolder<M>, N>& mine, std::array<CopyOnWriteHolder<M>, N>& lent) {
  for (std::size_t i = 0; i < N; ++i) {
    if (mine[i]) continue;
    mine[i] = lent[i] ? std::move(lent[i]) : std::make_shared<M>();
    *mine[i] = M{};
  }
}

}  // namespace

template <typename T>
void StageRecordListTraits<T>::Write(std::string& out, const std::vector<T>& v) {
  out += '[';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) out += ',';
    engine::json::WriteValue(out, v[i]);
  }
  out += ']';
}

template <typename T>
template <typename In>
bool StageRecordListTraits<T>::Read(In& in, std::vector<T>& v) {
  using engine::json::ReadValue;
  if constexpr (std::is_same_v<In, engine::json::RecordReader>) {
    if (!engine::json::detail::NextIs(in, engine::json::RecordReader::Kind::Array)) return false;
    // Past the kind check the list is read whole, so it is read in place.
    v.clear();
    v.reserve(in.ArraySize());
    in.ForEachElement([&](std::size_t) {
      if (!ReadValue(in, v.emplace_back())) v.pop_back();
    });
    return true;
  } else {
    if (!in.is_array()) return false;
    std::vector<T> tmp;
    tmp.reserve(in.size());
    for (const auto& e : in) {
      if (!ReadValue(e, tmp.emplace_back())) tmp.pop_back();
    }
    v = std::move(tmp);
    return true;
  }
}

template struct StageRecordListTraits<scr_03_91_StgPlaceObjUpdateInfoI>;
template struct StageRecordListTraits<scr_03_95_PzlAddProc_SaveDataBaseCtrl>;
template bool StageRecordListTraits<scr_03_91_StgPlaceObjUpdateInfoI>::Read(engine::json::RecordReader&,
                                                                           std::vector<scr_03_91_StgPlaceObjUpdateInfoI>&);
template bool StageRecordListTraits<scr_03_91_StgPlaceObjUpdateInfoI>::Read(const engine::json::Value&,
                                                                           std::vector<scr_03_91_StgPlaceObjUpdateInfoI>&);
template bool StageRecordListTraits<scr_03_95_PzlAddProc_SaveDataBaseCtrl>::Read(
    engine::json::RecordReader&, std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl>&);
template bool StageRecordListTraits<scr_03_95_PzlAddProc_SaveDataBaseCtrl>::Read(
    const engine::json::Value&, std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl>&);

std::shared_ptr<scr_03_91_StgPlaceObjUpdateMng> HolderDeepCopy(const scr_03_91_StgPlaceObjUpdateMng& m) {
  return std::make_shared<scr_03_91_StgPlaceObjUpdateMng>(engine::record::DeepCopy(m));
}

std::shared_ptr<scr_03_91_StgPzlSaveDataMng> HolderDeepCopy(const scr_03_91_StgPzlSaveDataMng& m) {
  return std::make_shared<scr_03_91_StgPzlSaveDataMng>(engine::record::DeepCopy(m));
}

std::shared_ptr<scr_03_91_FieldStageSaveDataI> scr_03_91_FieldStageSaveDataI::ValuesNow() const {
  // A plain copy: it shares the sub-stage holders, which nobody writes through it. The
  // text cache stays out of it.
  auto cache = std::move(m_cache);
  auto values = std::make_shared<Self>(*this);
  m_cache = std::move(cache);
  return values;
}

void scr_03_91_FieldStageSaveDataI::Remember(std::string written, std::string read, uint64_t readRevision) const {
  auto next = std::make_shared<TextCache>();
  next->written = std::move(written);
  next->read = std::move(read);
  next->values = ValuesNow();
  next->readRevision = readRevision;
  m_cache = std::move(next);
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
  m_strPath.assign(path);
  if (!m_lstUpdates) m_lstUpdates.emplace();
  m_lstUpdates->push_back(st_UpdateI{type, std::nullopt, text});
}

void scr_03_91_StgPlaceObjUpdateInfoI::AddUpdate(std::string_view path, eUPDATE_TYPE type,
                                                  engine::FloatList values) {
  m_strPath.assign(path);
  if (!m_lstUpdates) m_lstUpdates.emplace();
  m_lstUpdates->push_back(st_UpdateI{type, std::move(values), std::nullopt});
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

namespace {

// Values whose text holds no string anywhere, so no quote but around member names: such
// a value ends at the first comma or closing bracket outside brackets.
template <typename T>
struct NoText : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <glm::length_t L, glm::qualifier Q>
struct NoText<glm::vec<L, float, Q>> : std::true_type {};
template <glm::qualifier Q>
struct NoText<glm::qua<float, Q>> : std::true_type {};
template <typename T, std::size_t N>
struct NoText<std::array<T, N>> : NoText<T> {};
template <typename T, typename A>
struct NoText<std::vector<T, A>> : NoText<T> {};
template <engine::json::Record T>
struct NoText<T> : std::bool_constant<std::apply(
                       [](const auto&... f) {
                         return (NoText<std::remove_cvref_t<decltype(std::declval<T>().*f.member)>>::value && ...);
                       },
                       EngineRecordFields(std::type_identity<T>{}))> {};

// Brackets and commas, the bytes a walk over such a value stops at.
constexpr auto kStops = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {'[', ']', '{', '}', ','}) stops[c] = true;
  return stops;
}();

std::size_t ValueEnd(const std::string& text, std::size_t at) {
  for (int depth = 0;; ++at) {
    while (!kStops[static_cast<unsigned char>(text[at])]) ++at;
    const char c = text[at];
    if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) return at;
      --depth;
    } else if (depth == 0) {
      return at;
    }
  }
}

// The components of the math library's vectors and quaternions, in the order they are
// written ({"x":..,"y":..}, JsonMath.h).
template <typename M>
struct Components : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct Components<glm::vec<L, float, Q>> : std::true_type {
  static std::array<float, L> Of(const glm::vec<L, float, Q>& v) {
    std::array<float, L> c{};
    for (glm::length_t i = 0; i < L; ++i) c[static_cast<std::size_t>(i)] = v[i];
    return c;
  }
};
template <glm::qualifier Q>
struct Components<glm::qua<float, Q>> : std::true_type {
  static std::array<float, 4> Of(const glm::qua<float, Q>& q) { return {q.x, q.y, q.z, q.w}; }
};

template <typename M>
std::ptrdiff_t EditValue(std::string& text, std::size_t at, std::size_t end, const M& now, const M& was,
                         std::string& scratch);

// The text of `was` at [at, end) of `text` made that of `now`: a record without text, and
// a vector or quaternion, has only its members that differ written anew (and so on
// down), anything else is written whole. Gives the difference in length.
template <typename M>
std::ptrdiff_t EditValue(std::string& text, std::size_t at, std::size_t end, const M& now, const M& was,
                         std::string& scratch) {
  if constexpr (engine::json::Record<M> && NoText<M>::value) {
    using Written = engine::json::Traits<M>;
    std::ptrdiff_t total = 0;
    std::size_t p = at;  // at the brace or comma before each member, then at the closing brace
    std::size_t j = 0;
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& field) {
            const std::size_t valueAt = p + Written::KeyText(j).size();
            const std::size_t valueEnd = ValueEnd(text, valueAt);
            std::ptrdiff_t moved = 0;
            if (!engine::record::Same(now.*field.member, was.*field.member)) {
              moved = EditValue(text, valueAt, valueEnd, now.*field.member, was.*field.member, scratch);
            }
            total += moved;
            p = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(valueEnd) + moved);
            ++j;
          };
          (one(f), ...);
        },
        EngineRecordFields(std::type_identity<M>{}));
    return total;
  } else if constexpr (Components<M>::value) {
    // Each component after its one-letter name: {"x": before the first, ,"y": after.
    const auto a = Components<M>::Of(now);
    const auto b = Components<M>::Of(was);
    std::ptrdiff_t total = 0;
    std::size_t p = at;
    for (std::size_t c = 0; c < a.size(); ++c) {
      const std::size_t valueAt = p + 5;
      const std::size_t valueEnd = ValueEnd(text, valueAt);
      std::ptrdiff_t moved = 0;
      if (!engine::record::Same(a[c], b[c])) {
        scratch.clear();
        engine::json::WriteValue(scratch, a[c]);
        text.replace(valueAt, valueEnd - valueAt, scratch);
        moved = static_cast<std::ptrdiff_t>(scratch.size()) - static_cast<std::ptrdiff_t>(valueEnd - valueAt);
      }
      total += moved;
      p = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(valueEnd) + moved);
    }
    return total;
  } else {
    scratch.clear();
    engine::json::WriteValue(scratch, now);
    text.replace(at, end - at, scratch);
    return static_cast<std::ptrdiff_t>(scratch.size()) - static_cast<std::ptrdiff_t>(end - at);
  }
}

}  // namespace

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
  // When nobody else holds the last text or its values (no copy of this record, no
  // stored copy of the save), both are brought up to date where they are: the text
  // member by member (the members after a changed one move by the difference in length),
  // the values by assignment (a holder that stays costs nothing).
  const bool reuse = last && !last->written.empty();
  if (reuse && m_cache.use_count() == 1 && last->values && last->values.use_count() == 1) {
    auto& cache = const_cast<TextCache&>(*last);
    std::string& text = cache.written;
    std::string value;
    std::ptrdiff_t shift = 0;
    std::size_t i = 0;
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& field) {
            auto& [from, to] = cache.members[i];
            from = static_cast<uint32_t>(from + shift);
            to = static_cast<uint32_t>(to + shift);
            if (!same[i]) {
              // The name stays; only the value after it is written anew, where it differs.
              const std::size_t at = from + engine::json::Traits<Self>::KeyText(i).size() - 1;
              const std::ptrdiff_t moved =
                  EditValue(text, at, to, this->*field.member, cache.values.get()->*field.member, value);
              to = static_cast<uint32_t>(to + moved);
              shift += moved;
            }
            ++i;
          };
          (one(f), ...);
        },
        kFields);
    // New values were parsed from no text.
    cache.read = std::string();
    cache.readRevision = 0;
    auto& values = const_cast<Self&>(*cache.values);
    std::apply([&](const auto&... f) { ((values.*f.member = this->*f.member), ...); }, kFields);
    return text;
  }
  // Otherwise the record form of the JSON writer, with the text of unchanged members
  // taken from the last one.
  std::string out;
  std::array<std::pair<uint32_t, uint32_t>, kMemberCount> members{};
  out.reserve(reuse ? last->written.size() + 64 : 1024);
  std::size_t i = 0;
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          uint32_t begin = 0;
          if (reuse && same[i]) {
            out += i ? ',' : '{';
            begin = static_cast<uint32_t>(out.size());
            const auto [from, to] = last->members[i];
            out.append(last->written, from, to - from);
          } else {
            // The separator, then "name":value.
            const std::string_view key = engine::json::Traits<Self>::KeyText(i);
            begin = static_cast<uint32_t>(out.size() + 1);
            out.append(key);
            engine::json::WriteValue(out, this->*field.member);
          }
          members[i] = {begin, static_cast<uint32_t>(out.size())};
          ++i;
        };
        (one(f), ...);
      },
      kFields);
  out += '}';
  out += '\n';
  auto next = std::make_shared<TextCache>();
  next->written = std::move(out);
  next->members = members;
  if (allSame) {
    next->read = last->read;
    next->readRevision = last->readRevision;
  }
  next->values = ValuesNow();
  m_cache = std::move(next);
  return m_cache->written;
}

bool scr_03_91_FieldStageSaveDataI::Holds(uint64_t revision) const {
  return revision != 0 && m_cache && m_cache->readRevision == revision &&
         engine::record::Same(*this, *m_cache->values);
}

bool scr_03_91_FieldStageSaveDataI::FromJsonText(std::string_view text, std::vector<std::string>* problems,
                                                 uint64_t revision) {
  if (problems) problems->clear();
  // Text these very values were parsed from gives them again. Text they were written
  // as need not: an absent text, say, is written as an empty one and read back so.
  if (Holds(revision) || (m_cache && !m_cache->read.empty() && text == m_cache->read &&
                          engine::record::Same(*this, *m_cache->values))) {
    return true;
  }
  Problems found;
  scr_03_91_FieldStageSaveDataI parsed{NoHolders{}};
  LendEmpty(m_aryStgPlaceObjeUpdateMng, parsed.m_aryStgPlaceObjeUpdateMng);
  LendEmpty(m_aryStgPzlSaveDataMng, parsed.m_aryStgPzlSaveDataMng);
  if (!ReadStage(text, parsed, found)) {
    GiveBack(m_aryStgPlaceObjeUpdateMng, parsed.m_aryStgPlaceObjeUpdateMng);
    GiveBack(m_aryStgPzlSaveDataMng, parsed.m_aryStgPzlSaveDataMng);
    return false;
  }
  KeepWithinRanges(parsed, found);
  if (problems) *problems = std::move(found);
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
  // A key revision tells the text again without a copy of it.
  Remember(std::string(), revision != 0 ? std::string() : std::string(text), revision);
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
    if (!ChangesInRange(m_aryStgPlaceObjeUpdateMng[i].get()) || !m_aryStgPzlSaveDataMng[i]) return false;
  }
  return true;
}
