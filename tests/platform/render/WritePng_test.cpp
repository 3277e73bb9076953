// Screenshots are written whole: a PNG replaces the file in one step, leaves no temporary
// beside it, and a write that cannot finish leaves what was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/render/Image.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::render::Image;
namespace fs = std::filesystem;

Image Filled(int w, int h, uint8_t red) {
  Image img{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 3, 0)};
  for (size_t i = 0; i < img.rgb.size(); i += 3) img.rgb[i] = red;
  return img;
}

std::vector<fs::path> Entries(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
  return out;
}

}  // namespace

TEST(WritePng, ReplacesTheFileWholeAndLeavesNothingBesideIt) {
  wftest::TempDir dir;
  const fs::path file = dir.Path() / "shot.png";
  ASSERT_TRUE(engine::render::WritePng(Filled(8, 4, 10), file));
  ASSERT_TRUE(engine::render::WritePng(Filled(6, 3, 200), file));
  EXPECT_EQ(Entries(dir.Path()), std::vector<fs::path>{"shot.png"});
  auto bytes = engine::files::ReadAll(file);
  ASSERT_TRUE(bytes);
  auto back = engine::render::DecodeImage(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 6);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgb[0], 200);
}

TEST(WritePng, AWriteThatCannotFinishLeavesWhatWasThere) {
  wftest::TempDir dir;
  // No such folder: nothing is written anywhere.
  EXPECT_FALSE(engine::render::WritePng(Filled(4, 4, 1), dir.Path() / "missing" / "shot.png"));
  EXPECT_TRUE(Entries(dir.Path()).empty());
  // A folder in the file's place stays as it is, and no temporary is left.
  fs::create_directory(dir.Path() / "shot.png");
  EXPECT_FALSE(engine::render::WritePng(Filled(4, 4, 1), dir.Path() / "shot.png"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "shot.png"));
  EXPECT_EQ(Entries(dir.Path()), std::vector<fs::path>{"shot.png"});
  // An empty image writes nothing.
  EXPECT_FALSE(engine::render::WritePng(Image{}, dir.Path() / "empty.png"));
  EXPECT_FALSE(fs::exists(dir.Path() / "empty.png"));
}
