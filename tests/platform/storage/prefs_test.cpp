// The preference store: kinds, defaults, durability, bad input, corruption, secrets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/storage/Prefs.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// prefix + n, built by appending (g++ 12 warns falsely on "literal" + string at -O2).
std::string Key(const char* prefix, size_t n) {
  std::string k(prefix);
  k += std::to_string(n);
  return k;
}

// Each test gets its own folder and its own log capture. Protected-key declarations and the global
// instance are static state of Prefs, shared by all tests in the process, so the fixture resets
// them around every test.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::ClearProtectedDeclarations();
    Prefs::DeclareProtected("NCMBPassword");
    Prefs::DeclareProtected("InheritanceSaveData");
  }
  void TearDown() override {
    // The global instance closes while the protected names are still declared and while dir still
    // exists, since members are destroyed only after TearDown.
    Prefs::CloseInstance();
    Prefs::ClearProtectedDeclarations();
  }
  // Opens another store on the same folder. Some tests call it while the first store is still
  // open, to see what has already reached the disk without a Commit or a close.
  std::unique_ptr<Prefs> Reopen() { return Prefs::Open(dir.path()); }
  // Every byte SQLite keeps for the store, journal included.
  std::string DatabaseBytes() const {
    std::string all;
    // In write-ahead mode SQLite can hold recent changes in the -wal file before they reach the
    // main one, so a search of the main file alone could miss text that is on disk.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      all += ReadFile(dir.path() / (std::string(Prefs::kDatabaseFile) + suffix));
    }
    return all;
  }
  TempDir dir;
  LogCapture log;
};

TEST_F(PrefsTest, ValuesRoundTripExactlyThroughTheFile) {
  const int32_t ints[] = {0, -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  // These values expose a lossy round trip: -0.0f loses its sign, the denormal becomes 0, or the
  // NaN loses its payload if the store goes through rounded text or arithmetic.
  const float floats[] = {0.1f, -0.0f, 1e-45f /* denormal */, std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc01234u) /* NaN */};
  // The explicit length 3 keeps the NUL and the b; built from the bare literal, the string would
  // end after "a". The last one is 1,048,576 bytes long.
  const std::string strings[] = {"", "plain", "\xe3\x81\x82\xf0\x9f\x98\x80", std::string("a\0b", 3),
                                 std::string(1 << 20, 'x')};
  {
    auto p = Prefs::Open(dir.path());
    for (size_t i = 0; i < std::size(ints); ++i) ASSERT_TRUE(p->Put(Key("i", i), ints[i]));
    for (size_t i = 0; i < std::size(floats); ++i) ASSERT_TRUE(p->Put(Key("f", i), floats[i]));
    for (size_t i = 0; i < std::size(strings); ++i) ASSERT_TRUE(p->Put(Key("s", i), strings[i]));
    ASSERT_TRUE(p->Commit());
  }
  auto p = Reopen();
  // A store that fell back to memory would hold none of the values, so this stops the test before
  // the loops report every key as wrong.
  ASSERT_TRUE(p->IsPersistent());
  // The default 7 is not among the stored numbers, so a lost key cannot pass as a stored one. The
  // "?" for the strings works the same way.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(p->Int(Key("i", i), 7), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    // Bits are compared because == would call -0.0f equal to 0.0f and a NaN unequal to itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(p->Float(Key("f", i), 7.0f)), std::bit_cast<uint32_t>(floats[i]));
  }
  for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(p->String(Key("s", i), "?"), strings[i]);
}

