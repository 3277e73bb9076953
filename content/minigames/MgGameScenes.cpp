// A stand-in of the cannon shot's scene until its game is built (the frog jump and sweets
// catch have their own): a camera, a background, a picture to tap, a 20-second stand-in game.
#include <string>

#include "content/minigames/MgSceneParts.h"
#include "content/minigames/MgScenes.h"
#include "content/minigames/MgStandInGame.h"
#include "platform/audio/Clips.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using engine::Color;
using Sprites = engine::render::Sprites;

constexpr float kTimeLimit = 20.0f;

struct GameStandIn {
  const char* scene;
  const char* art;  // picture name part
  Color sky;
};

constexpr GameStandIn kGames[] = {
    {"04_07_CanonShot", "CanonShot", {0.75f, 0.85f, 0.60f, 1.0f}},
};

void BuildGame(engine::SceneBuilder& b, const GameStandIn& g) {
  mgparts::Camera(b, g.sky);
  auto root = b.Root(g.scene);
  const std::string art = std::string("Sprites/Mg/spr_04_") + g.art;
  mgparts::Picture(root, "Img_Back", art + "_Back", {0, 0, 0}, {20.48f, 11.52f}, -10);
  mgparts::Picture(root, "Img_Target", art + "_Target", {0, -1.0f, 0}, {3.2f, 3.2f}, 0);
  root.Child("Game").Add<MgStandInGame>([&](MgStandInGame& m) {
    m.m_MaxTime = kTimeLimit;
    m.m_ScoreSprite = Sprites::Load(art + "_Score");
    m.m_Bgm = engine::audio::Clips::Load(std::string("Sounds/snd_04_") + g.art + "_Bgm");
  });
}
}  // namespace

void RegisterMgGameScenes() {
  for (const GameStandIn& g : kGames) {
    engine::Content::Scene(g.scene, [&g](engine::SceneBuilder& b) { BuildGame(b, g); });
  }
}

}  // namespace content
