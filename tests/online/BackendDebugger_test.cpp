// The backend debug overlay's logic: the account values it shows, forgetting the stored
// login, and the debug report: its name checks, its lines, who may read it and how a
// failure ends it.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/BackendDebugger.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/RenderSystem.h"
#include "tests/online/BackendLoginFixture.h"

namespace logintest {
namespace {

using Prefs = ConstantDefines::PlayerPrefsKey;
namespace fs = std::filesystem;

// Exercises the overlay against a logged-in user on the fixture's local backend. Setup logs in
// first and only then creates the overlay, because its start step reads the stored account. An
// upload fills the report fields, starts the request and waits for the status to leave 1 (running)
// for 2 (done) or 3 (failed). The finished report is fetched back through the client and split
// into lines by the helper here, so the checks see what the backend stored. Colouring and file
// naming are static and tested without any of this.
std::vector<std::string> Lines(const engine::crypto::Bytes& b) {
  std::vector<std::string> out;
  std::istringstream in(std::string(b.begin(), b.end()));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class BackendDebuggerTest : public BackendLoginTest {
 protected:
  void SetUp() override {
    BackendLoginTest::SetUp();
    // Keeps the temporary report file inside the test's own data folder.
    engine::device::Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "cache" / "tmp");
    UseServer(true);
    ASSERT_TRUE(LoginToAnswer());
    ASSERT_EQ(answers.back().error, AutoLogin::eERROR_LIST::NONE);
    dbg = engine::Node::Create("BackendDebugger")->Add<BackendDebugger>().Get();
    // Gives the overlay its start step, which fills the account values the tests read.
    RunFrames(1);
  }
  // Uploads with these values and runs to the end of the upload.
  int Upload(const std::string& name, const std::string& date, const std::string& suffix) {
    dbg->dbgprofile_myName = name;
    dbg->dbgreport_datetime = date;
    dbg->dbgreport_saffix = suffix;
    dbg->UploadDebugInfo();
    // If the wait runs out, the status is still 1, which matches neither of the outcomes the tests
    // expect.
    RunUntil([&] { return dbg->uploadStatus != 1; }, 30);
    return dbg->uploadStatus;
  }
  // A refused fetch and one that never answers both give an empty optional, while a stored but
  // empty file would give an engaged one with no bytes.
  std::optional<engine::crypto::Bytes> Fetch(const std::string& name) {
    std::optional<engine::crypto::Bytes> got;
    bool done = false;
    client->FetchFile(name, [&](const engine::backend::Error& e, engine::crypto::Bytes b) {
      done = true;
      if (!e.Failed()) got = std::move(b);
    });
    RunUntil([&] { return done; }, 30);
    return got;
  }
  BackendDebugger* dbg = nullptr;
};

TEST(BackendDebuggerColoring, MarksLowerLAndUpperI) {
  EXPECT_EQ(BackendDebugger::ColoringCharacter("lI1"), "<color=#ff0000>l</color><color=#00ff00>I</color>1");
  EXPECT_EQ(BackendDebugger::ColoringCharacter(""), "");
  EXPECT_EQ(BackendDebugger::ColoringCharacter("abc"), "abc");
}

// An empty result means refused. An empty suffix is allowed and takes its underscore with it, but
// an empty name is not; slashes and dots are refused in whichever part they appear. The last row's
// name has 33 characters.
TEST(BackendDebuggerNames, ReportFileNameTakesOnlySafeParts) {
  const struct {
    const char *name, *date, *suffix, *want;
  } rows[] = {{"774", "20261226_104500", "x", "dbgInfo_774_20261226_104500_x.txt"},
              {"774", "20261226_104500", "", "dbgInfo_774_20261226_104500.txt"},
              {"a/b", "20261226_104500", "", ""},
              {"774", "../x", "", ""},
              {"774", "20261226_104500", "x.y", ""},
              {"", "20261226_104500", "", ""},
              {"123456789012345678901234567890123", "d", "", ""}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "|" + r.date + "|" + r.suffix);
    EXPECT_EQ(BackendDebugger::ReportFileName(r.name, r.date, r.suffix), r.want);
  }
}

TEST_F(BackendDebuggerTest, StartShowsTheStoredAndCurrentAccountWithLabels) {
  const std::string name = SaveDataManager::GetString(Prefs::NCMB_USERNAME);
  const std::string sup = SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID);
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(sup.empty());
  // No report name has been saved at this point, so this is the overlay's starting value.
  EXPECT_EQ(dbg->dbgprofile_myName, "774");
  EXPECT_EQ(dbg->dbginfo_UserName, name);
  EXPECT_EQ(dbg->dbginfo_SupportId, sup);
  // This value is compared with the client's logged-in user, the two above with the preference
  // store.
  EXPECT_EQ(dbg->dbginfo_NCMB_UserName, client->CurrentUser()->UserName());
  EXPECT_EQ(dbg->dbgdisp_UserName, "name: " + BackendDebugger::ColoringCharacter(name));
  EXPECT_EQ(dbg->dbgdisp_SupportId, "supID: " + BackendDebugger::ColoringCharacter(sup));
  EXPECT_EQ(dbg->dbgdisp_NCMB_UserName, "name: " + BackendDebugger::ColoringCharacter(name));
  // The division is done in integers before the cast: a height of 1000 would give 333, not 333.33.
  EXPECT_EQ(dbg->windowRect.y, float(engine::render::Screen::Height() / 3));
  const std::string password = SaveDataManager::GetString(Prefs::NCMB_PASSWORD);
  for (const std::string* s : {&dbg->dbgdisp_UserName, &dbg->dbgdisp_SupportId, &dbg->dbgdisp_NCMB_UserName}) {
    // Also fails if the stored password is empty, because an empty string is found at position 0.
    EXPECT_EQ(s->find(password), std::string::npos);
  }
}

