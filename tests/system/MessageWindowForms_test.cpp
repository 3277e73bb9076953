// The Show functions of the base window: each picks its template and applies its
// settings; the special forms' own steps; the failures that open nothing.
#include <gtest/gtest.h>

#include <functional>

#include "framework/zorvTranslucentBack.h"
#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/system/MessageWindowFixture.h"

namespace content {
// Opens message windows through the static Show functions and reads back the template, texts,
// colours and flags each one set. The node name tells which template was used, because the fixture
// registers them under known names. Language texts read "msg" plus their number, so a shown text
// reveals which entry was looked up. Table-driven tests destroy each window before the next row,
// so that one row cannot affect another. The last test adds the backdrop template and a zorvUtils,
// which the other tests do without.
void RegisterTranslucentBackTemplate();
}

namespace {

using namespace msgwintest;
using Type = Win::eWindowTYPE;
using Room = Win::eROOMID;
using Err = Win::eINHERITANCE_ERR_TYPE;

// The backdrop expected wherever a Show call passes no colour of its own.
constexpr engine::Color kHalfBlack{0, 0, 0, 0.5f};
constexpr engine::Color kRed{1, 0, 0, 0.25f};

class MessageWindowForms : public MessageWindowTest {
 protected:
  static std::string Text(const engine::Ref<engine::ui::Text>& t) { return t ? t->GetText() : "<none>"; }
  static std::string Template(const Win* w) {
    std::string n = w->node()->Name();
    // Cuts the suffix an instance gets. If it is absent, find returns npos and substr keeps the
    // whole name.
    return n.substr(0, n.find("(Clone)"));
  }
};

}  // namespace

