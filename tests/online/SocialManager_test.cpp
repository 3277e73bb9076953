// Screenshot, album save and share: the capture reads the drawn screen bottom-left first,
// the share writes the newest screenshot as PNG into the temporary cache folder, the
// album save answers refusals at once and completions later, and the shutter template
// carries the service with its album, file name, message and link.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "content/templates/ShutterTemplate.h"
#include "data/ConstantDefines.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "online/SocialManager.h"
#include "platform/core/Node.h"
#include "platform/device/Files.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/device/ShareSheet.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/SourceAssetsFixture.h"

namespace fs = std::filesystem;
using engine::device::Files;
using engine::device::PhotoAlbum;
using engine::device::ShareSheet;
using Err = SocialManager::eERROR_LIST;

namespace {

// The camera takes colours as floats and images hold bytes, so red is compared below as {255, 0,
// 0, 255}.
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Rgba8 kGreen{0, 255, 0, 255};

// Renders a small scene, a red background with one green sprite, and puts the social component on
// its own node. Shoot takes the screenshot and waits for its answer; Share and SaveGallery then
// work from the texture it leaves in m_TempTexture, so tests call it first unless they check the
// case without one. The share and album objects are global and record requests and saved files,
// which the tests read back.
class SocialManagerTest : public wftest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The cache and album folders lie under the test's data folder, so no file lands in the user's
    // own.
    Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "cache" / "tmp");
    PhotoAlbum::Get().SetRoot(fs::path(DataDir()) / "Pictures" / "wispfell");
    cam = MakeCamera(kRed);
    // The sprite is off centre on both axes, so a picture that is mirrored or upside down puts
    // green in the wrong place.
    MakeSprite("Green", kGreen, {2.0f, 1.0f, 0.0f});
    social = engine::Node::Create("Shutter")->Add<SocialManager>().Get();
    social->m_Album = "Wispfell";
    social->m_FileName = "wispfell_";
    social->m_Message = "look";
    social->m_Url = "https://www.wispfell.local/";
  }

  // The screenshot's answer; fails the test when none came.
  std::pair<SocialManager::ImagePtr, Err> Shoot() {
    std::optional<std::pair<SocialManager::ImagePtr, Err>> got;
    social->StartScreenShot([&](SocialManager::ImagePtr img, Err e) { got.emplace(img, e); });
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, 5));
    // Without an answer the caller gets a null image and SCREENSHOT, so its own checks fail too
    // instead of reading an empty optional.
    return got.value_or(std::pair<SocialManager::ImagePtr, Err>{nullptr, Err::SCREENSHOT});
  }
  fs::path TempImage() const { return fs::path(Files::TemporaryCacheFolder().string() + "/image.png"); }

  engine::render::Camera* cam = nullptr;
  SocialManager* social = nullptr;
};

TEST_F(SocialManagerTest, ShareBeforeAnyScreenshotWritesNothing) {
  // With no texture the share stops before it touches the disk or opens the sheet.
  EXPECT_EQ(social->Share(), Err::TEMP_TEX);
  EXPECT_FALSE(fs::exists(TempImage()));
  EXPECT_TRUE(ShareSheet::Get().Requests().empty());
}

TEST_F(SocialManagerTest, ScreenshotMatchesTheSceneFromTheBottomLeft) {
  auto [img, err] = Shoot();
  ASSERT_EQ(err, Err::NONE);
  ASSERT_TRUE(img);
  EXPECT_EQ(social->m_TempTexture, img);
  EXPECT_EQ(img->width, kW);
  EXPECT_EQ(img->height, kH);
  // The sprite sits right of and above the centre; the corners show the clear colour.
  EXPECT_TRUE(wftest::Near(At(*img, *cam, {2.0f, 1.0f, 0.0f}), kGreen)) << wftest::Str(At(*img, *cam, {2, 1, 0}));
  EXPECT_TRUE(wftest::Near(img->At(1, 1), {255, 0, 0, 255})) << wftest::Str(img->At(1, 1));
  // This point lies opposite the sprite through the centre. An image turned by half a circle would
  // show green here.
  EXPECT_TRUE(wftest::Near(At(*img, *cam, {-2.0f, -1.0f, 0.0f}), {255, 0, 0, 255}));
}

