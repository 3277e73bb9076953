#pragma once
// The result scene's display templates: one per pigment id 0..8 and the costume display.
// No per-frame work.
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TemplateRef.h"

class scr_10_12_ResultCommon : public engine::Component {
 public:
  std::vector<engine::TemplateRef> m_PigTemplateList;  // by pigment id
  engine::TemplateRef m_ModelTemplate;

  // None for an id outside the list.
  const engine::TemplateRef* GetPigTemplate(int pigmentId) const;
  const engine::TemplateRef* GetModelTemplate() const { return m_ModelTemplate ? &m_ModelTemplate : nullptr; }
};
