#pragma once
// The in-process stand-in of the hosted mobile backend: users and sessions, records
// by class, files and push installations on SQLite (a file in the data folder, or in
// memory), with access lists enforced here on every request. Requests are answered
// at once; the client adds the delay and delivers on the main thread. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Error.h"
#include "platform/backend/Objects.h"
#include "platform/backend/Query.h"
#include "platform/crypto/Bytes.h"

namespace engine::backend {

struct ServerOptions {
  // Public files are served read-only at this prefix + "/" + name through the
  // in-process host router (files whose access list lets everyone read); empty: not
  // served. The application gives its own address.
  std::string publicFilesPrefix;
  int passwordIterations = 100'000;
  size_t maxFileBytes = size_t(32) << 20;
  size_t maxFieldBytes = size_t(1) << 20;  // the stored JSON of one object's fields
};

struct SignedIn {
  User user;
  std::string session;  // the token the client sends with later requests
};

// File names: [A-Za-z0-9_.-]{1,255}, never "." or "..", no ".." inside.
bool IsFileName(std::string_view name);

class Server {
 public:
  static constexpr const char* kDatabaseFile = "backend.sqlite";

  // On SQLite in the data folder; a damaged database is moved aside (Error) and a
  // fresh one used; an unusable folder falls back to memory (Error). The file is opened
  // by the first request (or IsPersistent), not here, so that a start-up that makes
  // none does not pay for it.
  static std::shared_ptr<Server> Open(const std::filesystem::path& dataDir, ServerOptions options = {});
  static std::shared_ptr<Server> InMemory(ServerOptions options = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool IsPersistent() const;
  // Runs `f` once the database is open, before the request that opens it (at once when
  // it is): work for the server that no start-up needs to wait for, such as a seed.
  void WhenOpened(std::function<void(Server&)> f);
  const ServerOptions& Options() const;
  std::string PublicFileUrl(std::string_view name) const;

  // --- requests; session "" is nobody ---
  Result<SignedIn> SignUp(std::string_view userName, std::string_view password);
  Result<SignedIn> LogIn(std::string_view userName, std::string_view password);
  Error LogOut(std::string_view session);
  Result<User> SaveUser(std::string_view session, const User& user);
  Error DeleteUser(std::string_view session);
  Error ChangePassword(std::string_view session, std::string_view current, std::string_view next);

  Result<Record> SaveRecord(std::string_view session, const Record& record);
  Result<Record> FetchRecord(std::string_view session, std::string_view className, std::string_view objectId);
  Error DeleteRecord(std::string_view session, std::string_view className, std::string_view objectId);
  Result<std::vector<Record>> FindRecords(std::string_view session, const Query& query);

  Result<FileInfo> SaveFile(std::string_view session, std::string_view name, crypto::ByteView data,
                            const std::optional<Acl>& acl);
  static constexpr int kFetchMissLimit = 10;
  static constexpr int kFetchMissWindowSeconds = 60;
  Result<crypto::Bytes> FetchFile(std::string_view session, std::string_view name);
  Result<std::vector<FileInfo>> FindFiles(std::string_view session, const FileQuery& query);
  Error DeleteFile(std::string_view session, std::string_view name);

  Result<Installation> SaveInstallation(const Installation& installation);
  Error DeleteInstallation(std::string_view objectId);

  // --- the operator's side (seeding and tests): access lists do not apply ---
  Error AddUserToRole(std::string_view role, std::string_view userId);
  // Creates the record (no object id) or overwrites it.
  Result<Record> PutRecord(const Record& record);
  Result<FileInfo> PutFile(std::string_view name, crypto::ByteView data, const Acl& acl);
  std::optional<Record> PeekRecord(std::string_view className, std::string_view objectId);
  std::optional<std::string> UserIdOf(std::string_view userName);
  // Forgets every user, session, role, record, file and installation.
  void Reset();

  struct State;

 private:
  explicit Server(std::shared_ptr<State> state);
  std::shared_ptr<State> m_state;
};

}  // namespace engine::backend
