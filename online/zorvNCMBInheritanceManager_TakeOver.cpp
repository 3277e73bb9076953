// The take-over on the new device: fetch and test the file, log in with its
// credentials, clear the code, delete the file, rotate the password and log out.
// Until the code is cleared every failure puts the device's own credentials back and
// empties the pending record; the first error is the one reported.
#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/zorvNCMBAnswer.h"
#include "platform/core/BindWeak.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/backend/Backend.h"
#include "platform/core/Log.h"

namespace zorvNCMB {
namespace {
using engine::backend::Backend;
using Prefs = ConstantDefines::PlayerPrefsKey;
using Manager = InheritanceManager;

// Logs out through the login (with its retries) and logs the outcome.
engine::Task LogOutLogged(AutoLogin* login, std::shared_ptr<bool> ok) {
  // The optional is both result and flag: it stays empty until the login reports, and the shared
  // pointer keeps it valid for the callback. The caller awaits this task and reads ok afterwards.
  auto out = std::make_shared<std::optional<AutoLogin::eERROR_LIST>>();
  login->Logout([out](AutoLogin::eERROR_LIST e) { *out = e; });
  engine::Until loggedOut{[out] { return out->has_value(); }};
  co_await loggedOut;
  *ok = **out == AutoLogin::eERROR_LIST::NONE;
  if (*ok) {
    engine::Log::Info("ログアウトに成功");
  } else {
    engine::Log::Info("ログアウトに失敗: {}", static_cast<int>(**out));
  }
}
}  // namespace

void Manager::StartInheritance(const std::string& supportID, const std::string& code, EndCallBack endCallBack) {
  StartTask(TakeOverTask(supportID, code, std::move(endCallBack)));
}

void Manager::Report(eERROR_LIST error) {
  // The callback is taken out of the member before it is called, so a second Report does nothing
  // and a callback that starts another take-over does not have its new callback wiped.
  EndCallBack cb = std::move(m_SaveDataCallBack);
  m_SaveDataCallBack = nullptr;
  if (cb) cb(error);
}

// Listens for one login only: it takes itself off the event, and m_LoginAnswer keeps the first
// result, which TakeOverTask polls.
void Manager::OnInheritanceLogin(AutoLogin::eERROR_LIST error) {
  if (AutoLogin* login = AutoLogin::Instance()) {
    login->m_LoginEvent -= engine::BindWeak(this, &Manager::OnInheritanceLogin);
  }
  if (!m_LoginAnswer) m_LoginAnswer = error;
}

// An empty m_TempUserName is taken to mean that the stored account was not yet replaced: after a
// failed login the stored name and password are just copied back into the login. Otherwise the
// copies in the m_Temp members are stored again first.
void Manager::RestoreCredentials() {
  const std::string user = m_TempUserName.empty() ? SaveDataManager::GetString(Prefs::NCMB_USERNAME) : m_TempUserName;
  const std::string pass = m_TempUserName.empty() ? SaveDataManager::GetString(Prefs::NCMB_PASSWORD) : m_TempPassword;
  if (AutoLogin* login = AutoLogin::Instance()) {
    if (!m_TempUserName.empty()) login->SaveUserData(m_TempUserName, m_TempPassword, m_TempSupportID);
    login->m_UserName = user;
    login->m_Password = pass;
  }
  m_TempUserName.clear();
  m_TempPassword.clear();
  m_TempSupportID.clear();
}

engine::Task Manager::TakeOverTask(std::string supportID, std::string code, EndCallBack endCallBack) {
  // Refused through the parameter and not through Report, because m_SaveDataCallBack may belong to
  // the take-over that is running.
  if (m_eStep != eSTEP_LIST::NONE) {
    if (endCallBack) endCallBack(eERROR_LIST::EXEC);
    co_return;
  }
  engine::Ref<Manager> self(this);
  SetStep(eSTEP_LIST::CHECK);
  m_SaveDataCallBack = std::move(endCallBack);
  m_SupportID = supportID;
  m_Code = code;
  m_SaveData.reset();
  // Uses the component directly, so call it only after self has been tested.
  auto fail = [this](eERROR_LIST e) {
    Report(e);
    ResetStep();
  };

  struct FileAnswer {
    bool done = false;
    engine::backend::Error error;
    engine::crypto::Bytes bytes;
  };
  auto file = std::make_shared<FileAnswer>();
  Backend::Instance().FetchFile(GetInheritanceFileName(supportID, code),
                                [file](const engine::backend::Error& e, engine::crypto::Bytes b) {
                                  file->error = e;
                                  file->bytes = std::move(b);
                                  file->done = true;
                                });
  engine::Until fetched{[file] { return file->done; }};
  co_await fetched;
  if (!self) co_return;
  if (file->error) {
    engine::Log::Info("Error!! file load");
    co_return fail(eERROR_LIST::LOAD_FILE);
  }
  std::string json;
  auto record = OpenFile(file->bytes, supportID, &json);
  if (!record) co_return fail(eERROR_LIST::ANALYZED);
  if (auto age = CheckAge(*record); age != eERROR_LIST::NONE) co_return fail(age);

  AutoLogin* login = AutoLogin::Instance();
  if (!login) co_return fail(eERROR_LIST::NOT_LOGIN);
  m_SaveData = record;
  // The text waits in storage until CheckStatus finds the step at NONE and hands it on, so each
  // failure from here must empty it again.
  SetPendingRecord(json);
  // The old answer goes first and the listener is added before Login: a leftover answer would end
  // the wait at once, and an event sent during the call would be missed.
  m_LoginAnswer.reset();
  login->m_LoginEvent += engine::BindWeak(this, &Manager::OnInheritanceLogin);
  login->Login(record->username, record->password);
  engine::Until loggedIn{[self] { return !self || self->m_LoginAnswer.has_value(); }};
  co_await loggedIn;
  if (!self) co_return;
  if (*m_LoginAnswer != AutoLogin::eERROR_LIST::NONE) {
    SetPendingRecord("");
    RestoreCredentials();
    co_return fail(eERROR_LIST::NOT_LOGIN);
  }

  SetStep(eSTEP_LIST::EXEC);
  // The device's own account is copied before SaveUserData overwrites it. The new support id has
  // to be stored before the code step, since UpdateCodeTask compares the contact record with it.
  m_TempUserName = SaveDataManager::GetString(Prefs::NCMB_USERNAME);
  m_TempPassword = SaveDataManager::GetString(Prefs::NCMB_PASSWORD);
  m_TempSupportID = SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID);
  login->SaveUserData(record->username, record->password, supportID);

