// The client: settings, answer delivery, fault injection and push events.
#include "platform/backend/Client.h"

#include "platform/backend/ClientCore.h"
#include "platform/backend/Delivery.h"
#include "platform/net/Reachability.h"

namespace engine::backend {

// Queued answers watch the core weakly and reach this client's delegates through the raw owner
// pointer, so the destructor has to clear it.
Client::Client(std::shared_ptr<Server> server) : m_core(std::make_shared<Core>()) {
  m_core->server = server ? std::move(server) : Server::InMemory();
  m_core->owner = this;
}

Client::~Client() { m_core->owner = nullptr; }

void Client::Initialize(const ClientSettings& settings) {
  m_core->settings = settings;
  m_core->initialized = true;
  if (settings.usePush) RaiseRegistrationFinished(std::nullopt);
}

void Client::Initialize(std::string appId, std::string appKey, std::string clientKey, bool usePush, bool useAnalytics,
                        bool validateResponses) {
  Initialize(ClientSettings{std::move(appId), std::move(appKey), std::move(clientKey), usePush, useAnalytics,
                            validateResponses});
}

bool Client::IsInitialized() const { return m_core->initialized; }
const ClientSettings& Client::Settings() const { return m_core->settings; }
const std::shared_ptr<Server>& Client::GetServer() const { return m_core->server; }

// The call is counted before the checks, so a refused one uses up its ordinal too. Settings come
// first, then the network, then injected faults: a fault shows only on a client that is
// initialised and online.
std::optional<Error> Client::Gate(Call call) {
  auto& core = *m_core;
  const int n = ++core.calls[static_cast<size_t>(call)];
  if (!core.initialized) return Error::Service(codes::kBadRequest, "the client is not initialized");
  if (core.offline || net::Network::SimulatedOffline()) return Error::Network("the network is not reachable");
  for (auto it = core.faults.begin(); it != core.faults.end(); ++it) {
    if (it->call == call && it->ordinal == n) {
      // Moved out before the erase destroys the entry; a fault fires once.
      Error e = std::move(it->error);
      core.faults.erase(it);
      return e;
    }
  }
  return std::nullopt;
}

// The answer holds the core weakly and remembers the generation it was queued in. Queued in
// generation 0, it is dropped if a Reset has made that 1 by the time it is due, or if the client
// is gone.
void Client::Deliver(std::function<void(Core&)> fn) {
  std::weak_ptr<Core> weak = m_core;
  const uint64_t generation = m_core->generation;
  DeliverLater(m_core->latency, [weak, generation, fn = std::move(fn)] {
    auto core = weak.lock();
    if (core && core->generation == generation && core->owner) fn(*core);
  });
}

Error ValidateRecord(const Client::Core& core, const Record& asked, const Record& answer) {
  if (!core.settings.validateResponses) return {};
  // An unsaved record has no id to compare, so a well-formed one is enough; a saved one must come
  // back with its own id.
  bool ok = answer.ClassName() == asked.ClassName() && IsObjectId(answer.ObjectId()) &&
            (!asked.IsSaved() || asked.ObjectId() == answer.ObjectId());
  return ok ? Error{} : Error::Service(codes::kServerError, "the answer failed validation");
}

void Client::SetLatencyFrames(int frames) { m_core->latency = frames < 1 ? 1 : frames; }
int Client::LatencyFrames() const { return m_core->latency; }

// Counted from the calls already made: after 4 calls, n = 2 stores ordinal 6, which Gate meets on
// the second call from now. Below 1 nothing is stored.
void Client::FailNthCall(Call call, int n, Error error) {
  if (n < 1) return;
  m_core->faults.push_back({call, m_core->calls[static_cast<size_t>(call)] + n, std::move(error)});
}

void Client::FailNextCalls(Call call, int count, Error error) {
  for (int i = 1; i <= count; ++i) FailNthCall(call, i, error);
}

void Client::ClearFaults() { m_core->faults.clear(); }

void Client::BeforeSignUp(SignUpHook hook) { m_core->beforeSignUp = std::move(hook); }
void Client::SetOffline(bool offline) { m_core->offline = offline; }
int Client::CallCount(Call call) const { return m_core->calls[static_cast<size_t>(call)]; }

void Client::RaiseRegistrationFinished(std::optional<std::string> error) {
  // Deliver checks the owner just before running this, so it is not null here.
  Deliver([error = std::move(error)](Core& c) { c.owner->registrationFinished(error); });
}

void Client::RaiseNotification(PushPayload payload) {
  Deliver([payload = std::move(payload)](Core& c) { c.owner->notificationReceived(payload); });
}

void Client::Reset() {
  auto& c = *m_core;
  // Answers already queued carry the old number, so Deliver drops them. The server is kept along
  // with the settings.
  ++c.generation;
  c.session.clear();
  c.user.reset();
  c.installation.reset();
  c.latency = 1;
  c.offline = false;
  c.calls.fill(0);
  c.faults.clear();
  c.beforeSignUp = nullptr;
}

}  // namespace engine::backend
