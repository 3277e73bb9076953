#pragma once
// The booted home in room No101 laid out as the question starts it, with the room-edit
// lesson of the home scene, an editor stand-in that counts the pastes it is told of, and
// touches given as fractions of the screen's 16:9 area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/home/HomeScenes.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scenes.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/home/HomeFixture.h"
#include "tests/home/RoomFixture.h"

namespace tutorialtest {

using Tut = scr_01_04_RoomEditTutorial;
using S = Tut::eSTEP_LIST;
using Home = scr_01_00_HomeBaseControl;
using Editor = scr_01_02_RoomEditController;
using Interior = scr_01_01_RoomInteriorCtrl;
using RoomId = scr_01_00_HomeBaseControl_eROOMID;
using Layer = roomtest::Layer;

// The editor without its scene: it only records the pastes the lesson ends.
class PasteCountingEditor : public Editor {
 public:
  void SealPasteComplete(Interior* ctrl) override { pasted.push_back(ctrl); }
  std::vector<Interior*> pasted;
};

// A touch step: press, move or release at a point of the 16:9 area.
struct TouchAt {
  enum Kind { Press, Move, Release } kind;
  float x, y;
};

class TutorialFixture : public hometest::HomeFixture {
 public:
  using HomeFixture::RunFrames;
  using HomeFixture::RunUntil;
  using HomeFixture::Traced;
  using HomeFixture::trace;

  void GoHomeInNo101(int screenW = 1280, int screenH = 720) {
    engine::render::Screen::SetSize(screenW, screenH);
    PrepareRecord(1);
    G()._order_SetQuestionRoomState(RoomId::No101, scr_GameDataInfo::eQROOM_STATE_LIST::EDIT);
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    EnterNo101();
    tut = engine::FindFirst<Tut>();
    ASSERT_TRUE(tut);
  }
  // No101 afresh from the record's question start.
  void EnterNo101() {
    using roomtest::Put;
    auto list = std::make_shared<scr_GameDataInfo::ItrSealList>(roomtest::Layout{
        Put("Bed_00_Shelf_B", Layer::Wall, 12, 8), Put("Bed_00_Window", Layer::Wall, 19, 6),
        Put("Bed_00_Alarm", Layer::FloorPiece_02, 3, 2, true), Put("Bed_00_Book", Layer::Wall, 13, 10),
        Put("Bed_00_Rug", Layer::FloorPiece_04, 1, 0), Put("Bed_01_Light", Layer::Ceiling, 27, 14)});
    G()._gdiUtil_SetItrSealSettingIList(static_cast<int>(RoomId::No101), list);
    Enter(RoomId::No101);
    RunFrames(2);
  }
  static scr_01_01_RoomBaseCtrl* Room() { return Home::_GetNowRoomBaselCtrl(); }
  static Interior* Find(const char* name) {
    scr_01_01_RoomBaseCtrl* r = Room();
    if (!r) return nullptr;
    for (Interior* c : r->node()->FindAllInSubtree<Interior>(true)) {
      if (c->m_ItrSealObjName == name && !c->node()->IsDestroyed()) return c;
    }
    return nullptr;
  }
  PasteCountingEditor* MakeEditor() {
    editor = engine::Node::Create("EditorStandIn")->Add<PasteCountingEditor>().Get();
    RunFrames(1);
    return editor;
  }
  // The chest made and put as the editor's Put does (the room's bottom centre).
  Interior* PasteChest() {
    Editor* e = editor ? editor : MakeEditor();
    return e->CreateSeal(Tut::kChestName, nullptr, Editor::kPasteStartX, Editor::kPasteStartY, false, false);
  }
  // Answers the open window with Ok once it takes clicks.
  bool AnswerOpenWindow() {
    scr_10_00_MessageWindowBaseCtrl* w = nullptr;
    if (!RunUntil([&] { return (w = scr_10_00_TutorialLinks::FindMessageWindow()) && w->m_IsClickEnable; }, 300)) {
      return false;
    }
    w->_ReqClose(scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID::Ok);
    return RunUntil([] { return !scr_10_00_TutorialLinks::FindMessageWindow(); }, 300);
  }
  // Runs until the lesson is at the step with no input wait left.
  bool Reach(S step) {
    return RunUntil([this, step] { return tut->m_eStep == step && !tut->m_IsWaitInput; }, 600);
  }
  // From the hint (step 6) through its dialog to the rug's gesture, as the lesson goes.
  void ToRugGesture() {
    tut->SetStep(S::HINT);
    ASSERT_TRUE(RunUntil([this] { return tut->m_eStep == S::HINT_WAIT; }, 300));
    ASSERT_TRUE(AnswerOpenWindow());
    ASSERT_TRUE(Reach(S::RUG_MOVE_WAIT));
  }
  // The touch at a point of the centred 16:9 area, in screen pixels (y up): the area's
  // mapping is linear, so two points of it give its inverse.
  static engine::Vec2 Pixels(float fx, float fy) {
    const engine::Vec2 screen = engine::render::Screen::Size();
    const engine::Vec2 o = scr_03_91_FieldTouchManagerCtrl::ToBand({0.0f, 0.0f}, screen);
    const engine::Vec2 unit = scr_03_91_FieldTouchManagerCtrl::ToBand({1.0f, 1.0f}, screen) - o;
    return {(fx - o.x) / unit.x, (fy - o.y) / unit.y};
  }
  // Each step in a frame of its own, then a few frames for what follows.
  void Stream(const std::vector<TouchAt>& steps) {
    using engine::input::Touches;
    for (const TouchAt& t : steps) {
      const engine::Vec2 p = Pixels(t.x, t.y);
      if (t.kind == TouchAt::Press) Touches::InjectPress(0, p);
      if (t.kind == TouchAt::Move) Touches::InjectMove(0, p);
      if (t.kind == TouchAt::Release) Touches::InjectRelease(0, p);
      RunFrames(1);
    }
    RunFrames(3);
  }
  static std::vector<TouchAt> Drag(float x0, float y0, float x1, float y1, bool release = true) {
    std::vector<TouchAt> out{{TouchAt::Press, x0, y0}};
    for (int i = 1; i <= 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      out.push_back({TouchAt::Move, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t});
    }
    if (release) out.push_back({TouchAt::Release, x1, y1});
    return out;
  }
  static std::vector<TouchAt> Tap(float x0, float y0, float x1, float y1) {
    return {{TouchAt::Press, x0, y0}, {TouchAt::Release, x1, y1}};
  }

  Tut* tut = nullptr;
  PasteCountingEditor* editor = nullptr;
};

}  // namespace tutorialtest
