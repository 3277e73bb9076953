// The mini games' templates and their animation: the start display (an animator that
// plays once and hides it), the finish display with MgFinish (finish picture, four
// evaluation displays, the trophy and its sequence, twelve trophy pictures and twelve
// score thresholds), the sound manager, the timer's effect animator and the chooser's
// closing timeline. The finish and start displays are world sprites under the game.
#include <string>

#include "content/minigames/CanonShotTuning.h"
#include "content/minigames/FrogJumpTuning.h"
#include "content/minigames/MgScenes.h"
#include "content/minigames/SweetsCatchTuning.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgFinish.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using engine::Vec2;
using engine::Vec3;
using engine::anim::Curve3;
using Sprites = engine::render::Sprites;

constexpr const char* kStartAnimator = "Mg/Animators/ant_Mg_Start";
constexpr const char* kFinishAnimator = "Mg/Animators/ant_Mg_Finish";
constexpr const char* kEvaluationAnimator = "Mg/Animators/ant_Mg_Evaluation";
constexpr const char* kTrophySequence = "tl_Mg_TrophySequence";
constexpr float kStartSeconds = 1.2f;
constexpr float kFinishSeconds = 1.0f;
constexpr float kEvaluationSeconds = 0.5f;
constexpr double kTrophySeconds = 1.5;
constexpr int kFinishOrder = 50;  // over the game's own sprites

// Score thresholds per bonus stage x 4 + level; entry x 4 + 0 is not used. Only the first
// three stages have entries, so only they can earn a trophy; stages 0, 1 and 2 take theirs
// from the frog jump's, sweets catch's and cannon shot's tuning.
constexpr int kThresholds[12] = {0, 200, 400, 600, 0, 200, 400, 600, 0, 200, 400, 600};

// Scales from `from` to full size in the first 40% of the clip. With `hideAtEnd` a second track
// switches the node off at the end: the start display shrinks from 2 to 1 by 0.48 s and goes
// inactive at 1.2 s.
std::shared_ptr<engine::anim::Clip> Pop(const std::string& name, float seconds, float from, bool hideAtEnd) {
  engine::anim::ClipBuilder k(seconds, false);
  k.Scale("", Curve3::EaseInOut(0.0f, Vec3(from), seconds * 0.4f, Vec3(1.0f)));
  if (hideAtEnd) k.Active("", {{0.0f, true}, {seconds, false}});
  return k.Build(name);
}

// Registers a controller with one layer and one default state, so the clip needs no trigger to
// play. The lambda copies its arguments, but `state` stays a pointer, so callers must pass text
// that outlives the registration, such as a literal. The clip is named after the state: "Mg_Start"
// gives "mot_Mg_Start".
void OneShotAnimator(const char* path, const char* state, float seconds, float from, bool hideAtEnd) {
  engine::Content::Controller(path, [=](engine::anim::ControllerBuilder& c) {
    c.Layer("Base Layer").State(state, Pop(std::string("mot_") + state, seconds, from, hideAtEnd)).Default();
  });
}

engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& sprite, Vec3 pos,
                            Vec2 size, int order = kFinishOrder) {
  auto n = parent.Child(name).Pos(pos);
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(Sprites::Load(sprite));
    v.SetSize(size);
    v.SetSortingOrder(order);
  });
  return n;
}

// The animator sits on the picture, not on the root, so the end of the clip hides the picture and
// leaves the template's root active.
void BuildStart(engine::TemplateBuilder& t) {
  auto root = t.Root();
  auto pic = Picture(root, "Img_Start", "Sprites/Mg/spr_04_00_Img_Start", {0, 0.5f, 0}, {7.0f, 2.2f});
  pic.With(engine::anim::AnimatorSetup{kStartAnimator});
}

