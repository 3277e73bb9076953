// The client's record, file and installation requests.
#include "platform/backend/ClientCore.h"

namespace engine::backend {
namespace {
// All fields are replaced, so a change made to the record between the call and its answer is lost.
// The access list is overwritten only when the answer carries one; the class name stays as it was.
void Adopt(Record& into, const Record& from) {
  into.SetObjectId(from.ObjectId());
  into.SetDates(from.CreateDate(), from.UpdateDate());
  into.ReplaceFields(from.AllFields());
  if (from.AccessList()) into.SetAccessList(*from.AccessList());
}

// As Adopt, but an installation has no access list to take over.
void AdoptInstallation(Installation& into, const Installation& from) {
  into.SetObjectId(from.ObjectId());
  into.SetDates(from.CreateDate(), from.UpdateDate());
  into.ReplaceFields(from.AllFields());
}

Error NoRecord() { return Error::Service(codes::kBadRequest, "no record given"); }
}  // namespace

// The server gets the record as it is at the time of the call, and the result waits in the queued
// answer. The answer shares ownership of the record, so the caller may let go of it meanwhile.
void Client::Save(const std::shared_ptr<Record>& record, Done done) {
  Result<Record> r;
  if (auto gate = Gate(Call::SaveRecord)) {
    r.error = *gate;
  } else if (!record) {
    r.error = NoRecord();
  } else {
    r = m_core->server->SaveRecord(m_core->session, *record);
    // A failed validation turns the result into an error, so the caller's record stays untouched
    // although the server has already answered with success.
    if (r.Ok()) r.error = ValidateRecord(*m_core, *record, r.value);
  }
  Deliver([r = std::move(r), record, done = std::move(done)](Core&) {
    // A null record has set an error above, so success means there is a record to write to.
    if (r.Ok()) Adopt(*record, r.value);
    if (done) done(r.error);
  });
}

void Client::Fetch(const std::shared_ptr<Record>& record, Done done) {
  Result<Record> r;
  if (auto gate = Gate(Call::FetchRecord)) {
    r.error = *gate;
  } else if (!record) {
    r.error = NoRecord();
  } else {
    // Only the class name and object id are sent; the record's local fields play no part and are
    // replaced when the answer succeeds.
    r = m_core->server->FetchRecord(m_core->session, record->ClassName(), record->ObjectId());
    if (r.Ok()) r.error = ValidateRecord(*m_core, *record, r.value);
  }
  Deliver([r = std::move(r), record, done = std::move(done)](Core&) {
    if (r.Ok()) Adopt(*record, r.value);
    if (done) done(r.error);
  });
}

void Client::Delete(const std::shared_ptr<Record>& record, Done done) {
  Error err;
  if (auto gate = Gate(Call::DeleteRecord)) {
    err = *gate;
  } else if (!record) {
    err = NoRecord();
  } else {
    err = m_core->server->DeleteRecord(m_core->session, record->ClassName(), record->ObjectId());
  }
  // The record itself is not captured or changed: after a successful delete it still has its
  // object id and fields.
  Deliver([err, done = std::move(done)](Core&) {
    if (done) done(err);
  });
}

void Client::Find(const Query& query, RecordsDone done) {
  Result<std::vector<Record>> r;
  if (auto gate = Gate(Call::FindRecords)) {
    r.error = *gate;
  } else {
    r = m_core->server->FindRecords(m_core->session, query);
  }
  Deliver([r = std::move(r), done = std::move(done)](Core&) {
    std::vector<std::shared_ptr<Record>> out;
    out.reserve(r.value.size());
    // Each hit becomes a shared record of its own, so callers can keep or change one without
    // touching the others. On a refused call the list is empty, and the callback still runs with
    // the error.
    for (const auto& rec : r.value) out.push_back(std::make_shared<Record>(rec));
    if (done) done(r.error, std::move(out));
  });
}

void Client::SaveFile(const std::string& name, crypto::Bytes data, std::optional<Acl> acl, Done done) {
  Error err;
  if (auto gate = Gate(Call::SaveFile)) {
    err = *gate;
  } else {
    // Only the error is kept; whatever else the server returns about the file does not reach the
    // caller.
    err = m_core->server->SaveFile(m_core->session, name, data, acl).error;
  }
  Deliver([err, done = std::move(done)](Core&) {
    if (done) done(err);
  });
}

void Client::FetchFile(const std::string& name, BytesDone done) {
  Result<crypto::Bytes> r;
  if (auto gate = Gate(Call::FetchFile)) {
    r.error = *gate;
  } else {
    r = m_core->server->FetchFile(m_core->session, name);
  }
  // Mutable so that the bytes can be moved to the callback instead of copied; the answer runs
  // once, so nothing needs them afterwards.
  Deliver([r = std::move(r), done = std::move(done)](Core&) mutable {
    if (done) done(r.error, std::move(r.value));
  });
}

void Client::FindFiles(const FileQuery& query, FilesDone done) {
  Result<std::vector<FileInfo>> r;
  if (auto gate = Gate(Call::FindFiles)) {
    r.error = *gate;
  } else {
    r = m_core->server->FindFiles(m_core->session, query);
  }
  Deliver([r = std::move(r), done = std::move(done)](Core&) mutable {
    if (done) done(r.error, std::move(r.value));
  });
}

void Client::DeleteFile(const std::string& name, Done done) {
  Error err;
  if (auto gate = Gate(Call::DeleteFile)) {
    err = *gate;
  } else {
    err = m_core->server->DeleteFile(m_core->session, name);
  }
  Deliver([err, done = std::move(done)](Core&) {
    if (done) done(err);
  });
}

// Made on first use and then the same object until Reset, so fields set on it are what
// SaveInstallation sends.
std::shared_ptr<Installation> Client::CurrentInstallation() {
  if (!m_core->installation) m_core->installation = std::make_shared<Installation>();
  return m_core->installation;
}

void Client::SaveInstallation(Done done) {
  Result<Installation> r;
  auto inst = CurrentInstallation();
  if (auto gate = Gate(Call::SaveInstallation)) {
    r.error = *gate;
  } else {
    r = m_core->server->SaveInstallation(*inst);
  }
  // The answer captures the very object that was sent and writes the object id, dates and fields
  // back into it.
  Deliver([r = std::move(r), inst, done = std::move(done)](Core&) {
    if (r.Ok()) AdoptInstallation(*inst, r.value);
    if (done) done(r.error);
  });
}

void Client::DeleteInstallation(Done done) {
  Error err;
  auto inst = CurrentInstallation();
  if (auto gate = Gate(Call::DeleteInstallation)) {
    err = *gate;
  } else if (!inst->IsSaved()) {
    // Without an object id there is nothing to ask the server for, so this is answered here, still
    // through the callback.
    err = Error::Service(codes::kNotFound, "the installation was never saved");
  } else {
    err = m_core->server->DeleteInstallation(inst->ObjectId());
  }
  Deliver([err, inst, done = std::move(done)](Core&) {
    // Clearing the id makes the installation count as unsaved again; its fields and dates stay,
    // ready for another save.
    if (!err) inst->SetObjectId({});
    if (done) done(err);
  });
}

}  // namespace engine::backend
