#pragma once
// The engine's share of HTTP: in-process requests and libcurl's multi interface,
// both served in phase 3 before operations advance, so no thread is needed.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/net/Http.h"

namespace engine::net {

class HttpSystem : public EngineSystem {
 public:
  HttpSystem();
  ~HttpSystem() override;
  HttpSystem(const HttpSystem&) = delete;
  HttpSystem& operator=(const HttpSystem&) = delete;

  void BetweenFrames() override;

  void StartLocal(const HttpOperationPtr& op, HostRequest request);
  void StartRemote(const HttpOperationPtr& op);
  size_t PendingCount() const { return m_local.size() + m_transfers.size(); }

  struct Transfer;  // one libcurl request

 private:
  struct Local {
    HttpOperationPtr op;
    HostRequest request;
  };

  void ServeLocal();
  void DropCancelled();
  void PollRemote();
  void Remove(Transfer& t);

  std::vector<Local> m_local;
  std::vector<std::unique_ptr<Transfer>> m_transfers;
  void* m_multi = nullptr;  // CURLM*, made on the first remote request
};

}  // namespace engine::net
