#pragma once
// What the store holds of the save record, while the store has not changed since it
// was last written or read: the record the last whole save wrote (saving the same
// values again would write nothing new) and the record the last whole load produced
// (loading again would give the same values). Stores that cannot tell their revision
// are never skipped.
//
// The copies hold each stage record as that record's own snapshot of the values its
// text stands for (shared and never changed, written through no copy), so that taking
// a copy after a whole save or load allocates nothing for them.
#include <cstdint>
#include <optional>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"

class StoredRecordCache {
 public:
  using Record = scr_GameDataInfo::UserGameDataI;
  using Store = SaveDataManager::Store;
  using FieldRecord = scr_GameDataInfo::FieldRecord;

  // The record whose whole save the store still holds, if the store has not changed
  // since; none otherwise. A caller that writes part of it anew brings that part of the
  // record up to date (stage records through HoldStage) and then calls Resaved.
  Record* SavedIn(Store& store) { return m_saved.In(store); }
  void Resaved(Store& store) { m_saved.revision = store.Revision(); }
  // Loading from the store would leave `record` as it is.
  bool LoadGives(Store& store, const Record& record) const { return m_loaded.Matches(store, record); }
  // Before a whole save: the copy of the last one lets go of its stage snapshots, which
  // the save replaces (so that a stage record nobody else holds updates its own in place).
  void WholeSaveBegins();
  // After a whole save, and after a whole load.
  void Saved(Store& store, const Record& record) { m_saved.Take(store, record, true); }
  // A stage record whose text was read stands for its snapshot; one whose text could not
  // be used is left as it is by every load, so whatever the copy holds for it is right.
  void Loaded(Store& store, const Record& record) { m_loaded.Take(store, record, true); }
  void Clear();
  // The live record was replaced by another: the copy of the last load stands for none
  // until the next whole load, and lets go of its stage snapshots now (they hold the
  // replaced record's values; a record replaced at start-up is read anew anyway).
  void RecordReplaced();

  // Makes `held` stand for `live`. `justWritten`: live's text was made or read since it
  // last changed, so its snapshot holds its values without a comparison.
  static void HoldStage(FieldRecord& held, const FieldRecord& live, bool justWritten);

 private:
  struct Copy {
    // The store is the one copied from and has not changed since.
    bool Holds(Store& store) const;
    Record* In(Store& store);
    bool Matches(Store& store, const Record& record) const;
    void Take(Store& store, const Record& record, bool stagesJustWritten);
    // Stands for no store; the storage but for the stage records stays.
    void Forget();

    const Store* store = nullptr;
    uint64_t revision = 0;
    std::optional<Record> record;  // shares no holder with the live record but snapshots
  };
  Copy m_saved;
  Copy m_loaded;
};
