// The four train cars keep what stage id 3's scripts look up: the hosts and their quests,
// the switches' panels, the use choices and the objects they show, the hooks on their
// events, every sequence the scripts request (with its director), and doors that lead to
// the cars they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage04/scr_03_04_GetItemAddProc_GlassCtrl.h"
#include "field/stages/stage04/scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProv_WinKeyCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_BehCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_CabCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/render/SpriteView.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "tests/field/FieldContentFixture.h"
#include "tests/field/StageSceneLookup.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using FullSet = scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl;

// The position in this array is the sub stage index: Car() takes it, and the door test compares it
// with SubStageSceneIndex.
const char* const kCars[] = {"scn_03_04_00_Train_Sta", "scn_03_04_01_Train_Beh", "scn_03_04_02_Train_Din",
                             "scn_03_04_03_Train_Cab"};

class Stage04Content : public FieldContentTest {
 protected:
  // Keeps one car loaded at a time. The frame after Unload lets the old scene go before the next
  // comes in; the door test searches by type, without naming a scene, and would otherwise risk
  // finding the former car's objects.
  engine::Scene* Car(int sub) {
    if (scene) {
      engine::Scenes::Unload(scene->Name());
      RunFrames(1);
    }
    scene = Load(kCars[sub]);
    return scene;
  }
  // Looks a path up in the car loaded last, so Car() has to come first.
  engine::Node* At(const std::string& path) const { return NodeAt(scene, path); }
  engine::Scene* scene = nullptr;
};

TEST_F(Stage04Content, TheStationHasThePanelsTheWindowKeysAndTheRack) {
  ASSERT_NE(Car(0), nullptr);
  for (const char* p : {"Panel_1", "Panel_2"}) {
    engine::Node* b = At(std::string("Obj/") + p + "/bln_" + p);
    ASSERT_NE(b, nullptr) << p;
    // p[6] is the last character of the panel's name, so Panel_1 has to give STAGE04_PANEL_1, the
    // item that key_0 asks for below.
    EXPECT_EQ(b->Get<scr_03_95_TEC_BalloonGetItemCtrl>()->GetItem.GetItemCodeKeyWord, std::string("STAGE04_") + "PANEL_" + p[6]);
  }
  engine::Node* win = At("Question/Window/bln_Window");
  ASSERT_NE(win, nullptr);
  auto* host = win->Get<scr_03_95_TEC_BalloonPzlCtrl>();
  auto* puzzle = win->Get<scr_03_04_Que01_PzlAddProv_WinKeyCtrl>();
  ASSERT_NE(host, nullptr);
  ASSERT_NE(puzzle, nullptr);  // on the balloon's own node: its record is saved under that path
  EXPECT_EQ(host->PzlAddProc.Get(), puzzle);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  ExpectSequence(host->PlaySequence_Correct, "window correct");
  struct KeyRow {
    const char* name;
    const char* item;
    int correct;
  };
  // Both correct indices lie within the four panels 0 to 3 and differ from the default 0, so a key
  // has to be turned after it is put in: key_0 once, key_1 three times.
  const KeyRow keys[] = {{"key_0", "STAGE04_PANEL_1", 1}, {"key_1", "STAGE04_PANEL_2", 3}};
  ASSERT_EQ(puzzle->ArraySwitchInfos.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(keys[i].name);
    // The array holds a base type; the cast gives null if a slot holds some other kind of switch.
    auto* key = dynamic_cast<scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl*>(puzzle->ArraySwitchInfos[i].Get());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->node()->Name(), keys[i].name);
    EXPECT_EQ(key->PanelCount, 4);
    EXPECT_EQ(key->DefaultPanelIndex, 0);
    EXPECT_EQ(key->CorrectPanelIndex, keys[i].correct);
    ASSERT_TRUE(key->TouchEvent_Forward);
    ASSERT_TRUE(key->RotateTargetObject);
    // Hidden at the start means that the key is not in yet: the switch takes the shown state of
    // this object as the sign that its panel was used.
    EXPECT_FALSE(key->RotateTargetObject->IsOwnActive());
    ASSERT_TRUE(key->Proc_UseItem);
    const auto& use = key->Proc_UseItem->UseItem;
    EXPECT_EQ(use.UseItemCodeKeyWord, keys[i].item);
    ASSERT_EQ(use.SwitchObject.EnableObjectList.size(), 1u);
    // The use has to show the very object the switch turns. With two different objects a used
    // panel would leave the key counted as out.
    EXPECT_EQ(use.SwitchObject.EnableObjectList[0], key->RotateTargetObject);
    ExpectSequence(use.PlaySequence_Wrong, "wrong key");
    // With NONE the use itself raises no quest step; the step for the window belongs to the
    // puzzle's host, checked above.
    EXPECT_EQ(key->Proc_UseItem->Active_MainQueStep, Q::MAIN_Q_STEP::NONE);
  }
  engine::Node* rack = At("Obj/Rack/bln_Rack");
  ASSERT_NE(rack, nullptr);
  auto* multi = rack->Get<scr_03_95_TEC_BalloonMultiProcCtrl>();
  ASSERT_NE(multi, nullptr);
  std::set<const engine::Node*> shownByUses;
  std::set<std::string> items;
  for (const auto& a : multi->ArrayMultiProcList) {
    auto* set = dynamic_cast<FullSet*>(a.Get());
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->TouchObject);
    EXPECT_EQ(set->MainQueType, Q::MAIN_Q_TYPE::NO_1);
    EXPECT_EQ(set->Active_MainQueStep, Q::MAIN_Q_STEP::STEP_03);
    ASSERT_EQ(set->m_ListActiveGamneObj.size(), 3u);
    // Were one of these shown from the start, the set could count as full before its item was
    // used.
    for (const auto& o : set->m_ListActiveGamneObj) EXPECT_FALSE(o->IsOwnActive());
    ExpectSequence(set->UseItem.PlaySequence_Correct, set->UseItem.UseItemCodeKeyWord);
    for (const auto& on : set->UseItem.SwitchObject.EnableObjectList) shownByUses.insert(on.Get());
    items.insert(set->UseItem.UseItemCodeKeyWord);
  }
  // The three objects of the set are the three that its three uses show.
  std::set<const engine::Node*> listed;
  for (const auto& o : dynamic_cast<FullSet*>(multi->ArrayMultiProcList.at(0).Get())->m_ListActiveGamneObj) listed.insert(o.Get());
  // An object listed but shown by no use would keep the set from ever being full, and one shown
  // but not listed would not be waited for.
  EXPECT_EQ(shownByUses, listed);
  // A set drops duplicates, so two uses asking for the same item would leave fewer than three
  // entries and fail here.
  EXPECT_EQ(items, (std::set<std::string>{"STAGE04_KEY_BAG", "STAGE04_CAMERA", "STAGE04_FRAME"}));
}

