// The treasure box's stage art and the treasure-box manager's sequences, pictures and
// pause.
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderView.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Image.h"

namespace {
// Every node below `n` (not `n` itself), inactive ones included, depth first.
template <typename Fn>
void ForEachBelow(engine::Node* n, const Fn& fn) {
  for (engine::Node* c : n->Children()) {
    // A parent is visited before its children, which settles the order in which StageInit meets
    // nodes of the same name.
    fn(c);
    ForEachBelow(c, fn);
  }
}
}  // namespace

// Finds the objects first, then applies the art to them. The search runs at each call, and an
// object whose name is not found keeps the reference from an earlier call.
void scr_03_00_FieldCmn_TreBoxCtrl::StageInit(const std::vector<std::shared_ptr<engine::render::Material>>& aryKeyPaintMat,
                                              std::shared_ptr<engine::render::Sprite> sprLockOpenObj) {
  ForEachBelow(node(), [&](engine::Node* c) {
    for (size_t i = 0; i < ArrayKeyPaintObjNameList.size() && i < kKeyPaintCount; ++i) {
      // The position of a name in the list fixes the slot and so the material. There is no early
      // exit, so of several nodes with one name the last visited is kept. Names past the fourth
      // are ignored.
      if (c->Name() == ArrayKeyPaintObjNameList[i]) m_aryKeyPaintObjs[i] = c;
    }
    if (c->Name() == StrLockOpenObjName) m_pLockOpenObj = c;
  });
  // A set of any other size leaves the keys as authored.
  if (aryKeyPaintMat.size() == kKeyPaintCount) {
    // A set of three changes no key; a set of four with material 2 empty repaints keys 0, 1 and 3
    // and leaves key 2 alone.
    for (size_t i = 0; i < kKeyPaintCount; ++i) {
      engine::Node* key = m_aryKeyPaintObjs[i].Get();
      auto* view = key ? key->Get<engine::render::SpriteView>() : nullptr;
      if (view && aryKeyPaintMat[i]) view->SetMaterial(aryKeyPaintMat[i]);
    }
  }
  engine::Node* lock = m_pLockOpenObj.Get();
  auto* lockView = lock ? lock->Get<engine::render::SpriteView>() : nullptr;
  if (sprLockOpenObj && lockView) lockView->SetSprite(std::move(sprLockOpenObj));
}

engine::Node* scr_03_00_FieldCmn_TreBoxMngCtrl::GetTreBoxSeqObj(GET_SEQ_TYPE type) const {
  // This flag is separate from ReqPause, which stops the animators but does not hide the
  // sequences.
  if (m_IsPauseSeq) return nullptr;
  switch (type) {
    case GET_SEQ_TYPE::TRE_BOX_IN: return SeqObj_TreBoxIN.Get();
    case GET_SEQ_TYPE::TRE_BOX_OUT: return SeqObj_TreBoxOUT.Get();
    case GET_SEQ_TYPE::TRE_BOX_COMPLETE: return SeqObj_TreBoxCOMPLETE.Get();
    default: return nullptr;
  }
}

void scr_03_00_FieldCmn_TreBoxMngCtrl::OnStart() {
  // The list is a snapshot taken at start, so ReqPause does not reach an animator added later.
  // Clearing it first keeps a second start from listing animators twice.
  m_lstAnimators.clear();
  std::vector<engine::Node*> roots;
  if (engine::Scene* s = node()->GetScene()) {
    roots = s->RootNodes();
  } else {
    // A node outside any scene: its own top ancestor stands for the scene.
    engine::Node* top = node();
    while (top->Parent()) top = top->Parent();
    roots = {top};
  }
  for (engine::Node* r : roots) {
    // The search starts at the scene's roots rather than at this node, so a pause also stops
    // animators that lie outside the manager's own branch.
    for (engine::anim::Animator* a : r->FindAllInSubtree<engine::anim::Animator>(true)) m_lstAnimators.emplace_back(a);
  }
}

void scr_03_00_FieldCmn_TreBoxMngCtrl::ReqPause() {
  for (const auto& a : m_lstAnimators) {
    if (engine::anim::Animator* an = a.Get()) an->SetSpeed(0.0f);
  }
}

void scr_03_00_FieldCmn_TreBoxMngCtrl::ReqReleasePause() {
  for (const auto& a : m_lstAnimators) {
    // The speed becomes 1 even for an animator that ran at another speed before the pause;
    // references that have become empty are skipped.
    if (engine::anim::Animator* an = a.Get()) an->SetSpeed(1.0f);
  }
}

void scr_03_00_FieldCmn_TreBoxMngCtrl::SetTexture(std::shared_ptr<engine::render::Sprite> lockless,
                                                  std::shared_ptr<engine::render::Sprite> open,
                                                  std::shared_ptr<engine::render::Sprite> key) {
  auto put = [](const engine::Ref<engine::ui::Image>& img, std::shared_ptr<engine::render::Sprite> s) {
    // The three pictures are independent: a null sprite or an unset image leaves that one picture
    // as it was, and the others are still replaced.
    if (engine::ui::Image* i = img.Get(); i && s) i->SetSprite(std::move(s));
  };
  put(m_ImageLockless, std::move(lockless));
  put(m_ImageOpen, std::move(open));
  put(m_ImageKey, std::move(key));
}
