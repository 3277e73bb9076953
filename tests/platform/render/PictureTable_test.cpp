// The picture table and the stand-ins drawn from it.
#include "platform/render/PictureTable.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/core/Engine.h"
#include "platform/render/Sprites.h"
#include "platform/render/StandInArt.h"
#include "platform/render/Text.h"
#include "tests/platform/storage/StorageTestUtil.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

// The opaque part of a texture, as x0, y0, x1, y1 (inclusive); x1 < x0 when empty.
std::array<int, 4> InkBox(const Texture& t) {
  // The box starts inside out, so the first opaque pixel sets all four sides, and a texture
  // without one returns with x1 = -1. A single opaque pixel at (2, 1) gives 2, 1, 2, 1.
  std::array<int, 4> b{t.Width(), t.Height(), -1, -1};
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) {
      // Alpha is the fourth byte of each pixel. Pixels under half alpha are left out, so faint
      // soft edges do not widen the box.
      if (t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * 4 + 3] < 128) continue;
      b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    }
  }
  return b;
}

// spr_Cat matches both globs above its own row, yet the exact row wins. spr_Cats matches spr_Cat*
// and spr_*, and takes the one that comes first in the text.
TEST(PictureTable, ExactNamesBeatGlobsAndGlobsGoInFileOrder) {
  const auto t = PictureTable::Parse(
      "# comment\n"
      "spr_Cat*\t1F408\tclear\tpanel\n"
      "spr_*\t1F333\tgreen\tpanel\n"
      "spr_Cat\t1F431+FE0F\tpink\tcircle\n"
      "\n"
      "spr_?x\t-\tred\tstar\n",
      "t.tsv");
  // The comment and the blank line are no rows.
  ASSERT_EQ(t.Size(), 4u);
  struct Case {
    const char* name;
    // Code points joined by + make up one picture, so the expected string can hold more than one
    // character.
    std::u32string first;
  };
  for (const Case& c : {Case{"spr_Cat", U"\U0001F431\uFE0F"}, Case{"spr_Cats", U"\U0001F408"},
                        Case{"spr_Tree", U"\U0001F333"}}) {
    const PictureLook* look = t.Find(c.name);
    ASSERT_NE(look, nullptr) << c.name;
    EXPECT_EQ(look->pictures.front(), c.first) << c.name;
  }
  EXPECT_EQ(t.Find("spr_Cat")->shape, PictureShape::Circle);
  // The colour word clear parses to no colour at all, not to a transparent one.
  EXPECT_FALSE(t.Find("spr_Cats")->colour.has_value());
  EXPECT_EQ(t.Find("other"), nullptr);
  // Tested apart from the table, where spr_ax would be taken by the earlier spr_* row. A question
  // mark stands for exactly one character, so the two in "ab" are too many.
  EXPECT_TRUE(GlobMatch("spr_?x", "spr_ax"));
  EXPECT_FALSE(GlobMatch("spr_?x", "spr_abx"));
}

TEST(PictureTable, AMalformedRowIsSkippedWithOneWarningNamingItsLine) {
  engine::testing::LogCapture log;
  const auto t = PictureTable::Parse(
      "good_a\t1F333\tgreen\tpanel\n"
      "bad_shape\t1F333\tgreen\thexagon\n"
      "bad_point\t1F33Z\tgreen\tpanel\n"
      "bad_big\t110000\tgreen\tpanel\n"
      "bad_four\t1F333 1F333 1F333 1F333\tgreen\tpanel\n"
      "bad_colour\t1F333\tmauve\tpanel\n"
      "bad_missing\t1F333\tgreen\n"
      "bad_empty\t-\tclear\tpanel\n"
      "good_b\t2B50\tclear\tstar\n",
      "pictures.tsv");
  EXPECT_EQ(t.Size(), 2u);
  EXPECT_NE(t.Find("good_a"), nullptr);
  EXPECT_NE(t.Find("good_b"), nullptr);
  EXPECT_EQ(log.Count(LogType::Warning), 7u);
  for (int line = 2; line <= 8; ++line) {
    EXPECT_TRUE(log.Contains("pictures.tsv line " + std::to_string(line) + " ")) << line;
  }
}

class StandIns : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base SetUp, as it needs the current engine. The sink writes into this
    // fixture's list, which Traced then counts.
    Engine::Current().SetTraceSink([this](const std::string& l) { m_trace.push_back(l); });
  }
  void TearDown() override {
    // The font path and the picture table are reached through static calls and outlast a test, so
    // they are reset here, or the next test would start with them.
    Fonts::SetPicturePath("");
    Placeholders::Clear();
    EngineTest::TearDown();
  }
  size_t Traced(const std::string& what) const {
    // Matching from the separator to the end of the line compares the whole message, so a longer
    // name starting with the same letters is not counted.
    return size_t(std::count_if(m_trace.begin(), m_trace.end(),
                                [&](const std::string& l) { return l.ends_with(": " + what); }));
  }
  std::vector<std::string> m_trace;
};

