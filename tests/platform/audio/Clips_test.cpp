// Clip formats and loading: WAV and OGG headers, the asset cache's identity, generated
// tones for names without a file, and the path rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/Clips.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Packages.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::audio;

namespace {
// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a test loads it.
void Write(const std::filesystem::path& p, const crypto::Bytes& b) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// The smallest Ogg Vorbis layout the reader needs: an identification page and a last
// page carrying the sample count.
crypto::Bytes OggHeader(int channels, uint32_t rate, int64_t samples) {
  crypto::Bytes b;
  // Writes one Ogg page: magic, version, type flags, the 64-bit granule position with its low byte
  // first, serial, sequence, checksum, and a table of one segment. The single size byte limits a
  // body to less than 255 bytes; the ones here are 30 and 10. The checksum stays zero, so these
  // headers suit only a reader that does not verify it.
  auto page = [&](uint8_t type, int64_t granule, const crypto::Bytes& body) {
    const char* magic = "OggS";
    b.insert(b.end(), magic, magic + 4);
    b.push_back(0);
    b.push_back(type);
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(granule) >> (8 * i)));
    for (int i = 0; i < 4; ++i) b.push_back(i == 0 ? 7 : 0);  // serial
    for (int i = 0; i < 8; ++i) b.push_back(0);               // sequence, checksum
    b.push_back(1);
    b.push_back(uint8_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
  };
  crypto::Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, uint8_t(channels)};
  for (int i = 0; i < 4; ++i) id.push_back(uint8_t(rate >> (8 * i)));
  // The rate ends at byte 16; the rest of the 30-byte identification packet (bitrates, block
  // sizes, framing) is left zero.
  id.resize(30, 0);
  // Type 2 marks the first page of a stream and type 4 the last. The last page's granule position
  // is the total sample count, from which the length follows: 132300 samples at 44100 Hz are 3 s.
  page(2, 0, id);
  page(4, samples, crypto::Bytes(10, 0));
  return b;
}
}  // namespace

TEST(ClipFormat, ReadsWavAndOggHeadersAndRefusesTheRest) {
  auto wav = ReadFormat(MakeToneWav(0.5f, 440.0f, 22050));
  ASSERT_TRUE(wav);
  EXPECT_FLOAT_EQ(wav->length, 0.5f);
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->rate, 22050);

  auto ogg = ReadFormat(OggHeader(2, 44100, 44100 * 3));
  ASSERT_TRUE(ogg);
  EXPECT_FLOAT_EQ(ogg->length, 3.0f);
  EXPECT_EQ(ogg->channels, 2);
  EXPECT_EQ(ogg->rate, 44100);

  crypto::Bytes truncated = MakeToneWav(0.5f, 440.0f, 22050);
  truncated.resize(30);
  // In order: no bytes, bytes with no known magic, a WAV cut inside its header, an Ogg with no
  // channels, and one whose rate of 12 Hz is too low to accept.
  const std::vector<crypto::Bytes> bad = {{}, crypto::Bytes(100, 0x41), truncated, OggHeader(0, 44100, 10),
                                          OggHeader(2, 12, 10)};
  for (const auto& b : bad) EXPECT_FALSE(ReadFormat(b)) << b.size();
}

// Assets come from the test's own folder; the previous root is put back afterwards.
class ClipsTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the root is changed, and TearDown undoes the two in
    // reverse.
    EngineTest::SetUp();
    m_root = Assets::Root();
    Assets::SetRoot(DataDir());
  }
  void TearDown() override {
    Assets::SetRoot(m_root);
    EngineTest::TearDown();
  }

 private:
  std::filesystem::path m_root;
};

// Paths are given without an extension, so the same call finds a WAV or an OGG. The checks compare
// pointers: a second load must return the cached clip, not an equal copy. The OGG's 88200 samples
// at 44100 Hz make its 2 s.
TEST_F(ClipsTest, AFileLoadedTwiceIsOneClip) {
  Write(std::filesystem::path(DataDir()) / "Sounds/snd_a.wav", MakeToneWav(1.0f, 300.0f, 8000));
  Write(std::filesystem::path(DataDir()) / "Sounds/bgm.ogg", OggHeader(2, 44100, 88200));
  auto a = Clips::Load("Sounds/snd_a");
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->IsGenerated());
  EXPECT_FLOAT_EQ(a->Length(), 1.0f);
  EXPECT_EQ(Clips::Load("/Sounds/snd_a"), a) << "a leading slash is the same path";
  auto bgm = Clips::Load("Sounds/bgm");
  ASSERT_TRUE(bgm);
  EXPECT_FLOAT_EQ(bgm->Length(), 2.0f);
  EXPECT_EQ(Clips::LoadAll("Sounds").size(), 2u);
}

