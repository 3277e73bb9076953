// The digit display: clamping, leading zeros, signs and the three layouts, read back as
// "<sprite>@<x>" per slot position (position 0 is the rightmost; "-" is a hidden slot).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/support/EngineFixture.h"

namespace {

using Ctl = scr_10_00_CmnNumImageControl;
using Align = Ctl::eALIGN_LR;
using Bef = Ctl::eBEF_CHAR;
using Aft = Ctl::eAFT_CHAR;
using Slots = std::vector<std::string>;

// Builds a digit display from scratch, gives it a number and compares the sprite and position of
// each slot with a list of strings. Make() returns a display that is still asleep, so a test can
// change it before Wake() activates its node. Both use `root`, which holds the node of the latest
// Make(), so Wake() no longer reaches an earlier display. This width is also the distance between
// neighbouring slots, which is why the expected x values are multiples of 40.
constexpr float kWidth = 40.0f;

class CmnNumTest : public wftest::EngineTest {
 protected:
  // The name given here is what Read() reports later; the sprites share one texture, as only their
  // names matter.
  std::shared_ptr<engine::render::Sprite> Sprite(const std::string& name) {
    return engine::render::Sprite::Whole(name, tex);
  }
  // A display on an inactive node, woken by Wake once its editor fields are set.
  Ctl* Make(int digits, Align align = Align::RIGHT, bool fill = false, Bef bef = Bef::NONE, Aft aft = Aft::NONE) {
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->Add<engine::ui::Canvas>();
    root = engine::Node::Create("Num", canvas);
    // Switched off before the control is added; otherwise it could wake and set itself up while
    // its fields are still empty.
    root->Activate(false);
    root->Add<engine::ui::RectLayout>();
    engine::Node* digit = engine::Node::Create("Digit", root);
    digit->Add<engine::ui::RectLayout>()->SetSizeDelta({kWidth, 60});
    auto c = root->Add<Ctl>();
    c->ImageNumBase = digit->Add<engine::ui::Image>();
    // The position in the array is the digit it stands for, so the sprites must be pushed in order
    // from 0 to 9.
    for (int i = 0; i < 10; ++i) c->ArrayNumberSprite.push_back(Sprite(std::to_string(i)));
    for (const char* s : {"MUL", "OP", "ED", "EX", "SP"}) c->ArrayBefCharSprite.push_back(Sprite(s));
    for (const char* s : {"PER", "SLA"}) c->ArrayAftCharSprite.push_back(Sprite(s));
    c->MaterialAdd = material;
    c->NumOfDigits = digits;
    c->AlignLR = align;
    c->bIsFillZero = fill;
    c->BefChar = bef;
    c->AftChar = aft;
    return c.Get();
  }
  void Wake() { root->Activate(true); }
  // A hidden slot still reports its x, as in "-@-80", so the position of unused slots is tested
  // too. The y check sits here so that each reading also proves the row is level.
  static Slots Read(const Ctl& c) {
    Slots out;
    for (auto& s : c.m_lstNumberCtrls) {
      auto& slot = static_cast<const Ctl::ImageNumberCtr&>(*s);
      const bool shown = slot.m_pObject->IsOwnActive();
      const float x = slot.m_pRectT->AnchoredPosition().x;
      EXPECT_EQ(slot.m_pRectT->AnchoredPosition().y, 0.0f);
      out.push_back((shown ? slot.m_pImage->GetSprite()->Name() : std::string("-")) + "@" +
                    std::to_string(static_cast<int>(x)));
    }
    return out;
  }

  std::shared_ptr<engine::render::Texture> tex = std::make_shared<engine::render::Texture>("digits", 8, 8);
  std::shared_ptr<engine::render::Material> material = engine::render::Material::Create("num_add");
  engine::Node* root = nullptr;
};

struct Case {
  const char* what;
  // Digits only: a sign before or after adds a slot of its own, so four digits with a percent sign
  // give five entries in `want`.
  int digits;
  Align align;
  bool fill;
  Bef bef;
  Aft aft;
  int value;
  Slots want;
};

}  // namespace

