// A new account: the sign-up with generated credentials, then the player's records on
// the server, each readable and writable by the user and the role "admin" only.
#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/zorvNCMBAnswer.h"
#include "online/zorvNCMBAutoLogin.h"
#include "platform/backend/Backend.h"

namespace zorvNCMB {
namespace {

using engine::backend::Acl;
using engine::backend::Backend;
using engine::backend::IntArray;
using engine::backend::Record;
using Class = ConstantDefines::NCMBDataStoreClass;
using Key = ConstantDefines::NCMBDataStoreKey;
using Prefs = ConstantDefines::PlayerPrefsKey;

constexpr int kCredentialLength = 16;
constexpr int kPigmentColours = 8;
constexpr const char* kAdminRole = "admin";

// The access list is set before the first save, so the record never exists on the server without
// it.
std::shared_ptr<Record> NewRecord(const char* className, const Acl& acl) {
  auto r = Record::Make(className);
  r->SetAccessList(acl);
  return r;
}

AnswerPtr SaveRecord(const std::shared_ptr<Record>& r) {
  auto a = std::make_shared<Answer>();
  Backend::Instance().Save(r, Fill(a));
  return a;
}

bool Failed(const AnswerPtr& a) {
  if (a->error) engine::Log::Info("AutoLogin: making the player's records failed: {}", a->error.ToString());
  return a->error.Failed();
}

}  // namespace

// The password is drawn once, the user name anew for each attempt. Only a duplicate name is worth
// another try: any other error, or the fifth duplicate, ends the login with REGIST_MEMBER.
engine::Task AutoLogin::SignUpTask() {
  const std::string password = getRandomString(kCredentialLength);
  engine::Ref<AutoLogin> self(this);
  for (int attempt = 1;; ++attempt) {
    auto a = std::make_shared<Answer>();
    Backend::Instance().SignUp(getRandomString(kCredentialLength), password, Fill(a));
    co_await WaitFor(a);
    // The component may have gone during the wait, so this test comes before any member is used.
    if (!self) co_return;
    if (!a->error) break;
    engine::Log::Info("AutoLogin: sign-up failed: {}", a->error.ToString());
    const bool taken = a->error.Is(engine::backend::codes::kDuplicate);
    if (!taken || attempt >= SIGNUP_NAME_TRY_NUM) {
      Fail(eERROR_LIST::REGIST_MEMBER);
      co_return;
    }
  }
  auto user = Backend::Instance().CurrentUser();
  m_UserName = user ? user->UserName() : std::string();
  m_Password = password;
  // Saved before the player's records are made: if the game stops in between, the next login uses
  // this account and CheckPlayerId resumes the creation, instead of a second sign-up.
  SaveDataManager::SetString(Prefs::NCMB_USERNAME, m_UserName);
  SaveDataManager::SetString(Prefs::NCMB_PASSWORD, m_Password);
  SaveDataManager::Save();
  StartTask(CreateUserDataTask());
}

// Makes the records strictly in turn, because later ones need object ids that exist only after the
// earlier saves. The user's reference comes last and marks the account as complete. A failed step
// goes to RestartCreation, whose new log-in starts this task again from the first record.
engine::Task AutoLogin::CreateUserDataTask() {
  auto user = Backend::Instance().CurrentUser();
  if (!user) co_return RestartCreation();
  const Acl acl = Acl().SetUser(user->ObjectId(), true, true).SetRole(kAdminRole, true, true);

  // 1-2. The contact record; its object id is the support id, stored at once.
  auto contact = NewRecord(Class::CONTACT_DATA, acl);
  contact->Set(Key::TRANSITION_CODE, std::string());
  contact->Set(Key::LOGIN, std::string());
  contact->Set(Key::INFOMATION, std::string());
  auto a = SaveRecord(contact);
  co_await WaitFor(a);
  if (Failed(a)) co_return RestartCreation();
  SaveDataManager::SetString(Prefs::NCMB_SUPPORT_ID, contact->ObjectId());
  SaveDataManager::Save();

  // 3. The player record.
  auto player = NewRecord(Class::PLAYER_DATA, acl);
  player->Set(Key::SUPPORT_ID, contact->ToReference());
  player->Set(Key::PIGMENT, IntArray(kPigmentColours, 0));
  player->Set(Key::RARE_PIG, int64_t{0});
  a = SaveRecord(player);
  co_await WaitFor(a);
  if (Failed(a)) co_return RestartCreation();

  // 4. The contact record learns the player's id.
  contact->Set(Key::PLAYER_ID, player->ObjectId());
  a = SaveRecord(contact);
  co_await WaitFor(a);
  if (Failed(a)) co_return RestartCreation();

  // 5. The log record.
  auto log = NewRecord(Class::LOG_DATA, acl);
  log->Set(Key::PLAYER_ID, player->ObjectId());
  log->Set(Key::STORE_LOG, IntArray{});
  a = SaveRecord(log);
  co_await WaitFor(a);
  if (Failed(a)) co_return RestartCreation();

  // 6. The user points at the player record.
  user = Backend::Instance().CurrentUser();
  // Read again because the current user may have changed or gone during the waits.
  if (!user) co_return RestartCreation();
  user->Set(Key::PLAYER_ID, player->ToReference());
  // A fresh slot is needed: the old one already has done set, and WaitFor would return at once.
  a = std::make_shared<Answer>();
  Backend::Instance().SaveUser(Fill(a));
  co_await WaitFor(a);
  if (Failed(a)) co_return RestartCreation();

  // 7.
  m_LoginEvent(eERROR_LIST::NONE);
  // Must be set before the status check, whose answer passes it on as isCreateUser and clears it.
  m_IsCreateUser = true;
  StartStatusCheck();
}

}  // namespace zorvNCMB
