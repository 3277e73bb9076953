#pragma once
// The home scene "scn_01_00_HomeBaseControl" with its controller, the character and six
// cat templates, the two sheet icons and the seal sprite list; the nine room scenes
// "scn_01_01_RoomNo102" and "scn_01_01_Room" + No101 .. No303 (the hub room, content/home/HubRoom.h,
// with its furniture "Canvas/Btn_WorldMapCanvas", "Btn_Gift", "Btn_Closet",
// "Btn_SketchBook", "Btn_Gallery"); and the home's links to the menu bar and mini games.
//
// Room select "scn_01_03_RoomSelect" is built in RoomSelectScene.cpp.
#include <string>

#include "data/HomeEnums.h"

namespace engine {
class Node;
class NodeBuilder;
}  // namespace engine

namespace content {

inline constexpr const char* kItrSpriteList = "home/ItrSpriteList";

// "scn_01_01_RoomNo102", "scn_01_01_RoomNo203", ...
std::string RoomSceneName(scr_01_00_HomeBaseControl_eROOMID room);
void RegisterHomeScenes();
void RegisterRoomSelectScene();
// The room editor over the home, with its stand-in timelines.
void RegisterRoomEditScene();

}  // namespace content
