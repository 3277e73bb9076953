#pragma once
// The client's state, shared with its answers on their way (they hold it weakly).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Client.h"

namespace engine::backend {

struct Client::Core {
  std::shared_ptr<Server> server;
  ClientSettings settings;
  bool initialized = false;
  std::string session;
  std::shared_ptr<User> user;
  std::shared_ptr<Installation> installation;

  int latency = 1;
  bool offline = false;
  std::array<int, kCallKinds> calls{};
  struct Fault {
    Call call;
    int ordinal;
    Error error;
  };
  std::vector<Fault> faults;
  SignUpHook beforeSignUp;
  uint64_t generation = 0;  // answers of an earlier generation are dropped
  Client* owner = nullptr;
};

// With response validation on: a record answer must carry the class asked for and a
// well-formed object id.
Error ValidateRecord(const Client::Core& core, const Record& asked, const Record& answer);

}  // namespace engine::backend
