// The message-window templates: each carries its window component with the fields the
// code wires, the nodes the code finds by path and its IN and OUT timelines; the common
// resources point at them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/MessageWindows.h"
#include "content/timelines/MessageWindowTimelines.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_MessageWindowFieldStageStart.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"
#include "system/scr_10_00_MessageWindowOmakeCtrl.h"
#include "system/scr_10_00_MessageWindowPigNotEnough.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"
#include "tests/support/EngineFixture.h"

namespace {

using Win = scr_10_00_MessageWindowBaseCtrl;

// Starts each test from content that holds what RegisterMessageWindows adds, beside one
// zorvTouchPushTransition. The tests spawn a window by its template suffix and read the references
// it came with, so what they check is the wiring of the template and not the behaviour of a played
// window.
class MessageWindowTemplates : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Content is reached through static calls, so entries left by an earlier test could satisfy a
    // lookup here. Clearing before the registration keeps the result down to this test's own
    // templates.
    engine::Content::Clear();
    content::RegisterMessageWindows();
    engine::Node::Create("Services")->Add<zorvTouchPushTransition>();
  }
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  // Returns null when nothing spawns or when the root node has no window component. The component
  // is asked for by its base type, so specialised windows come back through the same call and the
  // callers cast down to the kind they expect.
  Win* Spawn(const std::string& suffix) {
    engine::Node* n = engine::Spawn(engine::TemplateRef{content::MsgWinTemplate(suffix)});
    return n ? n->Get<Win>() : nullptr;
  }
  // The node lies in the window, when there is one.
  template <typename T>
  static bool Inside(const Win* w, const engine::Ref<T>& r) {
    // An unset reference counts as inside, so a window without a Cancel button passes here.
    // Whether the reference should be set at all is compared with kKinds separately.
    return !r || r->node()->IsDescendantOf(w->node());
  }
};

// One row of expectations for a template. The four flags are read both ways: true demands that the
// reference is set, false demands that it is empty.
struct Kind {
  const char* suffix;
  bool ok, cancel, title, comment;
  std::function<bool(Win*)> isKind;
};

// Accepts T and anything derived from it.
template <typename T>
std::function<bool(Win*)> Is() {
  return [](Win* w) { return dynamic_cast<T*>(w) != nullptr; };
}
// Compares the exact dynamic type. A cast to Win would succeed for the specialised windows too, so
// it could not tell a plain window from them.
std::function<bool(Win*)> Plain() {
  return [](Win* w) { return typeid(*w) == typeid(Win); };
}

// The suffix is handed to content::MsgWinTemplate to get the template's name. A new window kind
// needs its own row here to be covered by the first and the last test.
const Kind kKinds[] = {
    {"_00", false, false, true, true, Plain()},
    {"_01", false, false, true, false, Plain()},
    {"_02", true, true, true, false, Plain()},
    {"_02_S", true, true, true, false, Plain()},
    {"_02_REditQue_L", true, true, true, true, Plain()},
    {"_03_Interiors", false, false, true, false, Plain()},
    {"_04", false, false, true, false, Plain()},
    {"_05_00", true, true, true, true, Is<scr_10_00_MessageWindowPigmentCtrl>()},
    {"_05_ex", true, true, true, true, Is<scr_10_00_MessageWindowPigmentCtrl>()},
    {"_05_09", true, true, true, true, Is<scr_10_00_MessageWindowPigmentx9Ctrl>()},
    {"_05_01", true, false, false, true, Is<scr_10_00_MessageWindowMultiCommentCtrl>()},
    {"_06", false, false, true, false, Is<scr_10_00_MessageWindowItemGetCtrl>()},
    {"_06_09", false, false, true, false, Is<scr_10_00_MessageWindowItemGetCtrl>()},
    {"_08_TakeOver_Issue_Copy", true, false, true, true, Plain()},
    {"_10_Stg", false, false, true, false, Is<scr_10_00_MessageWindowFieldStageStart>()},
    {"_11", true, false, true, false, Plain()},
    {"_11_Omake", true, false, true, false, Is<scr_10_00_MessageWindowOmakeCtrl>()},
    {"_11_S", true, false, true, false, Plain()},
    {"_13_AssetBundleDL", true, true, true, true, Plain()},
    {"_14_NetworkError", true, true, true, true, Plain()},
    {"_14_InheritanceError", true, false, true, true, Plain()},
    {"_15_REditQue_S", true, false, true, true, Plain()},
    {"_15_REditQue_S_Img", true, false, false, false, Plain()},
    {"_15_REditQue_L", true, true, true, true, Is<scr_10_00_MessageWindowPigNotEnough>()},
};

}  // namespace

