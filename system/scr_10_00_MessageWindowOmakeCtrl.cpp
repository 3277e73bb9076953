/*
 * Opens the bonus-picture window, sets its title and spreads the given sprites over the picture
 * slots.
 */
#include "system/scr_10_00_MessageWindowOmakeCtrl.h"

#include <algorithm>

#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

scr_10_00_MessageWindowOmakeCtrl* scr_10_00_MessageWindowBaseCtrl::ShowMessageWindowOmake(
    const std::string& _strTitle, const std::vector<SpritePtr>* _spriteList,
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowOmakeCtrl>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->SetSprites(_spriteList);
  return w;
}

void scr_10_00_MessageWindowOmakeCtrl::SetSprites(const std::vector<SpritePtr>* _spriteList) {
  if (!_spriteList) return;
  // With 5 slots and 3 sprites, slots 0 to 2 are filled and 3 and 4 hidden; with 7 sprites the
  // last two are not shown. An empty list hides all slots, unlike a null one.
  const size_t used = std::min(_spriteList->size(), m_ImageList.size());
  for (size_t k = 0; k < used; ++k) {
    if (engine::ui::Image* slot = m_ImageList[k].Get()) slot->SetSprite((*_spriteList)[k]);
  }
  for (size_t k = used; k < m_ImageList.size(); ++k) {
    if (engine::ui::Image* slot = m_ImageList[k].Get()) slot->node()->Activate(false);
  }
}