TEST_F(PrefsTest, AbsentKeyAndOtherKindGiveTheDefault) {
  auto p = Prefs::Open(dir.path());
  EXPECT_FALSE(p->Has("OpenRoomId"));
  EXPECT_EQ(p->Int("OpenRoomId", -1), -1);
  p->Put("OpenRoomId", 0);  // a stored 0 differs from absent
  EXPECT_TRUE(p->Has("OpenRoomId"));
  EXPECT_EQ(p->Int("OpenRoomId", -1), 0);
  // Kinds are not converted: the stored int 0 read as a float gives the default 2.5, not 0.0.
  EXPECT_EQ(p->Float("OpenRoomId", 2.5f), 2.5f);
  EXPECT_EQ(p->String("OpenRoomId", "d"), "d");
  p->Put("OpenRoomId", "text");  // a Put may change the kind
  EXPECT_EQ(p->Int("OpenRoomId", -1), -1);
  EXPECT_EQ(p->String("OpenRoomId"), "text");
  p->Erase("OpenRoomId");
  EXPECT_FALSE(p->Has("OpenRoomId"));
  EXPECT_EQ(p->String("OpenRoomId", "d"), "d");
}

TEST_F(PrefsTest, CommitAndOrderlyCloseKeepChangesErasesIncluded) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("a", 1);
    p->Put("b", 2);
    ASSERT_TRUE(p->Commit());
    // From here on nothing is committed explicitly, so the erase of "a" and the new "c" can reach
    // the file only through the close at the end of the block.
    p->Erase("a");
    p->Put("c", 3.5f);
    EXPECT_TRUE(p->HasUncommittedChanges());
  }  // destruction is an orderly close
  auto p = Reopen();
  EXPECT_FALSE(p->Has("a"));
  EXPECT_EQ(p->Int("b"), 2);
  EXPECT_EQ(p->Float("c"), 3.5f);
}

TEST_F(PrefsTest, GlobalInstanceIsResettableAndCommitsOnClose) {
  Prefs::Instance().Put("early", 1);  // before any folder: memory only, with a warning
  EXPECT_GE(log.Count(LogType::Warning), 1u);
  Prefs::OpenInstance(dir.path()).Put("k", 42);
  // Opening the folder replaces the memory store, and what was put there earlier is not carried
  // over.
  EXPECT_FALSE(Prefs::Instance().Has("early"));
  Prefs::CloseInstance();
  // No Commit was called after the Put, so finding 42 here shows that CloseInstance wrote it.
  EXPECT_EQ(Reopen()->Int("k"), 42);
}

TEST_F(PrefsTest, DumpIsSortedWithKindsAndExactFloatText) {
  auto p = Prefs::Open(dir.path());
  p->Put("zeta", "z");
  p->Put("alpha", 0.1f);
  p->Put("mid", -7);
  p->Put("NCMBPassword", "hidden");
  // The entries are expected in key order, not in the order they were put, and without the
  // protected key: four were stored and three are listed. The float appears as "0.1", not as
  // 0.100000001.
  const std::vector<PrefEntry> expected = {
      {"alpha", PrefKind::Float, "0.1"}, {"mid", PrefKind::Int, "-7"}, {"zeta", PrefKind::String, "z"}};
  EXPECT_EQ(p->Dump(), expected);
  // One line per entry, whatever the text holds.
  EXPECT_EQ(DumpLine({"a\tb", PrefKind::String, std::string("x\ny\\\0", 5)}), "a\\tb\tstring\tx\\ny\\\\\\x00");
  EXPECT_EQ(DumpLine(expected[0]), "alpha\tfloat\t0.1");
}

