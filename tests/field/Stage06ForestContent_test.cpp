// The authored forest keeps what its scripts look up (sequences with directors, gate
// objects, passages under each open look, arrival places outside them), and its maze is
// solvable from a fresh start only with all three routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <tuple>
#include <vector>

#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_BefRotPzl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_Bln_RotPzlCtrl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/anim/timeline/Activation.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using M = scr_03_06_PhantomForestMng;
using Map = M::eMAP_ID;
using G = M::eGATE_ID;
using K = M::eKEY_ID;

class ForestContent : public FieldContentTest {
 protected:
  void SetUp() override {
    FieldContentTest::SetUp();
    ASSERT_NE(Load("scn_03_06_01_Avenue_Lst"), nullptr);
    m = engine::FindFirst<M>(true);
    ASSERT_NE(m, nullptr);
  }
  // A null node gives false rather than a crash, so an empty reference in the scene shows up as a
  // failed check.
  static bool IsSequence(const engine::Node* n) { return n && n->Get<engine::timeline::Director>(); }
  M* m = nullptr;
};

TEST_F(ForestContent, SequencesGateObjectsAndPassagesAreInPlace) {
  EXPECT_EQ(M::PathOf(m->node()), "Question/PhantomForest");
  for (int i = 0; i < M::kMaps; ++i) ASSERT_TRUE(m->ArrayMapCtrls[static_cast<size_t>(i)]) << i;
  for (int r = 0; r < 3; ++r) {
    const auto& p = m->ArrayRootPzlInfo[static_cast<size_t>(r)];
    EXPECT_TRUE(IsSequence(p.SeqObj_OnCorrect.Get())) << r;
    EXPECT_TRUE(IsSequence(p.SeqObj_ReleaseKey.Get())) << r;
    EXPECT_NE(p.ReleaseKeyID, K::NONE) << r;
  }
  const auto passages = engine::FindAll<scr_03_06_PhtmForst_MapMoveObjCtrl>(true);
  ASSERT_EQ(passages.size(), 3u);
  for (int g = 0; g < M::kGates; ++g) {
    SCOPED_TRACE(g);
    const M::GateInfoI& gi = m->ArrayGateInfos[static_cast<size_t>(g)];
    for (const auto* n : {&gi.GateObject, &gi.WallObject, &gi.CloseObject, &gi.OpenObject, &gi.LockONObject,
                          &gi.LockOFFObject, &gi.CharaPlacePosObject, &gi.ActIconAreaObject})
      EXPECT_TRUE(*n);
    EXPECT_TRUE(IsSequence(m->ArrayCloseGateSeqObj[static_cast<size_t>(g)].Get()));
    // The gate's one passage lies under its open look; the arrival place is outside it.
    const auto mine = std::find_if(passages.begin(), passages.end(), [&](auto* p) { return p->GateID == g; });
    ASSERT_NE(mine, passages.end());
    EXPECT_TRUE((*mine)->node()->IsDescendantOf(gi.OpenObject.Get()));
    const auto* box = (*mine)->node()->Get<engine::physics3d::BoxCollider3D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    const engine::Vec3 at = gi.CharaPlacePosObject->Position(), c = (*mine)->node()->Position();
    // In z the arrival place must be more than half the box depth plus 0.5 from the box centre:
    // over 1.5 for a depth of 2. Otherwise a character set down there could already stand in the
    // trigger.
    EXPECT_GT(std::abs(at.z - c.z), box->Size().z * 0.5f + 0.5f);
    // The lock's balloon and icon with their sequences.
    const auto* use = gi.LockONObject->FindInSubtree<scr_03_06_TEC_PhtmForst_BlnUseItemCtrl>(true);
    ASSERT_NE(use, nullptr);
    // The key is checked against this id, not against the place where the balloon hangs, so a
    // wrong id would make the lock serve another gate.
    EXPECT_EQ(use->UseKeyCtrl.GateID, static_cast<G>(g));
    EXPECT_TRUE(IsSequence(use->UseKeyCtrl.PlaySequence_Correct.Get()));
    EXPECT_TRUE(IsSequence(use->UseKeyCtrl.PlaySequence_Wrong.Get()));
    const auto* icon = gi.ActIconAreaObject->FindInSubtree<scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(IsSequence(icon->BootSequenceObject_NotKeySet.Get()));
  }
  for (int k = 0; k < M::kBoxKeys; ++k) EXPECT_TRUE(m->ArrayKeyBoxInfos[static_cast<size_t>(k)].BlnTchEv) << k;
  EXPECT_TRUE(m->ReleaseKeyMaskObject && m->Map13CharStartPos && m->SE_CloseGate && m->ConstellationSpriteRender);
  ASSERT_TRUE(m->Map13ReturnColObj);
  for (const char* n : {"icn_RotPzl", "bln_StandIn_Purple", "icn_Return"})
    EXPECT_NE(m->Map13ReturnColObj->FindDescendant(n), nullptr) << n;
  // The rotation balloon: six pieces three swaps from solved, the dials at 0 in steps.
  const auto* rot = engine::FindFirst<scr_03_06_PhtmForst_Bln_RotPzlCtrl>(true);
  ASSERT_NE(rot, nullptr);
  EXPECT_EQ(M::PathOf(rot->BefRotPzl.PzlAddProc->node()), "Question/RotPzl/bln_RotPzl/pzl_Piece");
  const auto* pieces = dynamic_cast<const scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl*>(rot->BefRotPzl.PzlAddProc.Get());
  ASSERT_NE(pieces, nullptr);
  ASSERT_EQ(pieces->ArrayPieceCtrls.size(), 6u);
  std::vector<int> correct, start;
  for (const auto& p : pieces->ArrayPieceCtrls) {
    correct.push_back(static_cast<int>(p->CorrectRot));
    start.push_back(static_cast<int>(p->DefaultRot));
  }
  EXPECT_EQ(correct, (std::vector<int>{0, 3, 6, 9, 2, 8}));
  // Swapping pieces makes no new positions, so the start must hold the same values as the
  // solution. Both lists are filled in one loop and have equal length, which this form of
  // is_permutation needs.
  EXPECT_TRUE(std::is_permutation(start.begin(), start.end(), correct.begin()));
  const auto* dials = dynamic_cast<const scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl*>(rot->RotPzl.PzlAddProc.Get());
  ASSERT_NE(dials, nullptr);
  // Step counts of the large (step 8, small reversed at 1) and middle (step 10, small at a
  // tenth) controls that bring all three dials to 0.
  bool solvable = false;
  // 45 steps of 8 and 36 steps of 10 are one full turn each, tried both ways. The direction
  // matters for the small dial: 36 middle steps bring the middle dial back but move the small one
  // by 36 degrees.
  for (int kl = -45; kl <= 45 && !solvable; ++kl)
    for (int km = -36; km <= 36 && !solvable; ++km) {
      // Brings an angle into -180 to 179, so full turns count as 0: 370 gives 10, -190 gives 170
      // and -360 gives 0. Adding 540 keeps the second remainder from going negative.
      const auto wrap = [](int d) { return ((d % 360) + 540) % 360 - 180; };
      solvable = wrap(dials->Reset_DialObj_Large + 8 * kl) == 0 && wrap(dials->Reset_DialObj_Mid + 10 * km) == 0 &&
                 wrap(dials->Reset_DialaObj_Small - 8 * kl + km) == 0;
    }
  EXPECT_TRUE(solvable);
  // Both offers of each owl open its balloon again.
  const auto owls = engine::FindAll<scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl>(true);
  ASSERT_EQ(owls.size(), 3u);
  for (const auto* owl : owls) {
    // The balloon is found by name under the owl's parent, with the first four characters
    // replaced: icn_Owl looks for bln_Owl.
    const engine::Node* bln = owl->node()->Parent()->FindDescendant("bln_" + owl->node()->Name().substr(4));
    ASSERT_NE(bln, nullptr) << owl->node()->Name();
    for (const engine::Node* seq : {owl->BootSequenceObject.Get(), owl->BootSequenceObject_2nd.Get()}) {
      ASSERT_TRUE(IsSequence(seq));
      const auto* d = seq->Get<engine::timeline::Director>();
      bool opens = false;
      for (const auto& t : d->Asset()->Tracks()) {
        const auto* a = dynamic_cast<const engine::timeline::ActivationTrack*>(t.get());
        // The sequence has to switch on this very balloon and leave it active when it ends; a
        // track with another state after play does not count.
        opens |= a && a->m_After == engine::timeline::AfterPlay::Active && engine::timeline::AsNode(d->GetBinding(t.get())) == bln;
      }
      EXPECT_TRUE(opens) << seq->Name();
    }
  }
}

