// The nine pigment pickups of the field's scene as the respawn manager places them: what
// each template holds, the take with and without a sound, and the removal after a
// paused get animation.
#include <gtest/gtest.h>

#include <string>

#include "content/RegisterAll.h"
#include "content/templates/PigmentTemplates.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/MixerGroup.h"
#include "platform/audio/Source.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Spawn.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Pickup = scr_03_00_BasePigmentCtrl;

// Spawns the registered pigment templates and takes them through GetFromContact, as a touch in the
// field would. Place runs one frame after the spawn and then sets the kind, so a test receives a
// pickup that is ready to be taken. The tests read the effects from the hub's pigment counts, the
// sound player list and the pickup's animators. Removal is followed through a node reference,
// because the pickup destroys itself.
class FieldPigmentPickups : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    // The templates have to be registered before Place can spawn them by name.
    content::RegisterAll();
    sm = engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>().Get();
    sound->Init(hub.Get());
    LoadStage();
    // With a real group on the stage, a null output on the player shows that the sound went around
    // it. Without one, null would prove nothing.
    stage->AudioMixerGrp = std::make_shared<engine::audio::MixerGroup>("StageSE", nullptr);
    RunFrames(1);
  }
  Pickup* Place(int kind) {
    engine::Node* n = engine::Spawn(engine::TemplateRef{content::kPigmentTemplates[static_cast<size_t>(kind)]});
    RunFrames(1);
    // A failed spawn, or a template without a pickup, gives null, so callers assert the result
    // before using it.
    Pickup* p = n ? n->Get<Pickup>() : nullptr;
    if (p) p->SetID(kind);
    return p;
  }
  zorvUtil::SoundManager* sm = nullptr;
};

TEST_F(FieldPigmentPickups, EachTemplateHoldsItsKindsPickup) {
  for (int kind = 0; kind < 9; ++kind) {
    SCOPED_TRACE(kind);
    Pickup* p = Place(kind);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->node()->CompareTag("Field_Pigment"));
    // Kind 8 is the rare pickup and kinds 0 to 7 are ordinary ones. Both casts are checked so that
    // no template carries the wrong type.
    EXPECT_EQ(dynamic_cast<scr_03_00_RarePigmentCtrl*>(p) != nullptr, kind == 8);
    EXPECT_EQ(dynamic_cast<scr_03_00_NormalPigmentCtrl*>(p) != nullptr, kind != 8);
    engine::Node* trigger = p->node()->FindPath("Trigger");
    ASSERT_TRUE(trigger);
    auto* box = trigger->Get<engine::physics3d::Collider3D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(p->AudioClip_SE != nullptr, kind != content::kSilentPigmentKind);
    for (engine::anim::Animator* a : {p->Anim_PigObj.Get(), p->Anim_Effect.Get()}) {
      ASSERT_TRUE(a);
      ASSERT_TRUE(a->GetController());
      EXPECT_EQ(a->GetController()->Name(), content::kPigAnimator);
      for (const char* trig : {"In", "Loop", "Get"}) EXPECT_TRUE(a->HasParam(trig)) << trig;
    }
    // Model and effect need an animator each. One shared by both fields would pass the checks in
    // the loop above.
    EXPECT_NE(p->Anim_PigObj.Get(), p->Anim_Effect.Get());
  }
}

TEST_F(FieldPigmentPickups, TheTakeCountsOnceAndSoundsOutsideTheStageGroupExceptTheSilentKind) {
  for (int kind = 0; kind < 9; ++kind) {
    SCOPED_TRACE(kind);
    // Players from the previous kind would otherwise still be counted in the size check below.
    sound->m_arySndPlayerSE.clear();
    Pickup* p = Place(kind);
    ASSERT_TRUE(p);
    const int before = hub->m_pPigMngCtrl->m_aryGetPigs[static_cast<size_t>(kind)];
    p->GetFromContact();
    // The second contact comes before the pickup is gone and must add neither a count nor a sound.
    p->GetFromContact();
    EXPECT_EQ(hub->m_pPigMngCtrl->m_aryGetPigs[static_cast<size_t>(kind)], before + 1);
    if (kind == content::kSilentPigmentKind) {
      EXPECT_TRUE(sound->m_arySndPlayerSE.empty());
      // The silent kind has no player, so the checks that read entry 0 must not run for it.
      continue;
    }
    ASSERT_EQ(sound->m_arySndPlayerSE.size(), 1u);
    const auto& player = sound->m_arySndPlayerSE[0];
    EXPECT_EQ(player->m_Source->GetClip(), p->AudioClip_SE);
    EXPECT_EQ(player->m_Source->Output(), nullptr) << "not through the stage's mixer group";
  }
}

TEST_F(FieldPigmentPickups, TheGetAnimationPlaysOnceAndAPausedPickupGoesOnlyOnceItHasEnded) {
  Pickup* p = Place(1);
  ASSERT_TRUE(p);
  // The reference turns empty when the node is destroyed, while p would be left dangling. Hence p
  // is used only as long as this one holds.
  engine::Ref<engine::Node> pickup = p->node();
  p->GetFromContact();
  RunFrames(3);
  const engine::anim::StateInfo get = p->Anim_PigObj->Current(0);
  ASSERT_TRUE(get.Is(Pickup::kGetState));
  EXPECT_FLOAT_EQ(get.length, content::kPigGetSeconds);
  EXPECT_FALSE(get.loop);
  p->ReqPause();
  // Sixty paused frames must not remove the pickup, although its get animation has already
  // started.
  RunFrames(60);
  ASSERT_TRUE(pickup);
  p->ReqReleasePause();
  // Gone on the frame its own removal check first sees the animation at its end.
  bool ended = false;
  for (int f = 0; f < 30 && pickup; ++f) {
    // Read before the frame, because p may be gone after it. If the animation was at its end here,
    // the pickup must vanish in the very next frame, and otherwise it must still exist.
    ended = p->Anim_PigObj->Current(0).normalizedTime >= 1.0f;
    RunFrames(1);
    EXPECT_EQ(bool(pickup), !ended) << "frame " << f;
  }
  // Rules out that the loop merely ran into its limit of 30 frames.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(pickup);
}

}  // namespace
}  // namespace fieldtest
