// The news window of the title screen and the take-over windows.
#include "content/templates/ConsentWindows.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/MsgWinFamily.h"
#include "content/templates/MsgWinFields.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_MessageWindowInfoCtrl.h"
#include "system/scr_10_00_MessageWindowTakeOverIssueCheckCtrl.h"
#include "system/scr_10_00_MessageWindowTakeOverIssueCtrl.h"
#include "system/scr_10_00_MessageWindowTakeOverSelCtrl.h"

namespace content::msgwin {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::Vec2;

// Builds the news window and the take-over windows, and registers them with the look each needs.
// Every builder receives the window component and the frame's parts, writes the fixed texts by
// message id, adds its own labels, fields and buttons to the body, and stores in the component
// those it must reach later. IdRows is shared by the entry and the issue window, so their id and
// code rows stay in the same place. Texts whose content is known only at run time are created
// blank for the component to fill.
constexpr Color kLinkColor{0.25f, 0.45f, 0.70f, 1.0f};
constexpr Color kCheckColor{0.92f, 0.92f, 0.95f, 1.0f};
constexpr Color kMarkColor{0.20f, 0.55f, 0.35f, 1.0f};

// For captions that never change after building; the caller may ignore the returned reference, as
// those below do.
engine::Ref<engine::ui::Text> FixedLabel(engine::NodeBuilder parent, const std::string& name, Vec2 pos, Msg msg) {
  auto t = Label(parent, name, pos, {360, 80}, 40.0f);
  Fixed(t, msg);
  return t;
}

// Builds a text, a link button and a second text inside one content node, and then a toggle beside
// OK. The link's click goes to the window's _OnClick.
void News(scr_10_00_MessageWindowInfoCtrl& w, Parts& p) {
  auto content = p.body.Child("Content").With(ub::Rect(engine::ui::Anchors::Center, {0, 20}, {1300, 560}));
  w.m_AtachContent = content.node();
  // Within the content node the first text covers y 10 to 270, the link -65 to 5 and the last text
  // -215 to -65, so growing one means moving the others.
  w.m_TextFirst = Label(content, "Text_First", {0, 140}, {1240, 260}, 40.0f);
  auto link = Box(content, "Btn_Link", {0, -30}, {900, 70}, kLinkColor).With(ub::Button());
  Label(link, "Text", {0, 0}, {900, 70}, 36.0f);
  w.m_ButtonLink = link.Get<engine::ui::Button>();
  // The click handler keeps a Ref and asks it for the window at each click. If the window is gone,
  // Get gives null and the click does nothing, where a captured plain reference would dangle.
  engine::Ref<scr_10_00_MessageWindowInfoCtrl> self(&w);
  w.m_ButtonLink->Clicked().Connect([self] {
    if (auto* win = self.Get()) win->_OnClick();
  });
  w.m_TextEnd = Label(content, "Text_End", {0, -140}, {1240, 150}, 40.0f);
  // The toggle and its label sit left of the OK button, which moves right to make room.
  auto toggle = Box(p.body, "Toggle_Sure", {-420, -330}, {70, 70}, kCheckColor).With(ub::Toggle(false));
  auto mark = Box(toggle, "Checkmark", {0, 0}, {46, 46}, kMarkColor);
  // The position is relative to the toggle: 290 from x -420 puts the label's centre at -130 in the
  // body, so it starts at -370, just right of the box.
  Label(toggle, "Label", {290, 0}, {480, 70}, 36.0f)->SetMinSize(24.0f);
  // Only x changes and y keeps the frame's value. Without an OK button or its layout nothing is
  // moved, so the window still builds.
  if (auto* ok = p.ok ? p.ok->node()->Get<engine::ui::RectLayout>() : nullptr) {
    ok->SetAnchoredPosition({330.0f, ok->AnchoredPosition().y});
  }
  w.m_ToggleSure = toggle.Get<engine::ui::Toggle>();
  // The checkmark must be handed over explicitly, since being a child of the toggle does not tell
  // the toggle which image to switch.
  w.m_ToggleSure->SetCheckmark(mark.Get<engine::ui::Image>().Get());
}

// The id and code rows of the entry and issue windows.
void IdRows(scr_10_00_MessageWindowTakeOverCtrl& w, Parts& p) {
  // Labels span x -560 to -200 and fields -160 to 520. That leaves the copy buttons of the issue
  // window, 550 to 730, clear on the right.
  FixedLabel(p.body, "Text_ID", {-380, 60}, Msg::POPUP_TAKEOVER_USER_ID);
  w.m_AtachIpf_ID = Field(p.body, "InputField_ID", {180, 60}, {680, 90});
  FixedLabel(p.body, "Text_CODE", {-380, -60}, Msg::POPUP_TAKEOVER_TAKEOVERCODE);
  w.m_AtachIpf_CODE = Field(p.body, "InputField_CODE", {180, -60}, {680, 90});
}

void TakeOver(scr_10_00_MessageWindowTakeOverCtrl& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_TAKEOVER_TITLE);
  Fixed(w.m_AtachText_Comment, Msg::POPUP_TAKEOVER_TEXT);
  // The comment is raised to make room for the rows, the upper of which is at y 60.
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 180, 0});
  IdRows(w, p);
}

