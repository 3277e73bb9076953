/*
 * Starts a pickup on behalf of the touch event that is now playing on the director's node. Fire
 * asks the hub for that event, derives its quest through QuestOf, and prepares the binding's item
 * and paint controls with both. Without a hub, an event or a quest, it leaves the controls
 * untouched.
 */
#include "field/tracks/tlt_03_94_ReqBootGetItemBaloon.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/core/Find.h"

namespace {
using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

// The quest of a quest action icon or of a balloon; NONE for any other event.
MAIN_Q_TYPE QuestOf(const scr_03_95_TouchEventBaseCtrl* ev) {
  if (const auto* icon = dynamic_cast<const scr_03_95_TEC_ActionIconMQCtrl*>(ev)) return icon->MainQueType;
  if (const auto* bln = dynamic_cast<const scr_03_95_TEC_BalloonCtrl*>(ev)) return bln->GetMainQueType();
  return MAIN_Q_TYPE::NONE;
}
}  // namespace

void tlt_03_94_ReqBootGetItemBaloonMixerBehaviour::Fire(const tlt_03_94_ReqBootGetItemBaloonClip&, const Behaviour&,
                                                        engine::timeline::Director& d) {
  auto* hub = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  scr_03_95_TouchEventBaseCtrl* ev = hub ? hub->GetNowPlayTchEvCtrl(d.node()) : nullptr;
  if (!ev) return;
  const MAIN_Q_TYPE quest = QuestOf(ev);
  if (quest == MAIN_Q_TYPE::NONE) return;
  scr_03_95_GetItemCtrl& item = m_TrackBinding->GetItem;
  scr_03_95_GetPaintCtrl& paint = m_TrackBinding->GetPaint;
  item.Init(hub, ev, quest);
  paint.Init(hub, ev, quest);
  // Both controls are initialised before either is queried, as the choice below depends on their
  // results. An item code takes precedence over a paint, so at most one is clicked. Paint index 0
  // is valid; a negative one starts nothing.
  if (item.GetGetItemCode() != scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE) {
    item.OnClick(false);
  } else if (paint.GetPaintIdx() >= 0) {
    paint.OnClick(false);
  }
}
