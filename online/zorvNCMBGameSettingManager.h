#pragma once
// Two settings the backend's operator can change without a release: the hour at which
// the login day changes and how many days a news item counts as new. Loaded from the
// GameSetting record after each login until one load succeeds; the built-in values hold
// until then. One instance, kept across scene changes; it does nothing per frame.
#include "framework/SingletonComponent.h"
#include "online/zorvNCMBAutoLogin.h"
#include "platform/core/Task.h"

namespace zorvNCMB {

class GameSettingManager : public SingletonComponent<GameSettingManager> {
 public:
  enum class eLOAD_LIST : int { NONE = 0, LOADING = 1, END = 2, SERVER_ERROR = 3, PARAM_ERROR = 4 };

  int m_NewDay = 0;
  int m_ChangeHour = 4;
  eLOAD_LIST m_eLoadStep = eLOAD_LIST::NONE;

  // Listener of the login event, also called with NONE: starts a load only for NONE and
  // while nothing is loading or loaded.
  void Load(AutoLogin::eERROR_LIST eError);
  bool IsLoad() const { return m_eLoadStep == eLOAD_LIST::LOADING; }
  bool IsLoadEnd() const { return m_eLoadStep == eLOAD_LIST::END; }

  // For the users of the settings: loads them unless loading or loaded, waits a frame at
  // a time while loading, and says whether they are loaded. Await it from a task.
  static engine::Task WaitLoadEnd(bool& isLoadEnd);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Ref<AutoLogin> m_ListenedLogin;  // whose event Load was added to
};

}  // namespace zorvNCMB