TEST_F(BackendDebuggerTest, ASecondInstanceRemovesItself) {
  engine::Ref<BackendDebugger> second = engine::Node::Create("Another")->Add<BackendDebugger>().Get();
  // The surplus component is gone after a frame; the reference then reads as empty and the first
  // instance stays registered.
  RunFrames(1);
  EXPECT_EQ(BackendDebugger::Instance(), dbg);
  EXPECT_FALSE(second.Get());
}

// Forgetting the account empties the stored name and support id. The next login then has nothing
// to log in with and creates a new user.
TEST_F(BackendDebuggerTest, DeleteUserMakesTheNextLoginSignUp) {
  const std::string oldName = dbg->dbginfo_UserName;
  dbg->DeleteUser();
  EXPECT_EQ(SaveDataManager::GetString(Prefs::NCMB_USERNAME), "");
  EXPECT_EQ(SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID), "");
  EXPECT_EQ(dbg->dbginfo_UserName, "");
  // Setup has already signed up once, so the count is taken here and only the difference matters.
  const int signUps = client->CallCount(Call::SignUp);
  ASSERT_TRUE(LoginToAnswer());
  EXPECT_TRUE(answers.back().isCreateUser);
  EXPECT_EQ(client->CallCount(Call::SignUp), signUps + 1);
  EXPECT_NE(SaveDataManager::GetString(Prefs::NCMB_USERNAME), oldName);
}

TEST_F(BackendDebuggerTest, UploadWritesTheReportInOrder) {
  dbg->dbgreport_description = "the map froze";
  dbg->DispMessage("last words");
  engine::Log::Warning("a line for the ring");
  ASSERT_EQ(Upload("774", "20261226_104500", "x"), 2);
  // A side effect of the upload: the name is remembered in the preferences.
  EXPECT_EQ(SaveDataManager::GetString(BackendDebugger::DBG_MYNAME), "774");
  auto bytes = Fetch("dbgInfo_774_20261226_104500_x.txt");
  ASSERT_TRUE(bytes);
  const auto lines = Lines(*bytes);
  const std::string path = engine::device::Files::TemporaryCacheFolder().string() + "/dbgUplodeTemp.txt";
  // Five value lines, the path and the log heading make seven, so eight means at least one log
  // line.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "the map froze");
  EXPECT_EQ(lines[1], "dbginfo_UserName:" + dbg->dbginfo_UserName);
  EXPECT_EQ(lines[2], "dbginfo_SupportId:" + dbg->dbginfo_SupportId);
  EXPECT_EQ(lines[3], "dbginfo_NCMB_UserName:" + dbg->dbginfo_NCMB_UserName);
  EXPECT_EQ(lines[4], "dbgdisp_LastMessage:last words");
  EXPECT_EQ(lines[5], "local temp file path:" + path);
  EXPECT_EQ(lines[6], "---------- log ----------");
  bool ringLine = false;
  // Searches every line after the heading, since other messages may share the ring and an entry
  // may carry more than the message.
  for (size_t i = 7; i < lines.size(); ++i) ringLine = ringLine || lines[i].find("a line for the ring") != std::string::npos;
  EXPECT_TRUE(ringLine);
  const std::string text(bytes->begin(), bytes->end());
  EXPECT_EQ(text.find(SaveDataManager::GetString(Prefs::NCMB_PASSWORD)), std::string::npos);
}