// U+1F56F (candle) is drawn narrow and tall.
TEST_F(StandIns, ATallPictureKeepsItsAspectInAWideSprite) {
  if (!Fonts::PicturesAvailable()) GTEST_SKIP() << "no picture font";
  const PictureImage pic = Fonts::RenderPicture(U"\U0001F56F");
  ASSERT_FALSE(pic.Empty());
  ASSERT_GT(pic.height, pic.width);
  // The colour is clear so that no panel is painted: the ink box then measures the picture alone.
  Placeholders::UsePictures(PictureTable::Parse("spr_Candle\t1F56F\tclear\tpanel\n", "t"));
  const auto tex = Placeholders::MakeTexture("spr_Candle", {400, 80});
  const auto box = InkBox(*tex);
  // An empty box has x1 below x0; stopping here keeps the ratio below from being taken of nothing.
  ASSERT_GE(box[2], box[0]);
  // The box is inclusive on both ends, hence the + 1: columns 190 to 209 are 20 wide.
  const float w = float(box[2] - box[0] + 1), h = float(box[3] - box[1] + 1);
  EXPECT_LE(h, 80.0f);
  EXPECT_NEAR(w / h, float(pic.width) / float(pic.height), 0.12f);
  EXPECT_NEAR((box[0] + box[2]) * 0.5f, 200.0f, 3.0f);  // centred
  EXPECT_EQ(Traced("render placeholder spr_Candle"), 0u);
}

TEST_F(StandIns, ANameWithoutARowIsALabelledPanelTracedOnce) {
  Placeholders::UsePictures(PictureTable::Parse("spr_Tree\t-\tgreen\tround\n", "t"));
  const auto a = Placeholders::MakeTexture("spr_Nothing", {64, 64});
  // The same name at another size: the trace goes by name, so it must not appear again.
  Placeholders::MakeTexture("spr_Nothing", {32, 32});
  // This row has no picture, only a colour and a shape, but having a row is enough not to be
  // traced.
  Placeholders::MakeTexture("spr_Tree", {64, 64});
  EXPECT_EQ(a->GetPixel(32, 32).a, 255);
  EXPECT_EQ(Traced("render placeholder spr_Nothing"), 1u);
  EXPECT_EQ(Traced("render placeholder spr_Tree"), 0u);
}

// One name has a row with a picture that cannot be drawn, the other has no row; both end as traced
// panels. The missing font is warned of once in all, not once per texture.
TEST_F(StandIns, WithoutThePictureFontRowsWithPicturesFallBackToTracedPanels) {
  engine::testing::LogCapture log;
  Fonts::SetPicturePath("/nonexistent/font.ttf");
  Placeholders::UsePictures(PictureTable::Parse("spr_Tree\t1F333\tgreen\tround\n", "t"));
  Placeholders::MakeTexture("spr_Tree", {64, 64});
  Placeholders::MakeTexture("spr_Other", {64, 64});
  EXPECT_FALSE(Fonts::PicturesAvailable());
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_EQ(Traced("render placeholder spr_Tree"), 1u);
  EXPECT_EQ(Traced("render placeholder spr_Other"), 1u);
}

TEST_F(StandIns, DigitsAreLargeOutlinedFiguresOnClear) {
  if (!Fonts::Available()) GTEST_SKIP() << "no text font";
  const auto tex = Placeholders::MakeTexture("7", {66, 100});
  const auto box = InkBox(*tex);
  EXPECT_EQ(tex->GetPixel(1, 1).a, 0);   // no panel behind
  EXPECT_GE(box[3] - box[1], 60);        // most of the height
  int light = 0, dark = 0;
  for (size_t i = 0; i < tex->Pixels().size(); i += 4) {
    // Only nearly opaque pixels count, so the blended rim of the figure does not blur the tally.
    if (tex->Pixels()[i + 3] < 200) continue;
    // The sum of three channels runs from 0 to 765: over 600 means a mean above 200 per channel,
    // under 150 a mean below 50.
    const int lum = tex->Pixels()[i] + tex->Pixels()[i + 1] + tex->Pixels()[i + 2];
    light += lum > 600;
    dark += lum < 150;
  }
  EXPECT_GT(light, 100);
  EXPECT_GT(dark, 100);  // the outline
  EXPECT_EQ(Traced("render placeholder 7"), 0u);
}

TEST_F(StandIns, BackgroundsAreGradientsNotPanels) {
  Placeholders::UsePictures(PictureTable::Parse("spr_Park_BG_Sky\t-\tsky\tpanel\n", "t"));
  const auto tex = Placeholders::MakeTexture("spr_Park_BG_Sky", {200, 100});
  // Row 0 is the bottom of a texture, so y = 99 is the top row of this one. The row asks for a
  // panel, yet the result must brighten upwards and stay the same across.
  const Rgba8 top = tex->GetPixel(100, 99), bottom = tex->GetPixel(100, 0);
  EXPECT_GT(int(top.r) + top.g + top.b, int(bottom.r) + bottom.g + bottom.b + 60);
  EXPECT_EQ(tex->GetPixel(0, 50), tex->GetPixel(100, 50));  // no rim, no label
}

