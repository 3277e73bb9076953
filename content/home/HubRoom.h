#pragma once
// The hub room "scn_01_01_RoomNo102": its furniture under "Canvas" (the easel
// "Btn_WorldMapCanvas", and "Btn_Gallery", "Btn_Closet", "Btn_Gift", "Btn_SketchBook",
// each a normal and a NEW variant of one name), the record player "Btn_Gramophone" with
// its labels and in/out timelines, 12 trophy displays and the two bears.
namespace engine {
class NodeBuilder;
}

namespace content {

void BuildHubRoom(engine::NodeBuilder root);
void RegisterHubRoomTimelines();

}  // namespace content
