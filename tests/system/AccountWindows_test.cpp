// The take-over windows: the id's colours and its plain copy, the id kept out of the
// log, the entry window's input check and the choice window's options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/ui/Dropdown.h"
#include "system/scr_10_00_MessageWindowTakeOverIssueCheckCtrl.h"
#include "system/scr_10_00_MessageWindowTakeOverIssueCtrl.h"
#include "system/scr_10_00_MessageWindowTakeOverSelCtrl.h"
#include "tests/system/ConsentFixture.h"

namespace {

using consenttest::ConsentTest;
using msgwintest::Win;
using TakeOver = scr_10_00_MessageWindowTakeOverCtrl;
using Sel = scr_10_00_MessageWindowTakeOverSelCtrl;

// Shows each take-over window through the static functions of the message-window base, then reads
// labels, button states and stored values straight off the window returned. Clicks go to the
// window's own buttons, and their effect is read from the clipboard, the log or the results the
// handler made by Note() collects in `heard`. The choice window gets its inputs from two static
// queries on Sel, which have to be set before it is shown.
class AccountWindows : public ConsentTest {
 protected:
  // Live take-over windows of one template (the copy notice has only the base).
  int CountWindows(const std::string& templ) {
    // The match is on the whole name, so counting the Issue template does not pick up its
    // Issue_Copy notice. Windows below another node are not seen, as the loop covers scene roots
    // only.
    int n = 0;
    for (engine::Node* root : E().ActiveScene()->RootNodes()) {
      if (root->Name() == templ + "(Clone)") ++n;
    }
    return n;
  }
};

}  // namespace

// Each coloured character gets its own tag pair: in "a1B" the a turns blue, the 1 orange, and the
// capital B stays bare.
TEST(TakeOverId, DigitsAndLowerCaseLettersAreColoured) {
  EXPECT_EQ(TakeOver::_ColorSupportID("a1B"), "<color=#00A5FF>a</color><color=#FF5800>1</color>B");
  EXPECT_EQ(TakeOver::_ColorSupportID(""), "");
}

TEST_F(AccountWindows, IssueShowsTheColouredIdAndCopiesItPlain) {
  auto* w = Win::ShowMessageWindow_Issue(Note());
  ASSERT_TRUE(w);
  w->_SetInfo("a1BsecretX9", "K7Q2ZD");
  // The plain id is kept beside the coloured text, because copying the field's text would put the
  // colour tags on the clipboard.
  EXPECT_EQ(w->m_CopyID, "a1BsecretX9");
  EXPECT_EQ(w->m_AtachIpf_ID->GetText(), TakeOver::_ColorSupportID("a1BsecretX9"));
  EXPECT_EQ(w->m_AtachIpf_CODE->GetText(), "K7Q2ZD");
  EXPECT_EQ(w->m_ID(), "a1BsecretX9");
  ASSERT_TRUE(Open(w));
  EXPECT_EQ(w->m_TouchPushActBtn_CopyUseID->m_CtrlName, "CopyUseID");
  w->m_AtachBtn_CopyUseID->Click();
  EXPECT_EQ(engine::device::Device::Clipboard(), "a1BsecretX9");
  RunFrames(1);
  EXPECT_EQ(CountWindows("prf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy"), 1);
  // The support id never reaches the log.
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("a1BsecretX9"), std::string::npos) << line;
  // A line with the ID marker must exist, so the search above cannot pass merely because nothing
  // was logged.
  const auto log = LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find(": ID:(") != std::string::npos; }));
}

// The code carries no colour tags, so the field's text goes to the clipboard as it is. Copying is
// not an answer: the window stays open.
TEST_F(AccountWindows, CopyCodeCopiesTheCodeField) {
  auto* w = Win::ShowMessageWindow_Issue(Note());
  w->_SetInfo("abc", "K7Q2ZD");
  ASSERT_TRUE(Open(w));
  w->m_AtachBtn_CopyTakeOverCode->Click();
  EXPECT_EQ(engine::device::Device::Clipboard(), "K7Q2ZD");
  EXPECT_TRUE(IsOpen(w));
}

