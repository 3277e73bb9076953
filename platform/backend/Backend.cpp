/*
 * Owns the single Client that the whole process shares. Instance creates an in-memory one if none
 * exists, while Open and Attach replace the current one. References and pointers handed out
 * earlier dangle after Open, Attach or Close.
 */
#include "platform/backend/Backend.h"

#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace engine::backend {
namespace {
std::unique_ptr<Client> g_client;
ENGINE_STATICS_RESET([] { Backend::Close(); });
}  // namespace

Client& Backend::Instance() {
  if (!g_client) {
    Log::Warning("Backend: no data folder was given; the backend keeps its data in memory");
    g_client = std::make_unique<Client>(Server::InMemory());
  }
  return *g_client;
}

Client* Backend::Current() { return g_client.get(); }

Client& Backend::Open(const std::filesystem::path& dataDir, ServerOptions options) {
  g_client.reset();  // the old server unregisters its public files first
  g_client = std::make_unique<Client>(Server::Open(dataDir, std::move(options)));
  return *g_client;
}

Client& Backend::Attach(std::shared_ptr<Server> server) {
  std::optional<ClientSettings> settings;
  // Copied out before the reset destroys the client that holds them; an initialized client thus
  // passes its settings on to its successor.
  if (g_client && g_client->IsInitialized()) settings = g_client->Settings();
  g_client.reset();
  g_client = std::make_unique<Client>(std::move(server));
  if (settings) g_client->Initialize(*settings);
  return *g_client;
}

void Backend::Close() { g_client.reset(); }

}  // namespace engine::backend