TEST_F(PrefsTest, BadKeysAndValuesAreRefusedWithoutHarm) {
  struct Case {
    std::string key;
    size_t valueBytes;
    bool keyOk, valueOk;
  };
  // The limits are inclusive: a key of kMaxKeyBytes is taken and one byte more is refused, and the
  // same holds for values at kMaxStringBytes. An empty key or one with a NUL is refused, but bytes
  // that are not UTF-8 are allowed.
  const Case cases[] = {
      {"", 1, false, true},
      {std::string("a\0b", 3), 1, false, true},
      {std::string(Prefs::kMaxKeyBytes + 1, 'k'), 1, false, true},
      {std::string(Prefs::kMaxKeyBytes, 'k'), 1, true, true},
      {"huge", Prefs::kMaxStringBytes + 1, true, false},
      {"big", Prefs::kMaxStringBytes, true, true},
      {"\xff\xfe not utf-8", 1, true, true},
  };
  auto p = Prefs::Open(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.substr(0, 16));
    const bool ok = c.keyOk && c.valueOk;
    // Clearing per case ties the warning count to this Put alone; otherwise the warning of an
    // earlier refused case would fail the next accepted one.
    log.Clear();
    EXPECT_EQ(p->Put(c.key, std::string(c.valueBytes, 'v')), ok);
    EXPECT_EQ(log.Count(LogType::Warning) > 0, !ok);
    EXPECT_EQ(p->Has(c.key), ok);
    // A bad key is refused for the other calls too: a Put of another kind and an Erase return
    // false, and a read gives the default.
    if (!c.keyOk) {
      EXPECT_FALSE(p->Put(c.key, 5));
      EXPECT_FALSE(p->Erase(c.key));
      EXPECT_EQ(p->Int(c.key, 9), 9);
    }
  }
  ASSERT_TRUE(p->Commit());
  // Reopen runs before the assignment destroys the old store, so for a moment both are open. The
  // new one can count only on what the Commit above has written.
  p = Reopen();
  for (const auto& c : cases) {
    if (c.keyOk && c.valueOk) {
      EXPECT_EQ(p->String(c.key).size(), c.valueBytes);
    }
  }
  EXPECT_FALSE(p->Has("huge"));
}

