#pragma once
// The sweets catch's own scene "04_02_SweetsCatch" with a flow (MgSceneFixture.h); helpers
// to start the run, keep the catcher out of play, count throwers out by kind, make an
// object of an entry and hand it to the catcher as a trigger contact would.
#include <string>

#include "minigames/Mg02FallObjBase.h"
#include "minigames/Mg02Main.h"
#include "minigames/Mg02PlayerManager.h"
#include "minigames/Mg02ThrowChara.h"
#include "minigames/Mg02TouchArrow.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"
#include "tests/minigames/MgSceneFixture.h"

namespace mgtest {

class Mg02Test : public MgSceneTest {
 protected:
  using Kind = Mg02ThrowChara::eKIND_LIST;
  using Level = Mg02Main::eLEVEL_LIST;
  using PState = Mg02PlayerManager::eSTATE_LIST;
  using Size = Mg02PlayerManager::eSIZE_LIST;
  using Type = Mg02FallObjBase::eTYPE_LIST;

  void SetUp() override {
    EngineTest::SetUp();
    LoadGame("04_02_SweetsCatch");
    game = engine::FindFirst<Mg02Main>();
    ASSERT_TRUE(game);
    chara = game->m_Chara;
  }
  void StartGame() {
    StartRun(*game);
    RunFrames(2);
  }
  // Nothing reaches the catcher.
  void CatcherOut() {
    chara->node()->FindPath("Hit")->Get<engine::physics2d::Collider2D>()->SetEnabled(false);
  }
  int Out(Kind k) const {
    int n = 0;
    for (const auto& t : game->m_ThrowCharaList) n += t->m_eKind == k && t->m_eState != Mg02ThrowChara::eSTATE_LIST::NONE;
    return n;
  }
  // An object of a template, high above the catcher, frozen so it stays there.
  Mg02FallObjBase* Make(const engine::TemplateRef& t) {
    engine::Node* n = engine::Spawn(t, game->m_FallItemManager.Get());
    n->SetPosition({-9.0f, 4.0f, 0.0f});
    Mg02FallObjBase* o = n->Get<Mg02FallObjBase>();
    o->m_IsPause = true;
    return o;
  }
  Mg02FallObjBase* MakeEntry(int entry) { return Make(game->m_SweetList[size_t(entry)]); }
  Mg02FallObjBase* MakeIce() { return Make(game->m_DamageList[0]); }
  // The catcher meets the object as a trigger contact reports it to both sides.
  void Catch(Mg02FallObjBase* o) {
    chara->OnOverlap2DBegin(*o->node()->Get<engine::physics2d::Collider2D>());
    o->OnOverlap2DBegin(*chara->node()->FindPath("Hit")->Get<engine::physics2d::Collider2D>());
  }
  int Playing(const char* clipPart) {
    int n = 0;
    for (const auto& p : sound->m_SePlayerList) {
      engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
      if (s && s->IsPlaying() && s->GetClip() &&
          zorvUtil::SoundManager::ClipName(s->GetClip()).find(clipPart) != std::string::npos) {
        ++n;
      }
    }
    return n;
  }

  engine::Ref<Mg02Main> game;
  engine::Ref<Mg02PlayerManager> chara;
};

}  // namespace mgtest
