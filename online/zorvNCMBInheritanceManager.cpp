/*
 * Uploads a sealed take-over file, keeps its code in a server record, deletes the file and tells a
 * login whether this device may go on playing. Issuing goes from the file upload to
 * UpdateCodeTask, which moves the step from ISSUE to WAIT. From WAIT, CheckStatus looks for the
 * file: a valid one blocks play, a missing one means COMPLETE, and an expired one starts a forced
 * clear that ends at NONE. SetStep writes m_eStep to memory and storage together, because
 * CheckStatus reads it back from storage.
 */
#include "online/zorvNCMBInheritanceManager.h"

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/zorvNCMBAnswer.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/core/Log.h"
#include "system/scr_10_00_MessageWindowTakeOverSelCtrl.h"

namespace zorvNCMB {
namespace {
using engine::backend::Backend;
using engine::backend::Record;
using Key = ConstantDefines::NCMBDataStoreKey;
using Prefs = ConstantDefines::PlayerPrefsKey;
using Manager = InheritanceManager;

struct FileAnswer {
  bool done = false;
  engine::backend::Error error;
  engine::crypto::Bytes bytes;
};

// Callback and caller share the answer, so it stays valid for the callback even if the waiting
// task has ended. The flag is set last, after error and bytes are in place, because tasks poll it.
std::shared_ptr<FileAnswer> FetchFile(const std::string& name) {
  auto a = std::make_shared<FileAnswer>();
  Backend::Instance().FetchFile(name, [a](const engine::backend::Error& e, engine::crypto::Bytes b) {
    a->error = e;
    a->bytes = std::move(b);
    a->done = true;
  });
  return a;
}

AnswerPtr FetchRecord(const std::shared_ptr<Record>& r) {
  auto a = std::make_shared<Answer>();
  Backend::Instance().Fetch(r, Fill(a));
  return a;
}
}  // namespace

void Manager::OnCreate() {
  if (!ServiceCheck(instance)) return;
  // The take-over choice window hides its issue button without a support id and its
  // take-over button while a step is pending.
  scr_10_00_MessageWindowTakeOverSelCtrl::s_SupportIDQuery = [] {
    return SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID);
  };
  scr_10_00_MessageWindowTakeOverSelCtrl::s_IsInheritanceQuery = [] {
    Manager* m = Manager::Instance();
    return m && m->IsInheritance();
  };
}

void Manager::OnStart() {
  if (instance.Get() != this) return;
  // A step left by a task that a restart cut off must not block later calls: a stored 3 (CHECK)
  // goes back to 0, while 2 (WAIT) stays because the code is still out.
  m_eStep = static_cast<eSTEP_LIST>(SaveDataManager::GetInt(Prefs::NCMB_INHERITANCE_STEP, 0));
  ResetStep();
}

void Manager::SetStep(eSTEP_LIST eStep) {
  m_eStep = eStep;
  SaveDataManager::SetInt(Prefs::NCMB_INHERITANCE_STEP, static_cast<int32_t>(eStep));
  SaveDataManager::Save();
}

void Manager::ResetStep() {
  if (m_eStep == eSTEP_LIST::ISSUE || m_eStep == eSTEP_LIST::CHECK || m_eStep == eSTEP_LIST::EXEC) {
    SetStep(eSTEP_LIST::NONE);
  }
}

void Manager::GetInheritanceDate(engine::DateTime& startDate, engine::DateTime& lastDate) {
  startDate = engine::DateTime::UtcNow();
  lastDate = startDate.AddDays(1);
}

std::string Manager::CreateInheritanceCode() { return AutoLogin::getRandomStringEx(CODE_LENGTH); }

std::string Manager::GetInheritanceFileName(const std::string& code) const {
  return GetInheritanceFileName(SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID), code);
}

// For support id "abc" and code "123456" this gives "InheritanceData_abc_123456.json". Both
// devices must build the same name, and DeleteFileTask matches on the part up to the support id.
std::string Manager::GetInheritanceFileName(const std::string& supportID, const std::string& code) {
  return "InheritanceData_" + supportID + "_" + code + ".json";
}