  struct Cleared {
    bool done = false;
    eERROR_LIST error = eERROR_LIST::NONE;
  };
  auto cleared = std::make_shared<Cleared>();
  UpdateTransitionCode(
      eTRANSITION_TYPE_LIST::CLEAR,
      [cleared](const std::string&, eERROR_LIST e) {
        cleared->error = e;
        cleared->done = true;
      },
      code);
  engine::Until clearedWait{[cleared] { return cleared->done; }};
  co_await clearedWait;
  if (!self) co_return;
  if (cleared->error != eERROR_LIST::NONE) {
    SetPendingRecord("");
    // The own credentials are back before the other account is logged out, and the error is
    // reported when that logout has finished.
    RestoreCredentials();
    if (Backend::Instance().CurrentUser()) {
      auto ok = std::make_shared<bool>(false);
      co_await LogOutLogged(login, ok);
      if (!self) co_return;
    }
    co_return fail(cleared->error);
  }

  // The code is cleared: the account has moved to this device.
  m_TempUserName.clear();
  m_TempPassword.clear();
  m_TempSupportID.clear();
  // NONE comes before the clean-up, so that after a restart from here CheckStatus hands over the
  // pending record. The callback is still held, and DeleteAndLogoutTask reports the end.
  SetStep(eSTEP_LIST::NONE);
  DeleteInheritanceFile(true);
}

engine::Task Manager::DeleteAndLogoutTask() {
  engine::Ref<Manager> self(this);
  auto deleted = std::make_shared<bool>(false);
  StartTask(DeleteFileTask(SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID), m_Code, deleted));
  // The flag is set even when the deletion fails, so the password change and the logout still
  // follow.
  engine::Until deletedWait{[deleted] { return *deleted; }};
  co_await deletedWait;
  if (!self) co_return;

  // The password in the file (and on the old device) stops working; a failure here
  // keeps the file's password, which still logs in.
  AutoLogin* login = AutoLogin::Instance();
  if (Backend::Instance().CurrentUser() && m_SaveData && login) {
    const std::string next = AutoLogin::getRandomString(NEW_PASSWORD_LENGTH);
    auto a = std::make_shared<Answer>();
    Backend::Instance().ChangePassword(m_SaveData->password, next, Fill(a));
    co_await WaitFor(a);
    if (!self) co_return;
    if (a->error) {
      engine::Log::Info("InheritanceManager: the password could not be changed: {}", a->error.ToString());
    } else {
      // The stored and remembered passwords change after the server has accepted the new one;
      // sooner, a refused change would leave a password that cannot log in.
      login->SaveUserData(m_SaveData->username, next, SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID));
      login->m_Password = next;
      m_SaveData->password.clear();
    }
  }
  if (!login) {
    Report(eERROR_LIST::LOGOUT);
    co_return;
  }
  auto ok = std::make_shared<bool>(false);
  co_await LogOutLogged(login, ok);
  if (!self) co_return;
  // A failed deletion or password change is only logged; the caller hears the logout's outcome
  // alone.
  Report(*ok ? eERROR_LIST::NONE : eERROR_LIST::LOGOUT);
}

}  // namespace zorvNCMB