void BuildFinish(engine::TemplateBuilder& t) {
  auto root = t.Root();
  auto finish = Picture(root, "Img_Finish", "Sprites/Mg/spr_04_00_Img_Finish_0", {0, 1.6f, 0}, {8.0f, 2.4f});
  finish.With(engine::anim::AnimatorSetup{kFinishAnimator});
  std::array<engine::Ref<engine::Node>, MgFinish::kLevels> evaluations;
  for (int level = 0; level < MgFinish::kLevels; ++level) {
    auto eva = Picture(root, "Evaluation_" + std::to_string(level), "Sprites/Mg/spr_04_00_Img_Eva_" + std::to_string(level),
                       {-2.6f, -1.4f, 0}, {4.4f, 1.6f});
    // The evaluations share one spot and start inactive; their handles go to MgFinish indexed by
    // level.
    eva.With(engine::anim::AnimatorSetup{kEvaluationAnimator}).Active(false);
    evaluations[static_cast<std::size_t>(level)] = eva.node();
  }
  // The trophy is shown with its sequence's object.
  auto sequence = root.Child("TrophySequence");
  auto trophy = Picture(sequence, "Img_Trophy", "Sprites/Mg/spr_04_00_Img_Trophy_0_1", {2.6f, -1.4f, 0}, {2.4f, 2.4f});
  // An animator without a controller: the sequence's "Trophy" track drives it, so it must exist
  // before the director binds it below.
  trophy.Add<engine::anim::Animator>();
  auto* trophyAnim = trophy.Get<engine::anim::Animator>().Get();
  sequence.With(engine::timeline::DirectorSetup(kTrophySequence).Bind("Trophy", trophyAnim));
  root.Add<MgFinish>([&](MgFinish& f) {
    f.m_SpriteRenderer = finish.Get<engine::render::SpriteView>();
    f.m_Evaluation_Obj = evaluations;
    f.m_TrophySpriteRenderer = trophy.Get<engine::render::SpriteView>();
    f.m_TrophySequence = sequence.Get<engine::timeline::Director>();
    // Stage by stage, the same layout as the thresholds, so stage x 4 + level finds an entry in
    // both: stage 2, level 3 is entry 11.
    for (int stage = 0; stage < 3; ++stage) {
      for (int level = 0; level < MgFinish::kLevels; ++level) {
        f.m_AryTrophySprite.push_back(
            Sprites::Load("Sprites/Mg/spr_04_00_Img_Trophy_" + std::to_string(stage) + "_" + std::to_string(level)));
      }
    }
    // Fills all twelve entries first, because the copies below overwrite elements in place and do
    // not grow the list. Each copy starts at stage x 4 + 1, that is 1, 5 and 9, which leaves the
    // unused level 0 entry alone. The frog jump's defaults 250, 500 and 800 replace 200, 400 and
    // 600 in entries 1 to 3.
    f.m_AryEvaluationPoint.assign(std::begin(kThresholds), std::end(kThresholds));
    const auto frog = FrogJumpTuning::Load().trophy;
    std::copy(frog.begin(), frog.end(), f.m_AryEvaluationPoint.begin() + 1);
    const auto sweets = SweetsCatchTuning::Load().trophy;
    std::copy(sweets.begin(), sweets.end(), f.m_AryEvaluationPoint.begin() + 5);
    const auto canon = CanonShotTuning::Load().trophy;
    std::copy(canon.begin(), canon.end(), f.m_AryEvaluationPoint.begin() + 9);
    f.m_SeFinish = engine::audio::Clips::Load("Sounds/SE/snd_04_00_se_Finish");
    f.m_SeFantastic = engine::audio::Clips::Load("Sounds/SE/snd_04_00_se_Fantastic");
    for (int level = 0; level < MgFinish::kLevels; ++level) {
      f.m_SeEvaluation[static_cast<std::size_t>(level)] =
          engine::audio::Clips::Load("Sounds/SE/snd_04_00_se_Eva_" + std::to_string(level));
    }
    f.m_SeEvaFantastic = engine::audio::Clips::Load("Sounds/SE/snd_04_00_se_EvaFantastic");
  });
  // Inactive at first, which hides the trophy as well because it is a child of this node.
  sequence.Active(false);
}

// The trophy grows from a tenth to full size in the first 0.6 s; the clip spans the full 1.5 s, so
// that size holds for the remaining 0.9 s. The track name must equal the one BuildFinish binds.
void RegisterTrophySequence() {
  engine::Content::Timeline(kTrophySequence, [](engine::timeline::TimelineBuilder& t) {
    t.Duration(kTrophySeconds);
    engine::anim::ClipBuilder k(static_cast<float>(kTrophySeconds), false);
    k.Scale("", Curve3::EaseInOut(0.0f, Vec3(0.1f), 0.6f, Vec3(1.0f)));
    t.Animation("Trophy").Clip(0.0, kTrophySeconds, k.Build("mot_Mg_TrophyIn"));
  });
}
}  // namespace

// The animator and timeline names registered here are the ones the builders refer to. The start
// picture shrinks into place from 2.0 and hides itself; the finish and evaluation pictures grow
// from 0.2 and 0.3 and stay visible.
void RegisterMgTemplates() {
  OneShotAnimator(kStartAnimator, "Mg_Start", kStartSeconds, 2.0f, true);
  OneShotAnimator(kFinishAnimator, "Mg_Finish", kFinishSeconds, 0.2f, false);
  OneShotAnimator(kEvaluationAnimator, "Mg_Evaluation", kEvaluationSeconds, 0.3f, false);
  RegisterTrophySequence();
  engine::Content::Template(kMgStartTemplate, BuildStart);
  engine::Content::Template(kMgFinishTemplate, BuildFinish);
  engine::Content::Template(kMgSoundManagerTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Add<zorvUtil::SoundManager>();
  });
}

}  // namespace content