void Manager::TestLogout() {
  engine::DateTime start, last;
  GetInheritanceDate(start, last);
  engine::Log::Info("{} {}", start.ToText(), last.ToText());
}

void Manager::CreateInheritanceData(std::shared_ptr<InheritanceSaveData> saveData, const std::string& code,
                                    CodeCallBack endCallBack) {
  StartTask(IssueTask(std::move(saveData), code, std::move(endCallBack)));
}

engine::Task Manager::IssueTask(std::shared_ptr<InheritanceSaveData> saveData, std::string code,
                                CodeCallBack endCallBack) {
  auto report = [&endCallBack](const std::string& c, eERROR_LIST e) {
    if (endCallBack) endCallBack(c, e);
  };
  if (m_eStep != eSTEP_LIST::NONE) co_return report("", eERROR_LIST::EXEC);
  const std::string userName = SaveDataManager::GetString(Prefs::NCMB_USERNAME);
  const std::string password = SaveDataManager::GetString(Prefs::NCMB_PASSWORD);
  const std::string supportID = SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID);
  auto user = Backend::Instance().CurrentUser();
  // Each value is needed below: the name and password go into the file, the support id names and
  // seals it, and the user's id goes into its access list.
  if (userName.empty() || password.empty() || supportID.empty() || !user || !saveData) {
    co_return report("", eERROR_LIST::NOT_LOGIN);
  }
  saveData->username = userName;
  saveData->password = password;
  saveData->createDate = FormatCreateDate(engine::DateTime::UtcNow());
  saveData->m_IsClear = false;
  // Set before the first wait, so that a second issue or a take-over started meanwhile is answered
  // with EXEC.
  SetStep(eSTEP_LIST::ISSUE);

  // Everyone may read it (the new device reads before it logs in to this account);
  // only this account may replace or delete it.
  const std::string name = GetInheritanceFileName(supportID, code);
  auto sealed = SealFile(ToJson(*saveData), supportID);
  auto acl = engine::backend::Acl::PublicRead().SetUser(user->ObjectId(), true, true);
  auto a = std::make_shared<Answer>();
  // An empty result counts as a failed sealing. It skips the wait, as no request was sent that
  // could fill the answer.
  if (sealed.empty()) {
    a->error = engine::backend::Error::Service(engine::backend::codes::kServerError, "sealing failed");
  } else {
    Backend::Instance().SaveFile(name, std::move(sealed), acl, Fill(a));
    co_await WaitFor(a);
  }
  if (a->error) {
    engine::Log::Info("error CreateInheritanceData");
    report("", eERROR_LIST::CREATE_FILE);
    ResetStep();
    co_return;
  }
  engine::Log::Info("suc CreateInheritanceData");
  engine::Ref<Manager> self(this);
  // The code is written after the upload has succeeded, so that a new code in the contact record
  // has a file behind it. The outcome, good or bad, reaches the caller through this callback.
  UpdateTransitionCode(
      eTRANSITION_TYPE_LIST::UPDATE,
      [self, supportID, code, endCallBack](const std::string& c, eERROR_LIST e) {
        // A file whose code never reached the contact record is not left readable.
        if (e != eERROR_LIST::NONE && self) self->StartTask(self->DeleteFileTask(supportID, code, nullptr));
        if (endCallBack) endCallBack(c, e);
      },
      code);
}

void Manager::UpdateTransitionCode(eTRANSITION_TYPE_LIST eType, CodeCallBack endCallBack, const std::string& code) {
  StartTask(UpdateCodeTask(eType, std::move(endCallBack), code));
}

