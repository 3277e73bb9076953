// The field sprite and audio-clip caches with their loaders: one load per asset or
// package however many loaders ask, shared counted entries, failures as ERR_END.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/AssetBundleManager.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/audio/Clip.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Manifest.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using SprMgr = scr_03_00_FieldSpriteManager;
using SprLoader = scr_03_00_FieldSpriteLoader;
using SprState = SprLoader::eLOAD_STATE;
using ClipMgr = scr_03_00_FieldAudioClipManager;
using ClipLoader = scr_03_00_FieldAudioClipLoader;
using ClipState = ClipLoader::eLOAD_STATE;
using Kind = ClipLoader::eAUDIO_TYPE;

// A 16-bit mono PCM file of a few samples.
void WriteWav(const fs::path& file) {
  const int16_t samples[8] = {0, 1000, -1000, 500, -500, 0, 200, -200};
  // One channel of two-byte samples gives 22050 * 2 = 44100 bytes per second.
  const uint32_t dataSize = sizeof(samples), rate = 22050, byteRate = rate * 2;
  const uint16_t fmtTag = 1, channels = 1, align = 2, bits = 16;
  // The RIFF size leaves out its own tag and size field: 36 further header bytes plus 16 bytes of
  // samples make 52, in a file of 60.
  const uint32_t fmtSize = 16, riffSize = 36 + dataSize;
  std::ofstream o(file, std::ios::binary);
  auto put = [&o](const void* p, size_t n) { o.write(static_cast<const char*>(p), static_cast<std::streamsize>(n)); };
  // Written field by field, so no struct padding can get between them. The integers go out in host
  // byte order, which fits WAV on a little-endian machine.
  put("RIFF", 4), put(&riffSize, 4), put("WAVE", 4), put("fmt ", 4), put(&fmtSize, 4), put(&fmtTag, 2);
  put(&channels, 2), put(&rate, 4), put(&byteRate, 4), put(&align, 2), put(&bits, 2), put("data", 4);
  put(&dataSize, 4), put(samples, dataSize);
}

// Builds a package as a folder holding one WAV per clip and a manifest that lists them. The asset
// name is the clip name without its extension, and it is that name the loaders ask for.
void WriteClipPackage(const fs::path& root, const std::string& name, const std::vector<std::string>& clips) {
  const fs::path dir = root / name;
  fs::create_directories(dir);
  engine::Manifest m;
  for (const auto& c : clips) {
    m.assets.push_back({c, "audio", c + ".wav"});
    WriteWav(dir / (c + ".wav"));
  }
  std::ofstream(dir / "manifest.json", std::ios::binary) << m.ToJson();
}

scr_03_00_FiledSpriteInfoI Info(const std::string& path, const std::string& name) { return {path, "", name, 0, 0}; }

// Sets up both caches, the bundle manager, a two-sprite sheet and a two-clip package on disk.
// Tests build loaders with SpriteLoader or AudioLoader, request through a cache, then step the
// loaders by hand or with Settle, because nothing else in the fixture calls their CallUpdate.
class FieldAssetCaches : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Assets::SetRoot(fs::path(DataDir()) / "assets");
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    engine::render::Placeholders::DeclareSheet("Field/Park/sheet", {{"spr_a", {10, 10}}, {"spr_b", {20, 20}}});
    spr = engine::Node::Create("mng_Sprte")->Add<SprMgr>().Get();
    clips = engine::Node::Create("mng_AudioClip")->Add<ClipMgr>().Get();
    engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>();
    scr_03_91_FieldAssetBundleManagerCtrl::_Create();
    WriteClipPackage(engine::Assets::StreamingFolder(), "field_audio_test", {"bgm", "se"});
  }
  // The declared sheets and the assets root are set without an instance, so they would outlast the
  // fixture; both are undone before the engine goes down.
  void TearDown() override {
    engine::render::Placeholders::Clear();
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  // The loader comes back with its info filled in but nothing requested, so a test decides when
  // the request is made and in what order.
  SprLoader* SpriteLoader(const scr_03_00_FiledSpriteInfoI& info) {
    engine::Node* n = engine::Node::Create(info.m_strSprName);
    n->Add<engine::render::SpriteView>();
    SprLoader* l = n->Add<SprLoader>().Get();
    l->m_pSprInfo = info;
    return l;
  }
  // Steps the loaders each frame as the stage manager does, until none is loading.
  bool Settle(const std::vector<SprLoader*>& ls) {
    // The condition does the stepping itself: each poll updates all loaders and then asks whether
    // one is still loading. A failed load also ends the wait, so true means finished and not
    // succeeded; the caller checks the state.
    return RunUntil(
        [&] {
          std::vector<engine::Ref<SprLoader>> refs;
          for (SprLoader* l : ls) l->CallUpdate(spr), refs.emplace_back(l);
          return !SprLoader::IsLoading(refs);
        },
        30);
  }
  bool Settle(ClipLoader* l) {
    return RunUntil(
        [&] {
          l->CallUpdate();
          return !ClipLoader::IsLoading({engine::Ref<ClipLoader>(l)});
        },
        60);
  }
  // Items keep the order given, which is the order the loader works from. An empty pkg makes items
  // that name no package.
  ClipLoader* AudioLoader(ClipLoader::eTYPE type, std::vector<std::pair<std::string, Kind>> items,
                          const std::string& pkg = "field_audio_test") {
    ClipLoader* l = engine::Node::Create("Sound")->Add<ClipLoader>().Get();
    l->m_eType = type;
    for (auto& [clip, kind] : items) l->m_lstAudioClipInfoI.push_back({{"", pkg, clip}, kind});
    return l;
  }

  SprMgr* spr = nullptr;
  ClipMgr* clips = nullptr;
  std::vector<std::string> trace;
};

