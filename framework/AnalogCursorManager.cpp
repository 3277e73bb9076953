/*
 * Turns the pad's A button into pointer events for the UI control under an on-screen cursor. A
 * press picks the first hit that is not the cursor itself and keeps it as the target until A is
 * released, so a whole press talks to one control. Two stored flags decide together whether the
 * cursor image's node is active. The position methods work on that node and do nothing, or return
 * zero, while there is no image.
 */
#include "framework/AnalogCursorManager.h"

#include "framework/zorvPadManager.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerRouter.h"

using engine::ui::PointerEventKind;

engine::Node* AnalogCursorManager::CursorNode() const {
  engine::ui::Image* img = m_CursorUI.Get();
  return img ? img->node() : nullptr;
}

void AnalogCursorManager::SetVisible(bool isVisible) {
  m_IsVisible = isVisible;
  engine::Node* n = CursorNode();
  if (!n) return;
  if (!m_IsEnable || !isVisible) {
    n->Activate(false);
    return;
  }
  // Centres only when the node goes from inactive to active, so repeated calls leave a cursor in
  // use where it is.
  if (!n->IsOwnActive()) {
    n->SetLocalPosition(engine::Vec3(0.0f));
    n->Activate(true);
  }
}

void AnalogCursorManager::SetEnable(bool isEnable) {
  m_IsEnable = isEnable;
  // Applies the stored wish again, so a cursor made visible while disabled appears once it is
  // enabled.
  SetVisible(m_IsVisible);
}

void AnalogCursorManager::SetTexture(std::shared_ptr<engine::render::Sprite> defaultTex,
                                     std::shared_ptr<engine::render::Sprite> pressTex) {
  m_CursorSprite = std::move(defaultTex);
  m_PressCursorSprite = std::move(pressTex);
}

void AnalogCursorManager::SetPosition(engine::Vec3 pos) {
  if (engine::Node* n = CursorNode()) n->SetPosition(pos);
}
engine::Vec3 AnalogCursorManager::GetPosition() const {
  engine::Node* n = CursorNode();
  return n ? n->Position() : engine::Vec3(0.0f);
}
void AnalogCursorManager::SetLocalPosition(engine::Vec3 pos) {
  if (engine::Node* n = CursorNode()) n->SetLocalPosition(pos);
}
engine::Vec3 AnalogCursorManager::GetLocalPosition() const {
  engine::Node* n = CursorNode();
  return n ? n->LocalPosition() : engine::Vec3(0.0f);
}

void AnalogCursorManager::AddPosition(engine::Vec2 vec) {
  engine::Node* n = CursorNode();
  if (!n) return;
  engine::Vec3 p = n->Position();
  // With the default ratio of 7, a deflection of 0.5 moves 3.5 pixels; from x = 1918 on a 1920
  // wide screen that gives 1921.5, cut to 1920.
  p.x += vec.x * m_AnalogRatio;
  p.y += vec.y * m_AnalogRatio;
  const auto w = static_cast<float>(engine::render::Screen::Width());
  const auto h = static_cast<float>(engine::render::Screen::Height());
  if (p.x < 0.0f) {
    p.x = 0.0f;
  } else if (p.x > w) {
    p.x = w;
  }
  if (p.y > h) {
    p.y = h;
  } else if (p.y < 0.0f) {
    p.y = 0.0f;
  }
  n->SetPosition(p);
}

void AnalogCursorManager::OnStart() {
  m_CursorSprite = m_DefaultCursorSprite;
  m_PressCursorSprite = m_DefaultPressCursorSprite;
  // An image assigned beforehand is kept; otherwise the first child with an image in its subtree
  // supplies it.
  if (!m_CursorUI) {
    for (engine::Node* child : node()->Children()) {
      if (auto* img = child->FindInSubtree<engine::ui::Image>(true)) {
        m_CursorUI = img;
        break;
      }
    }
  }
  if (engine::Node* n = CursorNode()) n->Activate(false);
}

bool AnalogCursorManager::IsOver(engine::Node* target) const {
  const engine::Vec3 p = GetPosition();
  // Looks through the whole hit list, because the cursor image or another element may lie in front
  // of the target.
  for (auto& hit : engine::ui::PointerRouter::HitAll({p.x, p.y})) {
    if (hit.node.Get() == target) return true;
  }
  return false;
}

void AnalogCursorManager::Send(PointerEventKind kind) {
  engine::Node* target = m_PressObj.Get();
  if (!target) return;
  const engine::Vec3 p = GetPosition();
  engine::ui::PointerEventData data;
  data.position = {p.x, p.y};
  data.enteredNode = target;
  engine::ui::SendPointerEvent(target, kind, data);
}

void AnalogCursorManager::OnFrame() {
  const bool held = zorvPadManager::IsPressButton(zorvPadManager::eBUTTON_LIST::A);
  const bool pushed = held && !m_PrevHeldA;
  const bool released = !held && m_PrevHeldA;
  // Stored before the return for a hidden cursor, so a button already held when the cursor appears
  // does not count as a new press.
  m_PrevHeldA = held;
  engine::ui::Image* img = m_CursorUI.Get();
  engine::Node* self = CursorNode();
  if (!img || !self->IsActiveInTree()) return;

  const auto& sprite = held ? m_PressCursorSprite : m_CursorSprite;
  if (sprite) img->SetSprite(sprite);

  if (pushed) {
    const engine::Vec3 p = GetPosition();
    auto hits = engine::ui::PointerRouter::HitAll({p.x, p.y});
    // The cursor sits at the tested point and can be hit too; left in the list, it could become
    // the target of its own press.
    for (auto it = hits.begin(); it != hits.end(); ++it) {
      if (it->node.Get() == self) {
        hits.erase(it);
        break;
      }
    }
    if (!hits.empty() && hits.front().node) {
      m_PressObj = hits.front().node;
      Send(PointerEventKind::Enter);
      Send(PointerEventKind::Down);
    }
  }
  if (!m_PressObj) return;
  if (released) {
    if (IsOver(m_PressObj.Get())) {
      Send(PointerEventKind::Up);
      Send(PointerEventKind::Click);
    } else {
      Send(PointerEventKind::Exit);
    }
    m_PressObj = nullptr;
  } else if (held) {
    // Sent on each frame of the hold, the press frame included, so the target gets Enter or Exit
    // repeatedly and not just on a change.
    Send(IsOver(m_PressObj.Get()) ? PointerEventKind::Enter : PointerEventKind::Exit);
  }
}
