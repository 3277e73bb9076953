// Placed interior: set-up, flip and the placement rectangles.
#include "home/scr_01_01_RoomInteriorCtrl.h"

#include <cmath>

#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/PointerHooks.h"

using Ctrl = scr_01_01_RoomInteriorCtrl;

namespace {
constexpr const char* kSpriteChild = "Sprite";
constexpr const char* kRectFillChild = "RectFillObj";
constexpr float kRectFillZ = -10.0f;

// Order 0 removes the rectangle before a colour is asked for, so white is left for orders outside
// 1 to 3.
engine::Color RectFillColour(int order) {
  switch (order) {
    case 1: return {0.0f, 1.0f, 0.0f, 0.5f};
    case 2: return {1.0f, 0.0f, 0.0f, 0.5f};
    case 3: return {0.0f, 1.0f, 0.95f, 0.5f};
    default: return {1.0f, 1.0f, 1.0f, 0.5f};
  }
}
}  // namespace

// Call once per interior: each call adds another picture, touch box and set of hooks. The sizes
// are worked out first because the picture and the box are laid out from them, and placing at room
// cell (x, y) comes last. Without a node nothing is set.
void Ctrl::_CreateSetting(engine::Node* parent, std::string imageName, int32_t x, int32_t y,
                          std::shared_ptr<engine::render::Sprite> spr, int32_t localIndex,
                          const scr_SealInteriorInfo::SealDataInfo* info) {
  engine::Node* self = node();
  if (!self) return;
  m_ItrSealObjName = std::move(imageName);
  m_priv_local_upx = x;
  m_priv_local_upy = y;
  m_priv_LocalIndex = localIndex;
  m_priv_SealInfo = info;
  m_Priv_SetType = info ? info->m_SetType : scr_SealInteriorInfo::eSetType::Unknow;
  m_priv_ParentNode = parent;

  // Without a sprite the size is zero, which gives zero cells and an empty touch box.
  const engine::Vec2 px = spr ? spr->PixelSize() : engine::Vec2(0.0f);
  // 100 pixels make one unit and four cells make one unit: a picture of 130 by 75 pixels is 1.3 by
  // 0.75 units, and 5.2 by 3 cells count as 5 by 3.
  m_Priv_SprSize = px / 100.0f;
  // One cell is 25 pixels; a part cell does not count.
  m_Priv_UnitSize = {static_cast<int>(std::trunc(m_Priv_SprSize.x * 4.0f)),
                     static_cast<int>(std::trunc(m_Priv_SprSize.y * 4.0f))};

  // The picture is a child of its own so that Flip can mirror it without mirroring the stacked
  // interiors, which hang under the interior's node.
  engine::Node* picture = engine::Node::Create(kSpriteChild, self);
  picture->SetLocalPosition({0.0f, m_Priv_SprSize.y * 0.5f, 0.0f});
  picture->Add<engine::render::SpriteView>()->SetSprite(spr);
  m_SpriteTransform = picture;

  // The touch box covers the picture; the interior's own point is the picture's bottom centre.
  auto box = self->Add<engine::physics2d::BoxCollider2D>();
  box->SetSize(m_Priv_SprSize);
  box->SetOffset({0.0f, m_Priv_SprSize.y * 0.5f});
  auto hooks = self->Add<engine::ui::PointerHooks>();
  // Moves have no hook; between press and release the held pointer is followed frame by frame.
  hooks->Add(engine::ui::PointerEventKind::Click) += engine::BindWeak(this, &Ctrl::OnPointerClick);
  hooks->Add(engine::ui::PointerEventKind::Down) += engine::BindWeak(this, &Ctrl::OnPointerDown);
  hooks->Add(engine::ui::PointerEventKind::Up) += engine::BindWeak(this, &Ctrl::OnPointerUp);

  _PotisonUpdate(parent, x, y);
}

engine::Node* Ctrl::GetSpriteTransform() {
  // An empty reference is filled again by the child's name, passing over a destroyed node. The
  // result can still be none, and Flip then does nothing.
  if (!m_SpriteTransform && node()) {
    engine::Node* n = node()->FindPath(kSpriteChild);
    if (n && !n->IsDestroyed()) m_SpriteTransform = n;
  }
  return m_SpriteTransform.Get();
}

void Ctrl::Flip() {
  engine::Node* picture = GetSpriteTransform();
  if (!picture) return;
  engine::Vec3 s = picture->LocalScale();
  // Negating the sign makes a second flip restore the first. The touch box is centred across the
  // picture, so it fits both ways round.
  s.x = -s.x;
  picture->SetLocalScale(s);
}

void Ctrl::_ReqRectFill_ON(bool placeable) { _local_recursive_ReqRectFill_ORDER(placeable ? 1 : 2); }
void Ctrl::_ReqRectFill_PASTE() { _local_recursive_ReqRectFill_ORDER(3); }
void Ctrl::_ReqRectFill_CLEAR() { _local_recursive_ReqRectFill_ORDER(0); }

// Each interior keeps its own rectangle: the first order creates it and later ones only recolour
// it, so repeated drag steps do not pile up nodes.
void Ctrl::_local_recursive_ReqRectFill_ORDER(int order) {
  engine::Node* self = node();
  if (!self) return;
  if (!m_prv_RectFillObject) {
    engine::Node* n = self->FindPath(kRectFillChild);
    // A rectangle already destroyed is not taken up again, so an order straight after a clear
    // builds a new one.
    if (n && !n->IsDestroyed()) m_prv_RectFillObject = n;
  }
  if (order == 0) {
    if (engine::Node* n = m_prv_RectFillObject.Get()) engine::Destroy(n);
    m_prv_RectFillObject = nullptr;
  } else {
    engine::Node* fill = m_prv_RectFillObject.Get();
    if (!fill) {
      fill = engine::Node::Create(kRectFillChild, self);
      fill->SetLocalPosition({0.0f, m_Priv_SprSize.y * 0.5f, kRectFillZ});
      // Scaled by whole cells, so a picture of 5 by 3 cells gets scale 5 by 3. This is the
      // picture's own cell height, not the one m_UnitSize takes from the record.
      fill->SetLocalScale({static_cast<float>(m_Priv_UnitSize.x), static_cast<float>(m_Priv_UnitSize.y), 1.0f});
      auto view = fill->Add<engine::render::SpriteView>();
      // The range picture is one cell; without an editor there is none and nothing shows.
      if (const auto* editor = scr_01_02_RoomEditController::refacc.Get()) {
        view->SetSprite(editor->m_InstanceSprImg_01_02_Img_Range);
      }
      m_prv_RectFillObject = fill;
    }
    if (auto* view = fill->Get<engine::render::SpriteView>()) view->SetColor(RectFillColour(order));
  }
  // Order 0 goes down the stack as well, so clearing the lowest interior clears everything
  // standing on it.
  for (Ctrl* child : ChildInteriors()) child->_local_recursive_ReqRectFill_ORDER(order);
}