// Pictures on their looks are drawn on a worker thread: the texture waits for them and
// gets what a drawing in place gives, on a single texture and on a sheet's part.
TEST_F(StandIns, ALookDrawnAsideEqualsTheSameLookDrawnInPlace) {
  if (!Fonts::PicturesAvailable()) GTEST_SKIP() << "no picture font";
  const char* rows = "spr_Tree\t1F333 1F33B\tgreen\tround\nspr_Star\t2B50\tyellow\tstar\n";
  Placeholders::UsePictures(PictureTable::Parse(rows, "t"));
  const auto tex = Placeholders::MakeTexture("spr_Tree", {90, 60});
  Placeholders::DeclareSheet("ui/sheet_Aside", {{"spr_Star", {40, 50}}, {"spr_Tree", {70, 30}}});
  const auto sheet = Placeholders::MakeSheet("ui/sheet_Aside");
  const PictureTable table = PictureTable::Parse(rows, "t");
  // Zeroed buffers are fully transparent, 4 bytes a pixel. The sheet sets its parts side by side:
  // 40 + 70 = 110 wide and as tall as the taller part, 50.
  std::vector<uint8_t> one(90 * 60 * 4, 0), two(110 * 50 * 4, 0);
  ASSERT_TRUE(engine::render::detail::DrawLook({one, 90, 60, 0, 0, 90, 60}, "spr_Tree", *table.Find("spr_Tree")));
  ASSERT_TRUE(engine::render::detail::DrawLook({two, 110, 50, 0, 0, 40, 50}, "spr_Star", *table.Find("spr_Star")));
  // The second part starts where the star ends, at x = 40, and at y = 50 - 30 = 20, flush with the
  // top of the sheet.
  ASSERT_TRUE(engine::render::detail::DrawLook({two, 110, 50, 40, 20, 70, 30}, "spr_Tree", *table.Find("spr_Tree")));
  EXPECT_TRUE(tex->Pixels() == one);
  ASSERT_EQ(sheet->GetTexture()->Width(), 110);
  EXPECT_TRUE(sheet->GetTexture()->Pixels() == two);
  EXPECT_TRUE(tex->PixelsReady());
  EXPECT_EQ(Traced("render placeholder spr_Tree"), 0u);
}

// Two textures of one drawing share its pixels until one of them changes.
TEST_F(StandIns, ChangingOneUseOfADrawingLeavesTheOthersAlone) {
  Placeholders::UsePictures(PictureTable::Parse("spr_Tree\t-\tgreen\tpanel\n", "t"));
  // Covers both kinds of drawing: a look from a row and the labelled panel of a name without one.
  for (const char* name : {"spr_Tree", "spr_Nothing"}) {
    const auto a = Placeholders::MakeTexture(name, {32, 32});
    const auto b = Placeholders::MakeTexture(name, {32, 32});
    const Rgba8 before = b->GetPixel(16, 16);
    const uint64_t version = a->Version();
    a->SetPixel(16, 16, {1, 2, 3, 4});
    EXPECT_EQ(a->GetPixel(16, 16), (Rgba8{1, 2, 3, 4})) << name;
    // The version has to rise with the pixels, as it is what tells a changed texture from an
    // unchanged one.
    EXPECT_GT(a->Version(), version) << name;
    EXPECT_EQ(b->GetPixel(16, 16), before) << name;
    // A texture made after the change must still get the first drawing, so the write may not reach
    // the kept copy either.
    EXPECT_EQ(Placeholders::MakeTexture(name, {32, 32})->GetPixel(16, 16), before) << name;
  }
}

TEST(TexturePixelsDrawnElsewhere, WaitedForAndTransparentWhenTheDrawingFails) {
  std::promise<SharedPixels> later;
  const Texture t("later", 2, 1, later.get_future().share());
  EXPECT_FALSE(t.PixelsReady());
  // The value is set before any pixel is read: reading waits for it, and on this single thread the
  // wait would never end.
  later.set_value(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(t.PixelsReady());
  EXPECT_EQ(t.GetPixel(1, 0), (Rgba8{5, 6, 7, 8}));

  // Three ways to fail: the drawing throws, it delivers 3 bytes where 2 x 1 texels need 8, or it
  // delivers a null pointer. Each must read as 8 zero bytes, with no exception reaching the
  // reader.
  std::promise<SharedPixels> failed, wrongSize, none;
  failed.set_exception(std::make_exception_ptr(std::bad_alloc()));
  wrongSize.set_value(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3}));
  none.set_value(nullptr);
  for (auto* p : {&failed, &wrongSize, &none}) {
    const Texture u("u", 2, 1, p->get_future().share());
    EXPECT_EQ(u.Pixels(), std::vector<uint8_t>(8, 0));
  }
}

}  // namespace
