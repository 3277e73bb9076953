#pragma once
// Inside the server: the database and helpers shared by its request files.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/Server.h"
#include "platform/backend/SqlStatement.h"
#include "platform/storage/Sqlite.h"

namespace engine::backend {

struct Server::State {
  sql::Db db;
  ServerOptions options;
  // The database opens at the first request rather than at start-up; until then no
  // request has been able to see it. `file` empty: in memory.
  std::filesystem::path file;
  bool opened = false;
  std::vector<std::function<void()>> whenOpened;
  bool persistent = false;
  std::string publicHost;
  std::string publicPath;  // the prefix's path, without a trailing "/"
  uint64_t hostToken = 0;
  uint64_t deferredHost = 0;  // until the first lookup of any in-process host
  // By-name fetch misses per caller (user id, or "" for nobody), and until when a
  // caller is refused. Kept in memory: a restart forgives.
  std::map<std::string, std::deque<int64_t>, std::less<>> fetchMisses;
  std::map<std::string, int64_t, std::less<>> fetchBlockedUntil;

  sqlite3* Handle() {
    if (!opened) OpenNow();
    return db.get();
  }
  void OpenNow();
  bool CreateSchema();
  // Logs what failed (never the values) and answers E500001.
  Error Failure(std::string_view what) const;

  // "" is nobody; an unknown token is E401001.
  Result<Principal> Resolve(std::string_view session);
  std::string NewSession(std::string_view userId);
  bool EndSession(std::string_view session);

  // Checks names, kinds and the size cap of the fields that would be stored.
  Error CheckFields(const Fields& fields) const;
  // Applies a save's sets and removals over what is stored.
  static Fields Merge(Fields stored, const FieldBag& changes);

  std::optional<Record> LoadRecord(std::string_view className, std::string_view objectId, Acl* acl, Error* error);
  std::optional<User> LoadUser(std::string_view objectId);
  std::optional<FileInfo> LoadFileInfo(std::string_view name, crypto::Bytes* data);

  void ServePublicFiles(const std::shared_ptr<State>& self);
};

std::string NewObjectId();
int64_t NowTicks();
DateTime FromTicks(int64_t ticks);
std::string DumpJson(const json::Value& v);

}  // namespace engine::backend
