/*
 * Passes clicks on the map's icons to the action the map has set. Activation connects an icon's
 * click event to _TargetOnPointerClick, which calls the stored action with the stored id;
 * deactivation disconnects it. The connection token is the state the two share, so repeated
 * activations do not connect twice.
 */
#include "screens/scr_02_WorldMapIcons.h"

#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace {
// Connects `click` to the icon's click event once; token 0 means not connected.
template <typename Icon>
void Connect(Icon* icon, unsigned& token) {
  if (token != 0) return;
  // The callback looks the icon up at each click, so it does nothing once the icon is gone.
  engine::Ref<Icon> self(icon);
  token = icon->m_AtachOnClickEvent.Connect([self] {
    if (Icon* i = self.Get()) i->_TargetOnPointerClick();
  });
}

template <typename Icon>
void Disconnect(Icon* icon, unsigned& token) {
  if (token == 0) return;
  icon->m_AtachOnClickEvent.Disconnect(token);
  // Cleared so that the next activation connects again.
  token = 0;
}
}  // namespace

// --- stage icon ---

void scr_02_StageIconControl::_SettingParam(eFieldSTAGE id, std::function<void(eFieldSTAGE)> action) {
  m_AtachStageID = id;
  m_OnClickAction = std::move(action);
}

void scr_02_StageIconControl::_TargetOnPointerClick() {
  // Calling an empty std::function is an error, so a click before _SettingParam is ignored.
  if (m_OnClickAction) m_OnClickAction(m_AtachStageID);
}

void scr_02_StageIconControl::OnCreate() {
  engine::Node* n = node();
  auto box = n->Add<engine::physics2d::BoxCollider2D>();
  box->SetOffset({0.0f, 0.0f});
  const auto* image = n->Get<engine::ui::Image>();
  // Without an image or sprite the collider keeps its default size.
  if (image && image->GetSprite()) box->SetSize(image->GetSprite()->PixelSize());
}

void scr_02_StageIconControl::OnActivate() { Connect(this, m_token); }
void scr_02_StageIconControl::OnDeactivate() { Disconnect(this, m_token); }

// --- bonus icon ---

void scr_02_BonusMiniGameIcon::_SettingParam(eBonusSTAGE id, std::function<void(eBonusSTAGE)> action) {
  m_AtachBonusGameID = id;
  m_OnClickAction = std::move(action);
}

void scr_02_BonusMiniGameIcon::_TargetOnPointerClick() {
  if (m_OnClickAction) m_OnClickAction(m_AtachBonusGameID);
}

void scr_02_BonusMiniGameIcon::OnActivate() { Connect(this, m_token); }
void scr_02_BonusMiniGameIcon::OnDeactivate() { Disconnect(this, m_token); }
