/*
 * Loads and saves the current user's player record, starts the account's deletion and tells
 * whether the network can be used. Load and save take the same path: current user, its reference
 * to the player record, a fetch, then reading or changing what came back. Both report a missing
 * user or reference within the call, and the outcome of a request when its answer arrives. The
 * deletion first needs a completed login and then runs as RemoveTask.
 */
#include "online/zorvNCMBDataStoreManager.h"

#include <exception>

#include "data/ConstantDefines.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBAnswer.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"

namespace zorvNCMB {
namespace {

using eERROR_LIST = DataStoreManager::eERROR_LIST;
using engine::backend::Backend;
using engine::backend::Record;

}  // namespace

void DataStoreManager::OnCreate() { ServiceCheck(instance); }

// Looks only at the kind of connection and sends nothing, so NONE does not prove that a server
// answers; CheckNetworkConnect makes a real request for that.
void DataStoreManager::CheckInternetReachability(const EndCallBack& endCallBack) {
  using engine::net::NetworkReach;
  const NetworkReach reach = engine::net::Network::Reachability();
  const bool reachable = reach == NetworkReach::CarrierData || reach == NetworkReach::LocalNetwork;
  if (endCallBack) endCallBack(reachable ? eERROR_LIST::NONE : eERROR_LIST::SERVER);
}

void DataStoreManager::CheckNetworkConnect(EndCallBack endCallBack, std::string uri) {
  if (uri.empty()) uri = ConstantDefines::Settings::Get(ConstantDefines::Settings::kNetworkCheckUrl);
  if (uri.empty()) {
    engine::Log::Warning("DataStoreManager: no address to check the connection with");
    // Posted rather than called, so that a caller may finish its own set-up after this call, just
    // as when a request is sent.
    engine::Engine::Current().Post([cb = std::move(endCallBack)] {
      if (cb) cb(eERROR_LIST::SERVER);
    });
    return;
  }
  auto op = engine::net::Http::Get(uri, engine::net::HttpKind::Text);
  op->finished += [cb = std::move(endCallBack)](engine::AsyncOperation& done) {
    // The event passes the base type; the cast holds because the operation came from Http::Get.
    auto& http = static_cast<engine::net::HttpOperation&>(done);
    if (cb) cb(http.Succeeded() ? eERROR_LIST::NONE : eERROR_LIST::SERVER);
  };
}

void DataStoreManager::SaveServerPlayerData(const ServerPlayerData& playerData, EndCallBack endCallBack) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing and
  // the paths below need no test.
  if (!endCallBack) endCallBack = [](eERROR_LIST) {};
  if (!BackendManager::UseServer()) {
    endCallBack(eERROR_LIST::NONE);
    return;
  }
  auto& client = Backend::Instance();
  auto user = client.CurrentUser();
  if (!user) {
    endCallBack(eERROR_LIST::NOT_LOGIN);
    return;
  }
  try {
    auto ref = PlayerDataReference(*user);
    if (!ref) {
      endCallBack(eERROR_LIST::SERVER);
      return;
    }
    auto record = Record::FromReference(*ref);
    // The record is fetched before it is changed, so the counts go onto the server's current
    // fields rather than an empty record. The player data is copied into the lambda because the
    // caller's reference may be gone when the answer comes.
    client.Fetch(record, [record, data = playerData, cb = std::move(endCallBack)](const engine::backend::Error& e) {
      if (e) {
        engine::Log::Info("SaveServerPlayerData: {}", e.ToString());
        cb(eERROR_LIST::SERVER);
        return;
      }
      data.SetPlayerData(*record);
      // The callback is copied, not moved: captures of the enclosing non-mutable lambda are const.
      Backend::Instance().Save(record, [cb](const engine::backend::Error& saved) {
        if (saved) engine::Log::Info("SaveServerPlayerData: {}", saved.ToString());
        cb(saved ? eERROR_LIST::SERVER : eERROR_LIST::NONE);
      });
    });
  } catch (const std::exception& ex) {
    engine::Log::Info("SaveServerPlayerData: {}", ex.what());
    endCallBack(eERROR_LIST::EXCEPTION);
  }
}

void DataStoreManager::LoadServerPlayerDataAsync(LoadCallBack endCallBack) {
  if (!endCallBack) endCallBack = [](bool, std::shared_ptr<ServerPlayerData>, eERROR_LIST) {};
  auto& client = Backend::Instance();
  auto user = client.CurrentUser();
  if (!user) {
    endCallBack(true, nullptr, eERROR_LIST::NOT_LOGIN);
    return;
  }
  try {
    auto ref = PlayerDataReference(*user);
    if (!ref) {
      endCallBack(true, nullptr, eERROR_LIST::SERVER);
      return;
    }
    auto record = Record::FromReference(*ref);
    // The answer carries only an error; the fetched fields arrive in the captured record, from
    // which the result is built.
    client.Fetch(record, [record, cb = std::move(endCallBack)](const engine::backend::Error& e) {
      if (e) {
        engine::Log::Info("LoadServerPlayerDataAsync: {}", e.ToString());
        cb(true, nullptr, eERROR_LIST::SERVER);
        return;
      }
      cb(true, std::make_shared<ServerPlayerData>(*record), eERROR_LIST::NONE);
    });
  } catch (const std::exception& ex) {
    engine::Log::Info("LoadServerPlayerDataAsync: {}", ex.what());
    endCallBack(true, nullptr, eERROR_LIST::EXCEPTION);
  }
}

void DataStoreManager::RemovePlayerData(RemoveCallBack callBack) {
  if (!callBack) callBack = [](eERROR_LIST, const std::string&) {};
  m_RemoveCallBack = callBack;
  AutoLogin* login = AutoLogin::Instance();
  if (!login) {
    callBack(eERROR_LIST::NOT_LOGIN, "");
    return;
  }
  engine::Ref<DataStoreManager> self(this);
  // The login runs even if a user is present, so the deletion starts from a new log-out and login.
  // Every login error, a failed status check included, is reported as NOT_LOGIN, and nothing has
  // been deleted by then.
  login->ExecAutoLogin([self, callBack](bool, std::shared_ptr<InheritanceSaveData>,
                                        std::shared_ptr<ServerPlayerData>, AutoLogin::eERROR_LIST error) {
    // With the switch off the login answers without a user: nothing to delete.
    if (error != AutoLogin::eERROR_LIST::NONE || !Backend::Instance().CurrentUser() || !self) {
      callBack(eERROR_LIST::NOT_LOGIN, "");
      return;
    }
    self->StartTask(self->RemoveTask(callBack));
  });
}

}  // namespace zorvNCMB
