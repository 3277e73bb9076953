#pragma once
// Plays its sequence once, as soon as quest 3 has passed step 3 and quest 4's sub-step 2
// is set while no sequence plays on the field, and hides its own object. Only the
// playing test is asked: the waiting and cancelling tests answer true on a quiet field,
// which would keep the sequence from ever starting there. It waits for the stage's load
// to complete, so the placement that keeps it hidden once played is back first.
// Under --trace: "field watcher play".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_09_Que02_CheckPlayMakeSwingBefCtrl : public engine::Component {
 public:
  engine::Ref<engine::Node> SeqObj;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
