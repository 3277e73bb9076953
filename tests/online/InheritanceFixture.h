#pragma once
// Two devices on one backend server: each has its own data folder (preferences and
// save record), the game's client is pointed at the shared server for the device in
// hand. The access sequencer of the system scene applies a taken-over record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo_Json.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/backend/Seed.h"
#include "tests/online/AccessFixture.h"

namespace inheritancetest {

using Inh = zorvNCMB::InheritanceManager;
using zorvNCMB::AutoLogin;
using Err = Inh::eERROR_LIST;
using Step = Inh::eSTEP_LIST;
using Prefs = ConstantDefines::PlayerPrefsKey;
using Key = ConstantDefines::NCMBDataStoreKey;
using engine::backend::Call;

struct Credentials {
  std::string user, password, support;
  bool operator==(const Credentials&) const = default;
};

class InheritanceManagerTest : public accesstest::AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    engine::Prefs::DeclareProtected(Prefs::NCMB_INHERITANCE_SAVE);
    server = client->GetServer();
    // The game settings and tables the sequencer's online steps read.
    ASSERT_TRUE(engine::backend::Seed::ApplyFile(*server, std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json",
                                                 WF_SOURCE_ASSETS));
    inh = Inh::Instance();
    ASSERT_TRUE(inh);
    SetClock(2026, 12, 26, 10, 0, 0);
    Device("A");
    UseServer(true);
  }

  static void SetClock(int y, int mo, int d, int h, int mi, int s) {
    engine::WallClock::Set(*engine::DateTime::FromCalendar(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc));
  }
  static void Advance(double seconds) { engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

  // Hands the game to another device: its folder, its save record, a fresh client on
  // the shared server, its stored credentials and step.
  void Device(const std::string& name) {
    SaveDataManager::Save();
    engine::Prefs::CloseInstance();
    engine::Prefs::OpenInstance(std::filesystem::path(DataDir()) / name);
    SaveDataManager::Initialize();
    client = &engine::backend::Backend::Attach(server);
    ForgetCalls();
    login->m_UserName = login->GetUserName();
    login->m_Password = login->GetPassword();
    inh->m_eStep = static_cast<Step>(SaveDataManager::GetInt(Prefs::NCMB_INHERITANCE_STEP, 0));
  }
  Credentials Stored() const {
    return {login->GetUserName(), login->GetPassword(), login->GetSupportID()};
  }
  bool HasLog(const std::string& line) const {
    for (const auto& l : LogLines()) {
      if (l == line) return true;
    }
    return false;
  }
  Step StoredStep() const { return static_cast<Step>(SaveDataManager::GetInt(Prefs::NCMB_INHERITANCE_STEP, 0)); }
  std::string LiveJson() const { return engine::json::ToJson(*scr_GameDataInfo::Get_AtachUGDI()); }
  // A login of the start-up flow on this device; its error.
  logintest::LoginAnswer LoginNow() {
    EXPECT_TRUE(LoginToAnswer());
    return answers.empty() ? logintest::LoginAnswer{} : answers.back();
  }

  std::pair<std::string, Err> Issue(const std::string& code) {
    auto data = std::make_shared<zorvNCMB::InheritanceSaveData>();
    data->m_UserGameDataI = std::make_shared<scr_GameDataInfo::UserGameDataI>(*scr_GameDataInfo::Get_AtachUGDI());
    std::optional<std::pair<std::string, Err>> got;
    inh->CreateInheritanceData(data, code, [&got](const std::string& c, Err e) { got.emplace(c, e); });
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, 120)) << "no issue answer";
    return got.value_or(std::pair<std::string, Err>{"", Err::NONE});
  }
  Err TakeOver(const std::string& support, const std::string& code) {
    std::optional<Err> got;
    int calls = 0;
    inh->StartInheritance(support, code, [&](Err e) {
      ++calls;
      got = e;
    });
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, 240)) << "no take-over answer";
    RunFrames(5);
    EXPECT_EQ(calls, 1) << "reported once";
    return got.value_or(Err::NONE);
  }
  std::string ContactCode(const std::string& support) const {
    auto r = server->PeekRecord(ConstantDefines::NCMBDataStoreClass::CONTACT_DATA, support);
    return r ? r->GetString(Key::TRANSITION_CODE).value_or("?") : "?";
  }
  bool FileThere(const std::string& name) const {
    engine::backend::Client probe(server);
    probe.Initialize("app", "key", "client", false, false, true);
    bool done = false, there = false;
    probe.FetchFile(name, [&](const engine::backend::Error& e, engine::crypto::Bytes) {
      done = true;
      there = !e;
    });
    const_cast<InheritanceManagerTest*>(this)->RunUntil([&] { return done; }, 10);
    return there;
  }
  // Device A with an account, a distinctive save record and an issued code.
  Credentials IssueOnA(const std::string& code = "ABC234") {
    EXPECT_EQ(LoginNow().error, AutoLogin::eERROR_LIST::NONE);
    scr_GameDataInfo::Get_AtachUGDI()->m_data_ShareCount = 77;
    scr_GameDataInfo::Get_AtachUGDI()->m_data_MakeSealCount = 5;
    SaveDataManager::Save();
    issuedJson = LiveJson();
    auto [c, e] = Issue(code);
    EXPECT_EQ(e, Err::NONE);
    EXPECT_EQ(c, code);
    return Stored();
  }
  // Device B with an account of its own and another save record.
  Credentials ReadyB() {
    Device("B");
    EXPECT_EQ(LoginNow().error, AutoLogin::eERROR_LIST::NONE);
    scr_GameDataInfo::Get_AtachUGDI()->m_data_ShareCount = 3;
    SaveDataManager::Save();
    return Stored();
  }

  std::shared_ptr<engine::backend::Server> server;
  Inh* inh = nullptr;
  std::string issuedJson;
};

}  // namespace inheritancetest
