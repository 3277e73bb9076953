#pragma once
// The house's coin balloon (sub-stage 0): "Obj/bln_StandIn_Coin" over a jar, closed at
// the scene's load and opened by "seq_StandIn_Walk". A tap plays "Sequence/seq_StandIn_Coin"
// through the hub, booted by the balloon; that sequence closes the balloon and its
// after-sequence list hands out "STAGE02_COIN".
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline constexpr const char* kCoinBalloon = "bln_StandIn_Coin";
inline constexpr const char* kCoinSequence = "seq_StandIn_Coin";
inline constexpr const char* kCoinItem = "STAGE02_COIN";

class StandInCoinBalloonCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;

  engine::Ref<engine::Node> SequenceObj;
};

// The jar, the balloon (closed) and the coin sequence; returns the balloon's node.
engine::NodeBuilder AddHouseCoinBalloon(engine::SceneBuilder& b);

}  // namespace content::standin
