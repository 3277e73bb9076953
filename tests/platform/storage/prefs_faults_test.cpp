// The preference store under faults: killed writers, file modes, damaged pages, a
// folder that cannot be written, a lock held by another connection.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/crypto/Hash.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/Sqlite.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Puts the preference store through failures on disk and checks which values come back. The usual
// course is to fill a store, close it by ending a scope, damage or block its files and open it
// again, because recovery, tightening of modes and removal of leftovers happen in Prefs::Open. A
// value can live in the SQLite database, in a last-good copy taken at an open that finds rows, or
// in a separate file for keys declared protected. The log is checked too: a loss must be reported,
// while an ordinary start stays silent.
unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  // The failure value lies outside the 0777 mask, so a missing file can never compare equal to a
  // real mode.
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

std::string Key(size_t n) {
  std::string k = "key";
  k += std::to_string(n);
  return k;
}

// Looks only at the folder itself, not below it. The iterator throws when the folder does not
// exist, so a caller that may run before its creation has to check first.
std::vector<fs::path> Temporaries(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path());
  }
  return out;
}

// Protected declarations are static and outlive a test, so they are cleared on both sides of it.
// Declaring NCMBPassword sends that key to protected.bin instead of the database.
class PrefsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::ClearProtectedDeclarations();
    Prefs::DeclareProtected("NCMBPassword");
  }
  void TearDown() override { Prefs::ClearProtectedDeclarations(); }
  TempDir dir;
  LogCapture log;
};

TEST_F(PrefsFaults, ProtectedWriterKilledMidWriteLeavesNoTemporaryAfterTheNextOpen) {
  // A large secret makes every write long enough to be caught between create and rename.
  const std::string big(8u << 20, 's');
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir d;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto p = Prefs::Open(d.path());
      // The loop has no Commit: a protected Put writes its file at once. It also never ends, so
      // the child cannot run on into the rest of the test.
      for (int32_t g = 0;; ++g) p->Put("NCMBPassword", big + std::to_string(g));
    }
    bool caught = false;
    // Polls for at least 10 seconds in total (200000 waits of 50 microseconds) before giving up.
    for (int i = 0; i < 200000 && !caught; ++i) {
      caught = fs::exists(d.path()) && !Temporaries(d.path()).empty();
      if (!caught) usleep(50);
    }
    // The kill comes before the assertion on caught, so a failing round does not leave an endless
    // writer behind. Waiting for the child then ensures that nothing changes the folder during the
    // checks below.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(caught) << "the writer never made a temporary file";
    ASSERT_FALSE(Temporaries(d.path()).empty());

    auto p = Prefs::Open(d.path());
    EXPECT_TRUE(Temporaries(d.path()).empty());
    // The secret is the last complete write or none yet, never a torn one.
    const std::string s = p->String("NCMBPassword");
    // Empty is allowed because the kill may fall in the very first write. Otherwise the whole 8
    // MiB prefix must match; the generation number after it is ignored.
    if (!s.empty()) { EXPECT_EQ(s.compare(0, big.size(), big), 0); }
  }
}

TEST_F(PrefsFaults, AFailedProtectedWriteRemovesItsTemporaryFile) {
  const fs::path target = dir / "protected.bin";
  ProtectedStore s;
  // Opened while the path is still free, so the obstacle created next is met by Put and not by
  // Open.
  s.Open(target);
  fs::create_directories(target / "x");  // a folder where the file should be: the rename fails
  EXPECT_FALSE(s.Put("NCMBPassword", PrefValue(std::string("pw"))));
  EXPECT_TRUE(Temporaries(dir.path()).empty());
}

