// The field's content validator: every field scene (the five fixed ones, every stage and
// extra-stage scene of the tables, the story-event scenes) loads headless for a frame and
// carries the names and shapes the code looks up; broken stand-ins show that each rule
// refuses what it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/stages/StandInDoorCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_94_ClipRebind_TreBoxCtrl.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_Icons.h"
#include "field/stages/stage07/scr_03_07_Que03_Buttons.h"
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Activation.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/field/FieldContentFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;

// The stage's collider tags, and the character's, which field interaction's areas test.
const std::set<std::string> kFieldTags = {"Field_Ground",      "Field_FarEnd",  "Field_Wall",
                                          "Field_WallNotOver", "Field_Pigment", "Field_TouchObejct",
                                          "Untagged",          "Field_Chara",
                                          // stage 9's honeycomb cells: triggers only, off the pointer's layer
                                          "Field_Stg09_HnyPzl_SetPos"};
const std::set<std::string> kCharPlaceholders = {"Dummy_Chara", "mdl_10_00_Chr_Mdl_00_Def", "particle ef_shadow"};

// Visits a node before its children, depth first. The callbacks passed in this file only read the
// tree.
void Walk(engine::Node* n, const std::function<void(engine::Node*)>& fn) {
  fn(n);
  for (engine::Node* c : n->Children()) Walk(c, fn);
}

// The file names of the sound list's entries, with their paths as clips are named.
std::map<std::string, std::string> SoundListNames() {
  // Maps a bare clip name to its full path. If both lists hold the same name, emplace keeps the
  // path read first.
  std::map<std::string, std::string> names;
  for (const char* setting : {"Assets/Resources/Sounds/snd_", "Assets/Resources/Sounds/SE/"}) {
    std::unordered_map<std::string, std::string> table;
    zorvUtil::SoundManager::ReadSoundList(setting, table);
    for (const auto& [name, path] : table) names.emplace(name, path);
  }
  return names;
}

// The sequences a tap on one of the node's touch events plays.
std::vector<engine::Node*> TappedSequences(engine::Node* n) {
  // Entries can be null when an event has no sequence set; SwitchedOn takes null and gives an
  // empty set. A node with several kinds of touch event adds the sequences of each.
  std::vector<engine::Node*> seqs;
  if (auto* e = n->Get<scr_03_95_TEC_CallSeqCtrl>()) seqs.push_back(e->SeqObj.Get());
  if (auto* e = n->Get<scr_03_95_TEC_BalloonCallSeqCtrl>()) seqs.push_back(e->GetBootSequenceObject());
  if (auto* e = n->Get<scr_03_95_TEC_ActionIconCallSeqCtrl>()) seqs.push_back(e->BootSequenceObject.Get());
  if (auto* e = n->Get<scr_03_95_TEC_ActionIconMQCallSeqCtrl>()) seqs.push_back(e->BootSequenceObject.Get());
  if (auto* e = n->Get<scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl>()) seqs.push_back(e->HaveItemBootSequenceObject.Get());
  // Two outcomes are possible here, so both sequences count as played by the tap.
  if (auto* e = n->Get<scr_03_07_Que02_AICallGearBlnCtrl>()) seqs.insert(seqs.end(), {e->BooSeqObj_Set.Get(), e->BooSeqObj_NotSet.Get()});
  if (auto* e = n->Get<scr_03_07_Que03_AICallRedBtnCtrl>())
    seqs.insert(seqs.end(), {e->BootSequenceObject_BefBallSet.Get(), e->BootSequenceObject_AftBallSet.Get()});
  return seqs;
}

// The nodes a sequence leaves switched on.
std::set<const engine::Node*> SwitchedOn(engine::Node* seq) {
  // Stays empty for a null sequence, a node without a director or a director without an asset, so
  // callers need no checks of their own.
  std::set<const engine::Node*> on;
  auto* d = seq ? seq->Get<engine::timeline::Director>() : nullptr;
  if (!d || !d->Asset()) return on;
  for (const auto& t : d->Asset()->Tracks()) {
    // Unbound tracks, and those bound to something other than a node, switch nothing on.
    const engine::Node* bound = engine::timeline::AsNode(d->GetBinding(t.get()));
    if (!bound) continue;
    // An activation track counts only if it leaves its object active after play; one that shows
    // the object just during its clip does not reopen anything for good.
    if (auto* a = dynamic_cast<const engine::timeline::ActivationTrack*>(t.get());
        a && a->m_After == engine::timeline::AfterPlay::Active) {
      on.insert(bound);
    }
    if (dynamic_cast<const tlt_03_94_ChangeActivationTrack*>(t.get())) {
      // One enable clip is enough, wherever it lies on the track.
      for (const auto& c : t->Clips())
        if (dynamic_cast<const tlt_03_94_ChangeActivationEnableClip*>(c.get())) on.insert(bound);
    }
  }
  return on;
}

