/*
 * Builds a jar with a hidden balloon over it and the sequence that a tap on the balloon plays. The
 * tap goes from the balloon's control to the hub, which boots the sequence; its timeline switches
 * the balloon off, and the item component in the after-play list then gives the coin. The balloon
 * is built before the sequence that binds it, and its control is added last, once the sequence's
 * node exists.
 */
#include "content/stages/HouseStandInCoin.h"

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_ProcAftSeqMng.h"
#include "field/core/scr_03_94_ProcAftSeq_GetItemCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr Vec3 kBalloonSize{0.9f, 0.5f, 0.2f};
constexpr const char* kBalloonOffTrack = "Balloon Off";

// Ground height depends on depth alone, so objects at the same z and lift stand level whatever
// their x.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

std::shared_ptr<tl::TimelineAsset> CoinTimeline() {
  tl::TimelineBuilder t(1.0);
  // The balloon stays visible from 0.0 to 0.4 and goes off after that. The Inactive setting keeps
  // it off once the timeline has ended, instead of bringing back its earlier state.
  t.Activation(kBalloonOffTrack).Clip(0.0, 0.4).After(tl::AfterPlay::Inactive);
  return t.Build(std::string("Sequence/") + kCoinSequence);
}
}  // namespace

void StandInCoinBalloonCtrl::OnClick() {
  // The base class's own click handling runs first. Without a hub or a sequence object, that is
  // all the tap does.
  scr_03_95_TEC_BalloonCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && SequenceObj) hub->ReqBootTouchEvent_CallSeq(SequenceObj.Get(), this, nullptr, nullptr, nullptr);
}

engine::NodeBuilder AddHouseCoinBalloon(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  auto jar = obj.Child("obj_StandIn_CoinJar").Pos(OnGround(-1.2f, 1.2f, 0.3f));
  jar.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.5f, 0.6f});
    v.SetColor({0.6f, 0.75f, 0.7f, 1.0f});
  });
  LookBox(jar, {0.5f, 0.6f, 0.5f}, look::kTeal, "spr_03_00_StandIn_CoinJar");
  // The walk sequence later finds this node as "Obj/" plus kCoinBalloon to open it, so its parent
  // and name must stay in step with that path.
  auto bln = obj.Child(kCoinBalloon).Pos(OnGround(-1.2f, 1.0f, 2.6f)).Active(false);
  bln.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(kBalloonSize); });
  bln.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({kBalloonSize.x, kBalloonSize.y});
    v.SetColor({1.0f, 0.9f, 0.45f, 1.0f});
    v.SetSprite(PictureSprite("spr_03_00_StandIn_Bln_Coin", {kBalloonSize.x, kBalloonSize.y}));
  });
  auto seq = b.Root("Sequence").Child(kCoinSequence);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(CoinTimeline());
    // Bindings are matched by track name, so this must use the same constant as CoinTimeline.
    d.SetBinding(kBalloonOffTrack, bln.node());
  });
  auto get = seq.Add<scr_03_94_ProcAftSeq_GetItemCtrl>(
      [](scr_03_94_ProcAftSeq_GetItemCtrl& g) { g.GetItem.GetItemCodeKeyWord = kCoinItem; });
  // Adding the item component to the node is not enough: this list is what ties it to the end of
  // the sequence.
  seq.Add<scr_03_91_ProcAftSeqMng>([&](scr_03_91_ProcAftSeqMng& m) { m.ArrayProcAfterPlay = {get}; });
  auto seqNode = seq.node();
  bln.Add<StandInCoinBalloonCtrl>([seqNode](StandInCoinBalloonCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.SequenceObj = seqNode;
  });
  return bln;
}

}  // namespace content::standin