TEST_F(PrefsFaults, TheDataFolderIsOwnerOnlyAndSoIsEveryFileInIt) {
  const fs::path d = dir / "data";
  {
    auto p = Prefs::Open(d);
    p->Put("UserName", "someone");
    p->Put("NCMBPassword", "pw");
    ASSERT_TRUE(p->Commit());
  }
  {
    // The copy of the last clean start is taken at an open that finds rows.
    auto p = Prefs::Open(d);
    EXPECT_EQ(ModeOf(d), 0700u);
    // Checked while p is open, since SQLite normally deletes the -wal and -shm files when the last
    // connection closes.
    for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite.last-good",
                          "protected.bin"}) {
      SCOPED_TRACE(f);
      ASSERT_TRUE(fs::exists(d / f));
      EXPECT_EQ(ModeOf(d / f), 0600u);
    }
  }
  EXPECT_EQ(log.Count(LogType::Warning), 0u);

  // A folder left open by an older version is tightened, with a Warning.
  ASSERT_EQ(::chmod(d.c_str(), 0755), 0);
  ASSERT_EQ(::chmod((d / "prefs.sqlite").c_str(), 0644), 0);
  // A file inside a subfolder shows that the tightening goes down the tree and is not limited to
  // the store's own files.
  WriteFile(d / "cache" / "entry", "x");
  ASSERT_EQ(::chmod((d / "cache").c_str(), 0755), 0);
  ASSERT_EQ(::chmod((d / "cache" / "entry").c_str(), 0644), 0);
  auto p = Prefs::Open(d);
  EXPECT_EQ(p->String("UserName"), "someone");
  EXPECT_TRUE(log.Contains("readable by others"));
  EXPECT_EQ(ModeOf(d), 0700u);
  EXPECT_EQ(ModeOf(d / "prefs.sqlite"), 0600u);
  EXPECT_EQ(ModeOf(d / "cache"), 0700u);
  EXPECT_EQ(ModeOf(d / "cache" / "entry"), 0600u);
}

// The number of a page in the middle of the file that is a leaf of the key table.
size_t MiddleLeafPage(const std::string& bytes, size_t pageSize) {
  const size_t pages = bytes.size() / pageSize;
  // n counts from 0, whereas SQLite numbers pages from 1. With 30 pages the search starts at n =
  // 15 and only moves towards the end of the file.
  for (size_t n = pages / 2; n < pages; ++n) {
    // The first byte of a b-tree page gives its type in SQLite's file format, and 0x0A marks a
    // leaf of an index tree.
    if (static_cast<unsigned char>(bytes[n * pageSize]) == 0x0A) return n;
  }
  // Zero can stand for "none found" because the file begins with the database header, not with a
  // leaf.
  return 0;
}

