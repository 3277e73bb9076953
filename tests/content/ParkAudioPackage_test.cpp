// The Park's sound package under assets/StreamingAssets/: the three clips its loaders
// and switches name, each a real file of the length the generator writes.
#include <gtest/gtest.h>

#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Packages.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

class ParkAudioPackage : public wftest::SourceAssetsTest {};

TEST_F(ParkAudioPackage, HoldsTheMusicTheAmbientLoopAndTheBellAsRealClips) {
  auto pkg = engine::Packages::Open(engine::Assets::StreamingFolder() / "field_audio_03_01_park");
  ASSERT_TRUE(pkg);
  struct Row {
    const char* name;
    float seconds;
  };
  const Row rows[] = {{"snd_03_01_bgm_Park", 1.0f}, {"snd_03_01_env_Park", 1.0f}, {"snd_03_01_se_Park_Bell", 0.3f}};
  EXPECT_EQ(engine::audio::Clips::AllFromPackage(*pkg).size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto clip = engine::audio::Clips::FromPackage(*pkg, r.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), r.name);
    EXPECT_FALSE(clip->IsGenerated());
    EXPECT_NEAR(clip->Length(), r.seconds, 0.01f);
  }
  pkg->Close(true);
}

}  // namespace