// Walks from the user to the player record and on to the contact record, saves the code there and
// moves the step once the save has succeeded. The component can be destroyed during a wait, so
// self is tested after each one before members are used.
engine::Task Manager::UpdateCodeTask(eTRANSITION_TYPE_LIST eType, CodeCallBack endCallBack, std::string code) {
  engine::Ref<Manager> self(this);
  auto fail = [&](eERROR_LIST e) {
    if (endCallBack) endCallBack("", e);
    // ResetStep turns ISSUE into NONE here but leaves WAIT, so a forced clear that failed is tried
    // again at the next status check.
    if (self) self->ResetStep();
  };
  auto user = Backend::Instance().CurrentUser();
  if (!user) co_return fail(eERROR_LIST::NOT_LOGIN);
  auto playerRef = PlayerDataReference(*user);
  if (!playerRef) co_return fail(eERROR_LIST::SERVER);
  auto player = Record::FromReference(*playerRef);
  auto a = FetchRecord(player);
  co_await WaitFor(a);
  if (!self) co_return;
  auto contactRef = player->GetReference(Key::SUPPORT_ID);
  if (a->error || !contactRef) co_return fail(eERROR_LIST::SERVER);
  auto contact = Record::FromReference(*contactRef);
  a = FetchRecord(contact);
  co_await WaitFor(a);
  if (!self) co_return;
  if (a->error) co_return fail(eERROR_LIST::SERVER);
  // The support id is the contact record's object id; a mismatch means the logged-in account is
  // not the one stored on this device.
  if (contact->ObjectId() != SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID)) {
    co_return fail(eERROR_LIST::SUPPORTID);
  }
  const std::string stored = contact->GetString(Key::TRANSITION_CODE).value_or("");
  // The caller must name the code the server holds: with "AB12CD" given and "" stored, the result
  // is CODE and nothing is saved.
  if (eType == eTRANSITION_TYPE_LIST::CLEAR && stored != code) co_return fail(eERROR_LIST::CODE);
  // The code as it was, so that a forced clear can delete the file it named.
  const std::string previous = stored;
  contact->Set(Key::TRANSITION_CODE, eType == eTRANSITION_TYPE_LIST::FORCE_CLEAR ? std::string() : code);
  a = std::make_shared<Answer>();
  Backend::Instance().Save(contact, Fill(a));
  co_await WaitFor(a);
  if (!self) co_return;
  if (a->error) co_return fail(eERROR_LIST::SERVER);
  switch (eType) {
    case eTRANSITION_TYPE_LIST::UPDATE:
      SetStep(eSTEP_LIST::WAIT);
      if (endCallBack) endCallBack(code, eERROR_LIST::NONE);
      break;
    case eTRANSITION_TYPE_LIST::CLEAR:
      // The step is left to TakeOverTask, which is waiting for this callback.
      if (endCallBack) endCallBack(code, eERROR_LIST::NONE);
      break;
    case eTRANSITION_TYPE_LIST::FORCE_CLEAR:
      SetStep(eSTEP_LIST::NONE);
      StartTask(DeleteFileTask(SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID), previous, nullptr));
      break;
  }
}

// Asks the server which files carry the name and deletes them one after another. An empty list
// without an error counts as success, so deleting a file that is already gone is no failure.
engine::Task Manager::DeleteFileTask(std::string supportID, std::string code, std::shared_ptr<bool> done) {
  const std::string name = GetInheritanceFileName(supportID, code);
  struct Found {
    bool done = false;
    engine::backend::Error error;
    std::vector<engine::backend::FileInfo> files;
  };
  auto found = std::make_shared<Found>();
  Backend::Instance().FindFiles(engine::backend::FileQuery::ByName(name),
                                [found](const engine::backend::Error& e, std::vector<engine::backend::FileInfo> f) {
                                  found->error = e;
                                  found->files = std::move(f);
                                  found->done = true;
                                });
  engine::Until listed{[found] { return found->done; }};
  co_await listed;
  bool failed = found->error.Failed();
  const std::string mark = "InheritanceData_" + supportID;
  for (const auto& file : found->files) {
    if (file.name.find(mark) == std::string::npos) continue;
    auto a = std::make_shared<Answer>();
    Backend::Instance().DeleteFile(file.name, Fill(a));
    co_await WaitFor(a);
    if (a->error) {
      failed = true;
      engine::Log::Info("InheritanceManager: the take-over file could not be deleted: {}", a->error.ToString());
    }
  }
  engine::Log::Info("{}", failed ? "del fail" : "del");
  // Set on failure as well: it tells the waiting task that the work is over, not that it
  // succeeded.
  if (done) *done = true;
}

void Manager::DeleteInheritanceFile(bool isLogout) {
  if (isLogout) {
    StartTask(DeleteAndLogoutTask());
  } else {
    StartTask(DeleteFileTask(SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID), m_Code, nullptr));
  }
}

