// The field core's side of the contract with field interaction, stage puzzles and the
// screens: each operation they call, with the arguments they give, answering as an empty
// field does (no stage scene, no sequence, no touch, nothing held). Every field-core
// issue grows this list with the operations it brings.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/audio/Source.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "platform/core/Task.h"
#include "tests/support/EngineFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Item = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Q = scr_03_91_FieldQueStepMngCtrl;

// A plain TEST without the fixture, so no hub node has been created and each static call has to
// answer with no instance behind it.
TEST(FieldContractNoHub, HubStaticsWithoutAField) {
  // Both hit-info getters must return this whole value when there is no hub. Its first two fields
  // are 9 and 10, so a zero-filled struct would fail the comparison, and callers can't recognise
  // "no hit" by testing for zeros.
  const Hub::st_NeedHitInfoI none{9, 10, 0, 0, 0};
  EXPECT_EQ(Hub::GetNeedHitInfo(), none);
  EXPECT_EQ(Hub::GetHitInfo(1), none);
  EXPECT_FALSE(Hub::IsClearQue(1));
  EXPECT_EQ(Hub::GetClearQueStep(1), 0);
  EXPECT_FALSE(Hub::IsPlayFieldSequence());
  // These two setters return nothing to compare. They only have to come back without a hub, and
  // the check after them shows that neither left one behind in m_pRefAcc.
  Hub::SetPause(true);
  Hub::CallOnApplicationPause(true);
  EXPECT_FALSE(Hub::m_pRefAcc);
}

// Callers rely on the numbers behind these enumerators, so they are pinned here. An enumerator
// inserted in the middle of a list shifts the later ones and fails this test.
TEST(FieldContractNoHub, EnumerationValuesTheCallersUse) {
  struct Row {
    Item code;
    int value;
  };
  // The rows follow the numbers, not the stage names. STAGE06_COIN_BEA is 106 and comes after
  // STAGE09_BTN_PUR at 91, so the stage prefix of a code does not give its range. Codes between
  // the listed numbers are not checked here.
  for (const Row& r : {Row{Item::STAGE00_NONE, 0},       Row{Item::STAGE05_BATTERY, 30},  Row{Item::STAGE06_BRANCH_FIRE, 38},
                       Row{Item::STAGE06_LOST_BLU, 41},  Row{Item::STAGE06_LOST_GRE, 42}, Row{Item::STAGE06_LOST_PUR, 43},
                       Row{Item::STAGE06_LOST_RED, 44},  Row{Item::STAGE06_LOST_WHI, 45}, Row{Item::STAGE06_LOST_YEL, 46},
                       Row{Item::STAGE06_OBJ_ACORN, 49}, Row{Item::STAGE06_OBJ_BANANA, 50},
                       Row{Item::STAGE06_OBJ_CARROT, 51}, Row{Item::STAGE06_OBJ_SALMON, 52},
                       Row{Item::STAGE08_ACORN, 69},     Row{Item::STAGE08_ACORN_BRA, 70}, Row{Item::STAGE08_CRANK, 73},
                       Row{Item::STAGE08_PENCIL_BRK, 85}, Row{Item::STAGE09_APPLE, 87},   Row{Item::STAGE09_BALL, 88},
                       Row{Item::STAGE09_BTN_PNK, 90},   Row{Item::STAGE09_BTN_PUR, 91},  Row{Item::STAGE06_COIN_BEA, 106},
                       Row{Item::STAGE06_COIN_MKY, 107}, Row{Item::STAGE06_COIN_RAB, 108}, Row{Item::STAGE06_COIN_SQU, 109},
                       Row{Item::STAGE08_BELL, 113},     Row{Item::STAGE08_ACORN_SET, 114}, Row{Item::STAGE07_ICE_S, 120},
                       Row{Item::STAGE07_ICE_L, 121},    Row{Item::STAGE07_LOCK, 122},    Row{Item::nMAX, 124}}) {
    // The streamed value tells which row failed, because every row reports the same source line.
    EXPECT_EQ(static_cast<int>(r.code), r.value) << r.value;
  }
  EXPECT_EQ(static_cast<int>(Q::MAIN_Q_TYPE::CAT), 4);
  EXPECT_EQ(static_cast<int>(Q::MAIN_Q_STEP::STEP_32), 32);
  EXPECT_EQ(static_cast<int>(scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE::SEQUENCE), 7);
  // The number in the name is not the value here: IDX_3 is 2, while STEP_32 above is 32. Casting
  // from a number read off the name would pick the wrong paint.
  EXPECT_EQ(static_cast<int>(scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_3), 2);
  EXPECT_EQ(static_cast<int>(scr_03_91_FieldStageEventInfo::eEVENT_TYPE::STG_06_00), 1);
  EXPECT_EQ(static_cast<int>(scr_03_92_FieldCharaCtrl::eIDOLING_MOTION::SLEEP), 11);
  EXPECT_EQ(static_cast<int>(Hub::eITEM_STORE_TYPE::LEFT_INSERT), 2);
  EXPECT_EQ(static_cast<int>(Hub::eBOOT_ActIcn_MOVE_TYPE::BootActIcn_CharFadeJUMP), 3);
  EXPECT_EQ(static_cast<int>(scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE::ENDED), 3);
}