TEST_F(PrefsFaults, OneDamagedPageKeepsTheRowsOfTheOtherPages) {
  constexpr size_t kRows = 2000;
  struct Case {
    const char* what;
    bool keepCopy;
  };
  for (const Case c : {Case{"with the copy of the last clean start", true}, Case{"without a copy", false}}) {
    SCOPED_TRACE(c.what);
    TempDir d;
    const fs::path file = d / Prefs::kDatabaseFile;
    {
      auto p = Prefs::Open(d.path());
      // Nothing is committed here, so the rows reach the disk only because closing the store saves
      // them.
      for (size_t i = 0; i < kRows; ++i) p->Put(Key(i), "value-" + std::to_string(i));
    }
    Prefs::Open(d.path()).reset();  // a clean start: the copy now holds every row
    if (!c.keepCopy) fs::remove(d / "prefs.sqlite.last-good");
    std::string bytes = ReadFile(file);
    // Rows still waiting in the write-ahead log could hide the damage done to the main file, so
    // the log must be gone or empty.
    ASSERT_FALSE(fs::exists(d / "prefs.sqlite-wal") && fs::file_size(d / "prefs.sqlite-wal") > 0);
    const size_t page = MiddleLeafPage(bytes, 4096);
    ASSERT_GT(page, 1u);
    // Overwrites exactly one page with a changing pattern: 0x5A, then 0x5A ^ 7 = 0x5D, and so on.
    // The first byte is no longer a valid page type, and the neighbouring pages keep their
    // contents.
    for (size_t i = 0; i < 4096; ++i) bytes[page * 4096 + i] = static_cast<char>(0x5A ^ (i * 7));
    WriteFile(file, bytes);

    log.Clear();
    auto p = Prefs::Open(d.path());
    EXPECT_TRUE(p->IsPersistent());
    EXPECT_TRUE(fs::exists(d / "prefs.sqlite.corrupt-1"));
    size_t kept = 0;
    // Compares full values, so a row that comes back garbled counts as lost.
    for (size_t i = 0; i < kRows; ++i) kept += p->String(Key(i)) == "value-" + std::to_string(i);
    if (c.keepCopy) {
      EXPECT_EQ(kept, kRows);
      EXPECT_TRUE(log.Contains("were lost and take their values from the last clean start"));
    } else {
      // One page holds well under 200 of these rows.
      EXPECT_LT(kept, kRows);
      // More than 1800 of the 2000 rows must survive, which rules out a recovery that stops
      // reading at the damaged page.
      EXPECT_GT(kept, kRows - 200);
      EXPECT_TRUE(log.Contains("could still be read"));
    }
    EXPECT_GE(log.Count(LogType::Error), 1u);
    // What was kept is in the new file, not only in memory.
    p.reset();
    size_t again = 0;
    auto q = Prefs::Open(d.path());
    for (size_t i = 0; i < kRows; ++i) again += q->Has(Key(i));
    EXPECT_EQ(again, kept);
  }
}

TEST_F(PrefsFaults, EraseAllAlsoEmptiesTheCopyOfTheLastCleanStart) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("a", 1);
  }
  // The temporary store is destroyed at the end of this statement, so the file is closed before it
  // is overwritten below.
  Prefs::Open(dir.path())->EraseAll();
  // A damaged store must not bring back what the player deleted.
  WriteFile(dir / Prefs::kDatabaseFile, std::string(8192, '\x5a'));
  EXPECT_FALSE(Prefs::Open(dir.path())->Has("a"));
}

// The copy of the last clean start, read as the store would read it.
size_t RowsInCopy(const fs::path& dir) {
  // The connection is declared before the statement so that it is destroyed after it; a statement
  // has to be finalized before its connection closes.
  sql::Db db;
  sql::Stmt n;
  // Opened read-only so that counting cannot change the copy. A result of 0 means either no rows
  // or a copy that could not be read.
  if (db.OpenReadOnly((dir / "prefs.sqlite.last-good").string(), false) != SQLITE_OK ||
      n.Prepare(db.get(), "SELECT count(*) FROM prefs") != SQLITE_OK || n.Step() != SQLITE_ROW) {
    return 0;
  }
  return static_cast<size_t>(n.ColumnInt(0));
}

// Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
// calling test carries on.
void MakeDatabase(const fs::path& file, const char* sql) {
  sql::Db db;
  ASSERT_EQ(db.Open(file.string()), SQLITE_OK);
  ASSERT_EQ(db.Exec(sql), SQLITE_OK) << db.Error();
}

