/*
 * Keeps the text the debug overlay shows, and turns the stored login values, the last message and
 * the collected log into a text report uploaded to the backend. Activation attaches a fresh log
 * collector and then starts the interface pass; deactivation undoes the two in reverse order.
 * UpdateInfo fills raw values and coloured copies of them: the raw ones go into the report, the
 * coloured ones to the screen. windowMode picks the window, while uploadStatus moves from 0 to 1
 * and on to 2 or 3, or straight to 3 when an early check rejects the input.
 */
#include "online/BackendDebugger.h"

#include <filesystem>
#include <vector>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "platform/backend/Backend.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/formats/DateTime.h"
#include "platform/render/RenderSystem.h"

using engine::Log;
using engine::device::Files;
using Prefs = ConstantDefines::PlayerPrefsKey;

namespace {

constexpr const char* kAdminRole = "admin";
constexpr const char* kLogSeparator = "---------- log ----------";

// The size counts bytes and the ranges are plain ASCII, so Japanese text fails on its first byte
// whatever the locale. Slashes and dots fail too, which keeps path syntax out of the file name.
bool IsNamePart(std::string_view s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

void BackendDebugger::OnCreate() {
  static engine::Ref<BackendDebugger> live;
  if (!ServiceCheck(live)) return;
  // Integer division: a screen 1000 high puts the window at 333.
  windowRect.y = float(engine::render::Screen::Height() / 3);
}

void BackendDebugger::OnStart() {
  dbgprofile_myName = SaveDataManager::GetString(DBG_MYNAME, kDefaultMyName);
  dbgdisp_LastMessage.clear();
  UpdateInfo();
}

void BackendDebugger::OnActivate() {
  m_DebugLogger = std::make_unique<zorvUtilLogger>(kLogLines);
  m_DebugLogger->AttachLogger();
  StartGui();
}

void BackendDebugger::OnDeactivate() {
  StopGui();
  // The collector object stays until destruction or the next activation, which replaces it; here
  // it is just detached.
  if (m_DebugLogger) m_DebugLogger->DetachLogger();
}

void BackendDebugger::OnDestroyed() { m_DebugLogger.reset(); }

void BackendDebugger::UpdateInfo() {
  dbginfo_UserName = SaveDataManager::GetString(Prefs::NCMB_USERNAME);
  dbginfo_SupportId = SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID);
  auto user = engine::backend::Backend::Instance().CurrentUser();
  dbginfo_NCMB_UserName = user ? user->UserName() : "";
  dbgdisp_UserName = "name: " + ColoringCharacter(dbginfo_UserName);
  dbgdisp_SupportId = "supID: " + ColoringCharacter(dbginfo_SupportId);
  dbgdisp_NCMB_UserName = "name: " + ColoringCharacter(dbginfo_NCMB_UserName);
}

void BackendDebugger::DeleteUser() {
  if (auto* login = zorvNCMB::AutoLogin::Instance()) {
    login->DebugFunc_ClearLoginInfo();
    login->SaveUserData("", "", "");
  }
  UpdateInfo();
}

std::string BackendDebugger::ColoringCharacter(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  for (char c : input) {
    // A marked letter grows from 1 to 24 characters, so the reserve above is a lower bound: "lI7"
    // comes out as 24 + 24 + 1 = 49.
    if (c == 'l') out += "<color=#ff0000>l</color>";
    else if (c == 'I') out += "<color=#00ff00>I</color>";
    else out += c;
  }
  return out;
}

void BackendDebugger::OpenUploadWindow() {
  dbgreport_datetime = engine::DateTime::Now().Format(ConstantDefines::DateTimeFormat::FILENAME_FULL);
  windowMode = 1;
}

void BackendDebugger::CloseUploadWindow() {
  windowMode = 0;
  uploadStatus = 0;
}

void BackendDebugger::CopyLastMessage() { engine::device::Device::SetClipboard(dbgdisp_LastMessage); }

// "774", "d1" and an empty suffix give dbgInfo_774_d1.txt; the suffix "x" makes it
// dbgInfo_774_d1_x.txt. With three parts of 32 the name reaches its longest, 110 characters.
std::string BackendDebugger::ReportFileName(std::string_view myName, std::string_view datetime,
                                            std::string_view suffix) {
  if (!IsNamePart(myName) || !IsNamePart(datetime) || (!suffix.empty() && !IsNamePart(suffix))) return {};
  std::string name = "dbgInfo_" + std::string(myName) + "_" + std::string(datetime);
  if (!suffix.empty()) name += "_" + std::string(suffix);
  return name + ".txt";
}

// Status 3 makes the upload window show the failure label and its "close" button; the reason goes
// to the log alone.
void BackendDebugger::UploadFailed(const std::string& why) {
  uploadStatus = 3;
  Log::Info("{}: {}", kUploadFailed, why);
}

void BackendDebugger::UploadDebugInfo() {
  // One upload at a time. The name and user checks below run before the status becomes 1, so a
  // rejected request stores no name and writes no file.
  if (uploadStatus == 1) return;
  const std::string fileName = ReportFileName(dbgprofile_myName, dbgreport_datetime, dbgreport_saffix);
  if (fileName.empty()) {
    UploadFailed("the name, date and suffix may hold only A-Z a-z 0-9 _ - (1 to 32 characters)");
    return;
  }
  // Readable by the uploader and the administrators only: the report names the account.
  auto user = engine::backend::Backend::Instance().CurrentUser();
  // The object id is what the access list further down grants rights to, so an empty one stops the
  // upload as well.
  if (!user || user->ObjectId().empty()) {
    UploadFailed("nobody is logged in");
    return;
  }
  uploadStatus = 1;
  SaveDataManager::SetString(DBG_MYNAME, dbgprofile_myName);
  SaveDataManager::Save();

  const std::filesystem::path folder = Files::TemporaryCacheFolder();
  if (folder.empty()) {
    UploadFailed("no temporary folder");
    return;
  }
  // Joined as strings because kReportFileName starts with a slash: the path operator / would take
  // it as absolute and drop the folder.
  const std::filesystem::path path(folder.string() + kReportFileName);
  Log::Info("output filepath {}", path.string());
  std::vector<std::string> lines{dbgreport_description,
                                 "dbginfo_UserName:" + dbginfo_UserName,
                                 "dbginfo_SupportId:" + dbginfo_SupportId,
                                 "dbginfo_NCMB_UserName:" + dbginfo_NCMB_UserName,
                                 "dbgdisp_LastMessage:" + dbgdisp_LastMessage,
                                 "local temp file path:" + path.string(),
                                 kLogSeparator};
  if (m_DebugLogger) {
    for (auto& l : m_DebugLogger->GetLogList()) lines.push_back(std::move(l));
  }
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  if (!Files::WriteText(path, text)) {
    UploadFailed("cannot write the report");
    return;
  }
  // The upload sends the bytes read back from the file, not the text in memory.
  auto back = Files::ReadText(path);
  if (!back) {
    UploadFailed("cannot read the report back");
    return;
  }
  const engine::backend::Acl acl =
      engine::backend::Acl().SetUser(user->ObjectId(), true, true).SetRole(kAdminRole, true, true);
  // The answer may come after this component is gone; the callback then finds null and drops the
  // result.
  engine::Ref<BackendDebugger> self(this);
  engine::backend::Backend::Instance().SaveFile(
      fileName, engine::crypto::Bytes(back->begin(), back->end()), acl, [self](const engine::backend::Error& e) {
        BackendDebugger* d = self.Get();
        if (!d) return;
        if (e.Failed()) {
          d->UploadFailed(e.message);
        } else {
          d->uploadStatus = 2;
          Log::Info("{}", kUploadSucceeded);
        }
      });
}