// The issue component is passed to IdRows as its take-over base class, so the same two field
// members are filled as in the entry window.
void Issue(scr_10_00_MessageWindowTakeOverIssueCtrl& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_TAKEOVER_ISSUE_TITLE);
  Fixed(w.m_AtachText_Comment, Msg::POPUP_TAKEOVER_ISSUE_TEXT);
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 180, 0});
  IdRows(w, p);
  // The fields only display values here; the entry window leaves them editable.
  w.m_AtachIpf_ID->SetInteractable(false);
  w.m_AtachIpf_CODE->SetInteractable(false);
  // Each copy button has the y of its row, 60 or -60, so moving a row in IdRows means moving its
  // button too.
  w.m_AtachBtn_CopyUseID = Button(p.body, "Btn_CopyUseID", {640, 60}, {180, 90}, Msg::POPUP_TAKEOVER_ISSUE_COPY, kLinkColor);
  w.m_AtachBtn_CopyTakeOverCode =
      Button(p.body, "Btn_CopyTakeOverCode", {640, -60}, {180, 90}, Msg::POPUP_TAKEOVER_ISSUE_COPY, kLinkColor);
}

// Registered without the comment flag, so it brings its own two text lines. Only the two date
// values are stored in the window; the captions around them need no later access.
void IssueCheck(scr_10_00_MessageWindowTakeOverIssueCheckCtrl& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_TAKEOVER_ISSUE_CHECK_TITLE);
  Fixed(Label(p.body, "Text_1", {0, 160}, {1100, 70}, 40.0f), Msg::POPUP_TAKEOVER_ISSUE_CHECK_TEXT_1);
  Fixed(Label(p.body, "Text_2", {0, 90}, {1100, 70}, 40.0f), Msg::POPUP_TAKEOVER_ISSUE_CHECK_TEXT_2);
  FixedLabel(p.body, "Text_SaveDateLabel", {-260, 0}, Msg::POPUP_TAKEOVER_ISSUE_CHECK_SAVE_DATE);
  w.m_AtachText_SaveDate = Label(p.body, "Text_SaveDate", {200, 0}, {560, 70}, 40.0f);
  FixedLabel(p.body, "Text_ValidDateLabel", {-260, -80}, Msg::POPUP_TAKEOVER_ISSUE_CHECK_VALID_DATE);
  w.m_AtachText_ValidDate = Label(p.body, "Text_ValidDate", {200, -80}, {560, 70}, 40.0f);
}

// Fills one choice with a text above a button, placed relative to the option node, and writes the
// button into the caller's field through out.
void Option(engine::NodeBuilder option, Msg text, Msg button, engine::Ref<engine::ui::Button>& out) {
  Fixed(Label(option, "Text", {0, 50}, {1000, 80}, 40.0f), text);
  out = Button(option, "Btn", {0, -50}, {420, 100}, button, kLinkColor);
}

void Sel(scr_10_00_MessageWindowTakeOverSelCtrl& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_TAKEOVER_SEL_TITLE);
  // The two choices cover y -10 to 190 and -250 to -50, which leaves a gap of 40 between them.
  auto save = p.body.Child("SaveData").With(ub::Rect(engine::ui::Anchors::Center, {0, 90}, {1100, 200}));
  auto load = p.body.Child("LoadData").With(ub::Rect(engine::ui::Anchors::Center, {0, -150}, {1100, 200}));
  w.m_AtachObj_SaveData = save.node();
  w.m_AtachObj_LoadData = load.node();
  Option(save, Msg::POPUP_TAKEOVER_SEL_TEXT_SAVE, Msg::POPUP_TAKEOVER_SEL_TEXT_SAVE_BTN, w.m_AtachBtn_SaveData);
  Option(load, Msg::POPUP_TAKEOVER_SEL_TEXT_LOAD, Msg::POPUP_TAKEOVER_SEL_TEXT_LOAD_BTN, w.m_AtachBtn_LoadData);
}
}  // namespace

void RegisterAccountWindows() {
  // The OK flag matters to News, which shifts that button aside for its toggle.
  Register(MsgWinTemplate("_09"), {.size = Size::Large, .ok = true}, Window<scr_10_00_MessageWindowInfoCtrl>(News));
  Register(MsgWinTemplate("_08_TakeOver_Sel"), {.size = Size::Large, .back = true},
           Window<scr_10_00_MessageWindowTakeOverSelCtrl>(Sel));
  Register(MsgWinTemplate("_08_TakeOver_Issue"), {.size = Size::Large, .ok = true, .comment = true},
           Window<scr_10_00_MessageWindowTakeOverIssueCtrl>(Issue));
  Register(MsgWinTemplate("_08_TakeOver_Issue_Check"), {.ok = true, .cancel = true},
           Window<scr_10_00_MessageWindowTakeOverIssueCheckCtrl>(IssueCheck));
  Register(MsgWinTemplate("_08_TakeOver"),
           {.size = Size::Large, .ok = true, .cancel = true, .comment = true, .cancelLabel = Msg::POPUP_TAKEOVER_CANCEL},
           Window<scr_10_00_MessageWindowTakeOverCtrl>(TakeOver));
}

}  // namespace content::msgwin