TEST_F(PrefsFaults, AStoreWithoutRowsOfItsOwnIsRestoredFromTheCopyAndNeverReplacesIt) {
  constexpr size_t kRows = 864;
  struct Case {
    const char* what;
    void (*damage)(const fs::path& file);
  };
  // The last three are healthy databases that are simply not this store. The view even answers a
  // query for key, kind and value with one row, so being readable is not enough to be accepted.
  const Case cases[] = {
      {"missing", [](const fs::path& f) { fs::remove(f); }},
      {"0 bytes", [](const fs::path& f) { WriteFile(f, std::string()); }},
      {"a directory", [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"another schema", [](const fs::path& f) {
         fs::remove(f);
         MakeDatabase(f, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
       }},
      {"prefs with other columns", [](const fs::path& f) {
         fs::remove(f);
         MakeDatabase(f, "CREATE TABLE prefs(name TEXT, data BLOB)");
       }},
      {"a view for its table", [](const fs::path& f) {
         fs::remove(f);
         MakeDatabase(f, "CREATE VIEW prefs(key, kind, value) AS SELECT 'Stage', 0, 9");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    const fs::path file = d / Prefs::kDatabaseFile;
    {
      auto p = Prefs::Open(d.path());
      for (size_t i = 0; i < kRows; ++i) p->Put(Key(i), int32_t(i));
    }
    Prefs::Open(d.path()).reset();  // a clean start: the copy now holds every row
    ASSERT_EQ(RowsInCopy(d.path()), kRows);
    // A log left from the old database must not be applied to the file that takes its place.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(d / (std::string(Prefs::kDatabaseFile) + suffix));
    c.damage(file);

    log.Clear();
    {
      auto p = Prefs::Open(d.path());
      EXPECT_TRUE(p->IsPersistent());
      // Exactly 864 entries: none is missing, and no foreign row such as the view's "Stage" has
      // slipped in.
      EXPECT_EQ(p->Dump().size(), kRows);
      EXPECT_EQ(p->Int(Key(kRows - 1)), int32_t(kRows - 1));
    }
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    // The copy was the only source of the rows, so restoring from it must leave it complete.
    EXPECT_EQ(RowsInCopy(d.path()), kRows);
    // Written back: the next start finds them in the store itself, in silence.
    log.Clear();
    EXPECT_EQ(Prefs::Open(d.path())->Dump().size(), kRows);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
    EXPECT_EQ(RowsInCopy(d.path()), kRows);
  }
}

TEST_F(PrefsFaults, ANewPlayerWithNoStoreAndNoCopyStartsInSilence) {
  auto p = Prefs::Open(dir.path());
  EXPECT_TRUE(p->IsPersistent());
  EXPECT_TRUE(p->Dump().empty());
  // A missing store is an Error only when a copy shows that there was something to lose; a first
  // start logs nothing at all.
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(PrefsFaults, ErasingTheLastKeyAlsoEmptiesTheCopy) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("a", 1);
  }
  {
    // This open finds a row and so copies "a". If the erase left that copy alone, the next open
    // would see an empty store and bring the key back.
    auto p = Prefs::Open(dir.path());
    p->Erase("a");
  }
  EXPECT_FALSE(Prefs::Open(dir.path())->Has("a"));
}

// Runs in a child process: a read-only folder cannot be had as root, so root drops to
// an unprivileged user that owns the folder.
[[noreturn]] void ReadOnlyFolderCase(const fs::path& d) {
  auto fail = [](const char* what) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    // _exit skips the flushing of stdio buffers, so the message is pushed out by hand.
    std::fflush(stderr);
    _exit(1);
  };
  if (::geteuid() == 0) {
    // The iterator visits what is inside the folder but not the folder itself, which is why that
    // gets its own chown below.
    for (const auto& e : fs::recursive_directory_iterator(d)) {
      if (::lchown(e.path().c_str(), 65534, 65534) != 0) fail("chown");
    }
    // The group is dropped first, because after setuid the process no longer has the right to
    // change it.
    if (::chown(d.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) fail("drop root");
  }
  // With 0500 the files can be listed and read, but none can be created in the folder, including
  // the side files SQLite needs for writing.
  if (::chmod(d.c_str(), 0500) != 0) fail("chmod");
  LogCapture log;
  {
    auto p = Prefs::Open(d);
    if (p->Int("Stage") != 7 || p->String("Name") != "stored") fail("the stored game was not read");
    p->Put("Stage", 8);
    if (p->Commit()) fail("a save into a read-only folder reported success");
    if (log.Count(LogType::Warning) == 0 || !log.Contains("the save was not written")) fail("no Warning");
    if (p->Int("Stage") != 8) fail("the change was not kept in memory");
    if (::chmod(d.c_str(), 0700) != 0) fail("chmod back");
    p->Put("Coins", 3);
    // The same open store has to recover. This commit must carry the earlier Stage change as well
    // as Coins, as the reopening below confirms.
    if (!p->Commit()) fail("the save after the folder came back failed");
  }
  auto p = Prefs::Open(d);
  if (p->Int("Stage") != 8 || p->Int("Coins") != 3 || p->String("Name") != "stored") fail("not everything stored");
  _exit(0);
}

TEST_F(PrefsFaults, AReadOnlyFolderIsPlayedFromAndALaterSaveStoresEverything) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("Stage", 7);
    p->Put("Name", "stored");
  }
  // In this style the child starts the test binary afresh and runs this test again up to
  // EXPECT_EXIT, so it also repeats the saving above.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadOnlyFolderCase(dir.path()), ::testing::ExitedWithCode(0), "");
}

TEST_F(PrefsFaults, AHeldWriteLockDelaysTheSaveBrieflyAndTheNextSaveStoresEverything) {
  auto p = Prefs::Open(dir.path());
  p->Put("before", 1);
  ASSERT_TRUE(p->Commit());

  sql::Db other;
  ASSERT_EQ(other.Open((dir / Prefs::kDatabaseFile).string()), SQLITE_OK);
  // Takes SQLite's write lock immediately, without any write having to follow.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  p->Put("during", 2);
  p->Erase("before");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(p->Commit());
  const auto waited = std::chrono::steady_clock::now() - start;
  // The wait is a few milliseconds; the bound is loose so a busy machine cannot fail it.
  EXPECT_LT(waited, std::chrono::milliseconds(500));
  EXPECT_TRUE(log.Contains("the save was not written"));
  // A failed commit keeps its changes pending, both the new key and the erase, and reads already
  // see them.
  EXPECT_TRUE(p->HasUncommittedChanges());
  EXPECT_EQ(p->Int("during"), 2);

  ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
  other.Close();
  p->Put("after", 3);
  // One commit now stores all three changes: "during" and the erase of "before" from the failed
  // attempt, and "after".
  ASSERT_TRUE(p->Commit());
  p.reset();
  auto q = Prefs::Open(dir.path());
  EXPECT_FALSE(q->Has("before"));
  EXPECT_EQ(q->Int("during"), 2);
  EXPECT_EQ(q->Int("after"), 3);
}

TEST(ProtectedStoreFormat, RefusesBytesAfterTheLastEntryEvenWithAValidCheckSum) {
  PrefMap values{{"NCMBPassword", PrefValue(std::string("pw"))}, {"n", PrefValue(int32_t{5})}};
  crypto::Bytes good = ProtectedStore::Encode(values);
  PrefMap out;
  ASSERT_TRUE(ProtectedStore::Decode(good, out));
  EXPECT_EQ(out, values);

  struct Case {
    const char* what;
    crypto::Bytes extra;
  };
  for (const Case& c : {Case{"one byte", {0x00}}, Case{"a second entry's worth", crypto::Bytes(13, 0x41)}}) {
    SCOPED_TRACE(c.what);
    // Drops the four checksum bytes at the end so that the extra bytes become part of the checked
    // data.
    crypto::Bytes longer(good.begin(), good.end() - 4);
    longer.insert(longer.end(), c.extra.begin(), c.extra.end());
    const uint32_t crc = crypto::Crc32(longer);
    // Lowest byte first: a checksum of 0x12345678 is appended as 78 56 34 12. As it matches, the
    // refusal has to come from the bytes left over after the last entry.
    for (int i = 0; i < 4; ++i) longer.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    EXPECT_FALSE(ProtectedStore::Decode(longer, out));
    // The same bytes after the check sum break the check sum itself.
    crypto::Bytes after = good;
    after.insert(after.end(), c.extra.begin(), c.extra.end());
    EXPECT_FALSE(ProtectedStore::Decode(after, out));
  }
}

}  // namespace
}  // namespace engine
