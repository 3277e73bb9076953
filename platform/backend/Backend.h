#pragma once
// The game's backend: one client over the process's server. Until Open it runs on an
// in-memory server (with a Warning), so nothing persists.
#include <filesystem>

#include "platform/backend/Client.h"
#include "platform/backend/Server.h"

namespace engine::backend {

class Backend {
 public:
  // The game's client (made on first use).
  static Client& Instance();
  // The game's client if there is one; never makes one.
  static Client* Current();
  // Puts the server on SQLite in the data folder and makes a fresh client over it.
  static Client& Open(const std::filesystem::path& dataDir, ServerOptions options = {});
  // Points the game's client at `server` (several devices on one server in tests); a
  // client that was initialised keeps its settings.
  static Client& Attach(std::shared_ptr<Server> server);
  // Drops the client and the server; answers on their way are dropped with them.
  static void Close();

  // The client settings, first of all (see Client::Initialize).
  static void Initialize(std::string appId, std::string appKey, std::string clientKey, bool usePush,
                         bool useAnalytics, bool validateResponses) {
    Instance().Initialize(std::move(appId), std::move(appKey), std::move(clientKey), usePush, useAnalytics,
                          validateResponses);
  }
};

}  // namespace engine::backend
