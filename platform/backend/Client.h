#pragma once
// The client of the backend stand-in. Every request is answered through its callback
// on the main thread in phase 3, one frame later by default, never inside the call.
// The server does the work when the call is made; the client's own state (session,
// current user, object ids) changes when the answer arrives.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Error.h"
#include "platform/backend/Objects.h"
#include "platform/backend/Query.h"
#include "platform/backend/Server.h"
#include "platform/core/Delegate.h"
#include "platform/crypto/Bytes.h"

namespace engine::backend {

// Identifiers of the application on the service, never access rights.
struct ClientSettings {
  std::string applicationId;
  std::string applicationKey;
  std::string clientKey;
  bool usePush = false;
  bool useAnalytics = false;
  bool validateResponses = false;
};

// The operations, for fault injection and call counts.
enum class Call : int {
  SignUp, LogIn, LogOut, SaveUser, DeleteUser,
  SaveRecord, FetchRecord, DeleteRecord, FindRecords,
  SaveFile, FetchFile, FindFiles, DeleteFile,
  SaveInstallation, DeleteInstallation, ChangePassword,
};
inline constexpr int kCallKinds = 16;

using Done = std::function<void(const Error&)>;
using RecordsDone = std::function<void(const Error&, std::vector<std::shared_ptr<Record>>)>;
using BytesDone = std::function<void(const Error&, crypto::Bytes)>;
using FilesDone = std::function<void(const Error&, std::vector<FileInfo>)>;
using PushPayload = std::map<std::string, std::string>;

class Client {
 public:
  // A null server gives the client an in-memory one of its own.
  explicit Client(std::shared_ptr<Server> server);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // First of all: requests before it answer E400001. With push on, the registration
  // finishes (without error) when the next answer would arrive.
  void Initialize(const ClientSettings& settings);
  void Initialize(std::string appId, std::string appKey, std::string clientKey, bool usePush, bool useAnalytics,
                  bool validateResponses);
  bool IsInitialized() const;
  const ClientSettings& Settings() const;
  const std::shared_ptr<Server>& GetServer() const;

  // --- users; a sign-up or log-in makes that user current ---
  void SignUp(const std::string& userName, const std::string& password, Done done);
  void LogIn(const std::string& userName, const std::string& password, Done done);
  void LogOut(Done done);
  // None (null) when nobody is logged in. Fields set here reach the service by SaveUser.
  std::shared_ptr<User> CurrentUser() const;
  void SaveUser(Done done);
  void DeleteCurrentUser(Done done);
  // The current user's password; `current` must be right. Sessions stay valid.
  void ChangePassword(const std::string& current, const std::string& next, Done done);

  // --- records; the answer writes the object id, dates and stored fields back ---
  void Save(const std::shared_ptr<Record>& record, Done done);
  // By class name and object id (Record::FromReference).
  void Fetch(const std::shared_ptr<Record>& record, Done done);
  void Delete(const std::shared_ptr<Record>& record, Done done);
  void Find(const Query& query, RecordsDone done);

  // --- files; an unset access list gives a new file public read and write ---
  void SaveFile(const std::string& name, crypto::Bytes data, std::optional<Acl> acl, Done done);
  // After 10 misses (no such file) within 60 s, the caller's fetches answer E429001
  // for 60 s, so that names cannot be guessed.
  void FetchFile(const std::string& name, BytesDone done);
  // Without a name: only the files the caller may write.
  void FindFiles(const FileQuery& query, FilesDone done);
  void DeleteFile(const std::string& name, Done done);

  // --- push ---
  // This device's installation; its object id stays empty until it is saved.
  std::shared_ptr<Installation> CurrentInstallation();
  void SaveInstallation(Done done);
  void DeleteInstallation(Done done);
  Delegate<void(const std::optional<std::string>&)> registrationFinished;  // the error text, if any
  Delegate<void(const PushPayload&)> notificationReceived;

  // --- test controls ---
  void SetLatencyFrames(int frames);  // at least 1
  int LatencyFrames() const;
  // The n-th call of `call` from now on (1 = the next) fails with `error` without
  // reaching the server.
  void FailNthCall(Call call, int n, Error error = Error::Service(codes::kServerError, "injected failure"));
  void FailNextCalls(Call call, int count, Error error = Error::Service(codes::kServerError, "injected failure"));
  void ClearFaults();
  // Offline: every request fails with a network error (as it does while the
  // reachability override says not reachable).
  void SetOffline(bool offline);
  int CallCount(Call call) const;
  // Runs just before the service sees a sign-up that passed the faults, with what the
  // caller asked for: a test can take the name first, or see that a retry keeps its
  // password. Null removes it.
  using SignUpHook = std::function<void(const std::string& userName, const std::string& password)>;
  void BeforeSignUp(SignUpHook hook);
  void RaiseRegistrationFinished(std::optional<std::string> error);
  void RaiseNotification(PushPayload payload);
  // Forgets the session, current user, installation, faults, counts, the sign-up hook
  // and answers on their way; latency back to 1 and online. The settings stay.
  void Reset();

  struct Core;

 private:
  std::optional<Error> Gate(Call call);
  void Deliver(std::function<void(Core&)> fn);
  // Sign-up and log-in: the answer's session and user become the client's on success.
  void SignIn(Call call, const std::function<Result<SignedIn>(Core&)>& ask, Done done);

  std::shared_ptr<Core> m_core;
};

}  // namespace engine::backend
