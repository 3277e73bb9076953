#pragma once
// The take-over choice: issue a code for this save, or load a save by code. Issuing
// needs a support id; loading is hidden while a take-over is under way.
#include <functional>
#include <string>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}

class scr_10_00_MessageWindowTakeOverSelCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_SaveData;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_LoadData;
  engine::Ref<engine::Node> m_AtachObj_SaveData;
  engine::Ref<engine::Node> m_AtachObj_LoadData;
  engine::Ref<engine::ui::Button> m_AtachBtn_SaveData;
  engine::Ref<engine::ui::Button> m_AtachBtn_LoadData;

  // The login service's stored support id and the take-over manager's busy state; the
  // online side installs them (none: no id, no take-over running).
  inline static std::function<std::string()> s_SupportIDQuery;
  inline static std::function<bool()> s_IsInheritanceQuery;

 protected:
  void OnStart() override;
};