// Every balloon under "Obj" that a touch outside can close needs a touch event that opens
// it again; otherwise one stray tap loses it (and the record keeps it lost).
void CheckBalloonOpeners(engine::Scene& scene, const std::function<void(engine::Node*, const std::string&)>& fault) {
  // Both sets are filled in one walk and compared only afterwards, because the object that opens a
  // balloon may be visited later than the balloon itself.
  std::set<const engine::Node*> reopened;
  std::vector<engine::Node*> balloons;
  for (engine::Node* root : scene.RootNodes())
    Walk(root, [&](engine::Node* n) {
      // A balloon's own touch event is left out by the test against n: once closed, the balloon
      // cannot be tapped to bring itself back.
      for (engine::Node* seq : TappedSequences(n))
        for (const engine::Node* on : SwitchedOn(seq))
          if (on != n) reopened.insert(on);
      // Openers are gathered under every root, but balloons only under "Obj". The lookup also
      // finds controllers derived from the balloon's, as the bln_Post row below relies on.
      if (root->Name() == "Obj" && n->Get<scr_03_95_TEC_BalloonCtrl>()) balloons.push_back(n);
    });
  for (engine::Node* b : balloons)
    if (!reopened.count(b)) fault(b, "balloon without a touch event that opens it again");
}

// What one loaded scene breaks, one line per fault.
std::vector<std::string> Check(engine::Scene& scene, const std::map<std::string, std::string>& soundList) {
  // Faults are gathered rather than stopping at the first, so one run shows everything wrong with
  // a scene. Each begins with the node's full path.
  std::vector<std::string> faults;
  const auto fault = [&](engine::Node* n, const std::string& what) { faults.push_back(n->FullPath() + ": " + what); };
  // A copy, since a stage may add ground tags of its own through its footstep sets. This walk has
  // to finish before the next begins: a collider may come earlier in the tree than the stage
  // manager that makes its tag valid.
  std::set<std::string> tags = kFieldTags;
  for (engine::Node* root : scene.RootNodes())
    Walk(root, [&](engine::Node* n) {
      if (auto* stage = n->Get<scr_03_96_StageManagerCtrl>())
        for (const auto& set : stage->PlayerFootStepEffList)
          if (set) tags.insert(set->GetColliderTag());
    });
  // A field clip may bear a listed sound's bare name only if it is that very sound. No clip, or a
  // name absent from the list, passes; a listed name passes when the paths agree, and is a fault
  // when they differ.
  const auto clip = [&](engine::Node* n, const std::shared_ptr<engine::audio::Clip>& c) {
    if (!c) return;
    const std::string name = zorvUtil::SoundManager::ClipName(c);
    auto it = soundList.find(name);
    if (it != soundList.end() && it->second != c->Name())
      fault(n, "clip " + c->Name() + " shares its name with " + it->second);
  };
  for (engine::Node* root : scene.RootNodes())
    Walk(root, [&](engine::Node* n) {
      // Either kind of collider puts the node under the tag rule; nodes without one may have any
      // tag.
      const bool collides = n->Get<engine::physics3d::Collider3D>() || n->Get<engine::physics2d::Collider2D>();
      if (collides && !tags.count(n->Tag())) fault(n, "collider tag " + n->Tag() + " is not a field tag");
      // Arrival 0 is valid; only negative numbers are refused.
      if (auto* door = n->Get<content::standin::StandInDoorCtrl>(); door && door->Arrival < 0)
        fault(n, "door arrival " + std::to_string(door->Arrival));
      if (auto* ev = n->Get<scr_03_96_StageEventCtrl>(); ev && !ev->SequenceObj)
        fault(n, "stage event without SequenceObj");
      // The track rules hold only for sequences with the character binder, which finds its targets
      // by track name and by the names of the bound objects.
      if (auto* d = n->Get<engine::timeline::Director>(); d && d->Asset() && n->Get<scr_03_94_PDB_CharCtrl>()) {
        for (const auto& t : d->Asset()->Tracks()) {
          // The binder looks the motion track up by this one name, so under another name the track
          // would never reach the character's model.
          const bool motion = dynamic_cast<const tlt_03_94_ChageReqCharMotTrack*>(t.get()) != nullptr;
          if (motion && t->Name() != scr_03_94_PDB_CharCtrl::kCharMotTrack)
            fault(n, "character motion track named " + t->Name());
          const engine::Node* bound = engine::timeline::AsNode(d->GetBinding(t.get()));
          if (!bound) continue;
          const std::string& b = bound->Name();
          // A loose match finds the suspects and the exact list clears them. For example, an
          // object called "Dummy_Chara2" contains "Dummy" but is not in kCharPlaceholders, so it
          // is reported; "obj_Door" matches nothing and is left alone.
          const bool looksLike = b.find("Dummy") != std::string::npos || b.find("Chr_Mdl") != std::string::npos ||
                                 b.find("ef_shadow") != std::string::npos;
          if (looksLike && !kCharPlaceholders.count(b)) fault(n, "character placeholder named " + b);
        }
      }
      // The path is looked up from the cat's own node, so a model placed elsewhere in the scene
      // does not count.
      if (n->Get<scr_03_00_FieldCmn_CatCtrl>() && !n->FindPath(scr_03_00_FieldCmn_CatCtrl::STR_MODEL_OBJECT_PATH))
        fault(n, std::string("cat without its model ") + scr_03_00_FieldCmn_CatCtrl::STR_MODEL_OBJECT_PATH);
      // The paths are read from a default-made rebinder, so the check follows the list the
      // rebinder itself uses. The temporary lives as long as the loop, because the range refers to
      // one of its members.
      if (auto* box = n->Get<scr_03_00_FieldCmn_TreBoxCtrl>())
        for (const std::string& path : scr_03_94_ClipRebind_TreBoxCtrl().ArrayRebindObjPathList) {
          // The object alone is not enough: the rebinder's target must also have a director to
          // play.
          engine::Node* seq = box->node()->FindPath(path);
          if (!seq || !seq->Get<engine::timeline::Director>()) fault(n, "treasure-box sequence missing: " + path);
        }
      if (auto* stage = n->Get<scr_03_96_StageManagerCtrl>()) {
        clip(n, stage->BGMAudioClip);
        clip(n, stage->BGMEnvAudioClip);
        // Empty slots in the footstep list are skipped, here as in the tag walk above.
        for (const auto& set : stage->PlayerFootStepEffList)
          if (set)
            for (const auto& c : set->GetFootStepSEList()) clip(n, c);
      }
      if (auto* data = n->Get<scr_03_00_FieldAudioClipData>()) clip(n, data->AudioClipData);
      if (auto* src = n->Get<engine::audio::Source>()) clip(n, src->GetClip());
    });
  // Needs the whole scene at once, so it is not part of the walk per node; its faults come last.
  CheckBalloonOpeners(scene, fault);
  return faults;
}