// The spawned windows are not destroyed between rows, so the frames run at the end update all of
// them together.
TEST_F(MessageWindowTemplates, EachTemplateCarriesItsWindowNodesAndTimelines) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.suffix);
    Win* w = Spawn(k.suffix);
    // Stops the whole test, not just this row, because the lines below dereference the window.
    ASSERT_TRUE(w);
    EXPECT_TRUE(k.isKind(w));
    engine::Node* root = w->node();
    engine::Node* canvas = root->FindPath("Canvas_PupMsg");
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->Get<engine::ui::Canvas>());
    EXPECT_TRUE(root->FindPath("Canvas_PupMsg/RectMask/Panel"));
    EXPECT_TRUE(root->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_00"));
    // The opening and the closing timeline have to meet the same conditions.
    for (const auto& seq : {w->m_AtachiSeq_IN, w->m_AtachiSeq_OUT}) {
      ASSERT_TRUE(seq);
      ASSERT_TRUE(seq->Asset());
      EXPECT_GT(seq->Duration(), 0.0);
      // The binding belongs to the spawned copy: the track has to drive this window's own root, or
      // playing the timeline would move some other node.
      EXPECT_EQ(seq->GetBinding(content::kMsgWinTrack), root);
      // No frame has run yet, so this shows that spawning alone does not start either timeline.
      EXPECT_FALSE(seq->IsPlaying());
    }
    EXPECT_EQ(bool(w->m_AtachButton_Ok), k.ok);
    EXPECT_EQ(bool(w->m_AtachButton_Cancel), k.cancel);
    EXPECT_EQ(bool(w->m_AtachText_Title), k.title);
    EXPECT_EQ(bool(w->m_AtachText_Comment), k.comment);
    // An OK sound is expected wherever there is an OK button, except on the two pigment kinds. So
    // "_02" must have one, "_00" has no button and no sound, and "_05_09" has the button but must
    // leave the sound empty.
    EXPECT_EQ(bool(w->m_AtachAudioClip_OK), k.ok && !dynamic_cast<scr_10_00_MessageWindowPigmentCtrl*>(w) &&
                                                !dynamic_cast<scr_10_00_MessageWindowPigmentx9Ctrl*>(w));
    EXPECT_TRUE(Inside(w, w->m_AtachButton_Ok) && Inside(w, w->m_AtachButton_Cancel) &&
                Inside(w, w->m_AtachText_Title) && Inside(w, w->m_AtachText_Comment) && Inside(w, w->m_AtachImage));
  }
  // Each builds itself headless without an error.
  RunFrames(2);
  // Searching backwards from position 0 can match just at the start of the line, so this rejects
  // lines that begin with "Error" and lets the word pass further along.
  for (const auto& line : LogLines()) EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
}