TEST_F(MessageWindowForms, EachGeneralFormPicksItsTemplateAndSettings) {
  struct Case {
    const char* what;
    std::function<Win*(const Win::MessageWindowResultHandller&)> show;
    const char* suffix;
    // Zero for the forms with buttons, which wait for a click; the buttonless ones close after 2
    // s.
    float autoClose;
    engine::Color back;
    bool pauseDisable;
    bool okSound;
    const char* comment;
  };
  // The flags after the handler depend on the overload and the window type. A single true selects
  // the small template for OkCancel ("_02_S") but disables the pause in the short buttonless form.
  // The flags false, true, false disable the pause for the buttonless type but not for OkCancel
  // with a colour; in both, the last one turns the OK sound off.
  const Case cases[] = {
      {"OK/Cancel", [](auto& h) { return Win::ShowMessageWindow("T", Type::OkCancel, h, kRed, false, true, false); },
       "_02", 0.0f, kRed, false, false, "<none>"},
      {"OK/Cancel small", [](auto& h) { return Win::ShowMessageWindow("T", Type::OkCancel, h, true); }, "_02_S", 0.0f,
       kHalfBlack, false, true, "<none>"},
      {"OK only", [](auto& h) { return Win::ShowMessageWindow("T", Type::OkOnly, h, false, true); }, "_11", 0.0f,
       kHalfBlack, true, true, "<none>"},
      {"OK only small", [](auto& h) { return Win::ShowMessageWindow("T", Type::OkOnly, h, kRed, true); }, "_11_S", 0.0f,
       kRed, false, true, "<none>"},
      {"buttonless", [](auto& h) { return Win::ShowMessageWindow("T", Type::None, h, false, true, false); }, "_01",
       2.0f, kHalfBlack, true, false, "<none>"},
      {"buttonless short", [](auto& h) { return Win::ShowMessageWindow("T", h, true); }, "_01", 2.0f, kHalfBlack, true,
       true, "<none>"},
      {"comment OK", [](auto& h) { return Win::ShowMessageWindow("T", "C", Type::OkOnly, h, kRed); }, "_15_REditQue_S",
       0.0f, kRed, false, true, "C"},
      {"comment buttonless", [](auto& h) { return Win::ShowMessageWindow("T", "C", Type::None, h); }, "_00", 2.0f,
       kHalfBlack, false, true, "C"},
      {"comment short", [](auto& h) { return Win::ShowMessageWindow("T", "C", h); }, "_00", 2.0f, kHalfBlack, false,
       true, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Win* w = c.show(Note());
    ASSERT_TRUE(w);
    EXPECT_EQ(Template(w), content::MsgWinTemplate(c.suffix));
    EXPECT_EQ(Text(w->m_AtachText_Title), "T");
    EXPECT_EQ(Text(w->m_AtachText_Comment), c.comment);
    EXPECT_EQ(w->m_NoButtonWindowShowTime, c.autoClose);
    EXPECT_EQ(w->m_TranslucentBackColor, c.back);
    EXPECT_EQ(w->m_IsPauseDisable, c.pauseDisable);
    EXPECT_EQ(w->m_IsPlaySEOnClickOK, c.okSound);
    // Exactly one: an overload that forwards to another must not add the handler twice, or each
    // result would be reported twice.
    EXPECT_EQ(w->m_AtachCallBackHandller.Count(), 1u);
    engine::Destroy(w->node());
  }
}

TEST_F(MessageWindowForms, FormsWithoutTemplateOpenNothing) {
  EXPECT_FALSE(Win::ShowMessageWindow("T", "C", Type::OkCancel, Note()));
  // A value outside the enum must end in a null result, not in some default window.
  EXPECT_FALSE(Win::ShowMessageWindow("T", static_cast<Type>(7), Note()));
  rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_11 = {};
  EXPECT_FALSE(Win::ShowMessageWindow("T", Type::OkOnly, Note()));
  // A template whose root carries another kind of window.
  rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg = {content::MsgWinTemplate("_02")};
  // The template does exist here, but its root lacks the window type this form needs, so the call
  // must still return null.
  EXPECT_FALSE(Win::ShowMessageWindow_FieldStageStart("T", Note(), true, true));
  RunFrames(1);
  // Searching the scene after a frame catches a window that was created and then left behind
  // although the call returned null.
  EXPECT_EQ(engine::FindAll<Win>().size(), 0u);
  EXPECT_FALSE(LogLines().empty());
}

TEST_F(MessageWindowForms, SpecialFormsApplyTheirSteps) {
  auto sprite = rsrc->m_InstanceImgSpr_ViewGftPigments[3];
  Win* picture = Win::ShowMessageWindowSprite("Seal", sprite, Note());
  EXPECT_EQ(Template(picture), content::MsgWinTemplate("_03_Interiors"));
  EXPECT_EQ(picture->m_AtachImage->GetSprite(), sprite);
  EXPECT_EQ(picture->m_NoButtonWindowShowTime, 2.0f);

  Win* tutorial = Win::ShowMessageWindow_QTutorial(Note());
  EXPECT_EQ(Template(tutorial), content::MsgWinTemplate("_15_REditQue_S_Img"));
  // Fully transparent, unlike the half black the general forms use by default.
  EXPECT_EQ(tutorial->m_TranslucentBackColor, (engine::Color{0, 0, 0, 0}));

  Win* del = Win::ShowMessageWindow_IsDelStageData("Delete?", Note());
  EXPECT_EQ(Template(del), content::MsgWinTemplate("_02_S"));
  // This form shares the small OK/Cancel template, and what sets it apart is that its OK clip is
  // removed.
  EXPECT_FALSE(del->m_AtachAudioClip_OK);

  Win* download = Win::ShowMessageWindow_IsDownLoadData("DL?", Note());
  EXPECT_EQ(Template(download), content::MsgWinTemplate("_13_AssetBundleDL"));
  EXPECT_EQ(download->m_TranslucentBackColor, kHalfBlack);
  Win* done = Win::ShowMessageWindow_DownLoadDataComplete("Done", Note(), kRed);
  EXPECT_EQ(Template(done), content::MsgWinTemplate("_11"));
  EXPECT_FALSE(done->m_IsPlaySEOnClickOK);
  EXPECT_EQ(done->m_TranslucentBackColor, kRed);

  Win* endGame = Win::ShowMessageWindow_IsEndMiniGame("Quit?", "Sure?", Note());
  EXPECT_EQ(Text(endGame->m_AtachText_Comment), "Sure?");
  // Both timelines must run on unscaled time: the window has to open and close while the game is
  // paused.
  EXPECT_EQ(endGame->m_AtachiSeq_IN->Mode(), engine::timeline::UpdateMode::Unscaled);
  EXPECT_EQ(endGame->m_AtachiSeq_OUT->Mode(), engine::timeline::UpdateMode::Unscaled);
  // It opens while the game's time stands still.
  engine::Clock::SetScale(0.0f);
  // With the scale at 0, a timeline on game time would stand still and the window would not accept
  // input within the 30 frames Open allows.
  EXPECT_TRUE(Open(endGame));
  // The time scale is global, so it is put back before anything else runs.
  engine::Clock::SetScale(1.0f);

  EXPECT_EQ(Template(Win::ShowMessageWindow_IssueCopy(Note())), content::MsgWinTemplate("_08_TakeOver_Issue_Copy"));
}

TEST_F(MessageWindowForms, RoomOpenPlaysTheTimelinesOfItsRoom) {
  struct Case {
    Room room;
    const char* playing;
  };
  // Three rooms stand for those with a timeline of their own; _nMAX and NONE name no room and fall
  // back to the general one.
  const Case cases[] = {{Room::No101, "seq_10_00_PupMsg_OpenRoom101"},
                        {Room::No202, "seq_10_00_PupMsg_OpenRoom202"},
                        {Room::No303, "seq_10_00_PupMsg_OpenRoom303"},
                        {Room::_nMAX, "seq_10_00_PupMsg_OpenRoom"},
                        {Room::NONE, "seq_10_00_PupMsg_OpenRoom"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playing);
    Win* w = Win::ShowMessageWindow_RoomOpen(c.room, Note());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_NoButtonWindowShowTime, 2.0f);
    std::vector<std::string> playing;
    for (auto* d : w->node()->FindAllInSubtree<engine::timeline::Director>(true)) {
      if (d->IsPlaying()) playing.push_back(d->node()->Name());
    }
    // Comparing the whole list also fails when a second timeline plays alongside the right one. No
    // frame has run, so the Show call itself must have started it.
    EXPECT_EQ(playing, (std::vector<std::string>{c.playing}));
    engine::Destroy(w->node());
  }
}

