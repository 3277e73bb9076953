// The reward windows: the double-by-video offers for one or two pigments and for all
// nine, and the lists of pigments received.
#include <string>

#include "content/templates/MessageWindows.h"
#include "content/templates/MsgWinFamily.h"
#include "content/templates/NumberDisplay.h"
#include "platform/render/Sprites.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"

namespace content::msgwin {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::Vec2;
using engine::ui::Anchors;
using NumRef = engine::Ref<scr_10_00_CmnNumImageControl>;

// Lays out pigment pictures with digit displays for the reward windows and hands the references to
// their components. The offers are built from PigmentColumn, which returns a Column whose parts
// are copied into the window's fields or lists, and they also get a second OK button that starts
// hidden. The received lists build simpler rows and pass on the row nodes instead. DoubleOffer and
// Received return a Wiring with their parameter captured, so one builder serves two templates
// each.
constexpr Color kBannerColor{0.35f, 0.35f, 0.35f, 1.0f};
constexpr int kPigments = 9;

// A centred number display of four digit slots.
NumRef Number(engine::NodeBuilder parent, const std::string& name, Vec2 pos, float digitHeight) {
  return DigitNumber(parent, name, pos, digitHeight);
}

// Carries the references of one built column back to the caller, which decides where to store
// them. It owns no layout itself.
struct Column {
  engine::Ref<engine::ui::TextureImage> picture;
  NumRef count, doubled;
};

// A pigment picture with its count and, below an arrow, the doubled count.
Column PigmentColumn(engine::NodeBuilder parent, const std::string& name, Vec2 pos, float scale) {
  // The scale multiplies each position, size and digit height instead of being set on the node. At
  // 0.6 the column is 180 by 198 and the count digits are 30 high, so a new part here must be
  // multiplied too.
  auto col = parent.Child(name).With(ub::Rect(Anchors::Center, pos, Vec2{300, 330} * scale));
  Column c;
  c.picture = col.Child("RawImage_Pig")
                  .With(ub::Rect(Anchors::Center, Vec2{0, 100} * scale, Vec2{120, 120} * scale))
                  .With(ub::TextureImage())
                  .Get<engine::ui::TextureImage>();
  c.count = Number(col, "Num", Vec2{0, 10} * scale, 50.0f * scale);
  Label(col, "Text_Arrow", Vec2{0, -50} * scale, Vec2{100, 50} * scale, 40.0f * scale, "x2");
  c.doubled = Number(col, "Num_x2", Vec2{0, -110} * scale, 60.0f * scale);
  return c;
}

// The OK that stands alone when ads are off; hidden until then.
engine::Ref<engine::ui::Button> AdsOffOk(Parts& p) {
  auto b = Button(p.body, "prf_10_00_Btn_201_OK_AdsOff", {0, -260}, {340, 110}, Msg::POPUP_OK,
                  Color{0.20f, 0.55f, 0.35f, 1.0f});
  // The node is hidden only after it is built, and the returned reference lets the window activate
  // it later.
  b->node()->Activate(false);
  return b;
}

Wiring DoubleOffer(bool banner) {
  // The flag is captured by value because the wiring is returned and outlives this call.
  return Window<scr_10_00_MessageWindowPigmentCtrl>([banner](scr_10_00_MessageWindowPigmentCtrl& w, Parts& p) {
    w.m_AtachText_Comment->node()->SetLocalPosition({0, 200, 0});
    const Column left = PigmentColumn(p.body, "Left", {-230, -20}, 1.0f);
    const Column right = PigmentColumn(p.body, "Right", {230, -20}, 1.0f);
    w.m_LeftImage = left.picture;
    w.m_LeftNumCtrl = left.count;
    w.m_LeftNumx2Ctrl = left.doubled;
    w.m_RightImage = right.picture;
    w.m_RightNumCtrl = right.count;
    w.m_RightNumx2Ctrl = right.doubled;
    w.m_ButtonOK = AdsOffOk(p);
    if (banner) {
      // The banner hangs from p.ctrl and not from the body, unlike the other parts of this window.
      auto area = Box(p.ctrl, "Panel_BG_01", {0, -440}, {1200, 160}, kBannerColor);
      Label(area, "Text_Ad", {0, 0}, {1200, 160}, 40.0f, "AD");
    }
  });
}

void NineOffer(scr_10_00_MessageWindowPigmentx9Ctrl& w, Parts& p) {
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 330, 0});
  for (int i = 0; i < kPigments; ++i) {
    // Five columns per line: entry 0 is at (-540, 150), entry 4 at (540, 150), entry 5 at (-540,
    // -90) and entry 8 at (270, -90). The second line has four entries and keeps the left edge of
    // the first.
    const Vec2 pos{-540.0f + 270.0f * float(i % 5), 150.0f - 240.0f * float(i / 5)};
    const Column c = PigmentColumn(p.body, "Pig_" + std::to_string(i), pos, 0.6f);
    // Both lists are filled in the same pass, so index i means the same pigment in each.
    w.m_NumCtrlList.push_back(c.count);
    w.m_Numx2CtrlList.push_back(c.doubled);
  }
  w.m_ButtonOK = AdsOffOk(p);
}