TEST_F(MessageWindowTemplates, GameWindowsCarryTheirOwnParts) {
  auto* stage = dynamic_cast<scr_10_00_MessageWindowFieldStageStart*>(Spawn("_10_Stg"));
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->m_AtachBtn_Beginning && stage->m_AtachBtn_Continue && stage->m_AtachBtn_ExtraStage2);
  // Hiding the extra button's parent hides the extra buttons only.
  EXPECT_EQ(stage->m_AtachBtn_ExtraStage->node()->Parent(), stage->m_AtachBtn_ExtraStage2->node()->Parent());
  // With the shared parent checked above, a count of two leaves no room for another node that
  // would vanish along with the extra buttons.
  EXPECT_EQ(stage->m_AtachBtn_ExtraStage->node()->Parent()->ChildCount(), 2u);

  for (const char* suffix : {"_05_00", "_05_ex"}) {
    auto* offer = dynamic_cast<scr_10_00_MessageWindowPigmentCtrl*>(Spawn(suffix));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->m_LeftImage && offer->m_RightImage && offer->m_LeftNumCtrl && offer->m_LeftNumx2Ctrl &&
                offer->m_RightNumCtrl && offer->m_RightNumx2Ctrl);
    // The button's own switch is off after spawning, whatever the state of its parents.
    EXPECT_FALSE(offer->m_ButtonOK->node()->IsOwnActive());
    // The second background panel belongs to "_05_00" alone of these two; finding it in "_05_ex"
    // fails as well.
    EXPECT_EQ(bool(offer->node()->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_01")),
              std::string(suffix) == "_05_00");
  }
  auto* nine = dynamic_cast<scr_10_00_MessageWindowPigmentx9Ctrl*>(Spawn("_05_09"));
  EXPECT_EQ(nine->m_NumCtrlList.size(), 9u);
  EXPECT_EQ(nine->m_Numx2CtrlList.size(), 9u);
  EXPECT_TRUE(nine->m_ButtonOK);

  // The list length follows the template, two rows or nine, while the two single references must
  // be set in both.
  for (auto [suffix, rows] : {std::pair{"_06", 2u}, std::pair{"_06_09", 9u}}) {
    auto* got = dynamic_cast<scr_10_00_MessageWindowItemGetCtrl*>(Spawn(suffix));
    ASSERT_EQ(got->m_AtachGetPigList.size(), rows);
    EXPECT_TRUE(got->m_AtachGetPig_00 && got->m_AtachGetPig_01);
  }
  EXPECT_EQ(dynamic_cast<scr_10_00_MessageWindowOmakeCtrl*>(Spawn("_11_Omake"))->m_ImageList.size(), 4u);
  auto* warning = dynamic_cast<scr_10_00_MessageWindowPigNotEnough*>(Spawn("_15_REditQue_L"));
  EXPECT_EQ(warning->m_StageIconList.size(), 9u);
  EXPECT_EQ(warning->m_MiniGameIconList.size(), 3u);
  EXPECT_EQ(warning->m_SecretIconList.size(), 3u);
  EXPECT_TRUE(warning->m_BtnExStage && warning->m_BtnMiniGame && warning->m_BtnLock && warning->m_SpriteExStage &&
              warning->m_SpriteMiniGame && warning->m_SpritePigmentL && warning->m_SpritePigmentR);

  Win* network = Spawn("_14_NetworkError");
  // The name comes from a constant of the window class, so renaming the node in the template
  // without changing the constant breaks the match.
  EXPECT_EQ(network->m_AtachButton_Cancel->node()->Name(), Win::kNetworkErrorCancelName);
  Win* rooms = Spawn("_04");
  // Each entry is appended to the name constant, so "101" looks for the node called
  // kOpenRoomSeqName followed by 101, at any depth below the window.
  for (const char* s : {"", "101", "102", "103", "201", "202", "203", "301", "302", "303"}) {
    engine::Node* seq = rooms->node()->FindDescendant(std::string(Win::kOpenRoomSeqName) + s);
    ASSERT_TRUE(seq) << s;
    auto* d = seq->Get<engine::timeline::Director>();
    ASSERT_TRUE(d && d->Asset()) << s;
    // Here a bound node is enough; unlike the IN and OUT timelines it is not compared with the
    // window's root.
    EXPECT_TRUE(d->GetBinding(content::kMsgWinRoomTrack)) << s;
  }
}

TEST_F(MessageWindowTemplates, TheCommonResourcesPointAtTheWindowTemplates) {
  auto rsrc = engine::Node::Create("Rsrc")->Add<scr_SysCommonRsrcInfo>();
  content::SetMessageWindowTemplates(*rsrc);
  int windows = 0;
  for (const auto& [name, field] : rsrc->Templates()) {
    const std::string n(name);
    // Templates() also lists fields that are not message windows; those are passed over and not
    // counted.
    if (n.rfind("m_InstancePrf_MsgWin_", 0) != 0) continue;
    ++windows;
    // Both names must share the same ending: a field m_InstancePrf_MsgWin_06 would have to name
    // prf_MsgWin_06.
    EXPECT_EQ(field->name, "prf_MsgWin_" + n.substr(std::string("m_InstancePrf_MsgWin_").size())) << n;
  }
  // Counts fields of the resources, not rows of kKinds. Without it the loop would pass even if no
  // field matched the prefix. Adding or removing a window field means changing this number.
  EXPECT_EQ(windows, 32);
  // A matching name does not show that a template stands behind it, so the listed suffixes are
  // also looked up in the registered content.
  for (const Kind& k : kKinds) {
    EXPECT_TRUE(engine::Content::Find<engine::TemplateKind>(content::MsgWinTemplate(k.suffix))) << k.suffix;
  }
}
