#pragma once
// The system scene's backend services on their own roots, the game's preference store in
// the test's data folder (password protected as the app declares it) and the backend
// stand-in on SQLite there; a recorder of login answers, login events and the order of
// requests.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBGameSettingManager.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/core/Node.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace engine::backend {
inline void PrintTo(Call c, std::ostream* os) {
  static constexpr const char* kNames[] = {"SignUp",     "LogIn",       "LogOut",       "SaveUser",         "DeleteUser",
                                           "SaveRecord", "FetchRecord", "DeleteRecord", "FindRecords",      "SaveFile",
                                           "FetchFile",  "FindFiles",   "DeleteFile",   "SaveInstallation", "DeleteInstallation",
                                           "ChangePassword"};
  *os << kNames[static_cast<int>(c)];
}
}  // namespace engine::backend

namespace logintest {

using engine::backend::Call;
using zorvNCMB::AutoLogin;
using zorvNCMB::DataStoreManager;
using zorvNCMB::GameSettingManager;
using zorvNCMB::ServerPlayerData;

struct LoginAnswer {
  bool isCreateUser = false;
  bool hasSaveData = false;
  std::shared_ptr<ServerPlayerData> playerData;
  AutoLogin::eERROR_LIST error = AutoLogin::eERROR_LIST::NONE;
};

class BackendLoginTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    engine::Prefs::DeclareProtected("NCMBPassword");
    engine::Prefs::OpenInstance(DataDir());
    OpenBackend();
    engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    auto* backend = engine::Node::Create("BackeendManager");
    backend->Add<BackendManager>();
    backend->Add<zorvNCMB::InheritanceManager>();
    MakeLogin();
    store = engine::Node::Create("DataStoreManager")->Add<DataStoreManager>().Get();
    settings = engine::Node::Create("GameSettingManager")->Add<GameSettingManager>().Get();
    RunFrames(1);  // start hooks
  }
  void TearDown() override {
    engine::backend::Backend::Close();
    engine::Prefs::CloseInstance();
    engine::Prefs::ClearProtectedDeclarations();
    engine::net::Network::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }

  // A new client over the server file, as a new start of the game makes.
  engine::backend::Client& OpenBackend() {
    engine::backend::ServerOptions options;
    options.passwordIterations = 1000;  // fast sign-ups for tests
    client = &engine::backend::Backend::Open(DataDir(), options);
    client->Initialize("app", "key", "client", false, false, true);
    return *client;
  }
  void MakeLogin() {
    login = engine::Node::Create("AutoLogin")->Add<AutoLogin>().Get();
    login->m_LoginEvent += [this](AutoLogin::eERROR_LIST e) { events.push_back(e); };
  }
  void UseServer(bool on) { BackendManager::refacc->m_IsUseServer = on; }

  AutoLogin::LoginEndCallBack Recorder() {
    return [this](bool created, std::shared_ptr<zorvNCMB::InheritanceSaveData> save,
                  std::shared_ptr<ServerPlayerData> data, AutoLogin::eERROR_LIST e) {
      answers.push_back({created, save != nullptr, std::move(data), e});
    };
  }
  // Runs one login to its answer, noting the order in which requests reach the client.
  bool LoginToAnswer(int maxFrames = 120) {
    const size_t before = answers.size();
    login->ExecAutoLogin(Recorder());
    NoteCalls();
    for (int i = 0; i < maxFrames && answers.size() == before; ++i) {
      RunFrames(1);
      NoteCalls();
    }
    return answers.size() == before + 1;
  }
  // Each request since the last note, kinds in enumeration order within one frame.
  void NoteCalls() {
    for (int k = 0; k < engine::backend::kCallKinds; ++k) {
      const int now = client->CallCount(static_cast<Call>(k));
      for (; seen[size_t(k)] < now; ++seen[size_t(k)]) order.push_back(static_cast<Call>(k));
    }
  }
  int TotalCalls() const {
    int n = 0;
    for (int k = 0; k < engine::backend::kCallKinds; ++k) n += client->CallCount(static_cast<Call>(k));
    return n;
  }
  // Marks a new client's counts as seen from zero.
  void ForgetCalls() { seen.fill(0); }

  engine::backend::Client* client = nullptr;
  AutoLogin* login = nullptr;
  DataStoreManager* store = nullptr;
  GameSettingManager* settings = nullptr;
  std::vector<LoginAnswer> answers;
  std::vector<AutoLogin::eERROR_LIST> events;
  std::vector<Call> order;
  std::array<int, engine::backend::kCallKinds> seen{};
};

}  // namespace logintest
