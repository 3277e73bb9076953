// Stage 8's five authored sub-stages keep what their scripts look up: the gate records
// and the cave icon, the beaver's balloons, processes, sequences and icon, the pickups,
// the press-order switches on their two-rest animator, the stump, the forest lists and
// the question room's three puzzles with their data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage08/scr_03_08_ActionIconStgChgCtrl.h"
#include "field/stages/stage08/scr_03_08_Que01_Bln_Bea.h"
#include "field/stages/stage08/scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl.h"
#include "field/stages/stage08/scr_03_08_Que02_Bln_Stubble_00_Ctrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraAIptCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIptCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl.h"
#include "field/stages/stage08/scr_03_08_StageLoadProgAddProc.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "platform/anim/Controller.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;

// A sequence node with a director and an asset.
void ExpectSequence(const engine::Node* seq, const char* what) {
  ASSERT_NE(seq, nullptr) << what;
  const auto* d = seq->Get<engine::timeline::Director>();
  ASSERT_NE(d, nullptr) << what;
  EXPECT_TRUE(d->Asset()) << what;
}

class Stage08Content : public FieldContentTest {
 protected:
  // Scenes under other names are unloaded first, because engine::FindFirst is called below without
  // naming a scene: a stage manager left over from an earlier stage could be found instead of this
  // stage's own.
  engine::Scene* Open(const char* name) {
    for (engine::Scene* s : E().Scenes())
      if (s->Name() != name) engine::Scenes::Unload(s->Name());
    RunFrames(1);
    return Load(name);
  }
};

