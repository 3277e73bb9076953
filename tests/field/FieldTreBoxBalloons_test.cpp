// Treasure-box balloons: the paint balloon's four paints (the box back after each of
// the first three, the cat's and the complete sequence after the fourth), taps without
// a paint or during a painting, the panels rebuilt from the drawn mask; the box
// balloon's places and window from the stage, the key swapped for the lock sprite of
// its suffix, and its out-sequence once per opening unless the touch ended on it or on
// the carousel.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonPaintTreBoxCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Clips.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "tests/field/FieldTouchFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Slot = scr_03_00_FieldCmn_UIExMngCtrl::StoreObjectI;
using PaintBln = scr_03_95_TUEC_BalloonPaintTreBoxCtrl;
using BoxBln = scr_03_95_TUEC_BalloonTreBoxCtrl;
using SpritePtr = std::shared_ptr<engine::render::Sprite>;

// Sprites without a texture; the tests tell them apart by name or by pointer.
SpritePtr NewSprite(const std::string& name) { return engine::render::Sprite::Whole(name, nullptr); }

// The stage's art: lock sprites "lock_0" to "lock_15", box materials "box_0" to "box_3"
// (box_2 missing), background "box_bg" and the treasure "treasure".
scr_03_96_StageInfoCtrl* AddArt(scr_03_96_StageManagerCtrl& stage) {
  // The art component sits on the stage's own node and is also set as StageCommonInfo, so the
  // returned pointer is only borrowed.
  auto art = stage.node()->Add<scr_03_96_StageInfoCtrl>();
  for (size_t i = 0; i < art->ArrayTresureBoxLockOpenSprite_InBln.size(); ++i) {
    art->ArrayTresureBoxLockOpenSprite_InBln[i] = NewSprite("lock_" + std::to_string(i));
  }
  for (size_t i = 0; i < art->TresureBoxMaterialList.size(); ++i) {
    // Slot 2 stays null on purpose: the start test of the box balloon needs one place for which
    // the stage has no material.
    if (i != 2) art->TresureBoxMaterialList[i] = engine::render::Material::Create("box_" + std::to_string(i));
  }
  art->TresureBoxBGSprite = NewSprite("box_bg");
  art->GetTresureSpriteAtClear = NewSprite("treasure");
  stage.StageCommonInfo = art;
  return art.Get();
}