TEST_F(BackendDebuggerTest, AnotherUserCannotFetchTheReport) {
  ASSERT_EQ(Upload("774", "20261226_104500", ""), 2);
  bool done = false;
  client->LogOut([&](const engine::backend::Error&) { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }, 30));
  // The flag is reused, so it must be cleared before the next request or the wait would end at
  // once.
  done = false;
  client->SignUp("someoneelse", "another-password-1", [&](const engine::backend::Error& e) {
    EXPECT_FALSE(e.Failed()) << e.ToString();
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 30));
  // The file name is exactly the uploaded one; only the user has changed, so the refusal comes
  // from the report's access rights.
  EXPECT_FALSE(Fetch("dbgInfo_774_20261226_104500.txt"));
}

TEST_F(BackendDebuggerTest, UnsafeNamesUploadNothing) {
  const struct {
    const char *name, *suffix;
  } rows[] = {{"a/b", "x"}, {"774", "../x"}, {"", "x"}, {"774", "x y"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "|" + r.suffix);
    const int saves = client->CallCount(Call::SaveFile);
    // Sets the status back to 0, so a 3 left by the previous row cannot stand in for this row's
    // result.
    dbg->CloseUploadWindow();
    EXPECT_EQ(Upload(r.name, "20261226_104500", r.suffix), 3);
    RunFrames(2);
    // An unchanged count shows the name was refused before any request reached the client; the two
    // frames above leave room for a late one.
    EXPECT_EQ(client->CallCount(Call::SaveFile), saves);
  }
}

TEST_F(BackendDebuggerTest, FailuresEndInStatusThree) {
  client->FailNextCalls(Call::SaveFile, 1);
  EXPECT_EQ(Upload("774", "20261226_104500", "x"), 3);
  // A report that cannot be written: the temporary folder is not ours.
  dbg->CloseUploadWindow();
  const fs::path real = fs::path(DataDir()) / "real";
  fs::create_directories(real);
  // The folder set next is a symbolic link to a real directory, and the report is not written
  // through it.
  fs::create_directory_symlink(real, fs::path(DataDir()) / "link");
  engine::device::Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "link");
  const int saves = client->CallCount(Call::SaveFile);
  EXPECT_EQ(Upload("774", "20261226_104500", "x"), 3);
  // The local file is written before the upload, so a failed write must not lead to a save
  // request.
  EXPECT_EQ(client->CallCount(Call::SaveFile), saves);
}

TEST_F(BackendDebuggerTest, WindowsAndClipboard) {
  dbg->OpenUploadWindow();
  EXPECT_EQ(dbg->windowMode, 1);
  // Eight digits, an underscore and six digits, such as 20261226_104500.
  EXPECT_TRUE(std::regex_match(dbg->dbgreport_datetime, std::regex(R"(\d{8}_\d{6})"))) << dbg->dbgreport_datetime;
  // Set by hand to show that closing the window resets a finished upload as well.
  dbg->uploadStatus = 2;
  dbg->CloseUploadWindow();
  EXPECT_EQ(dbg->windowMode, 0);
  EXPECT_EQ(dbg->uploadStatus, 0);
  dbg->DispMessage("copy me");
  dbg->CopyLastMessage();
  EXPECT_EQ(engine::device::Device::Clipboard(), "copy me");
}

TEST_F(BackendDebuggerTest, TheLogRingListensOnlyWhileEnabled) {
  dbg->SetEnabled(false);
  // The frame after each switch lets it take effect before the next message is logged.
  RunFrames(1);
  engine::Log::Warning("while off");
  dbg->SetEnabled(true);
  RunFrames(1);
  engine::Log::Warning("while on");
  ASSERT_TRUE(dbg->m_DebugLogger);
  std::string all;
  for (const auto& l : dbg->m_DebugLogger->GetLogList()) all += l + "\n";
  EXPECT_NE(all.find("while on"), std::string::npos);
  EXPECT_EQ(all.find("while off"), std::string::npos);
}

}  // namespace
}  // namespace logintest
