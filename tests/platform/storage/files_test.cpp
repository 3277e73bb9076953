// Whole-file reads say why they failed, so the log can name the reason with the file.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/storage/Files.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace engine {
namespace {

TEST(FilesRead, AFailedReadLeavesItsReasonInErrno) {
  testing::TempDir dir;
  testing::WriteFile(dir / "ten.bin", std::string(10, 'x'));
  struct Case {
    const char* what;
    std::filesystem::path file;
    size_t maxBytes;
    int reason;
  };
  const Case cases[] = {
      {"missing", dir / "none.bin", 100, ENOENT},
      {"a folder", dir.path(), 100, EISDIR},
      {"larger than allowed", dir / "ten.bin", 9, EFBIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errno = 0;
    EXPECT_FALSE(files::ReadAll(c.file, c.maxBytes));
    EXPECT_EQ(errno, c.reason);
  }
  EXPECT_EQ(files::ReadAll(dir / "ten.bin", 10)->size(), 10u);
}

}  // namespace
}  // namespace engine
