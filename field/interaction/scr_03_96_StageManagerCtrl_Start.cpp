// The stage manager's start steps, the set-up and loader steps of its load, and the
// accessors of the stage's settings and art.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"
#include "screens/scr_10_03_HintController.h"

using M = scr_03_96_StageManagerCtrl;

namespace {
// Roots are tried in list order and the first one holding a T decides, so with several in the
// stage the earlier root wins. Null roots are skipped.
template <typename T>
T* FindUnderRoots(const std::vector<engine::Node*>& roots, bool includeInactive) {
  for (engine::Node* r : roots) {
    if (T* t = r ? r->FindInSubtree<T>(includeInactive) : nullptr) return t;
  }
  return nullptr;
}

// Null for a negative index or one past the end: with four entries, 3 gives the last, while 4 and
// -1 give null. The pointer leads into the vector itself, so the getters below copy the element
// out at once and never write through it.
template <typename T>
T* At(const std::vector<T>& v, int idx) {
  return idx >= 0 && static_cast<size_t>(idx) < v.size() ? const_cast<T*>(&v[static_cast<size_t>(idx)]) : nullptr;
}
}  // namespace

// Everything here comes from one reading of the scene roots. The puzzles are gathered with the hub
// held at this moment, so m_pFieldMngCtrl has to be set beforehand for them to receive it.
void M::OnStart() {
  const std::vector<engine::Node*> roots = GetRootObjs();
  m_pItemSprListCtrl = FindUnderRoots<scr_03_96_StageItemSprListCtrl>(roots, true);
  m_lstPzlAddProcs = fieldinteraction::GatherPuzzles(roots, m_pFieldMngCtrl.Get());
  // An empty holder: every slot empty.
  if (!StageCommonInfo) StageCommonInfo = node()->Add<scr_03_96_StageInfoCtrl>();
  // Only one placeholder is switched off: the first found that is active in the tree. One that is
  // already inactive does not end the search, so a later root can still supply it.
  for (engine::Node* r : roots) {
    if (!r) continue;
    engine::Node* dummy = r->Name() == "Dummy_Chara" ? r : r->FindDescendant("Dummy_Chara");
    if (dummy && dummy->IsActiveInTree()) {
      dummy->Activate(false);
      break;
    }
  }
  RarePigmentArriveRatio = 5.0f;
}

// Hands the stage's art to its cat and treasure box. The holder is created here too if it is still
// absent, so `art` can be read without a check even when this runs before OnStart.
void M::StageInitCatAndBox(bool bIsFieldStage) {
  const std::vector<engine::Node*> roots = GetRootObjs();
  if (!StageCommonInfo) StageCommonInfo = node()->Add<scr_03_96_StageInfoCtrl>();
  const scr_03_96_StageInfoCtrl* art = StageCommonInfo.Get();
  if (bIsFieldStage) scr_10_03_HintController::NowQuestion_Number_Init();
  // Unlike the sprite list in OnStart, inactive objects are not searched here: a cat or box that
  // is inactive now leaves its reference empty and gets no StageInit.
  m_pCatCtrl = FindUnderRoots<scr_03_00_FieldCmn_CatCtrl>(roots, false);
  if (scr_03_00_FieldCmn_CatCtrl* cat = m_pCatCtrl.Get()) cat->StageInit(art->CatMaterial);
  m_pTreBoxCtrl = FindUnderRoots<scr_03_00_FieldCmn_TreBoxCtrl>(roots, false);
  if (scr_03_00_FieldCmn_TreBoxCtrl* box = m_pTreBoxCtrl.Get()) {
    box->StageInit(art->TresureBoxMaterialList, art->TresureBoxLockOpenSprite);
  }
  // The box manager belongs to the hub, not to this stage, so a stage that is not a field stage
  // leaves its textures as they are.
  if (!bIsFieldStage) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (scr_03_00_FieldCmn_TreBoxMngCtrl* mng = hub ? hub->m_pTreBoxMngCtrl.Get() : nullptr) {
    mng->SetTexture(art->TresureBoxLocklessSprite, art->TresureBoxOpenSprite, art->TresureBoxKeySprite);
  }
}

