// The shipped picture table reads without a skipped row, and the picture font draws
// every picture it names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/render/PictureTable.h"
#include "platform/render/Sprites.h"
#include "platform/render/Text.h"
#include "platform/storage/Assets.h"
#include "tests/platform/storage/StorageTestUtil.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

class PictureTableFile : public wftest::SourceAssetsTest {};

TEST_F(PictureTableFile, EveryRowReadsAndEveryPictureDraws) {
  engine::testing::LogCapture log;
  auto text = engine::Assets::LoadText(engine::render::Placeholders::kPictureTablePath);
  ASSERT_NE(text, nullptr);
  const auto table = engine::render::PictureTable::Parse(text->text(), "pictures.tsv");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  ASSERT_GT(table.Size(), 0u);
  if (!engine::render::Fonts::PicturesAvailable()) GTEST_SKIP() << "no picture font";
  std::istringstream rows{std::string(text->text())};
  std::string line;
  while (std::getline(rows, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = line.substr(0, line.find('\t'));
    const auto* look = table.Find(name);
    ASSERT_NE(look, nullptr) << name;
    for (const auto& picture : look->pictures) {
      EXPECT_FALSE(engine::render::Fonts::RenderPicture(picture).Empty()) << name;
      // what decides, without rendering, that a stand-in is drawn on a worker
      EXPECT_TRUE(engine::render::Fonts::PictureProvided(picture)) << name;
    }
  }
}

}  // namespace