// The paint balloon with recorded sequences: held keeps what was requested, and a test runs the
// start and completion callbacks itself, so it decides when a painting ends.
class TreBoxPaint : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    // Replaces the hub's sequence manager before the balloon exists, so every sequence the balloon
    // asks for is recorded here and not played.
    hub->EventSequenceMngCtrl = held = std::make_shared<HeldEvSeq>();
    engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    sound->Init(hub.Get());
    LoadStage();
    hub->m_pQueStepMngCtrl = quests = std::make_shared<Q>(hub.Get(), nullptr);
    paints = engine::Node::Create("mng_paint")->Add<scr_03_91_FieldPaintMngCtrl>().Get();
    // The paint manager and the hub point at each other; the balloon's drawn mask is read and set
    // through this manager.
    paints->m_pFieldMngCtrl = hub;
    hub->m_pPaintMngCtrl = paints;
    AddArt(*stage);
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    auto* mng = hub->m_pTreBoxMngCtrl.Get();
    // The node names matter, because Played reports sequences by name and the tests compare those
    // strings.
    mng->SeqObj_TreBoxIN = engine::Node::Create("seq_In");
    mng->SeqObj_TreBoxOUT = engine::Node::Create("seq_Out");
    mng->SeqObj_TreBoxCOMPLETE = engine::Node::Create("seq_Complete");
    box = engine::Node::Create("StageTreBox")->Add<scr_03_00_FieldCmn_TreBoxCtrl>().Get();
    box->m_CatSeqObj = engine::Node::Create("seq_Cat");
    // The main quest step that the cat's sequence waits for; the fourth-paint test changes it from
    // row to row.
    box->m_CatSeqStep = Q::MAIN_Q_STEP::STEP_10;
    stage->m_pTreBoxCtrl = box;

    engine::Node* n = engine::Node::Create("bln_PaintTreBox");
    // Built inactive, so the work done on enabling waits for Open, when panels, sequences and
    // sprites are in place.
    n->Activate(false);
    bln = n->Add<PaintBln>().Get();
    bln->NotPaint_SE = engine::audio::Clips::Tone("se_NotPaint");
    bln->GetTresureDraw = engine::Node::Create("img_GetTresure", n)->Add<engine::ui::Image>();
    // Index i ties everything together: paint code i sets bit i of the mask, plays sequence i and
    // shows panel i with sprite i. The three lists must therefore be filled in the same order.
    for (size_t i = 0; i < PaintBln::kPanelCount; ++i) {
      engine::Node* panel = engine::Node::Create("pnl_" + std::to_string(i), n);
      panel->Add<engine::ui::Image>();
      panel->Activate(false);
      bln->ArrayPaintPanelObject[i] = panel;
      bln->ArrayPaintSeqObject.emplace_back(engine::Node::Create("seq_Paint_" + std::to_string(i)));
      bln->ArrayPaintedSprite.push_back(NewSprite("painted_" + std::to_string(i)));
    }
  }
  // Enables the balloon and runs one frame. A balloon that is already active is not enabled again,
  // so a test that wants a fresh opening must deactivate it first.
  void Open() {
    bln->node()->Activate(true);
    RunFrames(1);
  }
  // The carousel's selected slot holds this.
  void Select(Slot::TYPE type, int code) {
    // Puts in a new slot object, so a paint used up by an earlier tap does not matter.
    ui->m_lstStoreObjects[static_cast<size_t>(ui->GetSelStoreObjIdx())] = std::make_shared<Slot>(type, code);
  }
  // Names in the order of the requests. A request without a node shows up as "none", so it cannot
  // pass unseen.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (engine::Node* s : held->seqs) out.push_back(s ? s->Name() : "none");
    return out;
  }
  // Counts the sound players the manager holds; a test that counts one tap clears the list first.
  size_t Sounds() const { return sound->m_arySndPlayerSE.size(); }

  std::shared_ptr<HeldEvSeq> held;
  std::shared_ptr<Q> quests;
  // These raw pointers are borrowed: the components belong to the nodes made in SetUp.
  scr_03_91_FieldPaintMngCtrl* paints = nullptr;
  scr_03_00_FieldCmn_TreBoxCtrl* box = nullptr;
  PaintBln* bln = nullptr;
  std::vector<std::string> trace;
};

TEST_F(TreBoxPaint, EachOfTheFirstThreePaintsDrawsAndBringsTheBoxBack) {
  struct Row {
    int drawn;
    int paint;
  };
  // Four masks that stay below four paints. 0b0001 with paint 2 gives 0b0101, and 0b0110 with
  // paint 3 gives 0b1110. In 0b0111 with paint 1 the bit is already set, so the mask stays at
  // three paints and the box still comes back.
  for (const Row& r : {Row{0b0000, 0}, Row{0b0001, 2}, Row{0b0111, 1}, Row{0b0110, 3}}) {
    SCOPED_TRACE(r.paint);
    held->seqs.clear();
    held->boots.clear();
    held->completes.clear();
    paints->iDrawPaintBit = r.drawn;
    Open();
    Select(Slot::TYPE::PAINT, r.paint);
    bln->OnClick();
    EXPECT_EQ(paints->iDrawPaintBit, r.drawn | (1 << r.paint));
    // The paint is used up by the tap: its slot is empty before the painting sequence has ended.
    EXPECT_TRUE(ui->m_lstStoreObjects[static_cast<size_t>(ui->GetSelStoreObjIdx())]->IsEmpty());
    ASSERT_EQ(Played(), std::vector<std::string>{"seq_Paint_" + std::to_string(r.paint)});
    // Ends the painting by hand. Only this brings "seq_In"; the check before it shows that nothing
    // else was asked for until then.
    held->completes[0]();
    EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Paint_" + std::to_string(r.paint), "seq_In"}));
    for (auto* boot : held->boots) EXPECT_EQ(boot, bln);
    bln->node()->Activate(false);
  }
  // Looks at the trace of all four rows together, since it is not cleared between them.
  EXPECT_FALSE(TraceHas(trace, "field treasure complete"));
}

