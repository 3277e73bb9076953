#pragma once
// The field HUD scene's builder and its icon template.
namespace engine {
class SceneBuilder;
}

namespace content {
void BuildFieldItemHud(engine::SceneBuilder& b);
void RegisterFieldItemHudTemplates();
}  // namespace content
