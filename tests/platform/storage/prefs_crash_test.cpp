// A process killed at any moment of a commit loop leaves the old set or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/storage/Prefs.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace engine {
namespace {

constexpr int kKeys = 150;
constexpr int kOddOnly = 20;

// Every value depends on the generation; odd generations also carry extra keys that
// even ones erase, so a mix of two commits is visible as a disagreement.
void WriteSet(Prefs& p, int32_t g) {
  p.Put("gen", g);
  for (int k = 0; k < kKeys; ++k) {
    const std::string n = std::to_string(k);
    p.Put("i" + n, g * 1000 + k);
    p.Put("f" + n, static_cast<float>(g) + static_cast<float>(k) / 8.0f);
    p.Put("s" + n, std::string(static_cast<size_t>(k % 7 + g % 5), 'x') + std::to_string(g));
  }
  for (int k = 0; k < kOddOnly; ++k) {
    if (g % 2) p.Put("odd" + std::to_string(k), g);
    else p.Erase("odd" + std::to_string(k));
  }
}

// Returns the generation of a consistent set, or a failure naming the first mismatch.
::testing::AssertionResult ConsistentGeneration(Prefs& p, int32_t& g) {
  g = p.Int("gen", -1);
  if (g < 1) return ::testing::AssertionFailure() << "no generation stored";
  for (int k = 0; k < kKeys; ++k) {
    const std::string n = std::to_string(k);
    if (p.Int("i" + n) != g * 1000 + k || p.Float("f" + n) != static_cast<float>(g) + static_cast<float>(k) / 8.0f ||
        p.String("s" + n) != std::string(static_cast<size_t>(k % 7 + g % 5), 'x') + std::to_string(g)) {
      return ::testing::AssertionFailure() << "key " << k << " disagrees with generation " << g;
    }
  }
  for (int k = 0; k < kOddOnly; ++k) {
    const std::string n = "odd" + std::to_string(k);
    if (p.Has(n) != (g % 2 == 1) || (p.Has(n) && p.Int(n) != g)) {
      return ::testing::AssertionFailure() << n << " disagrees with generation " << g;
    }
  }
  return ::testing::AssertionSuccess();
}

[[noreturn]] void CommitForever(const std::filesystem::path& dir, int notify) {
  auto p = Prefs::Open(dir);
  for (int32_t g = 1;; ++g) {
    WriteSet(*p, g);
    if (!p->Commit()) _exit(3);
    if (write(notify, &g, sizeof g) != sizeof g) _exit(4);
  }
}

TEST(PrefsCrash, SigkillDuringCommitsLeavesTheOldOrTheNewSet) {
  testing::LogCapture quiet;
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      CommitForever(dir.path(), fds[1]);
    }
    close(fds[1]);
    // Let a few commits land, then kill after a delay that varies by round so the
    // signal falls at different points of the write and sync sequence.
    int32_t reported = 0;
    for (int i = 0; i < round % 4 + 1; ++i) ASSERT_EQ(read(fds[0], &reported, sizeof reported), 4);
    usleep(static_cast<useconds_t>((round * 613) % 4000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    int32_t g;
    while (read(fds[0], &g, sizeof g) == 4) reported = g;
    close(fds[0]);

    auto p = Prefs::Open(dir.path());
    int32_t found = 0;
    ASSERT_TRUE(ConsistentGeneration(*p, found));
    // Reported commits are durable; the one in flight may or may not have landed.
    EXPECT_TRUE(found == reported || found == reported + 1) << found << " vs reported " << reported;
  }
}

}  // namespace
}  // namespace engine
