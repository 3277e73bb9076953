#include "online/zorvNCMBInheritanceManager.h"

#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBServerPlayerData.h"

namespace zorvNCMB {

engine::Task InheritanceManager::CheckStatus(StatusCallBack resultCallBack) {
  if (!resultCallBack) co_return;
  DataStoreManager* store = DataStoreManager::Instance();
  if (!store) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::SERVER);
    co_return;
  }
  struct Loaded {
    bool done = false;
    std::shared_ptr<ServerPlayerData> record;
    DataStoreManager::eERROR_LIST error = DataStoreManager::eERROR_LIST::NONE;
  };
  auto loaded = std::make_shared<Loaded>();
  store->LoadServerPlayerDataAsync(
      [loaded](bool, std::shared_ptr<ServerPlayerData> record, DataStoreManager::eERROR_LIST error) {
        loaded->record = std::move(record);
        loaded->error = error;
        loaded->done = true;
      });
  engine::Until answered{[loaded] { return loaded->done; }};
  co_await answered;
  if (loaded->error != DataStoreManager::eERROR_LIST::NONE) {
    resultCallBack(false, nullptr, loaded->record, eERROR_LIST::SERVER);
    co_return;
  }
  resultCallBack(true, nullptr, loaded->record, eERROR_LIST::NONE);
}

}  // namespace zorvNCMB