TEST_F(CmnNumTest, LayoutsTable) {
  // Aligned right, slots run leftwards from 0. A trailing sign takes slot 0 and pushes the digits
  // on: 42 with PER is PER@0, 2@-40, 4@-80. A leading sign keeps its place beyond the last digit
  // slot, so MUL stands at -120 although only the 5 is shown. Aligned left, the leading digit is
  // at 0 and hidden slots rest there: 42 is 4@0, 2@40. Centred, only shown digits count: 123 spans
  // 40 to -40.
  const Case cases[] = {
      {"42 right", 4, Align::RIGHT, false, Bef::NONE, Aft::NONE, 42, {"2@0", "4@-40", "-@-80", "-@-120"}},
      {"0 shows the units", 4, Align::RIGHT, false, Bef::NONE, Aft::NONE, 0, {"0@0", "-@-40", "-@-80", "-@-120"}},
      {"12345 capped", 4, Align::RIGHT, false, Bef::NONE, Aft::NONE, 12345, {"9@0", "9@-40", "9@-80", "9@-120"}},
      {"007", 3, Align::RIGHT, true, Bef::NONE, Aft::NONE, 7, {"7@0", "0@-40", "0@-80"}},
      {"inner zeros", 4, Align::RIGHT, false, Bef::NONE, Aft::NONE, 1005, {"5@0", "0@-40", "0@-80", "1@-120"}},
      {"percent", 4, Align::RIGHT, false, Bef::NONE, Aft::PER, 42, {"PER@0", "2@-40", "4@-80", "-@-120", "-@-160"}},
      {"sign before", 3, Align::RIGHT, false, Bef::MUL, Aft::NONE, 5, {"5@0", "-@-40", "-@-80", "MUL@-120"}},
      {"left 5", 3, Align::LEFT, false, Bef::NONE, Aft::NONE, 5, {"5@0", "-@0", "-@0"}},
      {"left 42", 4, Align::LEFT, false, Bef::NONE, Aft::NONE, 42, {"2@40", "4@0", "-@0", "-@0"}},
      {"left slash", 2, Align::LEFT, false, Bef::NONE, Aft::SLA, 3, {"SLA@40", "3@0", "-@0"}},
      {"centre 123", 3, Align::CENTER, false, Bef::NONE, Aft::NONE, 123, {"3@40", "2@0", "1@-40"}},
      {"centre 5", 3, Align::CENTER, false, Bef::NONE, Aft::NONE, 5, {"5@0", "-@-40", "-@-80"}},
      {"negative shows 0", 3, Align::RIGHT, false, Bef::NONE, Aft::NONE, -3, {"0@0", "-@-40", "-@-80"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ctl* ctl = Make(c.digits, c.align, c.fill, c.bef, c.aft);
    Wake();
    ctl->SetNumber(c.value);
    EXPECT_EQ(Read(*ctl), c.want);
    // The stored number is the clamped one: 12345 in four digits is kept as 9999, and -3 as 0.
    EXPECT_EQ(ctl->m_iNumber, std::max(0, std::min(c.value, ctl->m_iNumberMax)));
  }
}

TEST_F(CmnNumTest, SetUpRunsOnceWhenWokenOrOnTheFirstNumber) {
  Ctl* early = Make(4);
  // Before set-up the digit count can still change, so 2 replaces the 4 given to Make() and 345 is
  // capped at 99.
  early->SetNumDigit(2);
  early->SetNumber(345);  // before the engine wakes it
  EXPECT_EQ(Read(*early), (Slots{"9@0", "9@-40"}));
  EXPECT_EQ(early->m_iNumberMax, 99);
  Wake();
  early->SetNumDigit(5);  // counted once: no effect now
  early->SetNumber(7);
  EXPECT_EQ(Read(*early), (Slots{"7@0", "-@-40"}));
  // The base digit plus one added slot. A second set-up on waking would have left more children.
  EXPECT_EQ(root->ChildCount(), 2u);

  Ctl* woken = Make(3);
  Wake();
  EXPECT_TRUE(woken->m_bIsInit);
  ASSERT_EQ(woken->m_lstNumberCtrls.size(), 3u);
  for (auto& s : woken->m_lstNumberCtrls) {
    auto& slot = static_cast<Ctl::ImageNumberCtr&>(*s);
    // The slots share the one additive material instead of holding copies.
    EXPECT_EQ(slot.m_pImage->SharedMaterial(), material);
    EXPECT_EQ(slot.m_fWidth, kWidth);
  }
  woken->SetColor(engine::Color::Red);
  for (auto& s : woken->m_lstNumberCtrls) {
    EXPECT_EQ(static_cast<Ctl::ImageNumberCtr&>(*s).m_pImage->GetColor(), engine::Color::Red);
  }
}

TEST_F(CmnNumTest, DigitCountsAtTheEdges) {
  Ctl* none = Make(0);
  Wake();
  // With no digits the maximum is 0, yet the base slot stays in the list, hidden.
  EXPECT_EQ(none->m_iNumberMax, 0);
  none->SetNumber(5);
  EXPECT_EQ(Read(*none), (Slots{"-@0"}));  // the base slot has no digit to show

  Ctl* wide = Make(10);
  Wake();
  // Ten nines do not fit in an int, so the maximum stops at the largest int value. The leading 2
  // then stands in slot 9, at 9 times -40.
  EXPECT_EQ(wide->m_iNumberMax, 2147483647);
  wide->SetNumber(2147483647);
  EXPECT_EQ(Read(*wide).back(), "2@-360");
}