TEST_F(TreBoxPaint, TheFourthPaintPlaysTheCatsSequenceFirstOnlyOnceTheCatQuestHasReachedTheBoxsStep) {
  struct Row {
    const char* name;
    Q::MAIN_Q_STEP catQuest;
    Q::MAIN_Q_STEP boxStep;
    bool catSeqOn;
    bool cat;
  };
  using S = Q::MAIN_Q_STEP;
  // The cat's sequence needs three things at once: the quest at or past the box's step, the
  // sequence node active, and a box step other than NONE. Each of the last three rows breaks
  // exactly one of them.
  for (const Row& r : {Row{"reached", S::STEP_10, S::STEP_10, true, true},
                       Row{"beyond", S::STEP_12, S::STEP_10, true, true},
                       Row{"below", S::STEP_09, S::STEP_10, true, false},
                       Row{"cat sequence off", S::STEP_10, S::STEP_10, false, false},
                       Row{"no cat step", S::STEP_10, S::NONE, true, false}}) {
    SCOPED_TRACE(r.name);
    held->seqs.clear();
    held->completes.clear();
    trace.clear();
    quests->LoadMainQueStep(Q::MAIN_Q_TYPE::CAT, r.catQuest);
    box->m_CatSeqStep = r.boxStep;
    box->m_CatSeqObj->Activate(r.catSeqOn);
    // Removes the treasure left by the row before, so the sprite check proves that this row set
    // it.
    bln->GetTresureDraw->SetSprite(nullptr);
    // Paint 2 is the one missing: 0b1011 | 0b0100 = 0b1111, which makes it the fourth.
    paints->iDrawPaintBit = 0b1011;
    Open();
    Select(Slot::TYPE::PAINT, 2);
    bln->OnClick();
    ASSERT_EQ(held->completes.size(), 1u);
    held->completes[0]();
    // The order counts as well as the content: the painting, then the cat if it is due, and the
    // complete sequence last.
    std::vector<std::string> want = {"seq_Paint_2"};
    if (r.cat) want.push_back("seq_Cat");
    want.push_back("seq_Complete");
    EXPECT_EQ(Played(), want);
    EXPECT_TRUE(TraceHas(trace, "field treasure complete"));
    ASSERT_TRUE(bln->GetTresureDraw->GetSprite());
    EXPECT_EQ(bln->GetTresureDraw->GetSprite()->Name(), "treasure");
    bln->node()->Activate(false);
  }
}

// The cat quest has reached the box's step here, so the cat's sequence would be due. Without a
// complete sequence it is left out too, and neither the trace line nor the treasure sprite
// appears.
TEST_F(TreBoxPaint, WithoutACompleteSequenceTheLastPaintEndsQuietly) {
  hub->m_pTreBoxMngCtrl->SeqObj_TreBoxCOMPLETE = nullptr;
  quests->LoadMainQueStep(Q::MAIN_Q_TYPE::CAT, Q::MAIN_Q_STEP::STEP_10);
  paints->iDrawPaintBit = 0b0111;
  Open();
  Select(Slot::TYPE::PAINT, 3);
  bln->OnClick();
  held->completes[0]();
  EXPECT_EQ(Played(), std::vector<std::string>{"seq_Paint_3"});
  EXPECT_FALSE(TraceHas(trace, "field treasure complete"));
  EXPECT_FALSE(bln->GetTresureDraw->GetSprite());
}