TEST_F(Stage04Content, TheBerthHasTheColourGameAndTheBed) {
  ASSERT_NE(Car(1), nullptr);
  engine::Node* pzl = At("Question/ColourGame/pzl_ColourGame");
  ASSERT_NE(pzl, nullptr);
  auto* placement = pzl->Get<scr_03_95_PzlAddProc_PlacementPzlCtrl>();
  ASSERT_NE(placement, nullptr);
  ASSERT_EQ(placement->ArraySwitchInfos.size(), 1u);
  auto* sw = dynamic_cast<scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl*>(placement->ArraySwitchInfos[0].Get());
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->PanelCount, 4);
  EXPECT_EQ(sw->DefaultPanelIndex, 0);
  // Two turns lead from colour 0 to colour 2, and the four sprites match PanelCount so that every
  // index has a colour.
  EXPECT_EQ(sw->CorrectPanelIndex, 2);
  ASSERT_EQ(sw->ArrayColorSpriteList.size(), 4u);
  for (const auto& s : sw->ArrayColorSpriteList) EXPECT_TRUE(s);
  ExpectSequence(sw->SequenceObjectOnClick, "colour turn", 0.6);
  EXPECT_TRUE(sw->RailSprite_Top);
  EXPECT_TRUE(sw->RailSprite_Bottom);
  EXPECT_TRUE(sw->TouchEvent_Forward);
  auto* host = pzl->Get<scr_03_97_PzlObjCtrl>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->PzlAddProc.Get(), placement);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  // Solving the game gives flag 2 of quest NO_3. The bed's hook asks for it together with flag 4,
  // which taking the glass in the dining car sets.
  EXPECT_EQ(host->SubStepAchieveInfo.Achieve_MainQueSubStep, 2);
  engine::Node* bed = At("Obj/Bed/bln_Bed");
  ASSERT_NE(bed, nullptr);
  auto* use = bed->Get<scr_03_95_TEC_BalloonUseItemCtrl>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  auto* hook = bed->Get<scr_03_04_UseItemAddProc_BehCtrl>();
  EXPECT_EQ(use->UseItem.AddProc.Get(), hook);
  EXPECT_EQ(hook->ArchiveMainStep, Q::MAIN_Q_STEP::STEP_01);
  ExpectSequence(use->UseItem.PlaySequence_Correct, "bed use");
  // The two item names are compared with each other: the memo has to give exactly what the bed
  // takes, whatever it is called.
  EXPECT_EQ(At("Obj/Memo/bln_Memo")->Get<scr_03_95_TEC_BalloonGetItemCtrl>()->GetItem.GetItemCodeKeyWord,
            use->UseItem.UseItemCodeKeyWord);
}