TEST_F(PrefsTest, CorruptDatabaseIsMovedAsideAndAFreshOneUsed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"garbage bytes", [](const fs::path& f) { WriteFile(f, std::string(4096, '\x5a')); }},
      {"header then garbage",
       [](const fs::path& f) { WriteFile(f, std::string("SQLite format 3\0", 16) + std::string(8000, '\x01')); }},
      {"scribbled pages",
       [](const fs::path& f) {
         std::string bytes = ReadFile(f);
         // In a lambda ASSERT leaves only the lambda, not the test. The size check makes sure that
         // the loop below has plenty of bytes past 4096 to overwrite.
         ASSERT_GT(bytes.size(), 20000u);
         // The first 4096 bytes stay intact, so the file still begins with a valid SQLite header
         // and the damage lies further in. Every seventh byte gets the low 8 bits of i * 31: 0 at
         // 4096, 217 at 4103.
         for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
         WriteFile(f, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder per case means each damaged file is the first one there, so each is expected under
    // the suffix .corrupt-1.
    TempDir d;
    const fs::path file = d.path() / Prefs::kDatabaseFile;
    {
      auto p = Prefs::Open(d.path());
      // The many entries make the file big enough for the scribbling case. The close at the end of
      // the block writes them, and it must come before the damage.
      for (int i = 0; i < 2000; ++i) p->Put(Key("key", i), Key("value", i));
    }
    c.damage(file);
    const std::string damaged = ReadFile(file);
    log.Clear();
    auto p = Prefs::Open(d.path());
    EXPECT_GE(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(p->IsPersistent());
    EXPECT_FALSE(p->Has("key1"));
    // The damaged file is kept byte for byte under its new name, not deleted or partly repaired.
    EXPECT_EQ(ReadFile(d.path() / (std::string(Prefs::kDatabaseFile) + ".corrupt-1")), damaged);
    p->Put("after", 1);
    ASSERT_TRUE(p->Commit());
    // The store is closed before the next line opens the folder again, so that read comes from the
    // file of the fresh database.
    p.reset();
    EXPECT_EQ(Prefs::Open(d.path())->Int("after"), 1);
  }
}

TEST_F(PrefsTest, ProtectedKeysStayOutOfTheDatabaseAndTheLog) {
  const std::string secret = "s3cret-Qx81-pass";
  const std::string takeOver = "{\"m_Data\":\"take-over-record-77\"}";
  {
    auto p = Prefs::Open(dir.path());
    p->Put("plain", "visible");
    ASSERT_TRUE(p->Put("NCMBPassword", secret));
    ASSERT_TRUE(p->Put("InheritanceSaveData", takeOver));
    ASSERT_TRUE(p->Commit());
    EXPECT_EQ(p->String("NCMBPassword"), secret);
    EXPECT_TRUE(p->Has("InheritanceSaveData"));
    EXPECT_NE(DatabaseBytes().find("visible"), std::string::npos);  // the grep does see data
    EXPECT_EQ(DatabaseBytes().find(secret), std::string::npos);
    EXPECT_EQ(DatabaseBytes().find("take-over-record-77"), std::string::npos);
    // Not even the name of a protected key may appear in the database, only its absence.
    EXPECT_EQ(DatabaseBytes().find("NCMBPassword"), std::string::npos);
  }
  struct stat st {};
  ASSERT_EQ(::stat((dir / Prefs::kProtectedFile).c_str(), &st), 0);
  // The mask keeps the nine permission bits: 0600 lets the owner read and write and gives group
  // and others nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  auto p = Reopen();
  EXPECT_EQ(p->String("NCMBPassword"), secret);
  EXPECT_EQ(p->String("InheritanceSaveData"), takeOver);
  EXPECT_TRUE(p->Erase("NCMBPassword"));
  EXPECT_FALSE(p->Has("NCMBPassword"));
  // p is still open and has not committed, so an erase of a protected key must reach the disk at
  // once.
  EXPECT_FALSE(Reopen()->Has("NCMBPassword"));
  // The capture has run since the fixture was built, so this covers the messages of both stores,
  // the reopening and the erase.
  for (const auto& m : log.messages()) {
    EXPECT_EQ(m.text.find(secret), std::string::npos) << m.text;
    EXPECT_EQ(m.text.find("take-over-record-77"), std::string::npos) << m.text;
  }
}

TEST_F(PrefsTest, KeyStoredBeforeItWasDeclaredProtectedLeavesTheDatabase) {
  Prefs::ClearProtectedDeclarations();
  // The temporary store is destroyed at the end of this statement, and that close writes the value
  // to the database as an ordinary key.
  Prefs::Open(dir.path())->Put("NCMBPassword", "old-plain-secret");
  // Without this check the last expectation could pass simply because the text had never been in
  // the file.
  ASSERT_NE(DatabaseBytes().find("old-plain-secret"), std::string::npos);
  Prefs::DeclareProtected("NCMBPassword");
  EXPECT_EQ(Reopen()->String("NCMBPassword"), "old-plain-secret");
  // SQLite can leave the bytes of a deleted row in free space, so the raw files are searched
  // instead of asking whether the key is there.
  EXPECT_EQ(DatabaseBytes().find("old-plain-secret"), std::string::npos);
}

TEST_F(PrefsTest, DamagedProtectedFileIsResetWithAnErrorAndNoSecret) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("NCMBPassword", "pw-in-damaged-file");
    p->Put("plain", 1);
  }
  std::string bytes = ReadFile(dir / Prefs::kProtectedFile);
  // Flips a single bit in the middle and keeps the length, so the change must be noticed from the
  // content, not from the size.
  bytes[bytes.size() / 2] ^= 0x40;
  WriteFile(dir / Prefs::kProtectedFile, bytes);
  log.Clear();
  auto p = Reopen();
  EXPECT_GE(log.Count(LogType::Error), 1u);
  EXPECT_FALSE(log.Contains("pw-in-damaged-file"));
  EXPECT_FALSE(p->Has("NCMBPassword"));
  // The two stores fail separately: the ordinary values survive the loss of the protected file.
  EXPECT_EQ(p->Int("plain"), 1);
  EXPECT_TRUE(p->Put("NCMBPassword", "fresh"));
  EXPECT_EQ(Reopen()->String("NCMBPassword"), "fresh");
}

