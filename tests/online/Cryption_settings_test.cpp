// The default pass phrase from the settings file, and the file forms of the container.
#include <gtest/gtest.h>

#include <fstream>

#include "online/zorvHeader.h"
#include "online/zorvUtilCryption.h"
#include "platform/storage/Assets.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
namespace fs = std::filesystem;

// Each test gets a temporary folder that serves both as a replacement asset root and as a place
// for record files.
class CryptionSettings : public wftest::SourceAssetsTest {
 protected:
  // An asset folder holding only the given settings text.
  void UseSettings(const std::string& text) {
    fs::create_directories(root.Path() / "settings");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the reload below looks for it.
    std::ofstream(root.Path() / "settings" / "zorvUtilCryption.json") << text;
    engine::Assets::SetRoot(root.Path());
    // This comes after the root has changed, so the default is taken from the new folder. It also
    // discards a value given through SetDef.
    zorvUtilCryption::ReloadDef();
  }
  bool LogMentions(std::string_view s) const {
    for (const auto& l : LogLines()) {
      if (l.find(s) != std::string::npos) return true;
    }
    return false;
  }
  wftest::TempDir root;
};

TEST_F(CryptionSettings, DefaultPassPhraseComesFromThePackagedSettings) {
  const std::string& def = zorvUtilCryption::Def();
  ASSERT_TRUE(zorvUtilCryption::IsDefText(def));
  // Sealing with no pass phrase and with the default one are the same thing.
  auto data = zorvUtilCryption::CreateEncryptBinary("record", "", "h");
  ASSERT_TRUE(data);
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(*data, ""), "record");
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(*data, def), "record");
  // The pass phrase must not reach the log, whether it was passed in or filled in as the default.
  EXPECT_FALSE(LogMentions(def));
}

TEST_F(CryptionSettings, OverrideAndInvalidValues) {
  zorvUtilCryption::SetDef("0123456789ABCDEF");
  // This record is well formed and is opened again in the loop, so a failure there can be put down
  // to the missing pass phrase.
  auto data = zorvUtilCryption::CreateEncryptBinary("x", "", std::nullopt);
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(*data, "0123456789ABCDEF"), "x");

  // A default needs exactly 16 printable characters. The rows have 5, then 17, then 15 plus a
  // newline, which is the right length with a control character; the rest have a number, no key
  // and no JSON at all.
  const char* invalid[] = {"{\"Def\":\"short\"}", "{\"Def\":\"0123456789ABCDEFG\"}", "{\"Def\":\"0123456789ABCDE\\n\"}",
                           "{\"Def\":16}", "{}", "not json"};
  for (const char* text : invalid) {
    UseSettings(text);
    EXPECT_EQ(zorvUtilCryption::Def(), "") << text;
    // No built-in fallback: an empty pass phrase then seals and opens nothing.
    EXPECT_FALSE(zorvUtilCryption::CreateEncryptBinary("x", "", std::nullopt)) << text;
    // Both are fresh in each round, so an error left by the previous text cannot satisfy the
    // check.
    zorvUtilCryption::eERROR_LIST error{};
    std::optional<std::string> header;
    EXPECT_FALSE(zorvUtilCryption::CreateDecryptString(*data, header, "", &error)) << text;
    EXPECT_EQ(error, zorvUtilCryption::eERROR_LIST::NO_PASS);
  }
  // Sixteen characters again, this time with punctuation and a space, all of which are allowed.
  UseSettings("{\"Def\":\"~!@#$%^&*()_+ {}\"}");
  EXPECT_EQ(zorvUtilCryption::Def(), "~!@#$%^&*()_+ {}");
  EXPECT_FALSE(LogMentions("~!@#$%^&*()_+ {}"));
}

TEST_F(CryptionSettings, FileForms) {
  const fs::path file = root.Path() / "a" / "b" / "record.bin";
  EXPECT_FALSE(zorvUtilCryption::EncryptToBinaryFile("r", "", "pass", "h"));
  // The folders a and b do not exist yet; writing creates them.
  ASSERT_TRUE(zorvUtilCryption::EncryptToBinaryFile("first", file, "pass", "h"));
  ASSERT_TRUE(zorvUtilCryption::EncryptToBinaryFile("second", file, "pass", "h2"));  // replaces
  std::optional<std::string> header;
  EXPECT_EQ(zorvUtilCryption::DecryptFromBinaryFile(file, header, "pass"), "second");
  EXPECT_EQ(header, "h2");
  EXPECT_EQ(zorvUtilCryption::DecryptFromBinaryFile(file, "pass"), "second");
  // One entry in the folder means that the two writes left no helper file beside the record.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  // A failed read must overwrite the caller's old header, otherwise it could be taken for the
  // missing file's. It becomes an empty string, not an empty optional.
  header = "stale";
  EXPECT_FALSE(zorvUtilCryption::DecryptFromBinaryFile(root.Path() / "missing.bin", header, "pass"));
  EXPECT_EQ(header, "");
  EXPECT_FALSE(zorvUtilCryption::DecryptFromBinaryFile("", header, "pass"));

  // A folder where the file should go: the write fails and says so.
  fs::create_directories(root.Path() / "dir.bin");
  zorvUtilCryption::eERROR_LIST error{};
  EXPECT_FALSE(zorvUtilCryption::EncryptToBinaryFile("r", root.Path() / "dir.bin", "pass", "h", &error));
  EXPECT_EQ(error, zorvUtilCryption::eERROR_LIST::FILE);
}

}  // namespace