class FieldContract : public wftest::EngineTest {
 protected:
  // Each test gets a new fixture and therefore a new hub. The frame run at the end means the test
  // bodies see the hub after its first frame, not straight after Add.
  void SetUp() override {
    EngineTest::SetUp();
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>();
    RunFrames(1);
  }
  engine::Ref<Hub> hub;
};

// The hub exists here but no stage manager does. Queries must give their neutral answer and
// requests must return without effect, so most calls below have no result to compare beyond coming
// back.
TEST_F(FieldContract, TheHubWithoutAStageScene) {
  Hub& h = *hub;
  // The two resting values differ: the stage id rests at _nMAX and the extra stage id at _NONE. A
  // test for "no stage" written for one does not work for the other.
  EXPECT_EQ(h.m_eStageID, Hub::eFieldStageID::_nMAX);
  EXPECT_EQ(h.m_eExStageID, Hub::eFieldExStageID::_NONE);
  EXPECT_FALSE(h.m_pStageMngCtrl);
  EXPECT_FALSE(h.m_bPauseFlag);
  EXPECT_EQ(h.m_fTotalPlayTime, 0.0f);
  EXPECT_FALSE(h.m_IsShowDialog);
  EXPECT_FALSE(h.m_pLoadScnFadeWaitCheckI->m_IsFadeInSt || h.m_pLoadScnFadeWaitCheckI->m_IsFadeInEnd);
  EXPECT_FALSE(h.m_pTchEvMngCtrl->m_pBootTchEvBaseCtrl);
  EXPECT_EQ(h.GetItemUIImageSprite(5), nullptr);
  EXPECT_TRUE(h.GetTouchEvObjs().empty());
  EXPECT_EQ(h.GetTouchEvObjCnt(), 0);
  auto* ev = engine::Node::Create("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  EXPECT_FALSE(h.IsNotTouch_TouchEvent(ev));
  engine::Node* seq = engine::Node::Create("seq_03_00_Sample");
  EXPECT_FALSE(h.IsPlaySequence());
  EXPECT_FALSE(h.IsPlaySequence(seq));
  EXPECT_FALSE(h.IsPlaySequence(std::string("seq_03_00_Sample")));
  // Both touch tests are true while nothing plays, so true alone does not mean that a sequence is
  // waiting for a touch. Ask IsPlaySequence as well when the difference matters.
  EXPECT_TRUE(h.IsSequenceWaitTchEv());
  EXPECT_TRUE(h.IsSequenceCancelTchEv());
  EXPECT_EQ(h.GetNowPlayTchEvCtrl(seq), nullptr);
  // One counter serves all three callbacks of both requests, so a final count of 0 rules out every
  // one of them.
  int called = 0;
  auto count = [&] { ++called; };
  h.ReqBootTouchEvent_CallSeq(nullptr, ev, count, count, count, true);  // no sequence node: nothing
  h.ReqBootTouchEvent_CallSeq(nullptr, ev, count, count, count);
  // A queued sequence starts on the next frame, as the last test of this file shows. Two frames
  // are therefore enough for a wrongly accepted request to show itself.
  RunFrames(2);
  EXPECT_EQ(called, 0);
  h.ReqPostCancelTchEvInSeq(ev, seq);
  ev->PostCacelTouchEvInSeq(seq);
  h.ReqWaitTchEvInSeq(ev, seq);
  h.ReqCharLookAtInSeq(seq);
  h.StopPlaySequence(seq);
  h.StopPlaySequence();
  h.ReqCharMovePause();
  EXPECT_TRUE(h.m_bCharMovePause);
  h.ReqCharMovePlay();
  EXPECT_FALSE(h.m_bCharMovePause);
  h.SetUIEnableCtrl(false);  // no field UI: nothing
  auto* icon = engine::Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  // The icon is given no hub, yet the hub's count goes to 1: booting from a sequence makes the
  // icon register itself.
  icon->BootFromSeq();
  EXPECT_TRUE(icon->m_bBootFromSeq);
  EXPECT_EQ(h.GetBootInSeqActIcnCtrlCnt(), 1);
  // The only icon added becomes the selected one at once, without a frame in between. Removing it
  // must also clear the selection, or the manager would go on pointing at an icon it no longer
  // lists.
  h.m_pActIcnMngCtrl->AddActionIcon(icon);
  EXPECT_EQ(h.m_pActIcnMngCtrl->m_pNowSelActIcnCtrl.Get(), icon);
  h.m_pActIcnMngCtrl->DelActionIcon(icon);
  EXPECT_FALSE(h.m_pActIcnMngCtrl->m_pNowSelActIcnCtrl);
  EXPECT_EQ(h._IsCheckHintViewCount(0, 0, 0), 0);
  EXPECT_EQ(h.GetCharScrnPos(), engine::Vec2(0.0f));
  h.CharArriveAtReqPos();
}

// The hub holds one wait object, and a task awaits it twice. Each await has to last one frame of
// its own, giving the counts 0, 1 and 2. If a used wait stayed finished, the second co_await would
// fall through and the count would already be 2 after the first frame.
TEST_F(FieldContract, TheSharedEndOfFrameWaitResumesATaskAfterTheFrame) {
  struct Waiter : engine::Component {
    int resumed = 0;
    engine::Task Run(Hub* h) {
      co_await h->m_waitForEndOfFrame;
      ++resumed;
      co_await h->m_waitForEndOfFrame;
      ++resumed;
    }
  };
  auto w = engine::Node::Create("Waiter")->Add<Waiter>();
  w->StartTask(w->Run(hub.Get()));
  EXPECT_EQ(w->resumed, 0);
  RunFrames(1);
  EXPECT_EQ(w->resumed, 1);
  RunFrames(1);
  EXPECT_EQ(w->resumed, 2);
}

// Goes through the hub's sub-managers one after another on the same hub. Each block sets up what
// it checks, but changes such as the paint bits and the pigment counts stay in place until the
// test ends.
TEST_F(FieldContract, TheSubManagersAnswerAsAnEmptyField) {
  Hub& h = *hub;
  scr_03_91_FieldItemMngCtrl& item = *h.m_pItemMngCtrl;
  EXPECT_EQ(item.GetItemCode("STAGE02_COIN"), Item::STAGE00_NONE);  // no catalogue is read yet
  EXPECT_EQ(item.GetItemCode("nothing"), Item::STAGE00_NONE);
  EXPECT_EQ(item.GetSelItemCode(), Item::STAGE00_NONE);
  EXPECT_FALSE(item.IsHaveItem(Item::STAGE05_BATTERY));
  // Using an item that is not held reports 0. The get and use calls after it are only required to
  // return.
  EXPECT_EQ(item.CallOnUseItem(Item::STAGE05_BATTERY), 0);
  item.CallOnGetItem(Item::STAGE05_BATTERY);
  item.UseItem(Item::STAGE05_BATTERY);
  EXPECT_FALSE(item.CallGetItemIn(nullptr, false));
  item.CallGetItemOut();
  EXPECT_FALSE(item.CallGetPaintIn(nullptr, true));
  EXPECT_EQ(item.m_pFieldMngCtrl.Get(), hub.Get());

  auto* owner = engine::Node::Create("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  scr_03_95_GetItemCtrl getItem;
  getItem.GetItemCodeKeyWord = "STAGE05_BATTERY";
  // The code and the boot flag are preset to values that Init has to replace. Had they been left
  // at their defaults, the checks on them could pass even if Init did nothing.
  getItem.m_eItemCode = Item::STAGE05_BATTERY;
  getItem.m_bIsBoot = true;
  getItem.Init(hub.Get(), owner, Q::MAIN_Q_TYPE::NO_3);
  EXPECT_EQ(getItem.GetGetItemCode(), Item::STAGE00_NONE);  // what the catalogue gives, none yet
  EXPECT_EQ(getItem.m_pParTchEvCtrl.Get(), owner);
  EXPECT_EQ(getItem.m_eMainQueType, Q::MAIN_Q_TYPE::NO_3);
  EXPECT_FALSE(getItem.m_bIsBoot);
  // The same preset code as above, but with a null hub there is no item manager to ask. Init then
  // leaves the code alone instead of replacing it with STAGE00_NONE.
  scr_03_95_GetItemCtrl noHub;
  noHub.m_eItemCode = Item::STAGE05_BATTERY;
  noHub.Init(nullptr, owner, Q::MAIN_Q_TYPE::NONE);
  EXPECT_EQ(noHub.GetGetItemCode(), Item::STAGE05_BATTERY);  // without a hub the code stays
  scr_03_95_GetPaintCtrl getPaint;
  EXPECT_EQ(getPaint.GetPaintIndex, scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::NONE);
  EXPECT_EQ(getPaint.Achieve_MainQueStep, Q::MAIN_Q_STEP::NONE);
  getPaint.Init(hub.Get(), owner, Q::MAIN_Q_TYPE::CAT);
  EXPECT_EQ(getPaint.m_pFieldMngCtrl.Get(), hub.Get());
  EXPECT_EQ(getPaint.m_eMainQueType, Q::MAIN_Q_TYPE::CAT);

  scr_03_91_FieldPaintMngCtrl& paint = *h.m_pPaintMngCtrl;
  // No selected paint is -1, not 0, so the result has to be checked before it is used as an index.
  EXPECT_EQ(paint.GetSelPaintIdx(), -1);
  EXPECT_EQ(paint.iGetPaintBit, 0);
  EXPECT_EQ(paint.iDrawPaintBit, 0);
  EXPECT_FALSE(paint.IsPaintTreBoxComplete());
  // Setting the four low bits (0xF is binary 1111) completes the paint treasure box. iGetPaintBit
  // is still 0 at this point, so completion depends on the drawn bits and not on the collected
  // ones.
  paint.iDrawPaintBit = 0xF;
  EXPECT_TRUE(paint.IsPaintTreBoxComplete());

  // Kind 3 is counted in slot 3, the fourth of nine. The next two calls try both edges: 9 is the
  // first index past the array and -1 the last one before it.
  h.m_pPigMngCtrl->AddGetPig(3);
  h.m_pPigMngCtrl->AddGetPig(9);   // outside the nine kinds: ignored
  h.m_pPigMngCtrl->AddGetPig(-1);
  // Comparing the whole array also shows that the two ignored calls changed no other slot.
  EXPECT_EQ(h.m_pPigMngCtrl->m_aryGetPigs, (std::array<int, 9>{0, 0, 0, 1, 0, 0, 0, 0, 0}));

  Q& q = *h.m_pQueStepMngCtrl;
  // The two marker values NONE and nMAX give the step NONE, while a real quest type gives STEP_00
  // in an empty field. Callers can therefore tell "no such quest" from "at the first step".
  EXPECT_EQ(q.GetMainQueStep(Q::MAIN_Q_TYPE::NONE), Q::MAIN_Q_STEP::NONE);
  EXPECT_EQ(q.GetMainQueStep(Q::MAIN_Q_TYPE::nMAX), Q::MAIN_Q_STEP::NONE);
  EXPECT_EQ(q.GetMainQueStep(Q::MAIN_Q_TYPE::CAT), Q::MAIN_Q_STEP::STEP_00);
  EXPECT_EQ(q.GetSubStepFlag(Q::MAIN_Q_TYPE::NO_2), 0);
  EXPECT_FALSE(q.IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, 33));
  EXPECT_EQ(q.GetGoingMainQue().m_eType, Q::MAIN_Q_TYPE::NONE);

  scr_03_91_FieldSaveDataMngCtrl& save = *h.m_pSaveDataMngCtrl;
  EXPECT_TRUE(save.GetStagePlaceInfos(Hub::eSUB_STAGE::_00).empty());
  EXPECT_TRUE(save.GetStagePzlSaveData(Hub::eSUB_STAGE::_09).empty());
  save.ReqSaveData();  // no stage manager: no request
  EXPECT_FALSE(save.m_bReqSaveData);
  save.SaveStageSaveData();

  EXPECT_FALSE(h.SoundMngCtrl->IsPlaySE(nullptr));
  h.SoundMngCtrl->PlayBGM();
  h.SoundMngCtrl->StopBGM_ALL();
  // No sound manager in the scenes: nothing plays, nothing is listed.
  auto* clipData = engine::Node::Create("SE")->Add<scr_03_00_FieldAudioClipData>().Get();
  // Both forms of PlaySE, by clip data and by source, return null when there is nothing to play
  // through. Whoever keeps the returned player has to test it first.
  EXPECT_EQ(h.SoundMngCtrl->PlaySE(clipData, false), nullptr);
  EXPECT_EQ(h.SoundMngCtrl->PlaySE(engine::Node::Create("Src")->Add<engine::audio::Source>().Get()), nullptr);
  h.SoundMngCtrl->SetSEVol(0.0f, 0.5f);
  h.SoundMngCtrl->SetBGMVol(0.5f);
  h.SoundMngCtrl->SetBGMEnvVol(0.5f, 0.3f);
  h.SoundMngCtrl->ClearSE();
  EXPECT_EQ(h.SoundMngCtrl->GetStageAudioMixerGroup(), nullptr);
  // Checked after both PlaySE calls, so a sound that could not play must not leave an entry in the
  // list.
  EXPECT_TRUE(h.SoundMngCtrl->m_arySndPlayerSE.empty());

  // A touch event of an empty field: found its hub, not touchable until asked, never
  // touched outside without a touch.
  auto* tch = engine::Node::Create("Switch")->Add<scr_03_95_TouchEventCtrl>().Get();
  EXPECT_EQ(tch->m_pFieldMngCtrl.Get(), hub.Get());
  EXPECT_FALSE(tch->m_bIsEnableTouch);
  tch->SetEnableTouch();
  EXPECT_FALSE(tch->bIsNotTouch());
  EXPECT_EQ(tch->GetTouchRefPoint(), scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_RELEASE);
  tch->PostCacelTouchEvInSeq(engine::Node::Create("seq_03_00_Cancel"));
  tch->ResetTouch();
  EXPECT_EQ(tch->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::BEF_TOUCH);
  EXPECT_EQ(static_cast<int>(scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::nMAX), 3);
  EXPECT_FLOAT_EQ(engine::Node::Create("Target")->Add<scr_03_95_TouchEventMoveTargetCtrl>()->GetCharMoveOffs(), 0.4f);

  // Polls once by hand instead of running a frame. With no finger on the screen the state stays
  // NONE and the position stays at zero.
  h.m_pTchMngCtrl->CallUpdate();
  EXPECT_EQ(h.m_pTchMngCtrl->m_pTchCtrl->m_eState, scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE::NONE);
  EXPECT_EQ(h.m_pTchMngCtrl->m_pTchCtrl->m_vPos, engine::Vec2(0.0f));

  engine::Node* obj = engine::Node::Create("Target");
  // This object lives on the stack and is never handed to the manager. It only shows that the
  // constructor keeps the position and the node, and the manager still has no move to return
  // afterwards.
  scr_03_91_FieldCharMoveManagerCtrl::ReqMoveAtI::MoveAtPosI m(
      engine::Vec3(1, 2, 3), scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE::SEQUENCE, obj);
  EXPECT_EQ(m.m_vPos, engine::Vec3(1, 2, 3));
  EXPECT_EQ(m.m_pObj.Get(), obj);
  EXPECT_EQ(h.CharMoveMngCtrl->GetMoveAtPosI(hub.Get()), nullptr);
}

TEST_F(FieldContract, TheCharacterCameraAndFootStepsOutsideAStage) {
  auto chara = engine::Node::Create("obj_Char")->Add<scr_03_92_FieldCharaCtrl>();
  // The arrival flag starts out true, so code that waits for arrival does not hang on a character
  // that was never sent anywhere. Placing it with SetTransform leaves the flag true as well.
  EXPECT_TRUE(chara->bIsArriveAtPos);
  engine::Node* mark = engine::Node::Create("Mark");
  mark->SetPosition({4, 0, -2});
  // SetTransform takes over the mark's position at once: (4, 0, -2) is readable on the next line
  // without running a frame.
  chara->SetTransform(mark);
  EXPECT_EQ(chara->node()->Position(), engine::Vec3(4, 0, -2));
  EXPECT_TRUE(chara->bIsArriveAtPos);
  chara->ReqMoveStop();
  chara->SetMoveType(scr_03_92_FieldCharaCtrl::eMOVE_CTRL_LIST::TOUCH);
  chara->SetVisibleCollider(false);

  auto cam = engine::Node::Create("Camera")->Add<scr_03_93_FieldCameraCtrl>();
  EXPECT_EQ(cam->GetScrnPos(engine::Vec3(1, 1, 1)), engine::Vec2(0.0f));  // no engine camera on its node
  cam->ReqStay();
  cam->ReqFollowChar();
  cam->ReqWaitFollowChar();

  auto steps = engine::Node::Create("FootStep")->Add<scr_03_92_FieldCharFootStepEffCtrl>();
  // Null entries are kept, not filtered out: two go in and the size is 2. Code that walks this
  // list has to expect them.
  steps->SetFootStepSEList({nullptr, nullptr});
  EXPECT_EQ(steps->GetFootStepSEList().size(), 2u);
}

TEST_F(FieldContract, TheBootWithoutTheSystemStoresTheIdsAndShutsDownSafely) {
  using Boot = scr_03_91_FieldBootManagerCtrl;
  // Only the main stage id is given, and the extra stage id then becomes _NONE. Both are static,
  // so they outlive the call and can be read without an object.
  Boot::BootFieldMain(Hub::eFieldStageID::_03);
  EXPECT_EQ(Boot::m_eStageID, Hub::eFieldStageID::_03);
  EXPECT_EQ(Boot::m_eExStageID, Hub::eFieldExStageID::_NONE);
  Boot::BootTutorialFieldMain(nullptr);  // no loading-screen template: no screen, no crash
  // The second FadeIn runs only if the first returned true, and the check passes as soon as either
  // call returns false.
  EXPECT_FALSE(Boot::FadeIn() && Boot::FadeIn());
  // SetUp created a hub, so the empty m_pRefAcc below is the result of the shutdown. The static
  // sequence query must then answer as it does when no hub was ever made.
  Boot::ShutdownFieldMain(true);
  EXPECT_FALSE(Hub::m_pRefAcc);
  EXPECT_FALSE(Hub::IsPlayFieldSequence());
}

// The sequence operations as field interaction uses them: a queued sequence is not yet
// playing by object; a stop by object ends it without its completion; a touch-cancel
// stop lets it complete through its player on the next update.
TEST_F(FieldContract, SequenceRequestsQueriesAndStopsByObject) {
  Hub& h = *hub;
  // Builds a node whose director plays a five-second timeline. That is far longer than the three
  // frames run here, so any completion counted below comes from a stop and not from a timeline
  // reaching its end.
  auto seqObj = [](const char* name) {
    engine::Node* n = engine::Node::Create(name);
    engine::timeline::TimelineBuilder t(5.0);
    t.Activation("Activation Track").Clip(0.0, 5.0);
    n->Add<engine::timeline::Director>()->SetAsset(t.Build(name));
    return n;
  };
  engine::Node* a = seqObj("seq_Contract_A");
  engine::Node* b = seqObj("seq_Contract_B");
  int completeA = 0, completeB = 0;
  // Each sequence counts its completion separately, so the two kinds of stop can be told apart.
  // The lambdas capture the counters by reference, which therefore have to outlive every frame in
  // which a completion may run.
  h.ReqBootTouchEvent_CallSeq(a, nullptr, nullptr, nullptr, [&] { ++completeA; });
  h.ReqBootTouchEvent_CallSeq(b, nullptr, nullptr, nullptr, [&] { ++completeB; });
  // For one frame the two forms disagree: without an argument the query counts queued requests
  // too, while the form taking a node counts only sequences that have started.
  EXPECT_TRUE(h.IsPlaySequence());
  EXPECT_FALSE(h.IsPlaySequence(a)) << "queued, not started";
  RunFrames(1);
  EXPECT_TRUE(h.IsPlaySequence(a));
  EXPECT_TRUE(h.IsPlaySequence(std::string("seq_Contract_B")));
  // Stopping by node works at once, without a frame, and leaves the other sequence playing. The
  // stop below then acts on seq_Contract_B alone.
  h.StopPlaySequence(a);
  EXPECT_FALSE(h.IsPlaySequence(a));
  // The argument true selects the touch-cancel stop. The completion does not run inside this call:
  // completeB is still 0 right after it and becomes 1 with the next frame. The queue needs one
  // more frame before it reports itself idle.
  h.EventSequenceMngCtrl->StopPlaySequence(true);
  EXPECT_EQ(completeB, 0);
  RunFrames(1);
  EXPECT_EQ(completeB, 1);
  EXPECT_EQ(completeA, 0);
  RunFrames(1);
  EXPECT_FALSE(h.IsPlaySequence());
}

}  // namespace