// The tap still counts as a touch, as the state at the end shows; only the drawing is refused. The
// mask stays 0 through both rows.
TEST_F(TreBoxPaint, ATapWithoutAPaintSelectedPlaysTheNotPaintSoundAndDrawsNothing) {
  struct Row {
    const char* name;
    Slot::TYPE type;
    int code;
  };
  for (const Row& r : {Row{"an item", Slot::TYPE::ITEM, 5}, Row{"an empty slot", Slot::TYPE::NONE, 0}}) {
    SCOPED_TRACE(r.name);
    // Cleared for each row so that exactly one sound is counted per tap.
    sound->m_arySndPlayerSE.clear();
    Open();
    Select(r.type, r.code);
    bln->OnClick();
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(paints->iDrawPaintBit, 0);
    EXPECT_TRUE(held->seqs.empty());
    EXPECT_EQ(bln->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH);
  }
}

// A painting blocks further taps from the moment it is requested, not from its start. The ignored
// tap does not use up paint 1 either: it is still in the slot after the end and takes the mask
// from 0b0001 to 0b0011.
TEST_F(TreBoxPaint, ATapWhileAPaintingSequenceIsPendingIsIgnoredAndOneAfterItsEndDraws) {
  Open();
  Select(Slot::TYPE::PAINT, 0);
  bln->OnClick();
  Select(Slot::TYPE::PAINT, 1);
  bln->OnClick();  // requested, not yet started
  // Starts the only request there is; had the second tap been accepted, Played would list two
  // paintings.
  held->starts[0]();
  EXPECT_EQ(paints->iDrawPaintBit, 0b0001);
  EXPECT_EQ(Played(), std::vector<std::string>{"seq_Paint_0"});
  held->completes[0]();
  bln->OnClick();
  EXPECT_EQ(paints->iDrawPaintBit, 0b0011);
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Paint_0", "seq_In", "seq_Paint_1"}));
}

// The panels are rebuilt from the mask on enabling, so the mask is set while the balloon is
// inactive. For 0b0101 panels 0 and 2 must be on and panels 1 and 3 off.
TEST_F(TreBoxPaint, EnablingShowsExactlyThePanelsOfTheDrawnPaintsWithTheirPaintedSprites) {
  for (int drawn : {0b0000, 0b0101, 0b1111, 0b0010}) {
    SCOPED_TRACE(drawn);
    bln->node()->Activate(false);
    // The opposite of what is wanted, and no sprites.
    for (size_t i = 0; i < PaintBln::kPanelCount; ++i) {
      // Every panel begins in the wrong state, so one that the balloon leaves alone fails the
      // check.
      bln->ArrayPaintPanelObject[i]->Activate((drawn & (1 << i)) == 0);
      bln->ArrayPaintPanelObject[i]->Get<engine::ui::Image>()->SetSprite(nullptr);
    }
    paints->iDrawPaintBit = drawn;
    Open();
    for (size_t i = 0; i < PaintBln::kPanelCount; ++i) {
      const bool on = (drawn & (1 << i)) != 0;
      EXPECT_EQ(bln->ArrayPaintPanelObject[i]->IsOwnActive(), on) << i;
      // Sprites are compared by pointer, and only for panels that are on; hidden ones may hold
      // anything.
      if (on) { EXPECT_EQ(bln->m_aryPanelImage[i]->GetSprite(), bln->ArrayPaintedSprite[i]) << i; }
    }
    EXPECT_TRUE(bln->m_bIsEnableTouch);
  }
}