TEST_F(FieldAssetCaches, TwoSpritesOfOneSheetShareOneEntryLoadedOnceAndJoinWhileLoading) {
  SprLoader* a = SpriteLoader(Info("Assets/Resources/Field/Park/sheet.png", "spr_a"));
  SprLoader* b = SpriteLoader(Info("Assets/Resources/Field/Park/sheet.png", "spr_b"));
  a->ReqLoadSprite(spr);
  EXPECT_TRUE(spr->IsLoading());
  b->ReqLoadSprite(spr);  // joins the pending entry
  // Two requests for one sheet path leave one pending entry, and both loaders hold that same
  // entry.
  ASSERT_EQ(spr->m_aryReqLoadSpriteAryList.size(), 1u);
  EXPECT_EQ(a->m_pSpriteAryI, b->m_pSpriteAryI);
  // One frame lets the manager finish the load; the loaders are then stepped by hand to take their
  // sprites from it.
  RunFrames(1);
  a->CallUpdate(spr);
  b->CallUpdate(spr);
  EXPECT_EQ(a->m_eLoadState, SprState::COMPLETE);
  EXPECT_EQ(b->m_eLoadState, SprState::COMPLETE);
  EXPECT_FALSE(spr->IsLoading());
  ASSERT_EQ(spr->m_aryLoadedSpriteAryList.size(), 1u);
  // One share for each loader, although the sheet was loaded once.
  EXPECT_EQ(spr->m_aryLoadedSpriteAryList[0]->m_iRefCnt, 2);
  EXPECT_EQ(a->Get<engine::render::SpriteView>()->GetSprite()->Name(), "spr_a");
  EXPECT_EQ(b->Get<engine::render::SpriteView>()->GetSprite()->Name(), "spr_b");
  EXPECT_EQ(spr->GetSprite("spr_b"), b->Get<engine::render::SpriteView>()->GetSprite());
  // A later request shares the loaded entry without another load.
  EXPECT_EQ(spr->ReqLoadSprite(Info("Assets/Resources/Field/Park/sheet.png", "spr_a"))->m_iRefCnt, 3);
  EXPECT_FALSE(spr->IsLoading());
}

TEST_F(FieldAssetCaches, ASpriteMissingFromItsSheetEndsErrEndShowsNothingAndGivesItsShareBack) {
  SprLoader* ok = SpriteLoader(Info("Assets/Resources/Field/Park/sheet.png", "spr_a"));
  SprLoader* missing = SpriteLoader(Info("Assets/Resources/Field/Park/sheet.png", "spr_03_01_Park_Missing"));
  // Starts with a sprite already shown, so the empty view at the end proves that the failed loader
  // cleared it.
  missing->Get<engine::render::SpriteView>()->SetSprite(engine::render::Placeholders::MakeSprite("authored"));
  ok->ReqLoadSprite(spr);
  missing->ReqLoadSprite(spr);
  ASSERT_TRUE(Settle({ok, missing}));
  EXPECT_EQ(missing->m_eLoadState, SprState::ERR_END);
  EXPECT_FALSE(missing->Get<engine::render::SpriteView>()->GetSprite());
  EXPECT_FALSE(missing->m_pSpriteAryI);
  // The sheet itself loads; what fails is looking up one name in it, so the entry stays listed for
  // the other loader.
  ASSERT_EQ(spr->m_aryLoadedSpriteAryList.size(), 1u);
  // Both loaders took a share and the failed one gave its own back: 2 - 1 = 1.
  EXPECT_EQ(spr->m_aryLoadedSpriteAryList[0]->m_iRefCnt, 1);
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field sprite spr_03_01_Park_Missing ERR_END"));
  // The last share given back drops the entry.
  spr->ReqUnloadSprite(ok->m_pSpriteAryI);
  EXPECT_TRUE(spr->m_aryLoadedSpriteAryList.empty());
}

struct PathCase {
  const char* assetPath;
  // What ResourcePathOf must return; empty when the path has no Resources folder to cut after.
  const char* resourcePath;
  // Whether the entry ends COMPLETE and is listed as loaded, or ends ERR_END and is not.
  bool loads;
};
class FieldSpritePaths : public FieldAssetCaches, public ::testing::WithParamInterface<PathCase> {};

