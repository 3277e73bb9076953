#pragma once
// A mini game's benchmark world: an engine over the project's assets with the content
// registered, a sound manager and a flow that loads no scenes of its own (it stays in
// LOAD_GAME and ticks the timer), so a game scene runs as the flow runs it.
#include <string_view>

#include "content/RegisterAll.h"
#include "content/templates/NumberDisplay.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Assets.h"

namespace bench {

struct MgWorld {
  static constexpr float kDt = 1.0f / 30;

  explicit MgWorld(const char* assets) {
    engine::Log::SetEcho(false);
    engine::Assets::SetRoot(assets);
    content::RegisterAll();
    engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    engine::Node* f = engine::Node::Create("Flow");
    f->Activate(false);
    flow = f->Add<MgCommon>();
    engine::NodeBuilder hud(engine::Node::Create("Hud"), nullptr);
    flow->m_TimeNum = content::DigitNumber(hud, "Num_Timmer", {0, 0}, 90.0f, 3);
    f->Activate(true);
    e.Step(kDt);
  }
  ~MgWorld() {
    engine::Content::Clear();
    engine::Assets::ResetRoot();
  }
  // Unloads the scene of that name, then one frame.
  void Drop(std::string_view name) {
    for (engine::Scene* s : e.Scenes()) {
      if (s->Name() == name) {
        e.DestroyScene(s);
        break;
      }
    }
    e.Step(kDt);
  }

  engine::Engine e;
  engine::Ref<MgCommon> flow;
};

}  // namespace bench
