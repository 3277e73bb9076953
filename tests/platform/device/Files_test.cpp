// The device's file functions and local time offsets.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/device/Files.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::device;
namespace fs = std::filesystem;

namespace {

class DeviceFiles : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Two levels that the tests don't create themselves, so the folder functions have to make the
    // whole path.
    Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "cache" / "tmp");
  }
  static unsigned Mode(const fs::path& p) {
    // Zeroed so that a failed stat yields mode 0, which makes the comparisons with 0700 and 0600
    // fail.
    struct stat st {};
    stat(p.c_str(), &st);
    // Keeps only the nine permission bits; st_mode also carries the file type.
    return st.st_mode & 0777;
  }
};

TEST_F(DeviceFiles, TemporaryFolderIsOwnerOnly) {
  const fs::path t = Files::TemporaryCacheFolder();
  ASSERT_FALSE(t.empty());
  EXPECT_TRUE(fs::is_directory(t));
  EXPECT_EQ(Mode(t), 0700u);
  // A link in its place is not ours to use.
  const fs::path link = fs::path(DataDir()) / "link";
  // The target is the folder that has just passed the checks, so being a link is the only ground
  // for refusal.
  fs::create_directory_symlink(t, link);
  Files::SetTemporaryCacheFolder(link);
  EXPECT_TRUE(Files::TemporaryCacheFolder().empty());
}

TEST_F(DeviceFiles, UniqueTempFilesAreNewPrivateAndKeepTheSuffix) {
  auto a = Files::CreateUniqueTempFile(".png");
  auto b = Files::CreateUniqueTempFile(".png");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(a->extension(), ".png");
  EXPECT_EQ(a->parent_path(), Files::TemporaryCacheFolder());
  EXPECT_EQ(Mode(*a), 0600u);
  EXPECT_EQ(fs::file_size(*a), 0u);
  // Separators, a space and a backslash are refused in a suffix, and so is plain text that is too
  // long, here 34 characters.
  for (const char* bad : {"/x.png", "../x", "a b", "x\\y", "0123456789012345678901234567890123"}) {
    EXPECT_FALSE(Files::CreateUniqueTempFile(bad)) << bad;
  }
}

TEST_F(DeviceFiles, WholeFileReadWriteExistsDelete) {
  const fs::path dir = fs::path(DataDir()) / "a" / "b";
  EXPECT_TRUE(Files::CreateFolder(dir));
  EXPECT_TRUE(Files::CreateFolder(dir));  // already there
  const fs::path f = dir / "t.txt";
  EXPECT_FALSE(Files::Exists(f));
  EXPECT_FALSE(Files::ReadText(f));
  EXPECT_TRUE(Files::WriteText(f, "日本語\nline"));
  EXPECT_EQ(Files::ReadText(f), std::optional<std::string>("日本語\nline"));
  // Zero bytes inside and at the end show that length, not a terminator, decides what is stored.
  // The file held 14 bytes of text before, so a write that didn't truncate would leave old bytes
  // behind these five.
  const crypto::Bytes bytes{0, 1, 2, 255, 0};
  EXPECT_TRUE(Files::WriteBytes(f, bytes));
  EXPECT_EQ(Files::ReadBytes(f), std::optional<crypto::Bytes>(bytes));
  EXPECT_TRUE(Files::Exists(f));
  EXPECT_TRUE(Files::Delete(f));
  EXPECT_FALSE(Files::Delete(f));
  EXPECT_FALSE(Files::Exists(f));
}

// Sets TZ for one test and puts it back.
class ZoneEnv {
 public:
  ZoneEnv() {
    const char* old = std::getenv("TZ");
    // m_old stays empty when TZ was unset, which tells the destructor to remove the variable.
    if (old) m_old = old;
  }
  ~ZoneEnv() {
    if (m_old) setenv("TZ", m_old->c_str(), 1);
    else unsetenv("TZ");
    // The C library keeps its own parsed copy of the zone, so changing TZ must be followed by
    // tzset to take effect reliably.
    tzset();
  }
  void Set(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

TEST(LocalTime, UtcOffsetAtAnInstant) {
  ZoneEnv zone;
  const long long winter = 1704067200;  // 2024-01-01 00:00 UTC
  const long long summer = 1719792000;  // 2024-07-01 00:00 UTC
  zone.Set("UTC0");
  EXPECT_EQ(UtcOffsetSeconds(winter), 0);
  // POSIX zone text counts hours west of Greenwich, so -9 means nine hours ahead of UTC.
  zone.Set("JST-9");
  EXPECT_EQ(UtcOffsetSeconds(summer), 9 * 3600);
  // Summer time runs from the last Sunday of March to the last Sunday of October.
  zone.Set("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(UtcOffsetSeconds(winter), 3600);
  EXPECT_EQ(UtcOffsetSeconds(summer), 7200);
  zone.Set("PST8PDT,M3.2.0,M11.1.0");
  EXPECT_EQ(UtcOffsetSeconds(winter), -8 * 3600);
  EXPECT_EQ(UtcOffsetSeconds(summer), -7 * 3600);
}

}  // namespace
