// Push installations: one per device, fields such as "language".
#include "platform/backend/ServerState.h"

namespace engine::backend {
namespace {
// Keeps push installations as rows found by object id alone; no session or access list takes part.
// A save of a known installation loads its row and merges the changes into it, a new one gets a
// fresh id, and both end in the same upsert and are read back. Stored fields that do not decode
// load as an empty set, so the installation stays usable.
std::optional<Installation> LoadInstallation(sqlite3* db, std::string_view objectId) {
  SqlStatement q(db, "SELECT fields, created, updated FROM installations WHERE object_id = ?1");
  q.Text(1, objectId);
  if (!q.Next()) return std::nullopt;
  auto j = json::Parse(q.ColText(0));
  auto fields = j ? FieldsFromJson(*j) : std::nullopt;
  Installation inst;
  inst.SetObjectId(std::string(objectId));
  inst.ReplaceFields(fields ? std::move(*fields) : Fields{});
  inst.SetDates(FromTicks(q.ColInt(1)), FromTicks(q.ColInt(2)));
  return inst;
}
}  // namespace

Result<Installation> Server::SaveInstallation(const Installation& installation) {
  Result<Installation> r;
  Fields fields = installation.AllFields();
  std::string id = installation.ObjectId();
  // An id that is not stored is an error; it is not created under that id.
  if (installation.IsSaved()) {
    auto stored = LoadInstallation(m_state->Handle(), id);
    if (!stored) {
      r.error = Error::Service(codes::kNotFound, "no such installation");
      return r;
    }
    // Only the sets and removals made on the object are applied, so stored fields it does not
    // mention survive.
    fields = State::Merge(stored->AllFields(), installation);
  } else {
    id = NewObjectId();
  }
  // Checked after the merge, because the size cap applies to everything that would be stored.
  if (auto e = m_state->CheckFields(fields)) {
    r.error = e;
    return r;
  }
  SqlStatement up(m_state->Handle(),
                  "INSERT INTO installations(object_id, fields, created, updated) VALUES(?1, ?2, ?3, ?3)"
                  " ON CONFLICT(object_id) DO UPDATE SET fields = ?2, updated = ?3");
  up.Text(1, id).Text(2, DumpJson(FieldsToJson(fields))).Int(3, NowTicks());
  auto saved = up.Run() ? LoadInstallation(m_state->Handle(), id) : std::nullopt;
  if (!saved) {
    r.error = m_state->Failure("installation save");
    return r;
  }
  r.value = std::move(*saved);
  return r;
}

Error Server::DeleteInstallation(std::string_view objectId) {
  // A DELETE that matches no row still succeeds in SQL, so the lookup is what reports an unknown
  // id.
  if (!LoadInstallation(m_state->Handle(), objectId)) return Error::Service(codes::kNotFound, "no such installation");
  SqlStatement del(m_state->Handle(), "DELETE FROM installations WHERE object_id = ?1");
  del.Text(1, objectId);
  return del.Run() ? Error{} : m_state->Failure("installation deletion");
}

}  // namespace engine::backend
