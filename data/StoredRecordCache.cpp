#include "data/StoredRecordCache.h"

#include "data/scr_GameDataInfo_Json.h"
#include "platform/formats/RecordValues.h"

bool StoredRecordCache::Copy::Holds(Store& s) const {
  const uint64_t now = s.Revision();
  return now != 0 && &s == store && now == revision && record;
}

StoredRecordCache::Record* StoredRecordCache::Copy::In(Store& s) { return Holds(s) ? &*record : nullptr; }

bool StoredRecordCache::Copy::Matches(Store& s, const Record& r) const {
  return Holds(s) && engine::record::Same(*record, r);
}

void StoredRecordCache::Copy::Take(Store& s, const Record& r) {
  revision = s.Revision();
  store = &s;
  if (revision == 0) {
    record.reset();
  } else if (record) {
    engine::record::CopyInto(*record, r);
  } else {
    record = engine::record::DeepCopy(r);
  }
}

void StoredRecordCache::Clear() {
  m_saved = Copy{};
  m_loaded = Copy{};
}
