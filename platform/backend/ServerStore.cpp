// The server's database: opening, schema, sessions, shared checks, reset.
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "platform/backend/ServerState.h"
#include "platform/core/Log.h"
#include "platform/net/Hosts.h"
#include "platform/net/Http.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/Random.h"
#include "platform/storage/Files.h"

namespace engine::backend {
namespace fs = std::filesystem;

namespace {
// Letters and digits only, so ids drawn from it pass IsObjectId. Another symbol would give ids
// that CheckFields refuses in a reference.
constexpr std::string_view kIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Each statement says IF NOT EXISTS, so it can run again over a filled database. SchemaFault
// builds its model from this text too: once a column changes here, a file with the old columns
// counts as faulty and OpenNow moves it aside.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS users(seq INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT NOT NULL UNIQUE,"
    " user_name TEXT NOT NULL UNIQUE, salt BLOB NOT NULL, hash BLOB NOT NULL, iterations INTEGER NOT NULL,"
    " fields TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS roles(role TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(role, user_id))"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS records(seq INTEGER PRIMARY KEY AUTOINCREMENT, class TEXT NOT NULL,"
    " object_id TEXT NOT NULL UNIQUE, fields TEXT NOT NULL, acl TEXT NOT NULL, created INTEGER NOT NULL,"
    " updated INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS records_by_class ON records(class, seq);"
    "CREATE TABLE IF NOT EXISTS files(seq INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE,"
    " data BLOB NOT NULL, acl TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS installations(seq INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT NOT NULL UNIQUE,"
    " fields TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL);";

// The table holds this hash, not the token. NewSession, Resolve and EndSession must hash alike, or
// a lookup finds nothing.
std::string TokenHash(std::string_view token) {
  auto d = crypto::Sha256(crypto::AsBytes(token));
  return crypto::ToHex(d);
}

// How long a statement waits for a lock another process holds, as the preference store
// does: the request then fails and the game's access sequencer offers a retry.
constexpr int kBusyWaitMs = 4;

// Damaged makes OpenNow move the file aside and try a new one. Failed, as for a locked file,
// leaves it in place and turns to memory.
enum class OpenResult { Ok, Damaged, Failed };

// Why an opened file is not this server's database, or empty: each table of the schema
// with its columns (a file without tables is new), and every row of a kind its columns
// can hold.
std::string SchemaFault(sql::Db& db) {
  // The expected tables come from a scratch database built with kSchema, so no second list needs
  // keeping in step. Without the scratch there is nothing to compare with, and no fault is
  // reported.
  sql::Db want;
  if (want.Open(":memory:") != SQLITE_OK || want.Exec(kSchema) != SQLITE_OK) return {};
  std::vector<std::string> tables;
  {
    SqlStatement list(want.get(),
                      "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (list.Next()) tables.push_back(list.ColText(0));
  }
  SqlStatement any(db.get(), "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite%'");
  if (!any.Next()) return "its schema cannot be read";
  if (any.ColInt(0) == 0) return {};
  // Gives one string per column: name, type, then the not-null flag and the place in the primary
  // key. The roles table yields "role TEXT 11" and "user_id TEXT 12". A changed column order
  // counts as a difference too.
  auto columns = [](sqlite3* h, const std::string& table) {
    std::vector<std::string> out;
    SqlStatement c(h, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid");
    c.Text(1, table);
    while (c.Next()) out.push_back(c.ColText(0) + " " + c.ColText(1) + " " + c.ColText(2) + c.ColText(3));
    return out;
  };
  for (const std::string& t : tables) {
    const auto have = columns(db.get(), t);
    if (have.empty()) return "table " + t + " is missing";
    if (have != columns(want.get(), t)) return "table " + t + " has other columns";
    // Rows of another kind than their columns, or stored fields that are no JSON.
    std::string sql = "SELECT count(*) FROM " + t + " WHERE 0";
    // Each column adds an OR to the false start; sessions gives 0 OR typeof(token_hash) != 'text'
    // OR typeof(user_id) != 'text'. Names cannot be bound, so they are joined in, taken from the
    // scratch schema and not from the file.
    SqlStatement c(want.get(), "SELECT name, type FROM pragma_table_info(?1)");
    c.Text(1, t);
    while (c.Next()) {
      const std::string name = c.ColText(0), type = c.ColText(1);
      const std::string kind = type == "INTEGER" ? "integer" : type == "BLOB" ? "blob" : "text";
      sql += " OR typeof(" + name + ") != '" + kind + "'";
      // LoadUser reads unparsable fields as empty, so broken JSON is caught here, before a save
      // could write over it.
      if (name == "fields" || name == "acl") sql += " OR json_valid(" + name + ") = 0";
    }
    SqlStatement bad(db.get(), sql.c_str());
    if (!bad.Next()) return "table " + t + " cannot be read";
    if (bad.ColInt(0) > 0) return fmt::format("table {} holds {} garbled rows", t, bad.ColInt(0));
  }
  return {};
}

OpenResult TryOpen(sql::Db& db, const fs::path& file) {
  if (db.Open(file.string(), kBusyWaitMs) != SQLITE_OK) return OpenResult::Failed;
  int rc = db.Exec("PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = db.Exec("PRAGMA synchronous=FULL");
  if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) return OpenResult::Damaged;
  if (rc != SQLITE_OK) return OpenResult::Failed;
  // The check answers in rows: a lone "ok" for a sound file, otherwise the problems found. No row
  // means that the check itself could not run.
  SqlStatement check(db.get(), "PRAGMA quick_check");
  if (!check.Next()) return check.Rc() == SQLITE_CORRUPT || check.Rc() == SQLITE_NOTADB ? OpenResult::Damaged
                                                                                          : OpenResult::Failed;
  return check.ColText(0) == "ok" ? OpenResult::Ok : OpenResult::Damaged;
}
}  // namespace

std::string NewObjectId() { return crypto::RandomString(kIdAlphabet, 16); }
int64_t NowTicks() { return DateTime::UtcNow().Ticks(); }
DateTime FromTicks(int64_t ticks) { return DateTime::FromTicks(ticks, DateTimeKind::Utc); }
std::string DumpJson(const json::Value& v) { return json::Dump(v); }

// Accepts 1 to 255 bytes of letters, digits, '_', '.' and '-'. Without '/' or '\' a name cannot
// lead into another directory, and "a..b" is refused along with "..".
bool IsFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

Server::Server(std::shared_ptr<State> state) : m_state(std::move(state)) {
  // Parsing the prefix loads the HTTP library: done when a host is first looked up.
  if (m_state->options.publicFilesPrefix.empty()) return;
  // The callback holds the state weakly, so a pending one does not keep it alive. It sets
  // deferredHost to 0 as it runs, which tells the destructor that nothing is left to cancel.
  std::weak_ptr<State> weak = m_state;
  m_state->deferredHost = net::hosts::Defer([weak] {
    if (auto st = weak.lock()) {
      st->deferredHost = 0;
      st->ServePublicFiles(st);
    }
  });
}

Server::~Server() {
  // The waiting callbacks hold a bare pointer to this server, so they must go before it does, even
  // if the state lives on.
  m_state->whenOpened.clear();
  if (m_state->deferredHost) net::hosts::CancelDeferred(m_state->deferredHost);
  if (m_state->hostToken) net::Http::UnregisterHost(m_state->publicHost, m_state->hostToken);
}

std::shared_ptr<Server> Server::InMemory(ServerOptions options) {
  auto st = std::make_shared<State>();
  st->options = std::move(options);
  return std::shared_ptr<Server>(new Server(std::move(st)));
}

// Notes the path and touches no disk. Trouble with the file shows in OpenNow, which falls back to
// memory; IsPersistent tells which it became.
std::shared_ptr<Server> Server::Open(const fs::path& dataDir, ServerOptions options) {
  auto st = std::make_shared<State>();
  st->options = std::move(options);
  st->file = dataDir / kDatabaseFile;
  return std::shared_ptr<Server>(new Server(std::move(st)));
}

void Server::State::OpenNow() {
  // Set before the callbacks run, so a WhenOpened call made from inside one runs at once instead
  // of joining a list already taken.
  opened = true;
  if (!file.empty()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // A file cut to nothing is a damaged one: kept aside for a look, and a new one made.
    if (fs::exists(file, ec) && fs::file_size(file, ec) == 0) {
      // SQLite takes a zero-length file for a new database, so TryOpen could not tell this case
      // from a first start.
      auto moved = files::MoveAside(file, "damaged");
      Log::Warning("Backend: {} was empty; moved aside to {} and started afresh", file.string(),
                   moved ? moved->string() : std::string("(could not move)"));
      // The log and shared-memory files belong to the database just moved. Left here, they would
      // be paired with the new file of the same name.
      for (const char* extra : {"-wal", "-shm"}) fs::remove(file.string() + extra, ec);
    }
    OpenResult r = TryOpen(db, file);
    if (r == OpenResult::Ok) {
      if (std::string fault = SchemaFault(db); !fault.empty()) {
        // The connection is closed before the move, since some platforms do not let an open file
        // be renamed.
        db.Close();
        auto moved = files::MoveAside(file, "damaged");
        Log::Warning("Backend: {} fails its check ({}); moved aside to {} and started afresh", file.string(), fault,
                     moved ? moved->string() : std::string("(could not move)"));
        for (const char* extra : {"-wal", "-shm"}) fs::remove(file.string() + extra, ec);
        r = TryOpen(db, file);
      }
    } else if (r == OpenResult::Damaged) {
      db.Close();
      auto moved = files::MoveAside(file, "damaged");
      Log::Error("Backend: {} is damaged; moved aside to {} and started afresh", file.string(),
                 moved ? moved->string() : std::string("(could not move)"));
      for (const char* extra : {"-wal", "-shm"}) fs::remove(file.string() + extra, ec);
      r = TryOpen(db, file);
    }
    // The schema is created for new and checked files alike. A second failure in TryOpen is not
    // retried and ends in memory.
    persistent = r == OpenResult::Ok && CreateSchema();
    if (!persistent) {
      Log::Error("Backend: cannot use {} ({}); keeping the data in memory", file.string(), db.Error());
      db.Close();
    }
  }
  // Also the normal path for InMemory, whose file path is empty. The data then lasts as long as
  // the connection.
  if (!persistent && (db.Open(":memory:") != SQLITE_OK || !CreateSchema())) {
    Log::Error("Backend: the in-memory database failed: {}", db.Error());
  }
  // Their requests find the database open.
  auto run = std::move(whenOpened);
  // The callbacks were moved to a local list, so one that touches whenOpened cannot disturb the
  // loop. The clear gives the moved-from vector a known state.
  whenOpened.clear();
  for (auto& f : run) f();
}

void Server::WhenOpened(std::function<void(Server&)> f) {
  if (m_state->opened) {
    f(*this);
    return;
  }
  m_state->whenOpened.push_back([this, f = std::move(f)] { f(*this); });
}

bool Server::IsPersistent() const {
  // OpenNow decides persistent, so the handle is asked for before the flag is read.
  m_state->Handle();
  return m_state->persistent;
}
const ServerOptions& Server::Options() const { return m_state->options; }

std::string Server::PublicFileUrl(std::string_view name) const {
  return m_state->options.publicFilesPrefix + "/" + std::string(name);
}

// Empties the tables but keeps them. SQLite's AUTOINCREMENT counters stay as well, so seq goes on
// from its old value.
void Server::Reset() {
  for (const char* sql : {"DELETE FROM users", "DELETE FROM sessions", "DELETE FROM roles", "DELETE FROM records",
                          "DELETE FROM files", "DELETE FROM installations"}) {
    m_state->Handle();
    if (m_state->db.Exec(sql) != SQLITE_OK) m_state->Failure("reset");
  }
  m_state->fetchMisses.clear();
  m_state->fetchBlockedUntil.clear();
}

bool Server::State::CreateSchema() { return db.Exec(kSchema) == SQLITE_OK; }

Error Server::State::Failure(std::string_view what) const {
  // The mask cuts an extended code to its primary one: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff
  // is 5, SQLITE_BUSY. The code is that of the connection's latest call, so callers ask for
  // Failure right after the one that failed.
  const int rc = db.get() ? sqlite3_errcode(db.get()) & 0xff : SQLITE_ERROR;
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    // Another process holds the database: this request fails, a retry may not.
    Log::Warning("Backend: {} failed: the database is busy ({})", what, db.Error());
    return Error::Service(codes::kServerError, "the service is busy");
  }
  if (rc == SQLITE_FULL) {
    // An AUTOINCREMENT counter at its end fails as a full disk would.
    SqlStatement ends(db.get(), "SELECT name FROM sqlite_sequence WHERE seq >= 9223372036854775807");
    std::string tables;
    while (ends.Next()) tables += (tables.empty() ? "" : ", ") + ends.ColText(0);
    if (!tables.empty()) {
      Log::Error("Backend: {} failed: the id counter of {} is exhausted", what, tables);
      return Error::Service(codes::kServerError, "the service has no ids left");
    }
  }
  Log::Error("Backend: {} failed: {}", what, db.Error());
  return Error::Service(codes::kServerError, "the service failed");
}

// An empty session is no error: it gives a principal without a user id, so callers that need a
// user must test userId as well as Ok().
Result<Principal> Server::State::Resolve(std::string_view session) {
  Result<Principal> r;
  if (session.empty()) return r;
  SqlStatement q(Handle(), "SELECT user_id FROM sessions WHERE token_hash = ?1");
  q.Text(1, TokenHash(session));
  if (!q.Next()) {
    // SQLITE_DONE means that the lookup worked and found no row. Other codes are database trouble,
    // which must not tell a client that its session is invalid.
    r.error = q.Rc() == SQLITE_DONE ? Error::Service(codes::kUnauthorized, "invalid session") : Failure("session");
    return r;
  }
  r.value.userId = q.ColText(0);
  // Roles are read at each call, so a new role counts from the next request without a new log-in.
  SqlStatement roles(Handle(), "SELECT role FROM roles WHERE user_id = ?1 ORDER BY role");
  roles.Text(1, r.value.userId);
  while (roles.Next()) r.value.roles.push_back(roles.ColText(0));
  return r;
}

std::string Server::State::NewSession(std::string_view userId) {
  std::string token = crypto::RandomString(kIdAlphabet, 32);
  SqlStatement ins(Handle(), "INSERT INTO sessions(token_hash, user_id) VALUES(?1, ?2)");
  ins.Text(1, TokenHash(token)).Text(2, userId);
  // The length is tested first, so a token that came out short is not stored. Callers take the
  // empty string as failure.
  if (token.size() != 32 || !ins.Run()) {
    Failure("session");
    return {};
  }
  return token;
}

bool Server::State::EndSession(std::string_view session) {
  SqlStatement del(Handle(), "DELETE FROM sessions WHERE token_hash = ?1");
  del.Text(1, TokenHash(session));
  // True also when no row matched, as deleting nothing still ends in SQLITE_DONE.
  return del.Run();
}

Error Server::State::CheckFields(const Fields& fields) const {
  for (const auto& [key, value] : fields) {
    if (!IsFieldName(key)) return Error::Service(codes::kBadRequest, "invalid field name '" + key + "'");
    if (const auto* ref = std::get_if<Reference>(&value)) {
      // FieldsFromJson rejects a whole object for one malformed reference, so storing one would
      // make all the fields beside it unreadable.
      if (!IsClassName(ref->className) || !IsObjectId(ref->objectId)) {
        return Error::Service(codes::kBadRequest, "invalid reference in '" + key + "'");
      }
    }
  }
  // Measures the JSON text as it is stored, names and punctuation included; exactly maxFieldBytes
  // still passes.
  if (DumpJson(FieldsToJson(fields)).size() > options.maxFieldBytes) {
    return Error::Service(codes::kBadRequest, "the fields exceed the size limit");
  }
  return {};
}

// Keys that the changes do not mention survive. With {a:1, b:2, c:3} stored, a removed and b set
// to 5, the result is {b:5, c:3}.
Fields Server::State::Merge(Fields stored, const FieldBag& changes) {
  for (const auto& key : changes.RemovedKeys()) {
    if (auto it = stored.find(key); it != stored.end()) stored.erase(it);
  }
  for (const auto& [key, value] : changes.AllFields()) stored.insert_or_assign(key, value);
  return stored;
}

}  // namespace engine::backend
