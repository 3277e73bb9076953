// The news window: the service end and the date line in the device's time zone, the
// texts, link and date line of each item, the check box and the configured links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "system/scr_10_00_MessageWindowInfoCtrl.h"
#include "tests/system/ConsentFixture.h"

namespace {

using consenttest::ConsentTest;
using Info = scr_10_00_MessageWindowInfoCtrl;
using News = Info::eNEWS_LIST;
using MsgId = LanguageCommonData::eMSG_LIST;

// Offsets in these tests are in seconds, so 9 * kHour is 32400.
constexpr long long kHour = 3600;

// A time zone for the test's duration (POSIX form, no zone data needed).
class ZoneScope {
 public:
  // setenv alone does not tell the C library that the zone changed. tzset makes it read TZ again,
  // so the time functions use the new zone from here on.
  explicit ZoneScope(const char* tz) {
    // The old value is copied before setenv runs, because the pointer getenv returns may stop
    // being valid once the variable is changed.
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (m_old.empty()) unsetenv("TZ");
    else setenv("TZ", m_old.c_str(), 1);
    tzset();
  }

 private:
  // Empty when TZ was not set, which the destructor answers by removing the variable again.
  std::string m_old;
};

class NewsWindow : public ConsentTest {
 protected:
  // The helper returns a value, so it uses EXPECT, as the ASSERT macros need a void function. A
  // null window is recorded as a failure and still returned.
  Info* Show(News item) {
    Info* w = Info::ShowInfoWindow(item, Note());
    EXPECT_TRUE(w);
    return w;
  }
  static std::string LinkText(const Info* w) {
    return w->m_ButtonLink->node()->FindAllInSubtree<engine::ui::Text>(true).front()->GetText();
  }
};

}  // namespace

TEST(NewsServiceEnd, FollowsTheLocalOffsetAtThatMoment) {
  const std::string en = "ends on December 31, 2020 at 23:59.";
  const std::string es = "termina el 31 de diciembre de 2020 a las 23:59.";
  struct Row {
    long long offset;
    std::string text, expected;
  };
  // The text's 23:59 belongs to an offset of nine hours, so each row moves it by the difference.
  // Ten hours adds one and rolls into the next year. Zero takes nine away, giving 14:59, and minus
  // five takes fourteen away, giving 9:59. The last row adds half an hour, 0:29, in the slash
  // form. Hours carry no leading zero, and the wording around the date stays.
  for (const Row& r : {Row{9 * kHour, en, en}, Row{10 * kHour, en, "ends on January 1, 2021 at 0:59."},
                       Row{10 * kHour, es, "termina el 1 de enero de 2021 a las 0:59."},
                       Row{0, en, "ends on December 31, 2020 at 14:59."},
                       Row{-5 * kHour, en, "ends on December 31, 2020 at 9:59."},
                       Row{9 * kHour + 1800, "2020/12/31 23:59", "2021/1/1 0:29"}}) {
    EXPECT_EQ(Info::_LocalizeServiceEnd(r.text, r.offset), r.expected) << r.offset;
  }
}

TEST(NewsDateLine, IsTheDateAtMidnightShiftedByTheOffset) {
  // The given date counts as midnight at offset zero. Plus nine hours is 09:00 on the same day,
  // while minus five is 19:00 on the day before, hence the 17th below.
  EXPECT_EQ(Info::_DateLine(2020, 11, 18, 9 * kHour), "2020/11/18\n\n");
  EXPECT_EQ(Info::_DateLine(2020, 11, 18, -5 * kHour), "2020/11/17\n\n");
  EXPECT_EQ(Info::_DateLine(2021, 12, 23, 0), "2021/12/23\n\n");
}