// Checks the authored wiring alone: the hook is read, not run, so what the gates show for a given
// quest step is left to Stage08Hooks_test.
TEST_F(Stage08Content, TheGateHasItsFourRecordsTheHookAndTheCaveIcon) {
  engine::Scene* s = Open("scn_03_08_00_Gate");
  ASSERT_NE(s, nullptr);
  auto* hook = AtPath(s, "Gate")->Get<scr_03_08_StageLoadProgAddProc_Gate>();
  ASSERT_NE(hook, nullptr);
  // The hook has effect only if the stage manager refers to it, so the same object must be found
  // both by path and through the manager.
  EXPECT_EQ(engine::FindFirst<scr_03_96_StageManagerCtrl>(true)->AddProcLoadProgress.Get(), hook);
  std::vector<int> quests;
  for (const auto& g : hook->ArrayGateCtrls) {
    quests.push_back(static_cast<int>(g.MainQueType));
    EXPECT_TRUE(g.ObjDisable && g.ObjEnable && g.ObjAfterClear);
    EXPECT_NE(g.ClearMainQueStep, Q::MAIN_Q_STEP::NONE);
  }
  // The records are authored out of quest order on purpose, and the hook sorts them itself in
  // OnEndLoadProgress. A tidy 0, 1, 2, 3 here would fail even though the next check passed.
  EXPECT_FALSE(std::is_sorted(quests.begin(), quests.end()));
  // Values are zero-based, so 0 stands for NO_1 and 3 for NO_4. A set drops repeats: this proves
  // that no quest is left out and no foreign one is in, not that the array has four entries.
  EXPECT_EQ(std::set<int>(quests.begin(), quests.end()), (std::set<int>{0, 1, 2, 3}));
  auto* icon = AtPath(s, "Obj/Cave/icn_Cave")->Get<scr_03_08_ActionIconStgChgCtrl>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(icon->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_TRUE(icon->SoundAudioClipData);
  EXPECT_TRUE(icon->EnableArea_Object);
  EXPECT_EQ(icon->StageChange.SubStageSceneIndex, scr_03_96_StageManagerCtrl::eSUB_STAGE::_01);
}

TEST_F(Stage08Content, TheLivingCaveHasTheBeaverThePickupsAndThePressSwitches) {
  engine::Scene* s = Open("scn_03_08_01_00_Liv");
  ASSERT_NE(s, nullptr);
  auto* front = AtPath(s, "Obj/Beaver/bln_Bea_Front")->Get<scr_03_08_Que01_Bln_Bea_Bef_Ctrl>();
  auto* back = AtPath(s, "Obj/Beaver/bln_Bea_Back")->Get<scr_03_08_Que01_Bln_Bea_Bac_Ctrl>();
  ASSERT_TRUE(front && back);
  // Front and back are different classes, so both are cast to their shared base to fit one list;
  // the fields checked in the loop belong to that base.
  for (const scr_03_08_Que01_Bln_Bea_BaseCtrl* b : {static_cast<const scr_03_08_Que01_Bln_Bea_BaseCtrl*>(front),
                                                    static_cast<const scr_03_08_Que01_Bln_Bea_BaseCtrl*>(back)}) {
    EXPECT_EQ(b->MainQueType, Q::MAIN_Q_TYPE::NO_1);
    EXPECT_TRUE(b->TchEv_RotBeaver && b->TchEv_RotCrank);
    for (auto* p : {b->Proc_RotBeaver.Get(), b->Proc_RotCrank.Get()}) {
      // dynamic_cast gives null for an empty reference as well as for a process of another class,
      // so the one check after it covers both mistakes.
      auto* seq = dynamic_cast<scr_03_95_BlnMul_AddProc_CallSeqCtrl*>(p);
      ASSERT_NE(seq, nullptr);
      ExpectSequence(seq->BootSequenceObject.Get(), "beaver process");
    }
    auto* win = dynamic_cast<scr_03_95_BlnMul_AddProc_GeItemCtrl*>(b->Proc_RotCrank_Pencil.Get());
    ASSERT_NE(win, nullptr);
    // Both sides hand out the same item key, so the pencil can be won from the front or the back.
    EXPECT_EQ(win->GetItem.GetItemCodeKeyWord, "STAGE08_PENCIL");
  }
  // The key words tie the puzzle together: what the front and back use here must be spelled
  // exactly as the two pickups further down give it, STAGE08_PENCIL_BRK for the front and
  // STAGE08_CRANK for the back.
  EXPECT_EQ(dynamic_cast<scr_03_95_BlnMul_AddProc_UseItemCtrl*>(front->Proc_SetPencil.Get())->UseItem.UseItemCodeKeyWord,
            "STAGE08_PENCIL_BRK");
  EXPECT_TRUE(front->TchEv_SetPencil);
  EXPECT_EQ(dynamic_cast<scr_03_95_BlnMul_AddProc_UseItemCtrl*>(back->Proc_SetCrank.Get())->UseItem.UseItemCodeKeyWord,
            "STAGE08_CRANK");
  auto* icon = AtPath(s, "Obj/Beaver/icn_Beaver")->Get<scr_03_08_Que01_AI_Bea_AftGetKeyCtrl>();
  ASSERT_NE(icon, nullptr);
  // The icon must hold the very controllers found by path above; references to other balloons of
  // the same classes would fail.
  EXPECT_EQ(icon->BeaverBlnCtrl_BeaverFront.Get(), front);
  EXPECT_EQ(icon->BeaverBlnCtrl_BeaverBack.Get(), back);
  ExpectSequence(icon->BootSeqObj_BeaverFront.Get(), "front");
  ExpectSequence(icon->BootSeqObj_BeaverBack.Get(), "back");
  for (const auto& [path, key] : {std::pair{"Obj/PencilBrk/bln_PencilBrk", "STAGE08_PENCIL_BRK"},
                                  std::pair{"Obj/Crank/bln_Crank", "STAGE08_CRANK"}}) {
    auto* get = AtPath(s, path)->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
    ASSERT_NE(get, nullptr) << path;
    EXPECT_EQ(get->GetItem.GetItemCodeKeyWord, key);
  }

  engine::Node* pzl = AtPath(s, "Question/PushSw/pzl_PushSw");
  ASSERT_NE(pzl, nullptr);
  auto* order = pzl->Get<scr_03_95_PzlAddProc_PushOrderPzlCtrl>();
  ASSERT_NE(order, nullptr);
  // Three distinct numbers from 0 to 2, to go with the three switches asserted next; changing the
  // number of switches means changing this order too.
  EXPECT_EQ(order->ArrayCorrectPushOrder, (std::vector<int>{2, 0, 1}));
  ASSERT_EQ(order->ArraySwitchInfos.size(), 3u);
  for (const auto& ref : order->ArraySwitchInfos) {
    auto* sw = dynamic_cast<scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl*>(ref.Get());
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(sw->ClickAnimator && sw->TouchEvent);
    const auto& c = sw->ClickAnimator->GetController();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Name(), "Objects/Animators/ant_03_08_PushSw");
    const auto& layer = c->layers.at(0);
    // FindState and FindParam give a negative number for an unknown name. The switch compares
    // hashes of these two full state names and writes IsIdle, so renaming any of them in the
    // controller breaks it.
    EXPECT_GE(c->FindState(0, "Base Layer.Idle"), 0);
    EXPECT_GE(c->FindState(0, "Base Layer.ReIdle"), 0);
    EXPECT_GE(c->FindParam("IsIdle"), 0);
    // The times add up to one press: 0.1 s in, 0.6 s of clip and 0.1 s out make 0.8 s, or 24
    // frames at 30 a second. The switch test in Stage08Hooks_test expects at least 22, so a
    // shorter blend or clip would upset it.
    for (const auto& t : layer.transitions) EXPECT_FLOAT_EQ(t.duration, 0.1f);
    const int press = c->FindState(0, "Press");
    // This has to stop the test, since -1 cast to size_t would index far past the states.
    ASSERT_GE(press, 0);
    EXPECT_FLOAT_EQ(layer.states[size_t(press)].clip->Length(), 0.6f);
  }
  auto* host = pzl->Get<scr_03_97_PzlObjCtrl>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  // The puzzle host and the push-order process sit on the same node, and the host must point at
  // that process.
  EXPECT_EQ(host->PzlAddProc.Get(), order);
}

