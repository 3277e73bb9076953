// The older HUD's sequence-object lookup.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteView.h"

using Ctl = scr_03_00_FieldCmn_UIMngCtrl;

// Finds the get-item and get-paint sequence objects under the scene's sequence roots and can dress
// the matching images under the UI roots on the way. Both searches go through RootsNamed, which
// compares only root objects by exact name. The pictures come through the field hub, taken in
// OnStart when none was set; without them the sequence object is still returned.
void Ctl::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
}

std::vector<engine::Node*> Ctl::RootsNamed(const char* name) const {
  std::vector<engine::Node*> out;
  const engine::Scene* scene = node() ? node()->GetScene() : nullptr;
  if (!scene) return out;
  for (engine::Node* root : scene->RootNodes()) {
    if (root->Name() == name) out.push_back(root);
  }
  return out;
}

engine::Node* Ctl::GetItemSeqObj(int type) const {
  if (type < 0 || type >= static_cast<int>(ArrayItemSeqObjePathList.size())) return nullptr;
  engine::Node* found = nullptr;
  for (engine::Node* root : RootsNamed(STR_SEQ_ROOT_OBJ_NAME)) {
    // No break here: a later root holding the path replaces an earlier one, while GetPaintSeqObj
    // stops at its first.
    if (engine::Node* n = root->FindPath(ArrayItemSeqObjePathList[type])) found = n;
  }
  return found;
}

engine::Node* Ctl::GetItemSeqObj(int type, int itemCode) const {
  engine::Node* seq = GetItemSeqObj(type);
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!seq || !hub) return seq;
  for (engine::Node* root : RootsNamed(STR_UI_ROOT_OBJ_NAME)) {
    engine::Node* n = root->FindPath(kItemImagePath);
    auto* image = n ? n->Get<engine::render::SpriteView>() : nullptr;
    if (!image) continue;
    // A null sprite leaves the image's current picture in place.
    if (auto sprite = hub->GetItemUIImageSprite(itemCode)) image->SetSprite(std::move(sprite));
  }
  return seq;
}

engine::Node* Ctl::GetPaintSeqObj(int paintIdx) const {
  if (paintIdx < 0 || paintIdx >= static_cast<int>(ArrayPainSeqObjePathList.size())) return nullptr;
  engine::Node* seq = nullptr;
  for (engine::Node* root : RootsNamed(STR_SEQ_ROOT_OBJ_NAME)) {
    if ((seq = root->FindPath(ArrayPainSeqObjePathList[paintIdx]))) break;
  }
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  // The images are touched only when a sequence was found; a missing hub or stage manager skips
  // them but not the result.
  if (!seq || !stage) return seq;
  auto ImageAt = [](engine::Node* root, const char* path) -> engine::render::SpriteView* {
    engine::Node* n = root->FindPath(path);
    return n ? n->Get<engine::render::SpriteView>() : nullptr;
  };
  const auto sprite = stage->GetPaintSprite(paintIdx);
  const auto material = stage->GetPaintMaterial(paintIdx);
  for (engine::Node* root : RootsNamed(STR_UI_ROOT_OBJ_NAME)) {
    // Copied, not moved, since the same sprite goes to each UI root.
    if (auto* image = ImageAt(root, kPaintImagePath); image && sprite) image->SetSprite(sprite);
    for (const char* path : {kPaintEffSNPath, kPaintEffLightPath}) {
      if (auto* image = ImageAt(root, path); image && material) image->SetMaterial(material);
    }
  }
  return seq;
}
