// The carousel's get sequence objects and the picture they show.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

using M = scr_03_00_FieldCmn_UIExMngCtrl;

// Picks the node of a get sequence by kind, and in the overloads with an item code or paint index
// also puts the matching picture on the get image. The picture is set before the node is returned,
// so it is in place when the caller goes on to use the sequence. Nothing here activates the node.
engine::Node* M::GetItemSeqObj(GET_ITEM_SEQ_TYPE type) const {
  switch (type) {
    case GET_ITEM_SEQ_TYPE::GET_ITEM_IN: return SeqObjGetItemIN.Get();
    case GET_ITEM_SEQ_TYPE::GET_ITEM_OUT: return SeqObjGetItemOUT.Get();
    case GET_ITEM_SEQ_TYPE::GET_PAINT_IN: return SeqObjGetPaintIN.Get();
    case GET_ITEM_SEQ_TYPE::GET_PAINT_OUT: return SeqObjGetPaintOUT.Get();
    default: return nullptr;
  }
}

void M::SetGetItemImage(const std::shared_ptr<engine::render::Sprite>& sprite) const {
  const engine::Scene* scene = node() ? node()->GetScene() : nullptr;
  // Without a sprite the image keeps its earlier picture.
  if (!scene || !sprite) return;
  for (engine::Node* root : scene->RootNodes()) {
    if (root->Name() != STR_UI_ROOT_OBJ_NAME) continue;
    engine::Node* n = root->FindPath(STR_GET_ITEM_IMAGE_PATH);
    // A root lacking the path or the image is passed over, and the search goes on to the next
    // root.
    if (auto* image = n ? n->Get<engine::ui::Image>() : nullptr) image->SetSprite(sprite);
  }
}

engine::Node* M::GetItemSeqObj(GET_ITEM_SEQ_TYPE type, scr_03_91_FieldItemMngCtrl::ITEM_CODE itemCode) const {
  engine::Node* seq = GetItemSeqObj(type);
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Without a hub the node is still returned, with the picture left as it was.
  if (seq && hub) SetGetItemImage(hub->GetItemUIImageSprite(static_cast<int>(itemCode)));
  return seq;
}

engine::Node* M::GetItemSeqObj(GET_ITEM_SEQ_TYPE type, scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE paintIdx) const {
  engine::Node* seq = GetItemSeqObj(type);
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (seq && stage) SetGetItemImage(stage->GetPaintSprite(static_cast<int>(paintIdx)));
  return seq;
}
