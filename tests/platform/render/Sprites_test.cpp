// Sprites, sheets and placeholders from the assets folder.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Image.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

// Checks how names in the assets folder turn into textures and sprites, and what is handed out
// when no picture exists. The fixture points Assets at a temporary folder, tests write pictures
// and sheet descriptions into it, and then load them through Sprites by path without an extension.
// Names without a picture lead to Placeholders, whose sizes can be declared beforehand. A last
// test, outside the fixture, takes an image through the PNG encoder and decoder.
class SpriteAssets : public wftest::EngineTest {
 protected:
  // The base fixture comes first, then a fresh folder becomes the assets root, so a test finds
  // only the pictures it wrote itself.
  void SetUp() override {
    EngineTest::SetUp();
    m_root = std::make_unique<wftest::TempDir>();
    Assets::SetRoot(m_root->Path());
  }
  // Undoes SetUp in reverse: the root is reset before the folder object goes, so Assets is not
  // left pointing at a folder that is no longer held.
  void TearDown() override {
    Assets::ResetRoot();
    m_root.reset();
    EngineTest::TearDown();
  }
  // A w x h picture whose left half is red and right half blue.
  void WritePicture(const std::string& path, int w, int h) {
    // Three bytes per pixel, all starting at zero, so setting one channel to 255 below is enough
    // for a pure colour.
    Image img{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 3)};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = img.rgb.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
        // Picks channel 0 (red) or 2 (blue). With w = 64, columns 0 to 31 are red and 32 to 63
        // blue; an odd width gives the extra column to blue.
        p[x < w / 2 ? 0 : 2] = 255;
      }
    }
    auto file = m_root->Path() / (path + ".png");
    // WritePng does not create missing folders, so nested names such as "Icons/sub/c" need theirs
    // made first.
    std::filesystem::create_directories(file.parent_path());
    // A failed ASSERT leaves only this helper; the calling test goes on with the picture missing.
    ASSERT_TRUE(WritePng(img, file));
  }
  // Creates no folders, so the target folder must exist already; the sheet test writes its picture
  // first for that reason.
  void WriteText(const std::string& rel, const std::string& text) {
    std::ofstream(m_root->Path() / rel) << text;
  }
  std::unique_ptr<wftest::TempDir> m_root;
};

TEST_F(SpriteAssets, PictureLoadsAsTextureAndWholeSprite) {
  WritePicture("Sprites/icon", 40, 20);
  auto tex = Sprites::LoadTexture("Sprites/icon");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Width(), 40);
  EXPECT_EQ(tex->Height(), 20);
  EXPECT_FALSE(tex->IsPlaceholder());
  EXPECT_EQ(tex->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(tex->GetPixel(39, 19), (Rgba8{0, 0, 255, 255}));
  auto s = Sprites::Load("/Sprites/icon");  // a leading "/" is ignored
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "icon");
  EXPECT_EQ(s->PixelSize(), Vec2(40, 20));
  EXPECT_EQ(s->Pivot(), Vec2(0.5f, 0.5f));
  // 40 pixels make 0.4 units, so a sprite without its own setting uses 100 pixels per unit.
  EXPECT_FLOAT_EQ(s->UnitSize().x, 0.4f);
}

TEST_F(SpriteAssets, SheetSpritesInNameOrder) {
  WritePicture("Sprites/Img/sheet", 64, 32);
  WriteText("Sprites/Img/sheet.sheet.json", R"({"sprites": [
      {"name": "zeta", "x": 32, "y": 0, "w": 32, "h": 32, "border": [4, 4, 4, 4]},
      {"name": "alpha", "x": 0, "y": 0, "w": 32, "h": 16, "pivot": [0, 0], "ppu": 32},
      {"name": "broken", "x": 0, "y": 0, "w": 0, "h": 10},
      {"w": 4}]})");
  // Of the four entries two are dropped, one for its zero width and one for its missing name. The
  // file lists zeta first, so the order seen here comes from sorting.
  const auto all = Sprites::LoadAll("Sprites/Img/sheet");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Name(), "alpha");
  EXPECT_EQ(all[1]->Name(), "zeta");
  EXPECT_EQ(all[0]->Pivot(), Vec2(0.0f, 0.0f));
  // The entry sets its own scale: 32 pixels at 32 per unit make exactly one unit.
  EXPECT_FLOAT_EQ(all[0]->UnitSize().x, 1.0f);
  EXPECT_EQ(all[1]->Border(), Vec4(4.0f));
  // The rectangle starts at x = 32, so this reads column 33, just inside the blue half; a
  // rectangle starting at 0 would give red.
  EXPECT_EQ(all[1]->GetTexture()->GetPixel(int(all[1]->PixelRect().x) + 1, 1), (Rgba8{0, 0, 255, 255}));
  // Load of a sheet path gives its first sprite by name.
  EXPECT_EQ(Sprites::Load("Sprites/Img/sheet")->Name(), "alpha");
  EXPECT_EQ(Sprites::FromSheet("Sprites/Img/sheet", "zeta")->PixelRect(), all[1]->PixelRect());
}

