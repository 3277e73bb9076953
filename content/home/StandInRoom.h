#pragma once
// A stand-in room scene: a root with scr_01_01_RoomCmnCtrl for the given room, its child
// "Interior" (where the room makes its layer bases), the question hint pictures over the
// hint areas of the question rule (columns 0 to 10 from row 7 up; in No301 to No303 also
// columns 25 to 35) and an answer picture, hidden until the editor shows it.
//
//   content::RegisterStandInRoomScene(eROOMID::No101);   // "scn_01_01_RoomStandIn"
//   Content::Scene("scn_01_01_RoomNo203", [](SceneBuilder& b) {
//     content::BuildStandInRoom(b.Root("RoomNo203"), eROOMID::No203);
//   });
#include "data/HomeEnums.h"

namespace engine {
class NodeBuilder;
}

namespace content {

inline constexpr const char* kStandInRoomScene = "scn_01_01_RoomStandIn";
inline constexpr const char* kRoomHintPicture0 = "Home/spr_01_01_Img_QHint_00";
inline constexpr const char* kRoomHintPicture1 = "Home/spr_01_01_Img_QHint_01";
inline constexpr const char* kRoomAnswerPicture = "Home/spr_01_01_Img_QAnswer";

// Builds the room under root; declares the hint and answer pictures' sizes.
void BuildStandInRoom(engine::NodeBuilder root, scr_01_00_HomeBaseControl_eROOMID room);
// The scene kStandInRoomScene holding that room.
void RegisterStandInRoomScene(scr_01_00_HomeBaseControl_eROOMID room);

}  // namespace content
