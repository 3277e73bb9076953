/*
 * Keeps copies of the save record tied to a store and its revision number, so that a whole save or
 * load with nothing new to do can be recognised. Take fills a copy, and In and Matches answer
 * through Holds, which checks that the store has not moved on. Stage records go a separate way:
 * the walk over the field list skips them, and HoldStages gives the copy a snapshot of each
 * instead.
 */
#include "data/StoredRecordCache.h"

#include <type_traits>

#include "data/scr_GameDataInfo_Json.h"
#include "platform/formats/RecordValues.h"

namespace {

using Record = StoredRecordCache::Record;

// The two members that hold stage records.
template <typename M>
constexpr bool kHoldsStages = std::is_same_v<M, decltype(Record::m_data_FieldSaveDatas)> ||
                              std::is_same_v<M, decltype(Record::m_data_OmakeSaveDatas)>;

void CopyIntoAllButStages(Record& d, const Record& s) {
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          using M = std::remove_cvref_t<decltype(d.*field.member)>;
          if constexpr (!kHoldsStages<M>) engine::record::CopyInto(d.*field.member, s.*field.member);
        };
        (one(f), ...);
      },
      EngineRecordFields(std::type_identity<Record>{}));
}

// A new copy's holders, but for the stage records: those are let go, for HoldStages.
void DetachAllButStages(Record& d) {
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          using M = std::remove_cvref_t<decltype(d.*field.member)>;
          if constexpr (!kHoldsStages<M>) engine::record::Detach(d.*field.member);
        };
        (one(f), ...);
      },
      EngineRecordFields(std::type_identity<Record>{}));
}

void ReleaseStages(Record& d) {
  for (auto& stage : d.m_data_FieldSaveDatas) stage.reset();
  for (auto& extra : d.m_data_OmakeSaveDatas) {
    for (auto& stage : extra.m_Data) stage.reset();
  }
}

void HoldStages(Record& d, const Record& s, bool justWritten) {
  for (std::size_t i = 0; i < s.m_data_FieldSaveDatas.size(); ++i) {
    StoredRecordCache::HoldStage(d.m_data_FieldSaveDatas[i], s.m_data_FieldSaveDatas[i], justWritten);
  }
  for (std::size_t i = 0; i < s.m_data_OmakeSaveDatas.size(); ++i) {
    for (std::size_t e = 0; e < s.m_data_OmakeSaveDatas[i].m_Data.size(); ++e) {
      StoredRecordCache::HoldStage(d.m_data_OmakeSaveDatas[i].m_Data[e], s.m_data_OmakeSaveDatas[i].m_Data[e],
                                   justWritten);
    }
  }
}

}  // namespace

void StoredRecordCache::HoldStage(FieldRecord& held, const FieldRecord& live, bool justWritten) {
  if (!live) {
    held.reset();
    return;
  }
  // The live record's own snapshot comes first, then the copy already held, then a new deep copy.
  // Without justWritten the snapshot has to equal the live values before it is used.
  auto values = live->LastTextValues();
  if (!values || !(justWritten || engine::record::Same(*live, *values))) {
    // When held is the very snapshot just found to differ, comparing it again could not succeed,
    // so it goes straight to the deep copy.
    if (held && held != values && engine::record::Same(*live, *held)) return;
    values = std::make_shared<const scr_03_91_FieldStageSaveDataI>(engine::record::DeepCopy(*live));
  }
  held = std::const_pointer_cast<scr_03_91_FieldStageSaveDataI>(std::move(values));
}

bool StoredRecordCache::Copy::Holds(Store& s) const {
  // Revision 0 means the store cannot tell its changes, so it never matches, not even a copy whose
  // revision is also 0.
  const uint64_t now = s.Revision();
  return now != 0 && &s == store && now == revision && record;
}

StoredRecordCache::Record* StoredRecordCache::Copy::In(Store& s) { return Holds(s) ? &*record : nullptr; }

bool StoredRecordCache::Copy::Matches(Store& s, const Record& r) const {
  return Holds(s) && engine::record::Same(*record, r);
}

void StoredRecordCache::Copy::Take(Store& s, const Record& r, bool stagesJustWritten) {
  revision = s.Revision();
  store = &s;
  if (revision == 0) {
    record.reset();
    return;
  }
  if (record) {
    CopyIntoAllButStages(*record, r);
  } else {
    // Stage records are held as their snapshots below, not copied first.
    record.emplace(r);
    // The plain copy shares its gift and layout pointers with the live record. Left shared, a
    // later change to the live record would show in the copy too, and the two would wrongly
    // compare as equal.
    DetachAllButStages(*record);
    ReleaseStages(*record);
  }
  HoldStages(*record, r, stagesJustWritten);
}

void StoredRecordCache::Copy::Forget() {
  store = nullptr;
  revision = 0;
  if (record) ReleaseStages(*record);
}

void StoredRecordCache::RecordReplaced() { m_loaded.Forget(); }

void StoredRecordCache::WholeSaveBegins() {
  if (m_saved.record) ReleaseStages(*m_saved.record);
}

void StoredRecordCache::Clear() {
  m_saved = Copy{};
  m_loaded = Copy{};
}
