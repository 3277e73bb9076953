#pragma once
// The home's roaming character and its six cats, as the home scene holds them:
//
//   room->CreateChara(engine::TemplateRef{content::kRoomCharaTemplate});
//   room->CreateCat({engine::TemplateRef{content::RoomCatTemplate(2)}, room, slot});
//
// The character puts on its costume model at start (the shared character animator); each
// cat is a picture with the cats' animator (sit, loaf and loll groups, stand-ups, walk
// and run, a blink on face layer 2).
#include <string>

namespace content {

inline constexpr const char* kRoomCharaTemplate = "prf_01_00_RoomChara";
inline constexpr const char* kRoomCatAnimator = "Models/Animators/ant_01_00_Cat";
inline constexpr int kRoomCatTemplates = 6;

// "prf_01_00_Cat_00" .. "prf_01_00_Cat_05".
std::string RoomCatTemplate(int i);
void RegisterRoomCharaTemplates();

}  // namespace content
