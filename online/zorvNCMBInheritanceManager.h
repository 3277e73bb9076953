#pragma once
// Account take-over between devices. For now it holds the status check that every
// login ends with, for a device with no take-over step pending.
#include <functional>
#include <memory>

#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"

namespace zorvNCMB {

class ServerPlayerData;
// The take-over record (account credentials and the whole save record).
struct InheritanceSaveData;

class InheritanceManager : public SingletonComponent<InheritanceManager> {
 public:
  enum class eERROR_LIST : int {
    NONE = 0, NOT_LOGIN = 1, LOAD_FILE = 2, CREATE_FILE = 3, DELETE_FILE = 4, EXPIRED = 5,
    SERVER = 6, EXEC = 7, ANALYZED = 8, SUPPORTID = 9, LOGOUT = 10, CODE = 11,
  };
  using StatusCallBack = std::function<void(bool isPlay, std::shared_ptr<InheritanceSaveData> record,
                                            std::shared_ptr<ServerPlayerData> serverData, eERROR_LIST error)>;

  // Loads the player's server record and answers once: (true, none, record, NONE), or
  // (false, none, the record given, SERVER) when it cannot be read. Run as a task of
  // this component.
  engine::Task CheckStatus(StatusCallBack resultCallBack);
};

}  // namespace zorvNCMB