// The box balloon with the stage's art but without touches: places, window and key are plain
// images whose sprites and materials can be read back.
class TreBoxKey : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    AddArt(*stage);
    engine::Node* n = engine::Node::Create("bln_TreBox");
    n->Activate(false);
    // The window is the image on the balloon's own node, while the places and the key are child
    // nodes.
    window = n->Add<engine::ui::Image>().Get();
    bln = n->Add<BoxBln>().Get();
    for (size_t i = 0; i < BoxBln::kPlaceCount; ++i) {
      places[i] = engine::Node::Create("img_Place_" + std::to_string(i), n)->Add<engine::ui::Image>().Get();
      // All places begin with the same named material, so a place that gets none from the stage
      // can be recognised by its name.
      places[i]->SetMaterial(authored);
      bln->ArrayPaintImagess[i] = places[i];
    }
    key = engine::Node::Create("img_FallKey", n)->Add<engine::ui::Image>().Get();
    bln->FallKeyImage = key;
  }
  engine::ui::Image* window = nullptr;
  std::array<engine::ui::Image*, BoxBln::kPlaceCount> places{};
  engine::ui::Image* key = nullptr;
  BoxBln* bln = nullptr;
  std::shared_ptr<engine::render::Material> authored = engine::render::Material::Create("authored");
};

// The balloon is activated only here, after the art was added in SetUp, so it finds the stage's
// materials when it starts.
TEST_F(TreBoxKey, AtStartThePlacesTakeTheStagesBoxMaterialsAndTheWindowItsBackground) {
  bln->node()->Activate(true);
  RunFrames(1);
  for (size_t i = 0; i < BoxBln::kPlaceCount; ++i) {
    SCOPED_TRACE(i);
    // box_2 is missing from the stage: that place keeps its own.
    EXPECT_EQ(places[i]->SharedMaterial()->Name(), i == 2 ? "authored" : "box_" + std::to_string(i));
  }
  ASSERT_TRUE(window->GetSprite());
  EXPECT_EQ(window->GetSprite()->Name(), "box_bg");
  EXPECT_TRUE(bln->m_bIsEnableTouch);
}

TEST_F(TreBoxKey, TheKeyShowsTheLockSpriteOfItsNumberedSuffixAfterTheFrame) {
  struct Row {
    const char* shown;
    const char* after;
  };
  // Only a whole number from 0 to 15 after the full prefix picks a lock sprite. 16 and -1 are out
  // of range, and "x" and the empty suffix are no numbers, so those keys keep their sprite. So
  // does "lock_3", which lacks the prefix: a key already swapped is not swapped again.
  for (const Row& r : {Row{"spr_03_00_Que_Tre_Key_Anim_7", "lock_7"}, Row{"spr_03_00_Que_Tre_Key_Anim_0", "lock_0"},
                       Row{"spr_03_00_Que_Tre_Key_Anim_15", "lock_15"}, Row{"lock_3", "lock_3"},
                       Row{"spr_03_00_Que_Tre_Key_Anim_x", "spr_03_00_Que_Tre_Key_Anim_x"},
                       Row{"spr_03_00_Que_Tre_Key_Anim_16", "spr_03_00_Que_Tre_Key_Anim_16"},
                       Row{"spr_03_00_Que_Tre_Key_Anim_-1", "spr_03_00_Que_Tre_Key_Anim_-1"},
                       Row{"spr_03_00_Que_Tre_Key_Anim_", "spr_03_00_Que_Tre_Key_Anim_"}, Row{"key", "key"}}) {
    SCOPED_TRACE(r.shown);
    key->SetSprite(NewSprite(r.shown));
    // Has an effect only in the first row. In the later ones the balloon is already active, so the
    // swap must come from the frame and not from enabling.
    bln->node()->Activate(true);
    RunFrames(1);
    ASSERT_TRUE(key->GetSprite());
    EXPECT_EQ(key->GetSprite()->Name(), r.after);
  }
}

// The box balloon on the real touch dispatch, with the HUD in a scene of its own.
inline constexpr engine::Vec2 kAtHud{1948, 1052};
// The centre of the box: its anchor (0, 0.5) on a 2048 x 1152 screen is (0, 576), and the offset
// adds 400 to x.
inline constexpr engine::Vec2 kAtBox{400, 576};