TEST_F(PrefsTest, EraseAllClearsBothStoresDurably) {
  {
    auto p = Prefs::Open(dir.path());
    p->Put("a", 1);
    p->Put("b", "x");
    p->Put("NCMBPassword", "pw");
    p->Commit();
    p->Put("pending", 2);
    EXPECT_TRUE(p->EraseAll());
    // EraseAll also drops the uncommitted "pending" and leaves nothing to commit, so the later
    // close cannot bring that key back.
    EXPECT_FALSE(p->HasUncommittedChanges());
    EXPECT_FALSE(p->Has("a"));
    p->Put("afterwards", 3);  // the store goes on being usable
  }
  EXPECT_FALSE(fs::exists(dir / Prefs::kProtectedFile));
  auto p = Reopen();
  std::vector<PrefEntry> expected = {{"afterwards", PrefKind::Int, "3"}};
  EXPECT_EQ(p->Dump(), expected);
  EXPECT_FALSE(p->Has("NCMBPassword"));
}

TEST_F(PrefsTest, UnusableFolderFallsBackToMemory) {
  // A regular file stands where a parent folder is needed, so "sub" cannot be created under it.
  WriteFile(dir / "file", "not a folder");
  auto p = Prefs::Open(dir / "file" / "sub");
  EXPECT_GE(log.Count(LogType::Error), 1u);
  EXPECT_FALSE(p->IsPersistent());
  EXPECT_TRUE(p->Put("k", 1));
  EXPECT_EQ(p->Int("k"), 1);
  // Put succeeds in memory, but Commit reports false because nothing can be made durable.
  EXPECT_FALSE(p->Commit());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PrefsRevision, MovesOnlyWhenAReadCouldGiveSomethingElse) {
  Prefs::ClearProtectedDeclarations();
  auto p = Prefs::InMemory();
  p->Put("n", 1);
  p->Put("s", "text");
  uint64_t last = p->Revision();
  EXPECT_NE(last, 0u);
  // Each call compares with the revision seen by the previous call and then takes the new one as
  // the base, so an expectation covers only the steps since the last one.
  auto moved = [&] {
    const uint64_t now = p->Revision();
    const bool m = now != last;
    last = now;
    return m;
  };
  // No change: the same values again, reads, commits, erasing what is not there.
  p->Put("n", 1);
  p->Put("s", std::string_view("text"));
  (void)p->Int("n");
  p->Commit();
  p->Erase("absent");
  EXPECT_FALSE(moved());
  p->Put("n", 2);
  EXPECT_TRUE(moved());
  p->Put("n", 2.0f);  // same number, other kind
  EXPECT_TRUE(moved());
  p->Erase("s");
  EXPECT_TRUE(moved());
  Prefs::DeclareProtected("n");  // reads of "n" now go elsewhere
  EXPECT_TRUE(moved());
  // Declaring a name that is already protected changes no read, so the revision stays.
  Prefs::DeclareProtected("n");
  EXPECT_FALSE(moved());
  p->Put("n", 5);
  EXPECT_TRUE(moved());
  Prefs::ClearProtectedDeclarations();
  EXPECT_TRUE(moved());
  p->EraseAll();
  EXPECT_TRUE(moved());
}

