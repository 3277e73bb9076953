#pragma once
// Two pots on a small rig (pot L: 4 markers at heights 0 .. -3, pot R: 6 at 0 .. -5,
// wire scales 1 .. n, barrel markers half a unit apart, every parent at the origin),
// their manager, a quest manager and the get fixture's HUD, items and queue.
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {

class PotsTest : public FieldGetTest {
 protected:
  using Mng = scr_03_07_Que01_PotMng;
  using Pot = scr_03_07_Que01_PotCtrl;
  using Goods = Mng::ePUT_GOODS;
  using Q = scr_03_91_FieldQueStepMngCtrl;

  void SetUp() override {
    FieldGetTest::SetUp();
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    Build();
  }

  // The rig under an inactive root, switched on at the end: the manager's creation sees
  // its pots, and the pots start on the next frame.
  void Build() {
    root = engine::Node::Create("Question");
    root->Activate(false);
    engine::Node* mngNode = engine::Node::Create("Pots", root);
    pots[0] = MakePot("PotL", 4);
    pots[1] = MakePot("PotR", 6);
    mng = mngNode->Add<Mng>().Get();
    mng->ArrayPotCtrl = {engine::Ref<Pot>(pots[0]), engine::Ref<Pot>(pots[1])};
    root->Activate(true);
    RunFrames(1);
    mng->Init(hub.Get());
  }

  Pot* MakePot(const std::string& name, int steps) {
    engine::Node* n = engine::Node::Create(name, root);
    Pot* p = n->Add<Pot>().Get();
    for (int i = 0; i < steps; ++i) {
      engine::Node* m = engine::Node::Create("pos_" + std::to_string(i), n);
      m->SetLocalPosition({0.0f, -static_cast<float>(i), 0.0f});
      m->SetLocalScale({1.0f, 1.0f + static_cast<float>(i), 1.0f});
      p->ArrayPotPos.emplace_back(m);
      engine::Node* bm = engine::Node::Create("bpos_" + std::to_string(i), n);
      bm->SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
      p->ArrayBarrelPos.emplace_back(bm);
      engine::Node* icon = engine::Node::Create("icn_Step" + std::to_string(i), n);
      icon->Add<engine::render::SpriteView>();
      icon->Add<engine::physics2d::CircleCollider2D>();
      p->ArrayActiveAI.emplace_back(icon);
    }
    p->ArrayActiveAI.emplace_back();  // an empty entry is skipped
    auto part = [&](const char* what) {
      engine::Node* o = engine::Node::Create(what, n);
      o->SetLocalPosition({7.0f, 9.0f, 2.0f});
      o->SetLocalScale({2.0f, 1.0f, 3.0f});
      return o;
    };
    p->MovePot.PotObject = part("Pot");
    p->MovePot.WireObject = part("Wire");
    p->MovePot.BarrelObject_L = part("BarrelL");
    p->MovePot.BarrelObject_R = part("BarrelR");
    p->MovePot.KeyObject = part("Key");
    p->MovePot.SmallIceObject = part("SmallIce");
    p->MovePot.BigIceObject = part("BigIce");
    p->ReMovePot.PotObject = part("Counter");
    p->ReMovePot.WireObject = part("CounterWire");
    return p;
  }

  Pot* L() const { return pots[0]; }
  Pot* R() const { return pots[1]; }
  // The pot straight at a step with exactly these goods, no move pending.
  static void Place(Pot* p, int step, const std::vector<Goods>& goods) {
    p->ClearGoods();
    for (Goods g : goods) p->PutON(g);
    p->SetPos(step);
    p->CancelMove();
  }
  // Frames until no pot moves and the manager has noticed (at most a second and a bit).
  void Settle() {
    for (int i = 0; i < 40 && (L()->m_iMoveAtPosIdx >= 0 || R()->m_iMoveAtPosIdx >= 0 || mng->m_bMovePot ||
                               mng->m_bReqMovePot);
         ++i) {
      RunFrames(1);
    }
  }
  void Select(Mng::ITEM_CODE code) { ui->SelectItemCodeEX_StoreObject(static_cast<int>(code)); }
  Q::MAIN_Q_STEP Step() const { return q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_1); }
  bool Sub(int n) const { return q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, n); }

  std::shared_ptr<Q> q;
  engine::Node* root = nullptr;
  Pot* pots[2] = {nullptr, nullptr};
  Mng* mng = nullptr;
};

}  // namespace fieldtest