TEST_F(Stage04Content, TheDiningCarHasTheGlassAndTheWaiter) {
  ASSERT_NE(Car(2), nullptr);
  engine::Node* glass = At("Obj/Glass/bln_Glass");
  ASSERT_NE(glass, nullptr);
  auto* get = glass->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->GetItem.AddProc.Get(), glass->Get<scr_03_04_GetItemAddProc_GlassCtrl>());
  // The comparison above would also hold if both sides were null, so the hook's presence is
  // checked separately.
  EXPECT_TRUE(get->GetItem.AddProc);
  engine::Node* waiter = At("Obj/Waiter/bln_Waiter");
  ASSERT_NE(waiter, nullptr);
  auto* talk = waiter->Get<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>();
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->MainQueType, Q::MAIN_Q_TYPE::NO_4);
  // The glass's hook reads this flag to tell whether the waiter spoke first, and the cabinet needs
  // it as well.
  EXPECT_EQ(talk->SubStepAchieveInfo.Achieve_MainQueSubStep, 8);
  ExpectSequence(talk->BootSequenceObject, "waiter");
}

TEST_F(Stage04Content, TheCabinHasTheCabinetAndTheTwoFlagsItNeeds) {
  ASSERT_NE(Car(3), nullptr);
  engine::Node* cab = At("Obj/Cabinet/bln_Cabinet");
  ASSERT_NE(cab, nullptr);
  auto* use = cab->Get<scr_03_95_TEC_BalloonUseItemCtrl>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->MainQueType, Q::MAIN_Q_TYPE::NO_4);
  auto* hook = cab->Get<scr_03_04_UseItemAddProc_CabCtrl>();
  EXPECT_EQ(use->UseItem.AddProc.Get(), hook);
  EXPECT_EQ(hook->ArchiveMainStep, Q::MAIN_Q_STEP::STEP_02);
  ExpectSequence(use->UseItem.PlaySequence_Correct, "cabinet use");
  // The cabinet's hook wants flags 2, 7 and 8 of quest NO_4. Suitcase and lamp supply 2 and 7 in
  // this car, and 8 comes from the waiter. The set leaves open which of the two objects gives
  // which flag.
  std::set<int> flags;
  for (const char* n : {"Suitcase", "Lamp"}) {
    auto* b = At(std::string("Obj/") + n + "/bln_" + n)->Get<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>();
    ASSERT_NE(b, nullptr) << n;
    EXPECT_EQ(b->MainQueType, Q::MAIN_Q_TYPE::NO_4) << n;
    ExpectSequence(b->BootSequenceObject, n);
    flags.insert(b->SubStepAchieveInfo.Achieve_MainQueSubStep);
  }
  EXPECT_EQ(flags, (std::set<int>{2, 7}));
}

TEST_F(Stage04Content, EveryDoorLeadsToTheCarItNamesAndArrivesOnAMarker) {
  const std::map<std::string, int> kSub = {{"Sta", 0}, {"Beh", 1}, {"Din", 2}, {"Cab", 3}};
  std::set<std::pair<int, int>> links;
  for (int sub = 0; sub < 4; ++sub) {
    SCOPED_TRACE(kCars[sub]);
    ASSERT_NE(Car(sub), nullptr);
    auto* mgr = engine::FindFirst<scr_03_96_StageManagerCtrl>(true);
    ASSERT_NE(mgr, nullptr);
    for (auto* icon : engine::FindAll<scr_03_95_TEC_ActionIconStgChgCtrl>(true)) {
      const std::string name = icon->node()->Name();  // icn_Door_<car>
      ASSERT_EQ(name.rfind("icn_Door_", 0), 0u) << name;
      // "icn_Door_" has nine characters, so icn_Door_Din leaves "Din", which is index 2. An
      // unknown ending makes at() throw and fails the test.
      const int to = kSub.at(name.substr(9));
      EXPECT_EQ(static_cast<int>(icon->StageChange.SubStageSceneIndex), to) << name;
      EXPECT_LT(icon->StageChange.CharTransformIndex, static_cast<int>(mgr->ArrayPlayerMoveStageTransform.size()));
      EXPECT_TRUE(icon->EnableArea_Object) << name;
      // substr(4) drops "icn_": icn_Door_Din belongs to Markers/mk_Door_Din in the same car.
      EXPECT_NE(At("Markers/mk_" + name.substr(4)), nullptr) << name;
      links.insert({sub, to});
    }
  }
  // The berth joins the other three, both ways.
  EXPECT_EQ(links, (std::set<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace fieldtest