// A key's revision stays while its value does, whatever happens to other keys, and
// moves with every change of its own value, its protection or the store it comes from.
TEST_F(PrefsTest, AKeyRevisionMovesOnlyWithWhatThatKeyReads) {
  auto p = Reopen();
  p->Put("a", 1);
  p->Put("b", std::string_view("text"));
  // 0 means that there is no revision to compare: the key is absent, invalid or protected.
  EXPECT_EQ(p->KeyRevision("absent"), 0u);
  EXPECT_EQ(p->KeyRevision(""), 0u);
  p->Put("NCMBPassword", std::string_view("secret"));
  EXPECT_EQ(p->KeyRevision("NCMBPassword"), 0u);  // protected
  uint64_t last = p->KeyRevision("a");
  EXPECT_NE(last, 0u);
  EXPECT_NE(last, p->KeyRevision("b"));
  p->Put("a", 1);
  p->Put("b", std::string_view("other"));
  p->Put("c", 3);
  p->Erase("d");
  (void)p->Int("a");
  p->Commit();
  EXPECT_EQ(p->KeyRevision("a"), last);
  uint64_t withText = 1;
  EXPECT_EQ(p->StringView("b", "", withText), "other");
  // StringView reports the revision belonging to the text it returns. It is nonzero here, so the 0
  // after the protected read below must have been written by that call.
  EXPECT_EQ(withText, p->KeyRevision("b"));
  EXPECT_EQ(p->StringView("NCMBPassword", "", withText), "secret");
  EXPECT_EQ(withText, 0u);
  EXPECT_EQ(p->StringView("absent", "def", withText), "def");
  EXPECT_EQ(withText, 0u);
  struct Row {
    const char* what;
    void (*change)(Prefs& p);
  };
  // The rows run in order on one store, each starting from what the row before left. After the
  // second row the value always ends as 2.0f again, yet the revision must still move, because the
  // key was gone or protected in between.
  const Row rows[] = {
      {"another value", [](Prefs& p) { p.Put("a", 2); }},
      {"the same number as a float", [](Prefs& p) { p.Put("a", 2.0f); }},
      {"erased and written back", [](Prefs& p) { p.Erase("a"), p.Put("a", 2.0f); }},
      {"erased with every key and written back", [](Prefs& p) { p.EraseAll(), p.Put("a", 2.0f); }},
      {"protected and back", [](Prefs&) { Prefs::DeclareProtected("a"), Prefs::ClearProtectedDeclarations(); }},
  };
  for (const Row& row : rows) {
    row.change(*p);
    const uint64_t now = p->KeyRevision("a");
    EXPECT_NE(now, 0u) << row.what;
    EXPECT_NE(now, last) << row.what;
    EXPECT_EQ(p->KeyRevision("a"), now) << row.what;
    last = now;
  }
  p->Erase("a");
  EXPECT_EQ(p->KeyRevision("a"), 0u);
  p->Put("a", 2.0f);
  p->Commit();
  last = p->KeyRevision("a");
  p.reset();
  auto reopened = Reopen();
  EXPECT_EQ(reopened->Float("a"), 2.0f);
  EXPECT_NE(reopened->KeyRevision("a"), 0u);
  // The value is the same after reopening but the revision is not, so a number remembered from the
  // closed store does not match the new one.
  EXPECT_NE(reopened->KeyRevision("a"), last);
  auto memory = Prefs::InMemory();
  memory->Put("a", 2.0f);
  EXPECT_NE(memory->KeyRevision("a"), reopened->KeyRevision("a"));
}

TEST(PrefsStringView, GivesTheStoredTextOrTheDefault) {
  auto p = Prefs::InMemory();
  p->Put("s", std::string_view("a\0b", 3));
  p->Put("n", 1);
  EXPECT_EQ(p->StringView("s"), std::string_view("a\0b", 3));
  // An int under the key counts as no text, so the default comes back, just as for an absent key.
  EXPECT_EQ(p->StringView("n", "def"), "def");
  EXPECT_EQ(p->StringView("absent", "def"), "def");
  EXPECT_EQ(p->StringView(""), "");
}

TEST(PrefsRevision, NoTwoStoresShareOne) {
  auto a = Prefs::InMemory();
  auto b = Prefs::InMemory();
  EXPECT_NE(a->Revision(), b->Revision());
  a->Put("k", 1);
  b->Put("k", 1);
  // Both stores went through the same steps, so revisions counted separately from a common start
  // would be equal here.
  EXPECT_NE(a->Revision(), b->Revision());
}

}  // namespace
}  // namespace engine
