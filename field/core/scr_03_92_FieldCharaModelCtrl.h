#pragma once
// On every costume model: passes the model's foot-step animation events to the character.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_92_FieldCharaCtrl;

class scr_03_92_FieldCharaModelCtrl : public engine::Component {
 public:
  void OnFootStep(const std::string& strFootType);

  engine::Ref<scr_03_92_FieldCharaCtrl> m_pParCharCtrl;

 protected:
  void OnCreate() override;
};