std::vector<std::string> FieldScenes() {
  // The fixed scenes, which are in none of the tables.
  std::vector<std::string> names = {"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar",
                                    "scn_10_01_UI_Icn_Field_ex", "scn_03_00_TreBox"};
  for (const auto* table : {&Hub::ArrayStageScnInfoList(), &Hub::ArrayExStageScnInfoList()})
    for (const auto& row : *table)
      for (const auto& s : row) names.push_back(s.m_strStageScnName);
  // Slots without a story event are empty and add no name.
  for (const auto& slots : fieldtables::MakeStageEventScnInfoList())
    for (const auto& e : slots)
      if (e) names.push_back(e->m_strStageScnName);
  return names;
}

class FieldSceneValidator : public fieldtest::FieldContentTest {
 protected:
  engine::Scene* Root(const std::string& scene) {
    for (engine::Scene* s : E().Scenes())
      if (s->Name() == scene) return s;
    return nullptr;
  }
  // Finds a node by a path whose first part is a root's name, which FindPath on a single root does
  // not cover. Gives null when nothing matches.
  engine::Node* Path(engine::Scene* s, const std::string& path) {
    for (engine::Node* r : s->RootNodes()) {
      if (r->Name() == path) return r;
      // The slash keeps a root "Seq" from matching "Sequence/x". For root "Sequence" the rest
      // starts at index 9, which leaves "x". When several roots share the name, the search goes on
      // until one holds the rest.
      if (path.rfind(r->Name() + "/", 0) == 0)
        if (engine::Node* n = r->FindPath(path.substr(r->Name().size() + 1))) return n;
    }
    return nullptr;
  }
};

