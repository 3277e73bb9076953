// Preference stores demo runs left behind (stage 7 played to its end, then home; a seal
// made and put in the room editor, with a gift in the box), as an earlier build wrote
// them: loading one gives the values it was written from, so a whole save writes every
// record key with the value stored, whether the load starts from a fresh record, runs
// again over the loaded one or over a record holding other values.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Stored = std::variant<int32_t, float, std::string>;
using Keys = std::map<std::string, Stored, std::less<>>;

// "kind<TAB>key<TAB>value" lines as the store's rows hold them: a float as its 32-bit
// pattern, a text ending in a line feed as a "line" without it.
Keys ReadFixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(WF_SOURCE_DIR) / "tests/data/golden" / name);
  Keys keys;
  for (std::string line; std::getline(in, line);) {
    const std::size_t a = line.find('\t');
    const std::size_t b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    const std::string kind = line.substr(0, a);
    const std::string key = line.substr(a + 1, b - a - 1);
    const std::string value = line.substr(b + 1);
    if (kind == "int") {
      int32_t v = 0;
      std::from_chars(value.data(), value.data() + value.size(), v);
      keys[key] = v;
    } else if (kind == "float") {
      uint32_t bits = 0;
      std::from_chars(value.data(), value.data() + value.size(), bits);
      keys[key] = std::bit_cast<float>(bits);
    } else if (kind == "line") {
      keys[key] = value + "\n";
    } else {
      keys[key] = value;
    }
  }
  return keys;
}

void Fill(engine::Prefs& prefs, const Keys& keys) {
  for (const auto& [key, value] : keys) std::visit([&](const auto& v) { prefs.Put(key, v); }, value);
}

class StoredPlayTest : public savetest::SaveDataTest {
 protected:
  // What a whole save of the live record writes, key by key.
  Keys Saved() {
    savetest::RecordingStore out;
    SaveDataManager::SetStore(&out);
    SaveDataManager::Save();
    SaveDataManager::SetStore(&store);
    Keys keys;
    for (const std::string& w : out.writes) {
      const std::size_t space = w.find(' ');
      const std::string key = w.substr(space + 1);
      const std::string kind = w.substr(0, space);
      if (kind == "int") {
        keys[key] = out.Prefs().Int(key, 0);
      } else if (kind == "float") {
        keys[key] = out.Prefs().Float(key, 0.0f);
      } else {
        keys[key] = out.Prefs().String(key, "");
      }
    }
    return keys;
  }

  void ExpectWrittenAsStored(const Keys& stored) {
    const Keys saved = Saved();
    ASSERT_GE(saved.size(), 860u);
    for (const auto& [key, value] : saved) {
      auto it = stored.find(key);
      ASSERT_NE(it, stored.end()) << key;
      EXPECT_EQ(value, it->second) << key;
    }
  }
};

TEST_F(StoredPlayTest, StoresOfARealPlayLoadToTheValuesTheyWereWrittenFrom) {
  struct Row {
    const char* file;
    const char* key;   // a key the play filled
    const char* part;  // a part of its value
  };
  const Row rows[] = {
      {"store_after_stage7_demo.txt", "FieldSaveData6", "\"m_strPath\""},
      {"store_after_room_edit_demo.txt", "RoomEdit_2_Itr0", "Kit_00_Fan"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const Keys stored = ReadFixture(row.file);
    ASSERT_GT(stored.size(), 860u);
    ASSERT_NE(std::get<std::string>(stored.at(row.key)).find(row.part), std::string::npos);
    store.Prefs().EraseAll();
    Fill(store.Prefs(), stored);

    SaveDataManager::Initialize();
    ExpectWrittenAsStored(stored);

    // Again after another writer: every key is read again over the loaded record.
    store.Prefs().Put("TermsOfService", int32_t{1});
    SaveDataManager::Load();
    ExpectWrittenAsStored(stored);

    // Over a record holding other values everywhere.
    savetest::FillSample(R(), 5, 3, 4);
    SaveDataManager::Load();
    ExpectWrittenAsStored(stored);
  }
}

}  // namespace