// Loads the server's player data first, then decides by the stored step. The callback gets isPlay
// true when this device may go on; without a callback there is nobody to tell, so nothing is
// loaded.
engine::Task Manager::CheckStatus(StatusCallBack resultCallBack) {
  if (!resultCallBack) co_return;
  engine::Ref<Manager> self(this);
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
  if (!self) co_return;
  if (loaded->error != DataStoreManager::eERROR_LIST::NONE) {
    resultCallBack(false, nullptr, loaded->record, eERROR_LIST::SERVER);
    co_return;
  }
  m_eStep = static_cast<eSTEP_LIST>(SaveDataManager::GetInt(Prefs::NCMB_INHERITANCE_STEP, 0));
  switch (m_eStep) {
    case eSTEP_LIST::NONE: {
      const std::string pending = GetPendingRecord();
      std::shared_ptr<InheritanceSaveData> record = pending.empty() ? nullptr : FromJson(pending);
      if (!pending.empty() && !record) engine::Log::Warning("InheritanceManager: the pending record is unreadable");
      resultCallBack(true, record, loaded->record, eERROR_LIST::NONE);
      // The pending record is removed after the callback has had it, so a quit before that leaves
      // it for the next check. An unreadable one is removed too, and play goes on without it.
      if (!pending.empty()) SetPendingRecord("");
      co_return;
    }
    case eSTEP_LIST::ISSUE:
      resultCallBack(true, nullptr, loaded->record, eERROR_LIST::NONE);
      co_return;
    case eSTEP_LIST::WAIT:
      break;
    default:
      resultCallBack(false, nullptr, nullptr, eERROR_LIST::NONE);
      co_return;
  }

  // WAIT: the code is out; the file tells whether it is still valid or already used.
  auto user = Backend::Instance().CurrentUser();
  auto playerRef = user ? PlayerDataReference(*user) : std::nullopt;
  if (!playerRef) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::SERVER);
    co_return;
  }
  auto player = Record::FromReference(*playerRef);
  auto a = FetchRecord(player);
  co_await WaitFor(a);
  if (!self) co_return;
  auto contactRef = player->GetReference(Key::SUPPORT_ID);
  if (a->error || !contactRef) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::SERVER);
    co_return;
  }
  auto contact = Record::FromReference(*contactRef);
  a = FetchRecord(contact);
  co_await WaitFor(a);
  if (!self) co_return;
  if (a->error) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::SERVER);
    co_return;
  }
  // Taken from the server because this device does not store the code it issued. A missing code
  // becomes "", and the file name then ends in "_.json".
  const std::string code = contact->GetString(Key::TRANSITION_CODE).value_or("");
  auto file = FetchFile(GetInheritanceFileName(code));
  engine::Until fetched{[file] { return file->done; }};
  co_await fetched;
  if (!self) co_return;
  if (file->error) {
    engine::Log::Info("Error!! file load");
    // The new device deletes the file when it has taken over, so a missing file means the account
    // has moved away. With other errors the step stays WAIT and the next check asks again.
    if (file->error.Is(engine::backend::codes::kNotFound)) SetStep(eSTEP_LIST::COMPLETE);
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::SERVER);
    co_return;
  }
  // Opening ignores what follows the sealed part, the sum byte included.
  auto text = ConvertDataToString(file->bytes, SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID));
  auto record = text ? FromJson(*text) : nullptr;
  const eERROR_LIST age = record ? CheckAge(*record) : eERROR_LIST::ANALYZED;
  if (age == eERROR_LIST::ANALYZED) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::ANALYZED);
    co_return;
  }
  // A file that is still valid can be used by the other device at any moment, so play is held back
  // here without an error.
  if (age == eERROR_LIST::NONE) {
    resultCallBack(false, nullptr, nullptr, eERROR_LIST::NONE);
    co_return;
  }
  // The code ran out unused, so this device keeps the account. The clear runs as its own task, and
  // play is allowed without waiting for it.
  UpdateTransitionCode(eTRANSITION_TYPE_LIST::FORCE_CLEAR, nullptr, "");
  resultCallBack(true, nullptr, loaded->record, eERROR_LIST::NONE);
}

}  // namespace zorvNCMB