TEST_F(MessageWindowForms, NetworkErrorHidesCancelOnlyWhenAskedForOkOnly) {
  for (bool okOnly : {true, false}) {
    Win* w = Win::ShowMessageWindow_NetworkError(Note(), okOnly);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_AtachButton_Cancel->node()->Name(), "prf_10_00_Btn_202_CANCEL");
    // Cancel is switched off, not removed, so the window's reference to it stays valid in both
    // cases.
    EXPECT_EQ(w->m_AtachButton_Cancel->node()->IsOwnActive(), !okOnly);
    EXPECT_TRUE(w->m_AtachButton_Ok->node()->IsOwnActive());
    engine::Destroy(w->node());
  }
}

TEST_F(MessageWindowForms, InheritanceErrorTextsFollowTheStepAndTheCode) {
  struct Case {
    Err type;
    int code;
    const char* title;
    const char* comment;
  };
  // The step picks the title, 108 for SAVE and 109 for LOAD, and the code picks the comment: LOAD
  // with 7 gives "msg109" and "msg112". Codes 9 and 11 share 110 although their steps differ.
  // Codes 6 and 0 have no comment text, yet the window still opens with its title.
  const Case cases[] = {
      {Err::SAVE, 5, "msg108", "msg111"},  {Err::LOAD, 7, "msg109", "msg112"}, {Err::LOAD, 9, "msg109", "msg110"},
      {Err::SAVE, 11, "msg108", "msg110"}, {Err::LOAD, 6, "msg109", ""},       {Err::SAVE, 0, "msg108", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Win* w = Win::ShowMessageWindow_InheritanceError(c.type, c.code, Note());
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->m_AtachText_Title), c.title);
    EXPECT_EQ(Text(w->m_AtachText_Comment), c.comment);
    engine::Destroy(w->node());
  }
}

TEST_F(MessageWindowForms, TheBackdropLiesUnderTheWindowAndStaysDarkOnceOnly) {
  content::RegisterTranslucentBackTemplate();
  engine::Node* utilsNode = engine::Node::Create("zorvUtils");
  // The node stays inactive while the component is added and set up, and it is not activated
  // later, so the singleton pointer is assigned by hand below.
  utilsNode->Activate(false);
  auto utils = utilsNode->Add<zorvUtils>();
  utils->m_InstancePrf_TranslucentBack = {"prf_zorvTranslucentBack"};
  zorvUtils::refacc = utils.Get();
  for (bool menuBoard : {false, true}) {
    SCOPED_TRACE(menuBoard);
    // The flag is captured by value because the query is static and outlives this pass of the
    // loop.
    Win::s_MenuBlackBoardQuery = [menuBoard] { return menuBoard; };
    Win* w = Win::ShowMessageWindow("T", Type::OkOnly, Note(), kRed);
    RunFrames(1);
    zorvTranslucentBack* back = w->m_priv_TranslucentBack.Get();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->node()->Parent(), w->node());
    // As first child the backdrop comes before the window's canvas, and the equal sorting order
    // checked below keeps it from being lifted above it.
    EXPECT_EQ(back->node()->SiblingIndex(), 0);
    EXPECT_EQ(back->m_AtachImage_Panel->GetColor(), kRed);
    // When the menu already darkens the screen, the backdrop still exists with its colour, but its
    // panel is off, so the screen is not darkened twice.
    EXPECT_EQ(back->m_AtachImage_Panel->node()->IsOwnActive(), !menuBoard);
    EXPECT_EQ(back->Get<engine::ui::Canvas>()->SortingOrder(),
              w->node()->FindPath("Canvas_PupMsg")->Get<engine::ui::Canvas>()->SortingOrder());
    ASSERT_TRUE(Open(w));
    w->m_AtachButton_Ok->Click();
    // Read straight after the click with no frame between, so the backdrop must react within the
    // click itself.
    EXPECT_EQ(back->m_CtrlStatus, 16);
    // Gives the window time to close before the next pass opens another.
    RunFrames(20);
  }
}
