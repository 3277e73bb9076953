/*
 * Looks up a pigment's display template, answering null for an unset entry as well as a bad id.
 */
#include "screens/scr_10_12_ResultCommon.h"

const engine::TemplateRef* scr_10_12_ResultCommon::GetPigTemplate(int pigmentId) const {
  if (pigmentId < 0 || pigmentId >= static_cast<int>(m_PigTemplateList.size())) return nullptr;
  const engine::TemplateRef& t = m_PigTemplateList[static_cast<std::size_t>(pigmentId)];
  return t ? &t : nullptr;
}