// The maze as the player can work it: walks through open gates, the route windows and
// their releases, the key box on its map, the keys used at their gates, the return to
// _01 from an owl or map _13, the stand-ins on _13 (step 7, the purple key at step 10).
struct Solver {
  // One point of the search. released, taken and used are bit masks by key id, puzzle is the route
  // being watched or -1 when all three are done, and window holds the constellations of the latest
  // arrivals.
  struct State {
    int map, puzzle, released, taken, used, step;
    std::vector<int> window;
    // Takes in each field, as the set tells states apart by this alone; a new field left out here
    // would merge different states and cut off paths.
    auto Key() const { return std::tie(map, puzzle, released, taken, used, step, window); }
    bool operator<(const State& o) const { return Key() < o.Key(); }
  };
  const M& m;
  bool ignoreRouteTwo = false;

  const scr_03_06_PhantomForest_GateCtrl* GateOf(int map, int g) const {
    return m.ArrayMapCtrls[static_cast<size_t>(map)]->ArrayGateCtrlCtrl[static_cast<size_t>(g)].Get();
  }
  int Constellation(int map) const { return static_cast<int>(m.ArrayMapCtrls[static_cast<size_t>(map)]->ConstellationID); }
  // Moves to the map and slides the window, which grows no longer than the route. With a route of
  // 2, 3, 4 and arrivals at 1, 2, 3, 4, the fourth arrival drops the 1 and the window matches.
  void Arrive(State& s, int map) const {
    s.map = map;
    if (s.puzzle < 0) return;
    const auto& route = m.ArrayRootPzlInfo[static_cast<size_t>(s.puzzle)].ArrayCorrectRootID;
    if (s.window.size() >= route.size()) s.window.erase(s.window.begin());
    s.window.push_back(Constellation(map));
    std::vector<int> want;
    for (auto c : route) want.push_back(static_cast<int>(c));
    // A match is tested only on arrival, so the third route walked before step 7 brings nothing
    // and has to be completed again by a later arrival.
    if (s.window != want || (s.puzzle == 2 && (ignoreRouteTwo || s.step < 7))) return;
    const auto& info = m.ArrayRootPzlInfo[static_cast<size_t>(s.puzzle)];
    s.step = std::max(s.step, static_cast<int>(info.ArchiveStep));
    // The shift needs a real key id, which the content test above checks for each route.
    s.released |= 1 << static_cast<int>(info.ReleaseKeyID);
    s.puzzle = s.puzzle < 2 ? s.puzzle + 1 : -1;
    s.window.clear();
    if (s.puzzle >= 0 && map != 0) s.window.push_back(Constellation(map));  // back where the route ended
  }
  bool GoalReachable() const {
    // Starts on map 0 with the first route watched, key 0 already released and the start map's
    // constellation in the window.
    State fresh{0, 0, 1, 0, 0, 0, {Constellation(0)}};
    std::set<State> seen{fresh};
    std::queue<State> todo;
    todo.push(fresh);
    while (!todo.empty()) {
      const State s = todo.front();
      todo.pop();
      std::vector<State> next;
      const auto* map = m.ArrayMapCtrls[static_cast<size_t>(s.map)].Get();
      for (int g = 0; g < 3; ++g) {
        const auto* gate = GateOf(s.map, g);
        if (!gate) continue;
        const int key = static_cast<int>(gate->NeedKeyID);
        // An id outside 0 to 4 means no key is needed. The used bit belongs to the key, not to the
        // gate, so one use opens each gate that asks for the same key.
        const bool open = key < 0 || key >= 5 || (s.used & (1 << key));
        if (!open && key >= 0 && key < 5 && (s.taken & (1 << key))) {
          State u = s;
          u.used |= 1 << key;
          u.step = std::max(u.step, static_cast<int>(M::GetUseGateKeyArchiveStep(M::ArrayKeyItemCodeList[static_cast<size_t>(key)])));
          next.push_back(u);
        }
        if (!open || gate->DestinationMapID == Map::NONE) continue;
        if (gate->DestinationMapID == Map::GOAL) return true;
        State w = s;
        Arrive(w, static_cast<int>(gate->DestinationMapID));
        next.push_back(w);
      }
      if (map->IsKeyBoxPlace)
        for (int k = 0; k < M::kBoxKeys; ++k)
          if ((s.released & (1 << k)) && !(s.taken & (1 << k))) {
            State t = s;
            t.taken |= 1 << k;
            next.push_back(t);
          }
      if (map->PlaceOwlType != M::eOWL_TYPE::NONE || s.map == 12) {
        State r = s;
        // The return counts as an arrival too, so it pushes the start map's constellation and can
        // break or complete a route.
        Arrive(r, 0);
        next.push_back(r);
      }
      if (s.map == 12) {
        State rot = s;
        // Raises the step to at least 7, which the third route waits for; a state already at 10
        // stays at 10.
        rot.step = std::max(rot.step, 7);
        next.push_back(rot);
        State purple = s;
        purple.taken |= 1 << 4;
        purple.step = std::max(purple.step, 10);
        next.push_back(purple);
      }
      // A state is queued only the first time it is seen. The masks, windows and steps are
      // bounded, so the states are finite and the search ends.
      for (State& n : next)
        if (seen.insert(n).second) todo.push(n);
    }
    // Each reachable state has been tried by now, so false means that these rules give no way to
    // the goal.
    return false;
  }
};

TEST_F(ForestContent, TheGoalIsReachableFromAFreshMazeAndNotWithoutTheThirdRoute) {
  EXPECT_TRUE((Solver{*m, false}.GoalReachable()));
  EXPECT_FALSE((Solver{*m, true}.GoalReachable()));
}

}  // namespace
}  // namespace fieldtest