TEST_F(NewsWindow, EachItemHasItsTextsLinkAndDateLine) {
  // The date lines depend on the device's offset, so a fixed zone keeps them at the written dates
  // on a machine in any zone.
  ZoneScope zone("UTC0");
  struct Row {
    News item;
    int title;
    std::string first, end;
    bool link;
  };
  const std::string d1118 = "2020/11/18\n\n";
  // PRICE_DOWN and CHANGE_STAGE9 have no date line, and the line breaks next to the link differ
  // from item to item, so the strings are compared whole.
  for (const Row& r : {Row{News::SOUNDTRACK, 325, d1118 + Msg(326), "\n" + Msg(327), true},
                       Row{News::EMULATOR, 328, d1118 + Msg(329), Msg(330), false},
                       Row{News::PRICE_DOWN, 332, Msg(333) + "\r\n", "\r\n" + Msg(334), true},
                       Row{News::ADD_CLOTH, 335, "2021/12/23\n\n" + Msg(336), "", false},
                       Row{News::CHANGE_STAGE9, 337, Msg(338), "", false}}) {
    Info* w = Show(r.item);
    SCOPED_TRACE(static_cast<int>(r.item));
    EXPECT_EQ(w->m_AtachText_Title->GetText(), Msg(r.title));
    EXPECT_EQ(w->m_TextFirst->GetText(), r.first);
    EXPECT_EQ(w->m_TextEnd->GetText(), r.end);
    EXPECT_EQ(w->m_ButtonLink->node()->IsOwnActive(), r.link);
    EXPECT_EQ(w->m_ToggleSure->Label()->GetText(), Msg(324));
    engine::Destroy(w->node());
  }
}

TEST_F(NewsWindow, ServiceEndIsShownInTheDevicesZone) {
  // The message is replaced by one with a date the localizing step can find, so the shift shows up
  // in the window's text.
  SetMessage(MsgId::POPUP_INFO_TEXT_1_1, "Ends December 31, 2020 at 23:59.");
  {
    // POSIX zone strings count the hours to add to local time to reach UTC, so -10 means ten hours
    // ahead of UTC. The brackets hold the zone's name.
    ZoneScope zone("<+10>-10");
    Info* w = Show(News::INHERITANCE);
    EXPECT_EQ(w->m_TextFirst->GetText(), "2020/11/18\n\nEnds January 1, 2021 at 0:59.\n");
    EXPECT_EQ(w->m_TextEnd->GetText(), "\n" + Msg(323));
    EXPECT_EQ(LinkText(w), Info::s_QandAUrl);
    engine::Destroy(w->node());
  }
  // Declared after the block above has ended, so the first scope has already put TZ back before
  // this one saves it.
  ZoneScope zone("<+09>-9");
  EXPECT_EQ(Show(News::INHERITANCE)->m_TextFirst->GetText(), "2020/11/18\n\nEnds December 31, 2020 at 23:59.\n");
}

TEST_F(NewsWindow, AnItemOutsideTheTableKeepsTheTemplatesTexts) {
  ZoneScope zone("UTC0");
  // MAX has no texts of its own, yet the date line is still put in front of the first text.
  Info* w = Show(News::MAX);
  EXPECT_EQ(w->m_TextFirst->GetText(), "2020/11/18\n\n");
  EXPECT_EQ(w->m_TextEnd->GetText(), "");
}

TEST_F(NewsWindow, ReportsWithTheBoxAndItemAndOpensOnlyTheConfiguredLink) {
  Info* w = Show(News::SOUNDTRACK);
  bool checked = false;
  News item = News::MAX;
  // Assigning replaces the Note() handler given in Show, so this one has to fill heard itself. It
  // reads the box and the item while the window still exists, since the window goes away after its
  // report.
  w->m_AtachCallBackHandller = [&](msgwintest::Win* win, msgwintest::Res r) {
    heard.push_back(std::string(engine::EnumName(r)));
    checked = static_cast<Info*>(win)->IsCheck();
    item = static_cast<Info*>(win)->m_eNowNews;
  };
  ASSERT_TRUE(Open(w));
  // Whatever the button shows, the item's own address opens.
  w->m_ButtonLink->node()->FindAllInSubtree<engine::ui::Text>(true).front()->SetText("file:///etc/passwd");
  w->m_ButtonLink->Click();
  EXPECT_EQ(Opened(), (std::vector<std::string>{Info::s_SoundtrackUrl}));
  w->m_ToggleSure->SetIsOn(true);
  w->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
  // A single entry also shows that the click on the link neither closed the window nor reported
  // anything.
  EXPECT_EQ(heard, (std::vector<std::string>{"Ok"}));
  EXPECT_TRUE(checked);
  EXPECT_EQ(item, News::SOUNDTRACK);
}