TEST_F(ClipsTest, ANamedClipWithoutAFileIsAToneOfItsOwn) {
  auto t = Clips::Load("Sounds/snd_missing");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->IsGenerated());
  EXPECT_EQ(t->Name(), "Sounds/snd_missing");
  EXPECT_GT(t->Length(), 0.0f);
  EXPECT_EQ(Clips::Load("Sounds/snd_missing"), t);
  EXPECT_NE(Clips::Load("Sounds/snd_other"), t);
  EXPECT_TRUE(ReadFormat(t->Encoded())) << "the tone is a playable WAV image";
}

// Length and rate come from the format passed in, so they can be asked for before there are any
// samples. The last argument is what IsGenerated reports.
TEST_F(ClipsTest, AToneIsMadeWhenItsBytesAreFirstRead) {
  const ClipFormat f{0.5f, 1, 22050};
  auto t = Clip::Tone("Sounds/snd_tone", f, 440.0f, false);
  EXPECT_FALSE(t->IsGenerated());
  EXPECT_EQ(t->Length(), 0.5f);
  EXPECT_EQ(t->Rate(), 22050);
  EXPECT_EQ(t->Encoded(), MakeToneWav(0.5f, 440.0f, 22050));
  EXPECT_EQ(t->Encoded().data(), t->Encoded().data()) << "made once";
  auto u = Clip::Tone("Sounds/snd_gone", f, 440.0f, true);
  // The release comes before the first read, so Encoded has nothing to return and must not build
  // the tone then.
  u->Release();
  EXPECT_TRUE(u->Encoded().empty()) << "a released tone is not made";
}

TEST_F(ClipsTest, RefusedPathsLoadNothing) {
  // A well-formed name with no file still yields a tone, so an empty result here shows that the
  // path itself was refused, not that the file was absent.
  for (const char* p : {"../secret", "Sounds/../x", "a\\b", "http://host/x", "C:/x", "snd a", "", "Sounds/"}) {
    EXPECT_FALSE(Clips::Load(p)) << p;
  }
}

TEST_F(ClipsTest, AsynchronousLoadCompletesInTheNextFrame) {
  auto op = Clips::LoadAsync("Sounds/snd_later");
  EXPECT_FALSE(op->done);
  RunFrames(1);
  ASSERT_TRUE(op->done);
  EXPECT_TRUE(op->As<Clip>());
}

TEST_F(ClipsTest, ClipsComeFromContentPackagesToo) {
  Clips::RegisterKind();
  const auto dir = std::filesystem::path(DataDir()) / "SoundPack01";
  Write(dir / "se/snd_door.wav", MakeToneWav(0.5f, 500.0f, 8000));
  Write(dir / "bgm.ogg", OggHeader(2, 44100, 44100));
  // Assets are looked up by their manifest name, which need not match the file: "bgm_field" is
  // stored in bgm.ogg. File paths are relative to the package folder.
  const std::string manifest =
      R"({"assets":[{"name":"snd_door","kind":"audio","file":"se/snd_door.wav"},)"
      R"({"name":"bgm_field","kind":"audio","file":"bgm.ogg"}],"scenes":[]})";
  Write(dir / "manifest.json", crypto::Bytes(manifest.begin(), manifest.end()));
  auto pkg = Packages::Open(dir);
  ASSERT_TRUE(pkg);
  auto door = Clips::FromPackage(*pkg, "snd_door");
  ASSERT_TRUE(door);
  EXPECT_FLOAT_EQ(door->Length(), 0.5f);
  EXPECT_EQ(Clips::FromPackage(*pkg, "snd_door"), door);
  auto op = Clips::AllFromPackageAsync(*pkg);
  EXPECT_FALSE(op->done);
  RunFrames(1);
  ASSERT_TRUE(op->done);
  EXPECT_EQ(op->assets.size(), 2u);
  EXPECT_EQ(Clips::AllFromPackage(*pkg).size(), 2u);
  Packages::CloseAll(true);
}