TEST_F(Stage08Content, ThePrairieHasTheStumpAndItsPickupsTheForestItsLists) {
  engine::Scene* s = Open("scn_03_08_02_Pra");
  ASSERT_NE(s, nullptr);
  auto* stump = AtPath(s, "Obj/Stump/bln_Stump")->Get<scr_03_08_Que02_Bln_Stubble_00_Ctrl>();
  ASSERT_NE(stump, nullptr);
  EXPECT_EQ(stump->MainQueType, Q::MAIN_Q_TYPE::NO_2);
  // Placing something on the stump goes through a use-item process and taking it back through a
  // get-item one, so a process put in the wrong slot is caught by its class.
  for (auto* p : {stump->Proc_SetAcornBra.Get(), stump->Proc_SetAcorn.Get(), stump->Proc_SetAcornBra_Set.Get(),
                  stump->Proc_SetBell.Get()})
    EXPECT_NE(dynamic_cast<scr_03_95_BlnMul_AddProc_UseItemCtrl*>(p), nullptr);
  for (auto* p : {stump->Proc_GetAcornBra.Get(), stump->Proc_GetAcornBra_Set.Get()})
    EXPECT_NE(dynamic_cast<scr_03_95_BlnMul_AddProc_GeItemCtrl*>(p), nullptr);
  for (auto* p : {stump->Proc_UseBellMiss.Get(), stump->Proc_UseBellSucc.Get()}) {
    auto* seq = dynamic_cast<scr_03_95_BlnMul_AddProc_CallSeqCtrl*>(p);
    ASSERT_NE(seq, nullptr);
    ExpectSequence(seq->BootSequenceObject.Get(), "bell");
  }
  // Pickups are looked up by key rather than by path, so they may be moved anywhere below Obj. One
  // match is enough, and a second pickup with the same key would pass.
  for (const char* key : {"STAGE08_ACORN", "STAGE08_ACORN_BRA", "STAGE08_BELL", "STAGE08_ACORN_SET"}) {
    bool found = false;
    for (auto* g : AtPath(s, "Obj")->FindAllInSubtree<scr_03_95_TEC_BalloonGetItemCtrl>(true))
      found = found || g->GetItem.GetItemCodeKeyWord == key;
    EXPECT_TRUE(found) << key;
  }

  // Opening the forest unloads the prairie, so stump and the other pointers taken above must not
  // be used from here on.
  s = Open("scn_03_08_03_00_Frst");
  ASSERT_NE(s, nullptr);
  auto* forest = AtPath(s, "Forest")->Get<scr_03_08_StageLoadProgAddProc_Frst>();
  ASSERT_NE(forest, nullptr);
  EXPECT_EQ(engine::FindFirst<scr_03_96_StageManagerCtrl>(true)->AddProcLoadProgress.Get(), forest);
  for (const auto* l : {&forest->ArrayEnableObjectList_Step0, &forest->ArrayEnableObjectList_Step1,
                        &forest->ArrayEnableObjectList_Step2, &forest->ArrayEnableObjectList_Step3,
                        &forest->ArrayEnableObjectList_Step4}) {
    // An empty list would leave its step with nothing to show, and an object authored as active
    // would be visible before the hook has chosen a list. The choice itself is covered in
    // Stage08Hooks_test.
    ASSERT_FALSE(l->empty());
    for (const auto& n : *l) EXPECT_FALSE(n->IsOwnActive());
  }
}

