#pragma once
// The game's access to the player's records on the backend, and the device's network
// reachability. One instance, kept across scene changes; it does nothing per frame.
#include <functional>
#include <memory>
#include <string>

#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"

namespace zorvNCMB {

class ServerPlayerData;

class DataStoreManager : public SingletonComponent<DataStoreManager> {
 public:
  enum class eERROR_LIST : int { NONE = 0, NOT_LOGIN = 1, SERVER = 2, EXCEPTION = 3, DEL_RETRY = 4, DEL_FAIL = 5 };
  using EndCallBack = std::function<void(eERROR_LIST)>;
  // The bool is always true; the record is none on an error.
  using LoadCallBack = std::function<void(bool, std::shared_ptr<ServerPlayerData>, eERROR_LIST)>;
  using RemoveCallBack = std::function<void(eERROR_LIST, const std::string& supportId)>;

  // The callback of the running deletion.
  RemoveCallBack m_RemoveCallBack;

  // Answers before it returns: NONE on a carrier or local network, else SERVER.
  static void CheckInternetReachability(const EndCallBack& endCallBack);
  // A GET of `uri` (empty: the NETWORK_CHECK_URL setting); SERVER on a network error, an
  // error status or no address, else NONE. Answers between frames, never in the call.
  static void CheckNetworkConnect(EndCallBack endCallBack, std::string uri = {});

  // Writes the counts into the user's PlayerData record. NONE at once with the switch off.
  void SaveServerPlayerData(const ServerPlayerData& playerData, EndCallBack endCallBack);
  // Reads the user's PlayerData record; it does not consult the switch.
  void LoadServerPlayerDataAsync(LoadCallBack endCallBack);
  // Logs in, then deletes the push installation, the log, player and contact records and
  // the user. DEL_RETRY (with "") while nothing of the player was deleted, DEL_FAIL with
  // the support id afterwards; NOT_LOGIN with "" when no user is logged in afterwards.
  void RemovePlayerData(RemoveCallBack callBack);

 protected:
  void OnCreate() override;

 private:
  engine::Task RemoveTask(RemoveCallBack callBack);
};

}  // namespace zorvNCMB
