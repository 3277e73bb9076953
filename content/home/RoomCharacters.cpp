/*
 * Registers the templates for the roaming character and the cats, and builds the one animator that
 * all cats share. Its states are arranged around Idle_Def: sitting motions come from the cat
 * controller's table, and two posture groups are made by the same helper. Parameters choose the
 * state, so the numbers in the transitions must agree with what the cat controller sets. The clips
 * move a child named "Body", which each cat template has to provide.
 */
#include "content/home/RoomCharacters.h"

#include <fmt/format.h>

#include "content/models/FaceLayers.h"
#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_00_RoomCharaControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
namespace anim = engine::anim;
using Cat = scr_01_00_RoomCatControl;
constexpr float kBlend = 0.2f;
constexpr float kRoomFront = -8.0f;  // in front of every layer of the room

// Rocks the body about z from -tilt to +tilt at an even pace. A clip that does not loop therefore
// ends at +tilt.
std::shared_ptr<anim::Clip> Bob(const std::string& name, float seconds, bool loop, float tilt) {
  anim::ClipBuilder k(seconds, loop);
  k.Rotation("Body", anim::Curve3::Linear(0.0f, {0, 0, -tilt}, seconds, {0, 0, tilt}));
  return k.Build(name);
}

// One posture group: its default loop on value 1 of the group's parameter, the one-shot
// postures on 2 to 4 (held at their end), the stand-up, and the way back to sitting when
// "iIdlePtn" is 0.
void PostureGroup(anim::LayerBuilder& base, const std::string& param, const std::string& def,
                  const std::vector<std::string>& postures, const std::string& standUp) {
  base.State(def, Bob(def, 2.4f, true, 3.0f));
  base.Transition("Idle_Def", def).When(param, anim::Eq, 1.0f).Duration(0.3f);
  // Collects the default loop and every posture, so that the last loop can give each of them both
  // ways out.
  std::vector<std::string> all{def};
  for (std::size_t i = 0; i < postures.size(); ++i) {
    const std::string& p = postures[i];
    // Length and tilt grow with the position in the list, so that the postures differ. The second
    // one, i = 1, lasts 1.4 s with a tilt of 10 and answers to the value 3.
    base.State(p, Bob(p, 1.2f + 0.2f * float(i), false, 8.0f + 2.0f * float(i)));
    base.Transition(def, p).When(param, anim::Eq, float(i + 2)).Duration(kBlend);
    // Held at its end: the cat then stands up or sits back.
    all.push_back(p);
  }
  // The stand-up holds its last pose until the walk begins.
  base.State(standUp, Bob(standUp, 0.8f, false, 12.0f));
  for (const std::string& s : all) {
    base.Transition(s, standUp).When("IsStandUp").Duration(kBlend);
    // With "iIdlePtn" at 0, Idle_Def passes straight on to sitting motion 00, so the cat ends up
    // sitting and not in the default idle.
    base.Transition(s, "Idle_Def").When("iIdlePtn", anim::Eq, 0.0f).Duration(0.3f);
  }
}