TEST_F(AccountWindows, EntryOkTakesClicksOnlyForWellFormedValues) {
  auto* w = Win::ShowMessageWindow_TakeOver(Note());
  ASSERT_TRUE(w && Open(w));
  struct Row {
    std::string id, code;
    bool ok;
  };
  // After the empty row, each refused row spoils one field and leaves the other well formed.
  // "K7Q2Z0" differs from the accepted code only in its last character, a zero, while "k7q2zd"
  // fails on case alone. Ids of 16 and of 4 characters both pass.
  for (const Row& r : {Row{"", "", false}, Row{"aB3xYz09QwErTy12", "K7Q2ZD", true},
                       Row{"../etc", "K7Q2ZD", false}, Row{"aB3x", "K7Q2Z", false},
                       Row{"aB3x", "K7Q2Z0", false}, Row{"aB3x", "k7q2zd", false}, Row{"aB3x*", "K7Q2ZD", false}}) {
    w->m_AtachIpf_ID->SetText(r.id);
    w->m_AtachIpf_CODE->SetText(r.code);
    EXPECT_EQ(w->m_AtachButton_Ok->Interactable(), r.ok) << r.id << " " << r.code;
  }
  // The last row left Ok disabled, so good values go back in before the click.
  w->m_AtachIpf_ID->SetText("aB3x");
  w->m_AtachIpf_CODE->SetText("K7Q2ZD");
  w->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Ok"}));
}

TEST_F(AccountWindows, ChoiceOffersIssueOnlyWithAnIdAndLoadOnlyWhenNoTakeOverRuns) {
  struct Row {
    std::string id;
    bool running, save, load;
  };
  // No id hides the save option, and a running take-over hides the load option; "abc" with none
  // running shows both.
  for (const Row& r : {Row{"", false, false, true}, Row{"abc", false, true, true}, Row{"abc", true, true, false}}) {
    Sel::s_SupportIDQuery = [r] { return r.id; };
    Sel::s_IsInheritanceQuery = [r] { return r.running; };
    auto* w = Win::ShowMessageWindow_TakeOverSel(Note());
    ASSERT_TRUE(w);
    RunFrames(1);
    EXPECT_EQ(w->m_AtachObj_SaveData->IsOwnActive(), r.save) << r.id << r.running;
    EXPECT_EQ(w->m_AtachObj_LoadData->IsOwnActive(), r.load) << r.id << r.running;
    // The old window is destroyed and a frame passes before the next row shows its own.
    engine::Destroy(w->node());
    RunFrames(1);
  }
}

TEST_F(AccountWindows, ChoiceReportsTheOptionPicked) {
  Sel::s_SupportIDQuery = [] { return std::string("abc"); };
  auto* w = Win::ShowMessageWindow_TakeOverSel(Note());
  ASSERT_TRUE(w && Open(w));
  EXPECT_EQ(w->m_TouchPushActBtn_LoadData->m_CtrlName, "LoadData");
  w->m_AtachBtn_SaveData->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
  // The result names the option itself, not a plain Ok, so the caller can tell which one was
  // picked.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:opt08_Sel_SaveData"}));
}

// One value has a time and the other only a date; both come back unchanged, so the window does no
// parsing or reformatting.
TEST_F(AccountWindows, IssueCheckShowsTheDatesAsGiven) {
  auto* w = Win::ShowMessageWindow_IssueCheck(Note());
  ASSERT_TRUE(w);
  w->SetSaveData("2026/12/26 09:48");
  w->SetValidDate("2027/01/02");
  EXPECT_EQ(w->m_AtachText_SaveDate->GetText(), "2026/12/26 09:48");
  EXPECT_EQ(w->m_AtachText_ValidDate->GetText(), "2027/01/02");
}
