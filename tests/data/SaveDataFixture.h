/*
 * Connects the save code to a store in memory, so that tests can check both the record and the
 * exact writes. SetUp installs the store before it creates the owner, so the owner never runs
 * without it, and TearDown detaches it before the engine shuts down. Saves then pass through
 * RecordingStore, which notes each one and forwards it.
 */
#pragma once
// A headless engine with a live save owner over an in-memory store that notes every
// key written, in order, with its kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "tests/data/ForwardingStore.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace savetest {

// MemoryPrefs comes first among the bases so that it is constructed before ForwardingStore, whose
// constructor receives prefsStore.
class RecordingStore final : private MemoryPrefs, public ForwardingStore {
 public:
  RecordingStore() : ForwardingStore(prefsStore) {}

  void SetInt(std::string_view k, int32_t v) override {
    writes.push_back("int " + std::string(k));
    ForwardingStore::SetInt(k, v);
  }
  void SetFloat(std::string_view k, float v) override {
    writes.push_back("float " + std::string(k));
    ForwardingStore::SetFloat(k, v);
  }
  void SetString(std::string_view k, std::string_view v) override {
    writes.push_back("string " + std::string(k));
    ForwardingStore::SetString(k, v);
  }
  bool Commit() override {
    ++commits;
    return ForwardingStore::Commit();
  }

  // Values put here directly bypass the overrides above, so preparing a test leaves `writes`
  // alone.
  engine::Prefs& Prefs() { return *prefs; }

  std::vector<std::string> writes;
  int commits = 0;
};

// Equal texts, or where the first difference lies (record texts run to kilobytes).
inline ::testing::AssertionResult SameText(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  // Starts up to 60 characters before the difference: one at 100 shows characters 40 to 159.
  const std::size_t from = at < 60 ? 0 : at - 60;
  return ::testing::AssertionFailure() << "texts differ at " << at << "\n got: ..." << got.substr(from, 120)
                                       << "\nwant: ..." << want.substr(from, 120);
}

class SaveDataTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveDataManager::SetStore(&store);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
  }
  void TearDown() override {
    SaveDataManager::SetStore(nullptr);
    EngineTest::TearDown();
  }

  scr_GameDataInfo& G() { return *owner; }
  scr_GameDataInfo::UserGameDataI& R() { return *G().m_AtachUGDI; }

  RecordingStore store;
  engine::Ref<scr_GameDataInfo> owner;
};

}  // namespace savetest
