#pragma once
// The Park's asset loaders (stage id 0, first sub-stage). Sprite objects under "Obj" and
// "BG" name sprites of the two Park sheets, listed in the field's sprite-info list
// (assets/Field/FieldSpriteList.txt). The stage manager's object loads the music and
// ambient loop from the package "field_audio_03_01_park". Every one of them loads.
#include <string>

#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline constexpr const char* kParkObjectsSheet = "Field/Park/spr_03_01_Park_Objects";
inline constexpr const char* kParkBGSheet = "Field/Park/spr_03_01_Park_BG";
inline constexpr const char* kParkAudioPackage = "field_audio_03_01_park";
inline constexpr const char* kParkBgmClip = "snd_03_01_bgm_Park";
inline constexpr const char* kParkEnvClip = "snd_03_01_env_Park";

// The project path of a Park sheet ("Assets/Resources/<sheet>.png").
std::string ParkSheetAsset(const char* sheet);
// A sprite view and a loader for sprite `sprite` of `sheet` on `n`.
void AddParkSpriteLoader(engine::NodeBuilder n, const char* sheet, const char* sprite, engine::Vec2 size);
// The sprite objects; `stageMng` gets the STAGE_MNG loader of the music and ambient loop.
void AddParkLoaders(engine::SceneBuilder& b, engine::NodeBuilder stageMng);

}  // namespace content::standin
