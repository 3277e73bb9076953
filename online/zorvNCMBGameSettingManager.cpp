/*
 * Subscribes a singleton to the login event, queries the GAMESETTING class when a login succeeds
 * and copies two integers from the first record into public members. m_eLoadStep carries the state
 * between the event, the backend's callback and WaitLoadEnd: an error state lets a later call load
 * again, while LOADING and END turn it away.
 */
#include "online/zorvNCMBGameSettingManager.h"

#include "data/ConstantDefines.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/core/BindWeak.h"

namespace zorvNCMB {
namespace {

using eLOAD_LIST = GameSettingManager::eLOAD_LIST;
using Key = ConstantDefines::NCMBDataStoreKey;

// Present and an integer: narrowed into `out`. Present of another kind counts as absent.
bool TakeInt(const engine::backend::Record& r, const char* key, int& out) {
  if (!r.Contains(key)) return false;
  auto v = r.GetInt(key);
  if (!v) {
    engine::Log::Warning("GameSettingManager: '{}' is not an integer", key);
    return false;
  }
  out = NarrowToInt(*v);
  return true;
}

}  // namespace

void GameSettingManager::OnCreate() { ServiceCheck(instance); }

void GameSettingManager::OnStart() {
  // A duplicate instance stops here with m_ListenedLogin null, so OnDestroyed has nothing to
  // remove for it.
  if (instance.Get() != this) return;
  m_NewDay = 0;
  m_ChangeHour = 4;
  m_ListenedLogin = AutoLogin::Instance();
  if (m_ListenedLogin) m_ListenedLogin->m_LoginEvent += engine::BindWeak(this, &GameSettingManager::Load);
}

void GameSettingManager::OnDestroyed() {
  if (m_ListenedLogin) m_ListenedLogin->m_LoginEvent -= engine::BindWeak(this, &GameSettingManager::Load);
}

void GameSettingManager::Load(AutoLogin::eERROR_LIST eError) {
  if (eError != AutoLogin::eERROR_LIST::NONE) return;
  if (m_eLoadStep == eLOAD_LIST::LOADING || m_eLoadStep == eLOAD_LIST::END) return;
  m_eLoadStep = eLOAD_LIST::LOADING;
  // The answer can come after this component is gone, so the callback tests the reference before
  // touching a member.
  engine::Ref<GameSettingManager> self(this);
  engine::backend::Backend::Instance().Find(
      engine::backend::Query(ConstantDefines::NCMBDataStoreClass::GAMESETTING),
      [self](const engine::backend::Error& e, std::vector<std::shared_ptr<engine::backend::Record>> found) {
        if (!self) return;
        if (e) {
          engine::Log::Info("Load GameSetting error!!【{}】{}", e.code, e.message);
          self->m_eLoadStep = eLOAD_LIST::SERVER_ERROR;
          return;
        }
        if (found.empty()) {
          self->m_eLoadStep = eLOAD_LIST::PARAM_ERROR;
          return;
        }
        const auto& r = *found.front();
        // Both keys are read before the verdict, so one bad value does not hide the other: with
        // NEW_DAY 7 and no CHANGE_HOUR, m_NewDay becomes 7, m_ChangeHour stays as it was and the
        // step is PARAM_ERROR.
        const bool newDay = TakeInt(r, Key::NEW_DAY, self->m_NewDay);
        const bool changeHour = TakeInt(r, Key::CHANGE_HOUR, self->m_ChangeHour);
        self->m_eLoadStep = newDay && changeHour ? eLOAD_LIST::END : eLOAD_LIST::PARAM_ERROR;
      });
}

engine::Task GameSettingManager::WaitLoadEnd(bool& isLoadEnd) {
  isLoadEnd = false;
  GameSettingManager* m = Instance();
  if (!m) co_return;
  if (!m->IsLoad() && !m->IsLoadEnd()) m->Load(AutoLogin::eERROR_LIST::NONE);
  engine::Ref<GameSettingManager> self(m);
  while (self && self->IsLoad()) co_await engine::NextFrame{};
  // isLoadEnd is the caller's variable and must outlive the task.
  isLoadEnd = self && self->IsLoadEnd();
}

}  // namespace zorvNCMB
