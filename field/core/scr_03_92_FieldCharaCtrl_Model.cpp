// The costume model, its shadow and the character's door balloon.
#include <string>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_92_FieldCharaModelCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/AssetRelease.h"
#include "screens/scr_CharaModelInfo.h"

using Chara = scr_03_92_FieldCharaCtrl;

namespace {
constexpr const char* kModelName = "obj_CharModel";

// The hand's path below the model ("Skeleton/.../Hand_R"); empty when it is not below it.
std::string PathBelow(const engine::Node* hand, const engine::Node* model) {
  if (!hand || !model) return {};
  const std::string full = hand->FullPath();
  const std::string top = model->FullPath();
  // The slash test keeps a sibling with a longer name out: below "/A/Model", "/A/Model/Hand_R"
  // yields "Hand_R", while "/A/Model2/Hand_R" yields an empty path.
  if (full.size() <= top.size() + 1 || full.compare(0, top.size(), top) != 0 || full[top.size()] != '/') return {};
  return full.substr(top.size() + 1);
}

engine::Node* RootNamed(engine::Scene* scene, const std::string& name) {
  if (!scene) return nullptr;
  for (engine::Node* n : scene->RootNodes()) {
    if (n->Name() == name) return n;
  }
  return nullptr;
}
}  // namespace

// Swaps the costume while keeping what belongs to the character: animation controller, size and
// hand node. If no model can be created, the old one stays untouched.
void Chara::SetModel(CharaModelCatalogue::eCharaModelID id) {
  engine::Node* model = scr_CharaModelInfo::CreateModel(id, node());
  if (!model) return;
  const engine::anim::Animator* oldAnimator = m_pAnimator.Get();
  // Held as a shared pointer, so the controller outlives the old model destroyed below.
  std::shared_ptr<engine::anim::Controller> controller = oldAnimator ? oldAnimator->GetController() : nullptr;
  // Without a model before, the new one keeps its size rather than taking none.
  engine::Vec3 scale(1.0f);
  std::string handPath;
  if (engine::Node* old = ModelObject.Get(); old && old != model) {
    // Size and hand path have to be read before the old model is destroyed.
    scale = old->LocalScale();
    handPath = PathBelow(TransRightHand.Get(), old);
    engine::Destroy(old);
  }
  model->SetName(kModelName);
  m_pAnimator = model->Get<engine::anim::Animator>();
  // A model found without a controller to hand on keeps its own.
  if (engine::anim::Animator* a = m_pAnimator.Get(); a && controller) a->SetController(controller);
  model->SetLocalScale(scale);
  auto modelCtrl = model->Add<scr_03_92_FieldCharaModelCtrl>();
  // Set directly; the model's own OnCreate searches the ancestors only while this is empty.
  modelCtrl->m_pParCharCtrl = this;
  ModelObject = model;
  // The same relative path is looked up in the new skeleton, so costumes need matching bone names
  // to keep the hand.
  TransRightHand = handPath.empty() ? nullptr : model->FindPath(handPath);
  m_pObjOnHand = nullptr;
  // Comes after the members point to the new model, so that they no longer refer to the old one.
  engine::ReleaseUnusedAssets();
  m_eModelID = id;
}

void Chara::ResetShadowModel() {
  if (engine::Node* shadow = m_pShadowObj.Get()) shadow->SetLocalScale(m_InitShadowScale);
}

// Finds the sequence for a door that does not open and, on the way, gives the character's balloon
// the stage's sprite. A missing balloon, view or stage only skips the sprite; null is returned
// only without the sequence node.
engine::Node* Chara::GetNotDoorOpenSeqObj() {
  engine::Scene* scene = node() ? node()->GetScene() : nullptr;
  engine::Node* seqRoot = RootNamed(scene, "Sequence");
  engine::Node* seq = seqRoot ? seqRoot->FindPath("seq_03_00_Que_Tre_Dor_NoCat_00") : nullptr;
  if (!seq) return nullptr;
  engine::Node* charRoot = RootNamed(scene, "obj_Char");
  engine::Node* balloon = charRoot ? charRoot->FindPath("bln_03_00_Que_Catdoor") : nullptr;
  auto* view = balloon ? balloon->Get<engine::render::SpriteView>() : nullptr;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (view && stage) {
    // With no sprite from the stage, the balloon keeps the one it has.
    if (auto sprite = stage->GetCharNotDoorOpenSprite()) view->SetSprite(sprite);
  }
  return seq;
}