void RegisterCatAnimator() {
  engine::Content::Controller(kRoomCatAnimator, [](anim::ControllerBuilder& c) {
    // "iIdlePtn" starts at 6 and not 0, because 0 would send the cat into sitting motion 00 at
    // once.
    c.Int("iIdlePtn", 6).Int("iIdlePtn_Loaf", 0).Int("iIdlePtn_Loll", 0).Bool("iIdlePtn_Stand");
    c.Bool("IsMove").Bool("IsStandUp").Float("Blend", 0.0f).Int("iFaceAddPtn", 0);
    auto& base = c.Layer("Base Layer");
    base.State("Idle_Def", Bob("Cat_Mot_Idl_Def", 2.0f, true, 2.0f)).Default();
    // Sitting motions 0 to 5 ("iIdlePtn"); 6 is none. The two with loop times loop.
    for (const auto& row : Cat::m_CatSitMotionDataInfoTable) {
      const int id = row.m_CatMotionId;
      // A negative maximum time marks a motion that plays once.
      const bool loop = row.m_SetIdleTimeMax >= 0.0f;
      const std::string state = fmt::format("Cat_Mot_Idl_Sit_{:02}", id);
      base.State(state, Bob(state, 1.4f + 0.2f * float(id), loop, 4.0f + 2.0f * float(id)));
      base.Transition("Idle_Def", state).When("iIdlePtn", anim::Eq, float(id)).Duration(kBlend);
      // Sitting motions are not linked to each other: a change from 2 to 4 leaves motion 02 for
      // Idle_Def, which then starts motion 04.
      base.Transition(state, "Idle_Def").When("iIdlePtn", anim::NotEq, float(id)).Duration(kBlend);
      // A one-shot also leaves by itself at its end, while a looping one waits for the value to
      // change.
      if (!loop) base.Transition(state, "Idle_Def").ExitTime(1.0f).Duration(kBlend);
    }
    PostureGroup(base, "iIdlePtn_Loaf", "Cat_Mot_Idl_LoafDefault_LP",
                 {"Cat_Mot_Idl_LoafLook", "Cat_Mot_Idl_LoafSleep", "Cat_Mot_Idl_LoafWag"}, "Cat_Mot_Idl_LoafStandUp");
    PostureGroup(base, "iIdlePtn_Loll", "Cat_Mot_Idl_LollDefault_LP",
                 {"Cat_Mot_Idl_Loll_Hunt", "Cat_Mot_Idl_LollLook", "Cat_Mot_Idl_LollWag"}, "Cat_Mot_Idl_LollStandUp");
    anim::ClipBuilder walk(0.8f, true), run(0.5f, true);
    walk.Position("Body", anim::Curve3::Linear(0.0f, {0, 0, 0}, 0.4f, {0, 0.04f, 0}));
    run.Position("Body", anim::Curve3::Linear(0.0f, {0, 0, 0}, 0.25f, {0, 0.08f, 0}));
    // A "Blend" of 0 is the pure walk and 1 the pure run; values between mix the two.
    base.State("Move").Blend("Blend", {{0.0f, walk.Build("Cat_Mot_Walk")}, {1.0f, run.Build("Cat_Mot_Run")}});
    // Taken from any state, because the stand-ups have no transition of their own and this is
    // their way out.
    base.AnyTransition("Move").When("IsMove").Duration(0.1f);
    base.Transition("Move", "Idle_Def").When("IsMove", anim::IfNot).Duration(kBlend);

    AddBlinkFaceLayers(c, "Face Sync", "Face Add", "Body", "Cat_Mot_Fac_Blink", 0.25f, 0.96f);
  });
}
}  // namespace

std::string RoomCatTemplate(int i) { return fmt::format("prf_01_00_Cat_{:02}", i); }

void RegisterRoomCharaTemplates() {
  // The cat templates load this controller by name, so it has to be registered along with them.
  RegisterCatAnimator();
  engine::Content::Template(kRoomCharaTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Pos({0.0f, -1.95f, kRoomFront}).Add<scr_01_00_RoomCharaControl>([](scr_01_00_RoomCharaControl& c) {
      c.m_IdleTimeMin = 3.0f;
      c.m_IdleTimeMax = 6.0f;
      c.m_MoveSizeWalk = 0.04f;
      c.m_MoveSizeRun = 0.08f;
    });
  });
  for (int i = 0; i < kRoomCatTemplates; ++i) {
    const std::string picture = fmt::format("Home/spr_01_00_Img_Cat_{:02}", i);
    // The picture name is captured by value, since it is a local of this loop and the builder may
    // run after it. Only this name differs between the cats.
    engine::Content::Template(RoomCatTemplate(i), [picture](engine::TemplateBuilder& t) {
      engine::render::Placeholders::Declare(picture, {90.0f, 70.0f});
      auto root = t.Root().Pos({0.0f, -2.0f, kRoomFront});
      root.Add<Cat>([](Cat& c) {
        c.m_IdleTimeMin = 3.0f;
        c.m_IdleTimeMax = 6.0f;
      });
      root.Add<anim::Animator>([](anim::Animator& a) { a.SetController(anim::Controllers::Load(kRoomCatAnimator)); });
      // The clips move this child and not the root, which leaves the root's position to the cat's
      // movement. At 100 pixels to a unit the picture is 0.7 high, so raising it by 0.35 puts its
      // lower edge at the root.
      root.Child("Body").Pos({0.0f, 0.35f, 0.0f}).With([picture](engine::NodeBuilder& n) {
        n.Add<engine::render::SpriteView>(
            [picture](engine::render::SpriteView& v) { v.SetSprite(engine::render::Sprites::Load(picture)); });
      });
    });
  }
}

}  // namespace content
