// Files by name under access lists, and the read-only public-files area.
#include "platform/backend/ServerState.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"

namespace engine::backend {
namespace {
// Stores named files as blobs in one SQL table and decides who may touch them. Calls that take a
// file name and a session go through FileCaller, then load the row with LoadFileInfo and test its
// access list before anything is changed or handed out. PutFile is the common write path: SaveFile
// ends in it after its checks, and the operator calls it directly without any. ServePublicFiles
// registers a second way in, an https host handler that knows no session and serves from the same
// rows only what everyone may read.
Error BadName() { return Error::Service(codes::kBadRequest, "invalid file name"); }
Error NoFile() { return Error::Service(codes::kNotFound, "no such file"); }

// An access list that does not decode gives nullopt, so such a file is treated as absent and never
// as open.
std::optional<FileInfo> RowToInfo(std::string name, uint64_t size, const std::string& aclText, int64_t created,
                                  int64_t updated) {
  auto aj = json::Parse(aclText);
  auto acl = aj ? Acl::FromJson(*aj) : std::nullopt;
  if (!acl) return std::nullopt;
  return FileInfo{std::move(name), size, FromTicks(created), FromTicks(updated), std::move(*acl)};
}

// Who asks for the file `name`: a malformed name or an unknown session is the error.
Result<Principal> FileCaller(Server::State& state, std::string_view session, std::string_view name) {
  // The name is tested before the session, so a bad name is a bad request even when the token is
  // unknown too.
  if (!IsFileName(name)) {
    Result<Principal> r;
    r.error = BadName();
    return r;
  }
  return state.Resolve(session);
}
}  // namespace

// Pass null for `data` when only the details are needed; the size comes from length(data). The
// bytes are filled in before any access check, so the caller must test the returned list before
// passing them on.
std::optional<FileInfo> Server::State::LoadFileInfo(std::string_view name, crypto::Bytes* data) {
  SqlStatement q(Handle(), "SELECT length(data), acl, created, updated, data FROM files WHERE name = ?1");
  q.Text(1, name);
  if (!q.Next()) return std::nullopt;
  if (data) *data = q.ColBlob(4);
  return RowToInfo(std::string(name), static_cast<uint64_t>(q.ColInt(0)), q.ColText(1), q.ColInt(2), q.ColInt(3));
}

Result<FileInfo> Server::SaveFile(std::string_view session, std::string_view name, crypto::ByteView data,
                                  const std::optional<Acl>& acl) {
  Result<FileInfo> r;
  auto who = FileCaller(*m_state, session, name);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  // The stored list decides, not the one sent along. A name with no stored file has no list to
  // ask, so the upload goes on to PutFile.
  if (auto existing = m_state->LoadFileInfo(name, nullptr); existing && !existing->acl.CanWrite(who.value)) {
    r.error = Error::Service(codes::kForbidden, "the access list refuses the upload");
    return r;
  } else if (existing && !acl) {
    // An overwrite that brings no list keeps the stored one; falling through would reset it to
    // public read and write.
    return PutFile(name, data, existing->acl);
  }
  return PutFile(name, data, acl ? *acl : Acl::PublicReadWrite());
}

Result<FileInfo> Server::PutFile(std::string_view name, crypto::ByteView data, const Acl& acl) {
  Result<FileInfo> r;
  if (!IsFileName(name)) {
    r.error = BadName();
    return r;
  }
  // The limit itself is still accepted: with the default, 33554432 bytes pass and one more is
  // refused.
  if (data.size() > m_state->options.maxFileBytes) {
    r.error = Error::Service(codes::kBadRequest, "the file exceeds the size limit");
    return r;
  }
  // On insert ?4 fills both dates. On a conflict `created` is not touched, so an overwritten file
  // keeps its first date.
  SqlStatement ins(m_state->Handle(),
                   "INSERT INTO files(name, data, acl, created, updated) VALUES(?1, ?2, ?3, ?4, ?4)"
                   " ON CONFLICT(name) DO UPDATE SET data = ?2, acl = ?3, updated = ?4");
  ins.Text(1, name).Blob(2, data).Text(3, DumpJson(acl.ToJson())).Int(4, NowTicks());
  // Reading the row back gives the caller the stored dates, including the original `created` after
  // an overwrite.
  auto info = ins.Run() ? m_state->LoadFileInfo(name, nullptr) : std::nullopt;
  if (!info) {
    r.error = m_state->Failure("file upload");
    return r;
  }
  r.value = std::move(*info);
  return r;
}

Result<crypto::Bytes> Server::FetchFile(std::string_view session, std::string_view name) {
  Result<crypto::Bytes> r;
  auto who = FileCaller(*m_state, session, name);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  const int64_t now = NowTicks();
  const int64_t window = TimeSpan::FromSeconds(kFetchMissWindowSeconds).Ticks();
  const std::string& caller = who.value.userId;
  // The block is tested before the lookup, so while it lasts existing files are refused as well.
  // It ends at the stored tick itself, where the entry is erased and the fetch goes on.
  if (auto it = m_state->fetchBlockedUntil.find(caller); it != m_state->fetchBlockedUntil.end()) {
    if (now < it->second) {
      r.error = Error::Service(codes::kTooMany, "too many fetches of missing files; try again later");
      return r;
    }
    m_state->fetchBlockedUntil.erase(it);
  }
  crypto::Bytes data;
  auto info = m_state->LoadFileInfo(name, &data);
  if (!info) {
    // A sliding window: times are appended in order, so the oldest is in front and those a full
    // window old drop off. A successful fetch does not clear the count, and a forbidden read does
    // not add to it.
    auto& misses = m_state->fetchMisses[caller];
    while (!misses.empty() && now - misses.front() >= window) misses.pop_front();
    misses.push_back(now);
    if (static_cast<int>(misses.size()) >= kFetchMissLimit) {
      // With ten misses at seconds 0 to 9, the tenth is still answered "no such file" but blocks
      // the caller until second 69. The list is cleared so that counting starts afresh after the
      // block.
      m_state->fetchBlockedUntil[caller] = now + window;
      misses.clear();
    }
    r.error = NoFile();
  } else if (!info->acl.CanRead(who.value)) {
    r.error = Error::Service(codes::kForbidden, "the access list refuses the read");
  } else {
    r.value = std::move(data);
  }
  return r;
}

Result<std::vector<FileInfo>> Server::FindFiles(std::string_view session, const FileQuery& query) {
  Result<std::vector<FileInfo>> r;
  auto who = m_state->Resolve(session);
  if (!who.Ok()) {
    r.error = who.error;
    return r;
  }
  // Without a name only writable files are listed: a file readable by everyone is not
  // thereby open to browsing. "?1 IS NULL" keeps one statement for both forms.
  SqlStatement q(m_state->Handle(),
                 "SELECT name, length(data), acl, created, updated FROM files WHERE ?1 IS NULL OR name = ?1"
                 " ORDER BY seq");
  // A parameter left unbound is NULL in SQLite, which is what selects every row when no name is
  // given.
  if (query.fileName) q.Text(1, *query.fileName);
  // Out-of-range limits are pulled in rather than refused: 0 or -5 becomes 1. At least one row is
  // therefore always asked for, and Rc below reflects a real step.
  const int limit = query.limit < 1 ? 1 : (query.limit > Query::kMaxLimit ? Query::kMaxLimit : query.limit);
  // The limit counts listed files, not rows read, so it cannot move into the SQL as a LIMIT: rows
  // the caller may not see would use it up.
  while (static_cast<int>(r.value.size()) < limit && q.Next()) {
    auto info = RowToInfo(q.ColText(0), static_cast<uint64_t>(q.ColInt(1)), q.ColText(2), q.ColInt(3), q.ColInt(4));
    const bool listed = info && (query.fileName ? info->acl.CanRead(who.value) : info->acl.CanWrite(who.value));
    if (listed) r.value.push_back(std::move(*info));
  }
  // SQLITE_ROW means the loop stopped at the limit, SQLITE_DONE that the rows ran out. After
  // anything else the partial list is dropped, so that it is not taken for a complete one.
  if (q.Rc() != SQLITE_ROW && q.Rc() != SQLITE_DONE) {
    r.value.clear();
    r.error = m_state->Failure("file query");
  }
  return r;
}

Error Server::DeleteFile(std::string_view session, std::string_view name) {
  auto who = FileCaller(*m_state, session, name);
  if (!who.Ok()) return who.error;
  auto info = m_state->LoadFileInfo(name, nullptr);
  if (!info) return NoFile();
  if (!info->acl.CanWrite(who.value)) return Error::Service(codes::kForbidden, "the access list refuses the deletion");
  SqlStatement del(m_state->Handle(), "DELETE FROM files WHERE name = ?1");
  del.Text(1, name);
  return del.Run() ? Error{} : m_state->Failure("file deletion");
}

void Server::State::ServePublicFiles(const std::shared_ptr<State>& self) {
  if (options.publicFilesPrefix.empty()) return;
  auto url = net::ParseUrl(options.publicFilesPrefix);
  if (!url || url->scheme != "https") {
    Log::Warning("Backend: the public-files prefix is not an https address; public files are not served");
    return;
  }
  publicHost = url->host;
  // With the slashes gone, the handler can add exactly one. For "/pub/" this leaves "/pub":
  // "/pub/a.json" matches and yields "a.json", while "/public/a.json" does not match.
  publicPath = url->path;
  while (!publicPath.empty() && publicPath.back() == '/') publicPath.pop_back();
  // The handler holds the state weakly, so being registered does not keep the database alive; once
  // the state is gone, requests get 404.
  std::weak_ptr<State> weak = self;
  hostToken = net::Http::RegisterHost(publicHost, [weak](const net::HostRequest& req) {
    auto st = weak.lock();
    auto missing = net::HostResponse::Text(404, "not found");
    if (!st || !req.path.starts_with(st->publicPath + "/")) return missing;
    std::string_view name = std::string_view(req.path).substr(st->publicPath.size());
    while (name.starts_with('/')) name.remove_prefix(1);  // a prefix ending in "/" gives "//name"
    crypto::Bytes data;
    auto info = IsFileName(name) ? st->LoadFileInfo(name, &data) : std::nullopt;
    // Missing, malformed and non-public names share one answer, so a reply does not reveal that a
    // private file exists.
    if (!info || !info->acl.PublicAccess().read) return missing;
    return net::HostResponse{200, std::move(data)};
  });
}

}  // namespace engine::backend