TEST_F(SocialManagerTest, ShareWritesThePngAndOpensTheSheet) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  EXPECT_EQ(social->Share(), Err::NONE);
  auto bytes = Files::ReadBytes(TempImage());
  ASSERT_TRUE(bytes);
  // Decoding the file proves that it is a readable PNG of the full screen size and not just some
  // bytes under the right name.
  auto png = engine::render::DecodeImage(*bytes);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, kW);
  EXPECT_EQ(png->height, kH);
  ASSERT_EQ(ShareSheet::Get().Requests().size(), 1u);
  const auto& r = ShareSheet::Get().Requests()[0];
  EXPECT_EQ(r.message, "look");
  EXPECT_EQ(r.link, "https://www.wispfell.local/");
  EXPECT_EQ(r.image, TempImage());
}

TEST_F(SocialManagerTest, SecondScreenshotReplacesTheTextureAndTheShare) {
  auto first = Shoot().first;
  ASSERT_TRUE(first);
  ASSERT_EQ(social->Share(), Err::NONE);
  // A new clear colour makes the two pictures differ, so the last check can tell whether the
  // shared file was really written again.
  cam->SetClearColor(kBlue);
  auto second = Shoot().first;
  ASSERT_TRUE(second);
  // The second capture creates a new image object; whoever holds the first one keeps its old
  // pixels.
  EXPECT_NE(first, second);
  EXPECT_EQ(social->m_TempTexture, second);
  EXPECT_TRUE(wftest::Near(second->At(1, 1), {0, 0, 255, 255}));
  ASSERT_EQ(social->Share(), Err::NONE);
  auto png = engine::render::DecodeImage(*Files::ReadBytes(TempImage()));
  ASSERT_TRUE(png);
  EXPECT_TRUE(wftest::Near(png->At(1, 1), {0, 0, 255, 255})) << wftest::Str(png->At(1, 1));
}

TEST_F(SocialManagerTest, ShareWithoutAUsableCacheFolderFails) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  const fs::path real = fs::path(DataDir()) / "real";
  fs::create_directories(real);
  const fs::path link = fs::path(DataDir()) / "link";
  // The cache folder is a link to a real, writable directory. Share must refuse it, open no sheet
  // and write nothing through the link.
  fs::create_directory_symlink(real, link);
  Files::SetTemporaryCacheFolder(link);
  EXPECT_EQ(social->Share(), Err::SHARE);
  EXPECT_TRUE(ShareSheet::Get().Requests().empty());
  EXPECT_FALSE(fs::exists(real / "image.png"));
}

TEST_F(SocialManagerTest, DeleteTempFileRemovesTheSharedImage) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  ASSERT_EQ(social->Share(), Err::NONE);
  social->DeleteTempFile();
  EXPECT_FALSE(fs::exists(TempImage()));
  // A second delete finds no file and must pass quietly, so callers need not track whether a share
  // took place.
  social->DeleteTempFile();  // nothing there: no error
}

TEST_F(SocialManagerTest, SaveGalleryWithoutScreenshotNeverCalls) {
  bool called = false;
  social->SaveGallery([&](Err) { called = true; });
  // Without a screenshot the callback is dropped altogether, so a caller must not wait for it. The
  // frames would reveal a late answer.
  RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(PhotoAlbum::Get().Saved().empty());
}