// Checks when a finished touch closes the box. The recorded sequences show whether the
// out-sequence was asked for, and by whom.
class TreBoxOutside : public FieldTouchTest {
 protected:
  void SetUp() override {
    FieldTouchTest::SetUp();
    hub->EventSequenceMngCtrl = held = std::make_shared<HeldEvSeq>();
    // The carousel image and the hub's UI manager share this scene, while the box canvas is
    // created outside it.
    engine::Scene* hudScene = E().CreateScene("hud");
    hub->m_pUIMngCtrl = engine::Node::CreateIn(hudScene, "UIEx")->Add<RecUI>();
    engine::Node* hudCanvas = engine::Node::CreateIn(hudScene, "HudCanvas");
    hudCanvas->Add<engine::ui::Canvas>()->SetMode(engine::ui::CanvasMode::Overlay);
    Image(hudCanvas, "Carousel", {1.0f, 1.0f}, {-100, -100});
    hub->m_pTreBoxMngCtrl->SeqObj_TreBoxOUT = engine::Node::Create("seq_Out");
    engine::Node* canvas = engine::Node::Create("BoxCanvas");
    canvas->Add<engine::ui::Canvas>()->SetMode(engine::ui::CanvasMode::Overlay);
    engine::Node* n = Image(canvas, "bln_TreBox", {0.0f, 0.5f}, {400, 0});
    // The helper returns an active node, so it is switched off before the balloon is added and on
    // again afterwards; the balloon then opens as a whole.
    n->Activate(false);
    bln = n->Add<BoxBln>().Get();
    n->Activate(true);
    RunFrames(1);
  }
  // Both anchors are the same point, so the size stays 200 x 200 however large the parent is, and
  // pos is the offset from that point. The carousel, anchored at (1, 1) with (-100, -100), lands
  // on 2048 - 100 = 1948 and 1152 - 100 = 1052.
  static engine::Node* Image(engine::Node* parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos) {
    engine::Node* img = engine::Node::Create(name, parent);
    auto r = img->Add<engine::ui::RectLayout>();
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta({200, 200});
    r->SetAnchoredPosition(pos);
    img->Add<engine::ui::Image>();
    return img;
  }
  // Takes two frames, one for the press and one for the release.
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  // Counts every recorded request, whatever its sequence, so an unexpected one would show up as
  // well.
  size_t Outs() const { return held->seqs.size(); }

  std::shared_ptr<HeldEvSeq> held;
  BoxBln* bln = nullptr;
};

// The state TOUCH_OUTSIDE marks that the request was made, and a second tap outside adds none.
// Disabling and enabling the balloon begins a new opening, which takes the count from 1 to 2.
TEST_F(TreBoxOutside, ATouchEndingOnTheBoxOrTheCarouselKeepsItOpenOneElsewhereAsksForTheOutSequenceOnce) {
  Tap(kAtBox);
  Tap(kAtHud);
  EXPECT_EQ(Outs(), 0u);
  EXPECT_NE(bln->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH_OUTSIDE);
  Tap(kAtNothing);
  EXPECT_EQ(Outs(), 1u);
  EXPECT_EQ(held->boots.at(0), bln);
  EXPECT_EQ(bln->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH_OUTSIDE);
  Tap(kAtNothing);
  EXPECT_EQ(Outs(), 1u);
  // A new opening may ask again.
  bln->node()->Activate(false);
  bln->node()->Activate(true);
  RunFrames(1);
  Tap(kAtNothing);
  EXPECT_EQ(Outs(), 2u);
}

// The sequence stays busy throughout. Turning on waitTchEv alone, with cancelTchEv still false, is
// enough to let the tap outside count again.
TEST_F(TreBoxOutside, WhileASequenceThatNoTouchEventMayEndPlaysNothingCountsAsOutside) {
  held->busy = true;
  held->waitTchEv = false;
  held->cancelTchEv = false;
  Tap(kAtNothing);
  EXPECT_EQ(Outs(), 0u);
  held->waitTchEv = true;
  Tap(kAtNothing);
  EXPECT_EQ(Outs(), 1u);
}

}  // namespace
}  // namespace fieldtest