TEST_F(FieldSceneValidator, EveryFieldSceneLoadsAndKeepsTheFieldsNames) {
  const auto names = FieldScenes();
  // Pins the number of scenes, so a row lost from or added to a table is noticed instead of
  // silently changing what is covered. A change to the tables needs a change here.
  EXPECT_EQ(names.size(), 5u + 44u + 2u);
  const auto sounds = SoundListNames();
  // With an empty list every clip would pass the name rule, so the test stops here.
  ASSERT_FALSE(sounds.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::Scene* s = Load(name);
    // A scene that fails to load ends the whole test, while the faults found below are reported
    // and the loop goes on to the next scene.
    ASSERT_TRUE(s);
    for (const std::string& f : Check(*s, sounds)) ADD_FAILURE() << f;
    if (name == "03_91_FieldMain") {
      // The hub's seven managers, made beside it.
      engine::Node* hub = engine::FindFirst<Hub>()->node();
      for (const char* m : {"mng_LoadScn", "mng_LoadStageScn", "mng_ActionIcon", "mng_Sprte", "mng_AudioClip",
                            "mng_Item", "mng_paint"}) {
        // The managers are the hub's siblings. If the hub has no parent they are roots of the
        // scene, so Path looks for them there.
        engine::Node* mng = hub->Parent() ? hub->Parent()->FindPath(m) : Path(s, m);
        EXPECT_TRUE(mng) << m;
      }
    }
    if (name == "03_92_FieldChar") {
      engine::Node* chara = Path(s, "obj_Char");
      // Stops the test here if the character is missing, since the lines below go through this
      // pointer.
      ASSERT_TRUE(chara && chara->Get<scr_03_92_FieldCharaCtrl>());
      EXPECT_TRUE(chara->FindPath("prf_10_10_Eff_shadow/particle ef_shadow"));
      EXPECT_TRUE(Path(s, "Sequence/seq_03_00_Que_Tre_Dor_NoCat_00"));
      engine::Node* bln = chara->FindPath("bln_03_00_Que_Catdoor");
      EXPECT_TRUE(bln && bln->Get<engine::render::SpriteView>());
      // The layer's number in the content code must agree with the engine's name table, and the
      // character must really be on it.
      EXPECT_EQ(engine::Layers::NameToLayer("Player"), content::kPlayerLayer);
      EXPECT_EQ(chara->Layer(), content::kPlayerLayer);
      // The model's controller: its three layers, eight parameters (the home's "IsHome" among them)
      // and the states the code asks for.
      const auto* ctrl = chara->Get<scr_03_92_FieldCharaCtrl>()->m_pAnimator.Get();
      ASSERT_TRUE(ctrl && ctrl->GetController());
      const auto& c = *ctrl->GetController();
      // An assertion rather than an expectation, because the next lines index layers 0 to 2.
      ASSERT_EQ(c.layers.size(), 3u);
      EXPECT_EQ(c.layers[0].name + " " + c.layers[1].name + " " + c.layers[2].name, "BASE_LAYER FACE_SYNC FACE_ADD");
      EXPECT_EQ(c.params.size(), 8u);
      // Looks in one layer only: a state with the right name in another layer does not satisfy the
      // check.
      const auto has = [](const engine::anim::Layer& l, const char* st) {
        return std::any_of(l.states.begin(), l.states.end(), [&](const auto& x) { return x.name == st; });
      };
      for (const char* st : {"Idle_Def", "ACT_PAINT_IN", "ACT_PAINT_LP"}) EXPECT_TRUE(has(c.layers[0], st)) << st;
      EXPECT_TRUE(has(c.layers[2], "FaceAdd_Wait"));
    }
    if (name.rfind("scn_10_07_", 0) == 0) {
      // One stage-event controller anywhere in the scene is enough; whether it has its sequence is
      // left to Check.
      bool controller = false;
      for (engine::Node* r : s->RootNodes())
        Walk(r, [&](engine::Node* n) { controller |= bool(n->Get<scr_03_96_StageEventCtrl>()); });
      EXPECT_TRUE(controller) << "a story-event scene without its stage-event controller";
    }
    // Unloading and running a frame before the next load keeps scenes apart, so searches across
    // the engine, such as the one for the hub, do not meet the previous scene.
    engine::Scenes::Unload(name);
    RunFrames(1);
  }
}

// Broken stand-ins, one rule each.
struct BadRow {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void(engine::SceneBuilder&)> build;
  // A piece of the one expected fault line, not the whole, so the node's path can be left out.
  const char* fault;
};