TEST_P(FieldSpritePaths, OnlyThePartAfterResourcesWithoutExtensionIsLoaded) {
  const PathCase& c = GetParam();
  SCOPED_TRACE(c.assetPath);
  // These two sheets exist under the shortened paths in all rows, so a failing row fails through
  // its path. Assets/Resources/../spr_b.png gives ../spr_b, which is looked up as it stands and
  // does not reach the sheet spr_b.
  engine::render::Placeholders::DeclareSheet("Field/Park/spr_a", {{"spr_a", {8, 8}}});
  engine::render::Placeholders::DeclareSheet("spr_b", {{"spr_b", {8, 8}}});
  EXPECT_EQ(SprMgr::ResourcePathOf(c.assetPath), c.resourcePath);
  // No sheet has a sprite called x. The entry completes all the same, because it stands for the
  // sheet, and the sprite name matters later, to a loader. The entry is held here because a failed
  // one cannot be found in the loaded list.
  auto entry = spr->ReqLoadSprite(Info(c.assetPath, "x"));
  RunFrames(2);
  using S = scr_03_00_FieldSpriteArrayI::eLOAD_STATE;
  EXPECT_EQ(entry->m_eLoadState, c.loads ? S::COMPLETE : S::ERR_END);
  EXPECT_EQ(spr->m_aryLoadedSpriteAryList.size(), c.loads ? 1u : 0u);
  EXPECT_FALSE(spr->IsLoading());
}

INSTANTIATE_TEST_SUITE_P(AssetPaths, FieldSpritePaths,
                         ::testing::Values(PathCase{"Assets/Resources/Field/Park/spr_a.png", "Field/Park/spr_a", true},
                                           PathCase{"Assets/Resources/spr_b.png", "spr_b", true},
                                           PathCase{"Assets/Field/Park/spr_a.png", "", false},
                                           PathCase{"Assets/Resources/../spr_b.png", "../spr_b", false},
                                           PathCase{"", "", false}));

TEST_F(FieldAssetCaches, AnEmptyAudioLoaderIsCompleteAtOnce) {
  ClipLoader* l = AudioLoader(ClipLoader::eTYPE::AUDIO_CLIP_DATA, {});
  l->ReqLoadAudioClip(clips);
  // No frame has run and no CallUpdate was made: without items the request itself sets the final
  // state.
  EXPECT_EQ(l->m_eLoadState, ClipState::COMPLETE);
  EXPECT_FALSE(clips->IsLoading());
}

TEST_F(FieldAssetCaches, AudioClipDataItemsSeThenBgmEndWithTheBgmClipFromOneSharedPackageEntry) {
  // The effect clip comes first, so a loader that simply kept the first clip would fail this test.
  ClipLoader* l = AudioLoader(ClipLoader::eTYPE::AUDIO_CLIP_DATA, {{"se", Kind::SE}, {"bgm", Kind::BGM}});
  // Receives the loaded clip for this loader type; it sits on the loader's own node and is added
  // before the request.
  auto* data = l->node()->Add<scr_03_00_FieldAudioClipData>().Get();
  l->ReqLoadAudioClip(clips);
  EXPECT_EQ(l->m_eLoadState, ClipState::LOADING);
  ASSERT_EQ(l->m_aryAudioClipI.size(), 2u);
  EXPECT_EQ(l->m_aryAudioClipI[0], l->m_aryAudioClipI[1]);
  // Shares are counted per item and not per loader: one loader with two items from the same
  // package holds 2.
  EXPECT_EQ(l->m_aryAudioClipI[0]->m_iRefCnt, 2);
  ASSERT_TRUE(Settle(l));
  EXPECT_EQ(l->m_eLoadState, ClipState::COMPLETE);
  ASSERT_TRUE(data->AudioClipData);
  EXPECT_EQ(data->AudioClipData->Name(), "bgm");
  EXPECT_EQ(clips->m_aryAudioClipList.size(), 1u);
  EXPECT_FALSE(clips->IsLoading());
}

TEST_F(FieldAssetCaches, AMissingPackageAndAnItemWithoutAPackageEndErrEnd) {
  // Two ways to fail: a package name with no folder behind it, and no package name at all.
  for (const char* pkg : {"field_audio_03_01_missing", ""}) {
    SCOPED_TRACE(pkg);
    ClipLoader* l = AudioLoader(ClipLoader::eTYPE::AUDIO_CLIP_DATA, {{"se", Kind::SE}}, pkg);
    auto* data = l->node()->Add<scr_03_00_FieldAudioClipData>().Get();
    l->ReqLoadAudioClip(clips);
    // ERR_END does not count as loading, so Settle succeeds here as well.
    ASSERT_TRUE(Settle(l));
    EXPECT_EQ(l->m_eLoadState, ClipState::ERR_END);
    EXPECT_FALSE(data->AudioClipData);
  }
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field audio field_audio_03_01_missing ERR_END"));
  // Checked after both passes, so neither kind of failure may leave an entry in the cache.
  EXPECT_TRUE(clips->m_aryAudioClipList.empty());
}

}  // namespace