// Appends to both lists without clearing them, so it can be called for several roots in turn, but
// the same root given twice would have its loaders requested twice.
void M::CollectLoaders(engine::Node* root) {
  if (!root) return;
  for (scr_03_00_FieldSpriteLoader* l : root->FindAllInSubtree<scr_03_00_FieldSpriteLoader>(true)) {
    m_lstSprLoaders.emplace_back(l);
  }
  for (scr_03_00_FieldAudioClipLoader* l : root->FindAllInSubtree<scr_03_00_FieldAudioClipLoader>(true)) {
    m_lstAudioClipLoaders.emplace_back(l);
  }
}

// Starts the loads of what CollectLoaders gathered, so that has to come first; the two polls below
// then watch the same lists. Loaders destroyed in the meantime are skipped. Without a hub the
// requests are still made, with null passed on.
void M::ReqLoadLoaders() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  for (const auto& r : m_lstSprLoaders) {
    if (scr_03_00_FieldSpriteLoader* l = r.Get()) l->ReqLoadSprite(hub);
  }
  scr_03_00_FieldAudioClipManager* clips = hub ? hub->m_pAudioClipMngCtrl.Get() : nullptr;
  for (const auto& r : m_lstAudioClipLoaders) {
    if (scr_03_00_FieldAudioClipLoader* l = r.Get()) l->ReqLoadAudioClip(clips);
  }
}

bool M::IsSprLoadersLoading() const { return scr_03_00_FieldSpriteLoader::IsLoading(m_lstSprLoaders); }

bool M::IsAudioClipLoadersLoading() const {
  return scr_03_00_FieldAudioClipLoader::IsLoading(m_lstAudioClipLoaders);
}

// The getters from here on read the art holder afresh at each call, and give null while there is
// none.
std::shared_ptr<engine::render::Material> M::GetCatMaterial() const {
  const auto* a = StageCommonInfo.Get();
  return a ? a->CatMaterial : nullptr;
}
std::shared_ptr<engine::render::Sprite> M::GetTreBoxBGSprite() const {
  const auto* a = StageCommonInfo.Get();
  return a ? a->TresureBoxBGSprite : nullptr;
}
std::shared_ptr<engine::render::Sprite> M::GetGetTreSprite() const {
  const auto* a = StageCommonInfo.Get();
  return a ? a->GetTresureSpriteAtClear : nullptr;
}
std::shared_ptr<engine::render::Sprite> M::GetPaintSprite(int idx) const {
  const auto* a = StageCommonInfo.Get();
  auto* p = a ? At(a->PaintObjectListEX, idx) : nullptr;
  return p ? *p : nullptr;
}
std::shared_ptr<engine::render::Material> M::GetPaintMaterial(int idx) const {
  const auto* a = StageCommonInfo.Get();
  auto* p = a ? At(a->PaintMaterialList, idx) : nullptr;
  return p ? *p : nullptr;
}
std::shared_ptr<engine::render::Material> M::GetTreBoxMaterial(int idx) const {
  const auto* a = StageCommonInfo.Get();
  auto* p = a ? At(a->TresureBoxMaterialList, idx) : nullptr;
  return p ? *p : nullptr;
}
// Returns a copy of the whole list, so changes by the caller do not reach the stage's art. Without
// a holder the list is empty.
std::vector<std::shared_ptr<engine::render::Sprite>> M::GetTresureBoxLockOpenSprite_InBln() const {
  const auto* a = StageCommonInfo.Get();
  return a ? a->ArrayTresureBoxLockOpenSprite_InBln : std::vector<std::shared_ptr<engine::render::Sprite>>{};
}
std::shared_ptr<engine::render::Sprite> M::GetTresureBoxLockOpenSprite_InBln(int idx) const {
  const auto* a = StageCommonInfo.Get();
  auto* p = a ? At(a->ArrayTresureBoxLockOpenSprite_InBln, idx) : nullptr;
  return p ? *p : nullptr;
}