// The pictures are written out of order and one sits in a subfolder, so the result shows both the
// sorting and the descent into folders. Names come without their folder.
TEST_F(SpriteAssets, FolderLoadsEveryPictureInNameOrder) {
  WritePicture("Icons/b", 8, 8);
  WritePicture("Icons/a", 8, 8);
  WritePicture("Icons/sub/c", 8, 8);
  const auto all = Sprites::LoadAll("Icons");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Name(), "a");
  EXPECT_EQ(all[1]->Name(), "b");
  EXPECT_EQ(all[2]->Name(), "c");
}

TEST_F(SpriteAssets, MissingNamesBecomeLabelledPanelsOfTheDeclaredSize) {
  Placeholders::Declare("Sprites/Missing/panel", {64, 32});
  auto s = Sprites::Load("Sprites/Missing/panel");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->IsPlaceholder());
  EXPECT_EQ(s->Name(), "panel");
  EXPECT_EQ(s->PixelSize(), Vec2(64, 32));
  // A name with no declared size falls back to 100 x 100 and still gives a sprite, not null.
  EXPECT_EQ(Sprites::Load("Sprites/Missing/other")->PixelSize(), Vec2(100, 100));
  // The tint comes from the name; the label draws other pixels on it.
  const Rgba8 tint = ToRgba8(Placeholders::TintOf("panel"));
  const auto& tex = *s->GetTexture();
  EXPECT_EQ(tex.GetPixel(5, 5), tint);
  int label = 0;
  // Counts pixels that differ from the tint, leaving out a margin of two pixels on each side so
  // that the outer edge cannot pass for a label.
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 62; ++x) label += tex.GetPixel(x, y) != tint;
  EXPECT_GT(label, 10);
  // The tint must depend on the name alone: the same name gives the same colour again, and a
  // slightly different one gives another.
  EXPECT_EQ(ToRgba8(Placeholders::TintOf("panel")), tint);
  EXPECT_NE(ToRgba8(Placeholders::TintOf("panel2")), tint);
  // A texture of that name resolves as well.
  EXPECT_TRUE(Sprites::LoadTexture("Sprites/Missing/panel")->IsPlaceholder());
}

TEST_F(SpriteAssets, DeclaredPlaceholderSheet) {
  // Asked before the declaration, the sheet is empty; that answer must not stick once the sheet
  // has been declared.
  EXPECT_TRUE(Sprites::LoadAll("Sprites/Img/none").empty());
  Placeholders::DeclareSheet("Sprites/Img/none", {{"b", {20, 10}}, {"a", {30, 30}}});
  const auto all = Sprites::LoadAll("Sprites/Img/none");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Name(), "a");
  EXPECT_EQ(all[0]->PixelSize(), Vec2(30, 30));
  EXPECT_EQ(all[1]->PixelSize(), Vec2(20, 10));
  EXPECT_TRUE(all[0]->IsPlaceholder());
  // A name the declared sheet does not list still yields a placeholder carrying that name, so
  // callers need not handle null here.
  const auto missing = Sprites::FromSheet("Sprites/Img/none", "c");
  EXPECT_EQ(missing->Name(), "c");
  EXPECT_TRUE(missing->IsPlaceholder());
}

TEST_F(SpriteAssets, RefusedPathsGiveNothing) {
  WritePicture("ok", 4, 4);
  // A name that is merely missing would yield a placeholder, so an empty result proves that the
  // path itself was turned down. A picture called "ok" exists, so the paths ending in it do not
  // fail for want of a file.
  for (const char* bad : {"../ok", "a\\b", "file://ok", "C:/ok", "with space", "dir/../ok"}) {
    EXPECT_FALSE(Sprites::Load(bad)) << bad;
    EXPECT_TRUE(Sprites::LoadAll(bad).empty()) << bad;
  }
  bool warned = false;
  for (auto& l : LogLines()) warned = warned || l.find("refused") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST(ImageCodec, PngRoundTrip) {
  Image img{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};
  const auto png = EncodePng(img);
  // A PNG opens with an eight-byte signature whose second byte is 'P'. More than eight bytes means
  // that something follows it, and makes the index below valid.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto back = DecodeImage(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->rgb, img.rgb);
  // Bottom-left is the last row of the file.
  EXPECT_EQ(img.At(0, 0), (Rgba8{10, 11, 12, 255}));
  // Both directions report failure by an empty result: no bytes for an image without pixels, no
  // image for bytes that are not a picture.
  EXPECT_TRUE(EncodePng(Image{}).empty());
  EXPECT_FALSE(DecodeImage(crypto::AsBytes("not a picture")));
}

}  // namespace