// Each row breaks one rule and keeps all the others, as the test wants exactly one fault. A new
// rule in Check can therefore make an older row fail if its scene happens to break that rule too.
const BadRow kBadRows[] = {
    {"AStoryEventWithoutItsSequence",
     [](engine::SceneBuilder& b) { b.Root("StageEvent").Add<scr_03_96_StageEventCtrl>(); },
     "stage event without SequenceObj"},
    {"AColliderOutsideTheFieldsTags",
     [](engine::SceneBuilder& b) { b.Root("Box").Tag("Field_Floor").Add<engine::physics3d::BoxCollider3D>(); },
     "collider tag Field_Floor is not a field tag"},
    {"ADoorWithoutAnArrival",
     [](engine::SceneBuilder& b) {
       // The number nearest to the valid range that is still refused.
       b.Root("Door").Add<content::standin::StandInDoorCtrl>([](auto& d) { d.Arrival = -1; });
     },
     "door arrival -1"},
    {"ACharacterMotionTrackUnderAnotherName",
     [](engine::SceneBuilder& b) {
       engine::timeline::TimelineBuilder t(1.0);
       // The right type of track under the wrong name. It is left unbound, so the placeholder rule
       // passes over it.
       t.Custom<tlt_03_94_ChageReqCharMotTrack>("Char Motion").Clip(0.0, 0.1);
       auto seq = b.Root("seq_Bad");
       seq.Add<engine::timeline::Director>([&](auto& d) { d.SetAsset(t.Build("Sequence/seq_Bad")); });
       // Without the binder Check would skip the sequence's tracks and the row would give no
       // fault.
       seq.Add<scr_03_94_PDB_CharCtrl>();
     },
     "character motion track named Char Motion"},
    {"ACatWithoutItsModel", [](engine::SceneBuilder& b) { b.Root("Cat").Add<scr_03_00_FieldCmn_CatCtrl>(); },
     "cat without its model mdl_10_00_Cat_Mdl"},
    {"AFieldClipNamedLikeAListedSound",
     [](engine::SceneBuilder& b) {
       // Only the folder differs from the listed sound: the bare name is the same, so the paths
       // disagree. The expected text stops before the listed path, which keeps the row free of it.
       b.Root("Se").Add<scr_03_00_FieldAudioClipData>(
           [](auto& d) { d.AudioClipData = engine::audio::Clips::Tone("Field/snd_40_00_se_Start"); });
     },
     "shares its name with"},
    {"ABalloonNothingOpensAgain",
     [](engine::SceneBuilder& b) {
       // The root must be called "Obj", or the balloons below would not be checked at all.
       auto obj = b.Root("Obj");
       obj.Child("Post").Child("bln_Post").Add<scr_03_95_TEC_BalloonCallSeqCtrl>();
       // Opened by a tap on the well only: the post's balloon stays lost.
       auto well = obj.Child("Well");
       auto bln = well.Child("bln_Well");
       bln.Add<scr_03_95_TEC_BalloonCtrl>();
       engine::timeline::TimelineBuilder t(0.2);
       // Staying active after the clip is what makes SwitchedOn count the well's balloon.
       t.Activation("Balloon").Clip(0.0, 0.2).After(engine::timeline::AfterPlay::Active);
       auto seq = b.Root("Sequence").Child("seq_Show");
       seq.Add<engine::timeline::Director>([&](auto& d) {
         d.SetAsset(t.Build("Sequence/seq_Show"));
         // The binding goes by track name, so it has to match the "Balloon" track made above.
         d.SetBinding("Balloon", bln.node());
       });
       // Completes the good half of the row: a tap on the well plays seq_Show, which leaves
       // bln_Well on, and the well is not the balloon itself, so bln_Well counts as reopened. Only
       // bln_Post remains as a fault.
       well.Add<scr_03_95_TEC_CallSeqCtrl>([&](auto& c) { c.SeqObj = seq.node(); });
     },
     "Obj/Post/bln_Post: balloon without a touch event that opens it again"},
};

class BadScenes : public FieldSceneValidator, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadScenes, AreRefused) {
  const BadRow& r = GetParam();
  // All rows use the same scene name, each registering its own builder under it before the load.
  engine::Content::Scene("scn_Validator_Bad", r.build);
  engine::Scene* s = Load("scn_Validator_Bad");
  ASSERT_TRUE(s);
  const auto faults = Check(*s, SoundListNames());
  // Exactly one fault shows that the rule works and that the row trips no other. It also has to
  // hold before faults[0] is read.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find(r.fault), std::string::npos) << faults[0];
}

// Names each case after its row, so a failure tells which rule broke.
INSTANTIATE_TEST_SUITE_P(Rules, BadScenes, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