// Rows of a picture and a number, in a grid of up to four per line.
Wiring Received(int rows) {
  // The row count must be at least 1, since the first list entry is read without a check after the
  // loop.
  return Window<scr_10_00_MessageWindowItemGetCtrl>([rows](scr_10_00_MessageWindowItemGetCtrl& w, Parts& p) {
    Fixed(w.m_AtachText_Title, Msg::POPUP_RECV_PIG_TITLE);
    const float scale = rows > 2 ? 0.8f : 1.0f;
    // Two rows share one line; nine make lines of four, four and one.
    const int perLine = rows > 2 ? 4 : rows;
    for (int i = 0; i < rows; ++i) {
      const int line = i / perLine;
      // Centres a full line around 0: two per line give x -140 and 140, four give -420, -140, 140
      // and 420. A last line that is not full starts at the left, so entry 8 of nine is at x -420,
      // y -320.
      const float x = (float(i % perLine) - float(perLine - 1) * 0.5f) * 280.0f;
      // The literal 0 pads one digit only, which covers the nine names GetPig_00 to GetPig_08.
      auto row = p.body.Child("GetPig_0" + std::to_string(i))
                     .With(ub::Rect(Anchors::Center, {x, 80.0f - 200.0f * float(line)}, Vec2{260, 180} * scale));
      row.Child("RawImage_Pig")
          .With(ub::Rect(Anchors::Center, Vec2{0, 40} * scale, Vec2{110, 110} * scale))
          .With(ub::TextureImage());
      Number(row, "Num", Vec2{0, -60} * scale, 55.0f * scale);
      w.m_AtachGetPigList.push_back(row.node());
    }
    w.m_AtachGetPig_00 = w.m_AtachGetPigList[0];
    if (rows > 1) w.m_AtachGetPig_01 = w.m_AtachGetPigList[1];
  });
}
}  // namespace

void RegisterRewardWindows() {
  // The three offers share this look. The first two differ only in the banner, and the
  // nine-pigment one changes only the size.
  const Look offer{.ok = true,
                   .cancel = true,
                   .comment = true,
                   .okSound = false,
                   .okLabel = Msg::POPUP_BNS_PIG_OK,
                   .cancelLabel = Msg::POPUP_BNS_PIG_CANCEL};
  Register(MsgWinTemplate("_05_00"), offer, DoubleOffer(true));
  Register(MsgWinTemplate("_05_ex"), offer, DoubleOffer(false));
  Look nine = offer;
  nine.size = Size::Large;
  Register(MsgWinTemplate("_05_09"), nine, Window<scr_10_00_MessageWindowPigmentx9Ctrl>(NineOffer));
  Register(MsgWinTemplate("_06"), {}, Received(2));
  Register(MsgWinTemplate("_06_09"), {.size = Size::Large}, Received(kPigments));
}

}  // namespace content::msgwin
