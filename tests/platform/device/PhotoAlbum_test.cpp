// The photo-album saver: permission answered at once, completion on a later frame, files
// named from the pattern inside the album folder, names checked, and the share sheet's
// record of requests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <regex>
#include <string>

#include "platform/device/Files.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/device/ShareSheet.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::device;
namespace fs = std::filesystem;

namespace {

// Kept in an optional by the fixture, so "no callback yet" can be told from "called back with a
// failure".
struct Answer {
  bool success = false;
  std::string error;
};

class PhotoAlbumTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Sits two levels below the data folder, so an album named "../Out" would land in
    // Pictures/Out, still inside the test's own data.
    root = fs::path(DataDir()) / "Pictures" / "wispfell";
    PhotoAlbum::Get().SetRoot(root);
  }
  static std::shared_ptr<render::Image> Picture(int w, int h) {
    auto img = std::make_shared<render::Image>();
    img->width = w;
    img->height = h;
    // Three bytes per pixel: an 8 by 4 picture takes 96. The casts come before the multiplication
    // so that it isn't done in int.
    img->rgb.assign(size_t(w) * size_t(h) * 3, 0x40);
    return img;
  }
  bool Save(std::string_view album, std::string_view pattern) {
    // The return value says only whether the request was accepted; the outcome arrives through the
    // callback. That callback captures this, so the fixture must outlive a pending save, and a
    // second save overwrites the first one's answer.
    return PhotoAlbum::Get().Save(Picture(8, 4), album, pattern, [this](bool ok, const std::string& e) {
      answer = Answer{ok, e};
    });
  }
  fs::path root;
  std::optional<Answer> answer;
};

TEST_F(PhotoAlbumTest, RefusedPermissionAnswersAtOnceAndNeverCalls) {
  PhotoAlbum::Get().SetPermissionGranted(false);
  EXPECT_FALSE(Save("Wispfell", "wispfell_{0}.png"));
  // Gives a wrongly queued save the chance to call back before the answer is checked.
  RunFrames(3);
  EXPECT_FALSE(answer);
  EXPECT_FALSE(fs::exists(root));
}

TEST_F(PhotoAlbumTest, FailingSaveReportsOnALaterFrame) {
  PhotoAlbum::Get().SetFailSaves(true);
  ASSERT_TRUE(Save("Wispfell", "wispfell_{0}.png"));
  // The callback must not run inside Save, so callers can finish their own set-up before it
  // arrives.
  EXPECT_FALSE(answer);
  RunFrames(1);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->success);
  EXPECT_FALSE(answer->error.empty());
  EXPECT_TRUE(PhotoAlbum::Get().Saved().empty());
}

TEST_F(PhotoAlbumTest, GoodSaveWritesThePatternIntoTheAlbumFolder) {
  ASSERT_TRUE(Save("Wispfell", "wispfell_{0}.png"));
  EXPECT_FALSE(answer);
  RunFrames(1);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->error, "");
  ASSERT_EQ(PhotoAlbum::Get().Saved().size(), 1u);
  const fs::path file = PhotoAlbum::Get().Saved()[0];
  EXPECT_EQ(file.parent_path(), root / "Wispfell");
  // {0} turns into eight digits, an underscore and six digits, while the rest of the pattern is
  // kept as written.
  EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(wispfell_\d{8}_\d{6}\.png)")))
      << file.filename();
  auto bytes = Files::ReadBytes(file);
  ASSERT_TRUE(bytes);
  auto back = render::DecodeImage(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 8);
  EXPECT_EQ(back->height, 4);
}

TEST_F(PhotoAlbumTest, ATakenNameGetsANumber) {
  ASSERT_TRUE(Save("Wispfell", "shot{0}.png"));
  // Requested before any frame runs, so both saves will normally get the same text for {0} and
  // want the same file name.
  ASSERT_TRUE(Save("Wispfell", "shot{0}.png"));
  // One frame completes both pending saves.
  RunFrames(1);
  ASSERT_EQ(PhotoAlbum::Get().Saved().size(), 2u);
  EXPECT_NE(PhotoAlbum::Get().Saved()[0], PhotoAlbum::Get().Saved()[1]);
  for (const auto& f : PhotoAlbum::Get().Saved()) EXPECT_TRUE(fs::exists(f)) << f;
}

// A bad album or pattern is still accepted by Save and fails later through the callback, unlike
// refused permission, which makes Save return false.
TEST_F(PhotoAlbumTest, BadNamesFailAndWriteNothing) {
  const struct {
    const char* album;
    const char* pattern;
  } rows[] = {{"../Out", "a{0}.png"}, {"a/b", "a{0}.png"}, {"", "a{0}.png"}, {"..", "a{0}.png"},
              {"Wispfell", "../a{0}.png"}, {"Wispfell", "x/{0}.png"}, {"Wispfell", "a b{0}.png"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.album) + " | " + row.pattern);
    // Without the reset, the answer from the previous row would satisfy the check for this one.
    answer.reset();
    ASSERT_TRUE(Save(row.album, row.pattern));
    RunFrames(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
  }
  EXPECT_TRUE(PhotoAlbum::Get().Saved().empty());
  // Where "../Out" would have ended up if it had been joined to the root unchecked.
  EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "Pictures" / "Out"));
}

TEST_F(PhotoAlbumTest, DefaultRootFollowsPicturesFolderThenHome) {
  const char* oldPics = getenv("XDG_PICTURES_DIR");
  const std::string keepPics = oldPics ? oldPics : "";
  // Copied into a string because the setenv calls below may invalidate what getenv returned.
  const std::string keepHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
  EXPECT_EQ(PhotoAlbum::DefaultRoot(), fs::path("/srv/pics/wispfell"));
  // HOME is consulted only without XDG_PICTURES_DIR, and then a Pictures level is added that the
  // variable's own path doesn't get.
  unsetenv("XDG_PICTURES_DIR");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(PhotoAlbum::DefaultRoot(), fs::path("/home/someone/Pictures/wispfell"));
  if (oldPics) setenv("XDG_PICTURES_DIR", keepPics.c_str(), 1);
  setenv("HOME", keepHome.c_str(), 1);
}

TEST_F(PhotoAlbumTest, ShareSheetRecordsRequestsWithoutLoggingTheMessage) {
  const fs::path image = fs::path(DataDir()) / "image.png";
  // The content is no real picture: opening the sheet needs the file to exist, not to decode.
  ASSERT_TRUE(Files::WriteText(image, "x"));
  EXPECT_TRUE(ShareSheet::Get().Open("secret words", "https://example.test/", image));
  EXPECT_FALSE(ShareSheet::Get().Open("m", "l", fs::path(DataDir()) / "missing.png"));
  // The request with the missing image was refused and must leave no record.
  ASSERT_EQ(ShareSheet::Get().Requests().size(), 1u);
  EXPECT_EQ(ShareSheet::Get().Requests()[0].message, "secret words");
  EXPECT_EQ(ShareSheet::Get().Requests()[0].link, "https://example.test/");
  EXPECT_EQ(ShareSheet::Get().Requests()[0].image, image);
  for (const auto& line : LogLines()) EXPECT_EQ(line.find("secret words"), std::string::npos) << line;
}

}  // namespace
