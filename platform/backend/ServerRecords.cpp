// Records by class: save, fetch, delete and equality queries, under access lists.
#include "platform/backend/ServerState.h"

namespace engine::backend {
namespace {
// Keeps records of all classes in one table, with fields and access list as JSON text, and
// rebuilds each through RowToRecord, which gives nullopt when either text does not decode.
// Requests with a session resolve the caller, load the record and test its stored access list
// before they answer or write. SaveRecord merges into an existing record and passes a new one to
// PutRecord, which is also the operator's unchecked way in. Queries scan one class in SQL and
// filter by access and conditions in code.
std::optional<Record> RowToRecord(std::string className, std::string objectId, const std::string& fieldsText,
                                  const std::string& aclText, int64_t created, int64_t updated) {
  auto fj = json::Parse(fieldsText);
  auto aj = json::Parse(aclText);
  auto fields = fj ? FieldsFromJson(*fj) : std::nullopt;
  auto acl = aj ? Acl::FromJson(*aj) : std::nullopt;
  if (!fields || !acl) return std::nullopt;
  Record r(std::move(className));
  r.SetObjectId(std::move(objectId));
  r.ReplaceFields(std::move(*fields));
  r.SetAccessList(std::move(*acl));
  r.SetDates(FromTicks(created), FromTicks(updated));
  return r;
}

Error NotFound() { return Error::Service(codes::kNotFound, "no such record"); }

// Every condition must hold, so a query without conditions matches each record. A field the record
// lacks is a mismatch.
bool Matches(const Record& r, const Query& q) {
  for (const auto& [key, value] : q.Conditions()) {
    // The object id is not among the fields, so it is compared separately; a value that is not a
    // string cannot match it.
    if (key == "objectId") {
      const auto* s = std::get_if<std::string>(&value);
      if (!s || *s != r.ObjectId()) return false;
      continue;
    }
    const Value* v = r.Get(key);
    if (!v || *v != value) return false;
  }
  return true;
}
}  // namespace

// Object ids are unique across classes, so the row is found by id and its class compared
// afterwards: the right id under the wrong class counts as not found. `acl` and `error` may be
// null.
std::optional<Record> Server::State::LoadRecord(std::string_view className, std::string_view objectId, Acl* acl,
                                                Error* error) {
  SqlStatement q(Handle(), "SELECT class, fields, acl, created, updated FROM records WHERE object_id = ?1");
  q.Text(1, objectId);
  if (!q.Next() || q.ColText(0) != className) {
    // SQLITE_ROW here means a row of another class and SQLITE_DONE no row at all; any other code
    // is a database failure and must not pass for "no such record".
    if (error) *error = q.Rc() == SQLITE_ROW || q.Rc() == SQLITE_DONE ? NotFound() : Failure("record read");
    return std::nullopt;
  }
  auto r = RowToRecord(q.ColText(0), std::string(objectId), q.ColText(1), q.ColText(2), q.ColInt(3), q.ColInt(4));
  if (!r) {
    if (error) *error = Failure("record decoding");
    return std::nullopt;
  }
  // RowToRecord has set a list on every record it returns, so the dereference holds.
  if (acl) *acl = *r->AccessList();
  return r;
}

Result<Record> Server::SaveRecord(std::string_view session, const Record& record) {
  Result<Record> r;
  if (!IsClassName(record.ClassName())) {
    r.error = Error::Service(codes::kBadRequest, "invalid class name");
    return r;
  }
  auto who = m_state->Resolve(session);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  if (record.IsSaved()) {
    Acl current;
    Error err;
    auto stored = m_state->LoadRecord(record.ClassName(), record.ObjectId(), &current, &err);
    if (!stored) {
      r.error = err;
      return r;
    }
    // The stored list decides, so a caller cannot gain access by sending a more generous list with
    // the save.
    if (!current.CanWrite(who.value)) {
      r.error = Error::Service(codes::kForbidden, "the access list refuses the update");
      return r;
    }
    // Merging over the stored fields keeps those this client never touched or loaded.
    Fields merged = State::Merge(stored->AllFields(), record);
    // The merged set is checked, not the change alone: a small addition can push a large record
    // over the cap.
    if (auto e = m_state->CheckFields(merged)) {
      r.error = e;
      return r;
    }
    // A save without a list leaves the stored one in force.
    const Acl& acl = record.AccessList() ? *record.AccessList() : current;
    SqlStatement up(m_state->Handle(), "UPDATE records SET fields = ?1, acl = ?2, updated = ?3 WHERE object_id = ?4");
    up.Text(1, DumpJson(FieldsToJson(merged))).Text(2, DumpJson(acl.ToJson())).Int(3, NowTicks());
    up.Text(4, record.ObjectId());
    if (!up.Run()) {
      r.error = m_state->Failure("record update");
      return r;
    }
  } else {
    // Nothing is stored yet, so there is no list to test; any caller that resolved may create a
    // record.
    return PutRecord(record);
  }
  auto saved = m_state->LoadRecord(record.ClassName(), record.ObjectId(), nullptr, &r.error);
  if (saved) r.value = std::move(*saved);
  return r;
}

// Replaces the fields as a whole where SaveRecord merges. Over a stored {a: 1, b: 2}, putting {a:
// 3} leaves {a: 3}, while saving a change of a to 3 leaves {a: 3, b: 2}.
Result<Record> Server::PutRecord(const Record& record) {
  Result<Record> r;
  if (!IsClassName(record.ClassName())) {
    r.error = Error::Service(codes::kBadRequest, "invalid class name");
    return r;
  }
  if (auto e = m_state->CheckFields(record.AllFields())) {
    r.error = e;
    return r;
  }
  const std::string id = record.IsSaved() ? record.ObjectId() : NewObjectId();
  // Matters for ids brought by the caller, such as the fixed ones in a seed.
  if (!IsObjectId(id)) {
    r.error = Error::Service(codes::kBadRequest, "invalid object id");
    return r;
  }
  const Acl acl = record.AccessList() ? *record.AccessList() : Acl::PublicReadWrite();
  const int64_t now = NowTicks();
  // A known id is overwritten in place, which is what lets a seed be applied repeatedly. The class
  // is replaced too, while `created` keeps its first value.
  SqlStatement ins(m_state->Handle(),
                   "INSERT INTO records(class, object_id, fields, acl, created, updated) VALUES(?1, ?2, ?3, ?4, ?5, ?5)"
                   " ON CONFLICT(object_id) DO UPDATE SET class = ?1, fields = ?3, acl = ?4, updated = ?5");
  ins.Text(1, record.ClassName()).Text(2, id).Text(3, DumpJson(FieldsToJson(record.AllFields())));
  ins.Text(4, DumpJson(acl.ToJson())).Int(5, now);
  if (!ins.Run()) {
    r.error = m_state->Failure("record insert");
    return r;
  }
  auto saved = m_state->LoadRecord(record.ClassName(), id, nullptr, &r.error);
  if (saved) r.value = std::move(*saved);
  return r;
}

Result<Record> Server::FetchRecord(std::string_view session, std::string_view className, std::string_view objectId) {
  Result<Record> r;
  auto who = m_state->Resolve(session);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  Acl acl;
  // LoadRecord writes its reason straight into r.error, so the early return already carries it.
  auto stored = m_state->LoadRecord(className, objectId, &acl, &r.error);
  if (!stored) return r;
  if (!acl.CanRead(who.value)) {
    r.error = Error::Service(codes::kForbidden, "the access list refuses the read");
    return r;
  }
  r.value = std::move(*stored);
  return r;
}

Error Server::DeleteRecord(std::string_view session, std::string_view className, std::string_view objectId) {
  auto who = m_state->Resolve(session);
  if (!who.Ok()) return who.error;
  Acl acl;
  Error err;
  if (!m_state->LoadRecord(className, objectId, &acl, &err)) return err;
  if (!acl.CanWrite(who.value)) return Error::Service(codes::kForbidden, "the access list refuses the deletion");
  // The id alone is enough here, as LoadRecord has confirmed that it belongs to the class asked
  // for.
  SqlStatement del(m_state->Handle(), "DELETE FROM records WHERE object_id = ?1");
  del.Text(1, objectId);
  return del.Run() ? Error{} : m_state->Failure("record deletion");
}

Result<std::vector<Record>> Server::FindRecords(std::string_view session, const Query& query) {
  Result<std::vector<Record>> r;
  if (!IsClassName(query.ClassName())) {
    r.error = Error::Service(codes::kBadRequest, "invalid class name");
    return r;
  }
  for (const auto& [key, value] : query.Conditions()) {
    // "objectId" is let through by name because Matches treats it apart from the fields.
    if (key != "objectId" && !IsFieldName(key)) {
      r.error = Error::Service(codes::kBadRequest, "invalid query key '" + key + "'");
      return r;
    }
  }
  auto who = m_state->Resolve(session);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  SqlStatement q(m_state->Handle(),
                 "SELECT object_id, fields, acl, created, updated FROM records WHERE class = ?1 ORDER BY seq");
  q.Text(1, query.ClassName());
  // Conditions are tested after decoding, so the limit counts matches and not rows. With a limit
  // of 2 and matches in rows 1, 5 and 9, reading stops after row 5; with too few matches the whole
  // class is read.
  while (static_cast<int>(r.value.size()) < query.MaxResults() && q.Next()) {
    auto rec = RowToRecord(query.ClassName(), q.ColText(0), q.ColText(1), q.ColText(2), q.ColInt(3), q.ColInt(4));
    // Records the caller may not read are left out without an error. One that does not decode is
    // skipped too, so it does not spoil the query, whereas LoadRecord reports it as a failure.
    if (!rec || !rec->AccessList()->CanRead(who.value) || !Matches(*rec, query)) continue;
    r.value.push_back(std::move(*rec));
  }
  // Stopping at the limit or at the end is normal; after any other code the matches so far are
  // discarded.
  if (q.Rc() != SQLITE_ROW && q.Rc() != SQLITE_DONE) {
    r.value.clear();
    r.error = m_state->Failure("query");
  }
  return r;
}

// No reason is passed on: a missing record, another class and a failed read all give nullopt.
std::optional<Record> Server::PeekRecord(std::string_view className, std::string_view objectId) {
  return m_state->LoadRecord(className, objectId, nullptr, nullptr);
}

}  // namespace engine::backend
