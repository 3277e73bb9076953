#pragma once
// The gallery's content: the entrance "scn_10_07_00_Gallery_Entrance" with its release
// timelines, the viewer "scn_10_07_01_Gallery_Main" with its pages and picture timelines,
// and the seven event-movie templates "prf_10_07_xx_Event_yy" the viewer replays.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::ui {
class Button;
}

namespace content {

void RegisterGalleryEntranceScene();
void RegisterGalleryMainScene();
void RegisterGalleryMovieTemplates();

namespace gallery {
// The screens' Back ("BackButton", top left) and screenshot ("ScrnShotButton", top
// right) corner buttons, clear of the black bars.
inline constexpr const char* kBtnBack = "Sprites/Img/spr_10_07_Btn_Return";
inline constexpr const char* kBtnShot = "Sprites/Img/spr_10_07_Btn_ScreenShot";
engine::Ref<engine::ui::Button> CornerButton(const engine::NodeBuilder& canvas, const char* name, bool right);

// The two silent clips the movies' sound entries name, one music and one effect.
inline constexpr const char* kMovieBgmClip = "snd_10_07_Movie_Bgm";
inline constexpr const char* kMovieSeClip = "snd_10_07_Movie_Se";
}  // namespace gallery

}  // namespace content
