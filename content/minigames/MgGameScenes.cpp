// Stand-ins of the game scenes not yet built (the frog jump and sweets catch have their own): a camera, a
// background and a picture to tap, and a stand-in game with a 20-second limit.
#include <string>

#include "content/minigames/MgScenes.h"
#include "content/minigames/MgStandInGame.h"
#include "platform/audio/Clips.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using engine::Color;
using engine::Vec2;
using engine::Vec3;
using Sprites = engine::render::Sprites;

constexpr float kTimeLimit = 20.0f;
constexpr float kViewHalfHeight = 5.76f;  // 1152 design units at 100 per world unit

struct GameStandIn {
  const char* scene;
  const char* art;  // picture name part
  Color sky;
};

constexpr GameStandIn kGames[] = {
    {"04_07_CanonShot", "CanonShot", {0.75f, 0.85f, 0.60f, 1.0f}},
};

void Picture(engine::NodeBuilder parent, const std::string& name, const std::string& sprite, Vec3 pos, Vec2 size, int order) {
  parent.Child(name).Pos(pos).Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(sprite));
    v.SetSize(size);
    v.SetSortingOrder(order);
  });
}

void BuildGame(engine::SceneBuilder& b, const GameStandIn& g) {
  b.Root("Main Camera").Pos({0, 0, -10}).Add<engine::render::Camera>([&](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetOrthographicSize(kViewHalfHeight);
    c.SetClearColor(g.sky);
  });
  auto root = b.Root(g.scene);
  const std::string art = std::string("Sprites/Mg/spr_04_") + g.art;
  Picture(root, "Img_Back", art + "_Back", {0, 0, 0}, {20.48f, 11.52f}, -10);
  Picture(root, "Img_Target", art + "_Target", {0, -1.0f, 0}, {3.2f, 3.2f}, 0);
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