TEST_F(Stage08Content, TheQuestionRoomHasTheDialThePlugBoardAndTheSliders) {
  engine::Scene* s = Open("scn_03_08_04_ORoom");
  ASSERT_NE(s, nullptr);
  using P = scr_03_08_Que04_PzlAddProc_DraCIptCtrl;
  engine::Node* weather = AtPath(s, "Question/Weather/pzl_Weather");
  ASSERT_NE(weather, nullptr);
  auto* dial = weather->Get<P>();
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->ArrayCorrectPanels,
            (std::vector<P::ePANEL_TYPE>{P::ePANEL_TYPE::SUN, P::ePANEL_TYPE::RAIN, P::ePANEL_TYPE::SNOW,
                                         P::ePANEL_TYPE::CLOUD}));
  EXPECT_EQ(dial->ArrayPanelObjects.size(), 4u);
  // Four weathers but five sprites: the first is the picture of an empty panel, as the dial test
  // with an extra panel shows.
  EXPECT_EQ(dial->ArrayRepSpriteList.size(), 5u);
  for (const auto& sp : dial->ArrayRepSpriteList) EXPECT_TRUE(sp);
  // The operands are tested from left to right, so DialObject is not reached through an empty
  // DialCtrl, and the assert protects the uses of DialCtrl below.
  ASSERT_TRUE(dial->DialCtrl && dial->DialCtrl->DialObject && dial->TchEvResetBtn);
  EXPECT_EQ(dial->DialCtrl->TouchPoint, scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK);
  // The demo's drags are set around the dial's place in the room.
  const glm::vec3 at = dial->DialCtrl->node()->Position();
  EXPECT_NEAR(at.x, 2.35f, 1e-4f);
  EXPECT_NEAR(at.y, 3.15f, 1e-4f);
  auto* wHost = weather->Get<scr_03_08_Que04_BlnPzl_DraCIptCtrl>();
  ASSERT_NE(wHost, nullptr);
  EXPECT_EQ(wHost->PzlAddProc.Get(), dial);
  EXPECT_EQ(wHost->MainQueType, Q::MAIN_Q_TYPE::NO_4);

  using Board = scr_03_08_Que04_PzlAddProc_DraAIptCtrl;
  engine::Node* plug = AtPath(s, "Question/Plug/pzl_Plug");
  ASSERT_NE(plug, nullptr);
  auto* board = plug->Get<Board>();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->ArraySwitchInfos.size(), 10u);
  std::vector<int> correct;
  size_t cords = 0;
  for (int i = 0; i < 10; ++i) {
    const auto* p = board->ArraySwitchInfos[size_t(i)].Get();
    // Plugs must come first and sockets after them. Saved links are positions in this array, with
    // 7 meaning socket 2 because 5 + 2 = 7, so reordering the pieces would change what an old save
    // means.
    EXPECT_EQ(p->IsPlug(), i < Board::TOP_BTN_CNT);
    EXPECT_TRUE(p->SelectObject && p->StickObject && p->TouchEvent_Forward);
    // What follows is plug data: the answer, the cords and the selection effect. Sockets are
    // skipped so that they don't add to the lists.
    if (!p->IsPlug()) continue;
    correct.push_back(p->TopBtnInfo.CorrectBottomBtnIndex);
    cords += p->TopBtnInfo.ArrayLineObjects.size();
    EXPECT_TRUE(p->TopBtnInfo.SelectEffObject);
  }
  EXPECT_EQ(correct, (std::vector<int>{2, 0, 4, 1, 3}));
  // One cord for each pair of plug and socket, 5 x 5 = 25. The sum alone would not notice cords
  // shared out unevenly between the plugs.
  EXPECT_EQ(cords, 25u);
  EXPECT_TRUE(board->SE_Push && board->SE_PlugConnect);
  EXPECT_EQ(plug->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc.Get(), board);

  engine::Node* slider = AtPath(s, "Question/Slider/pzl_Slider");
  ASSERT_NE(slider, nullptr);
  auto* placement = slider->Get<scr_03_95_PzlAddProc_PlacementPzlCtrl>();
  ASSERT_NE(placement, nullptr);
  ASSERT_EQ(placement->ArraySwitchInfos.size(), 2u);
  std::vector<int> places;
  for (const auto& ref : placement->ArraySwitchInfos) {
    auto* sw = dynamic_cast<scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl*>(ref.Get());
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->PanelCount, 5);
    // There must be a marker for each of the five places. With fewer, the higher places would all
    // be drawn at the last marker, as the slider test in Stage08Plugs_test shows.
    EXPECT_EQ(sw->ArrayButtonPosition.size(), 5u);
    EXPECT_TRUE(sw->ButtonObject && sw->TouchEvent_Forward);
    places.push_back(sw->CorrectPanelIndex);
  }
  // Places count from 0. From a fresh start a slider steps 1, 2, 3, so the first is right after
  // three taps and the second after one.
  EXPECT_EQ(places, (std::vector<int>{3, 1}));
  EXPECT_EQ(slider->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc.Get(), placement);
}

}  // namespace
}  // namespace fieldtest