TEST_F(SocialManagerTest, SaveGalleryRefusedPermissionAnswersAtOnce) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  PhotoAlbum::Get().SetPermissionGranted(false);
  std::optional<Err> got;
  social->SaveGallery([&](Err e) { got = e; });
  // A refusal is answered inside the call, before any frame. The value is then reset to show that
  // no second answer follows.
  EXPECT_EQ(got, Err::SAVE_GALLERY);
  got.reset();
  RunFrames(2);
  EXPECT_FALSE(got);
}

TEST_F(SocialManagerTest, SaveGalleryFailingSaveAnswersOnALaterFrame) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  PhotoAlbum::Get().SetFailSaves(true);
  std::optional<Err> got;
  social->SaveGallery([&](Err e) { got = e; });
  // Permission was given here, so the failure belongs to the save itself and arrives with the next
  // frame. Callers must handle both timings.
  EXPECT_FALSE(got);
  RunFrames(1);
  EXPECT_EQ(got, Err::SAVE_GALLERY);
}

TEST_F(SocialManagerTest, SaveGalleryWritesTheScreenshotIntoTheAlbum) {
  ASSERT_EQ(Shoot().second, Err::NONE);
  std::optional<Err> got;
  social->SaveGallery([&](Err e) { got = e; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 3));
  EXPECT_EQ(got, Err::NONE);
  ASSERT_EQ(PhotoAlbum::Get().Saved().size(), 1u);
  const fs::path file = PhotoAlbum::Get().Saved()[0];
  // The album name from m_Album becomes a folder below the album root set in SetUp.
  EXPECT_EQ(file.parent_path(), fs::path(DataDir()) / "Pictures" / "wispfell" / "Wispfell");
  // The name is m_FileName followed by eight digits, an underscore, six digits and the extension,
  // for example wispfell_20261226_120000.png.
  EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(wispfell_\d{8}_\d{6}\.png)")));
  auto png = engine::render::DecodeImage(*Files::ReadBytes(file));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, kW);
}

// Without a screen the capture fails and the earlier screenshot stays.
class SocialManagerHeadless : public wftest::EngineTest {};

TEST_F(SocialManagerHeadless, ScreenshotWithoutAScreenFailsAndKeepsTheTexture) {
  auto* s = engine::Node::Create("Shutter")->Add<SocialManager>().Get();
  // An empty image stands in for an earlier screenshot. The local img starts with the same
  // pointer, so finding nullptr later proves that the callback passed null.
  auto before = std::make_shared<const engine::render::Image>();
  s->m_TempTexture = before;
  std::optional<Err> got;
  SocialManager::ImagePtr img = before;
  s->StartScreenShot([&](SocialManager::ImagePtr i, Err e) {
    img = i;
    got = e;
  });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 3));
  EXPECT_EQ(got, Err::SCREENSHOT);
  EXPECT_EQ(img, nullptr);
  EXPECT_EQ(s->m_TempTexture, before);
}

// Registers the shutter template in an otherwise empty content registry, so the spawn below cannot
// pick up a template from another test, and empties it again afterwards.
class SocialManagerTemplate : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    engine::Content::Clear();
    content::RegisterShutterTemplate();
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
};

TEST_F(SocialManagerTemplate, ShutterCarriesTheServiceWithItsValues) {
  engine::Node* n = engine::Spawn(engine::TemplateRef{content::kShutterONTemplate});
  ASSERT_TRUE(n);
  auto* s = n->Get<SocialManager>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->m_Album, "Wispfell");
  EXPECT_EQ(s->m_FileName, "wispfell_");
  // Message and link are compared with the settings and not with fixed texts, so new wording needs
  // no change here; the checks below only ask for a non-empty message and a link of the right
  // form.
  EXPECT_EQ(s->m_Message, ConstantDefines::Settings::Get(ConstantDefines::Settings::kShareMessage));
  EXPECT_EQ(s->m_Url, ConstantDefines::Settings::Get(ConstantDefines::Settings::kShareUrl));
  EXPECT_FALSE(s->m_Message.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(s->m_Url.rfind("https://", 0), 0u);
}

}  // namespace
