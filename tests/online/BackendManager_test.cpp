// The backend switch and the one load of the save data at start.
#include <gtest/gtest.h>

#include <memory>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/BackendManager.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

// A store over memory that counts reads.
class CountingStore final : public SaveDataManager::Store {
 public:
  CountingStore() : m_prefs(engine::Prefs::InMemory()), m_inner(m_prefs.get()) {}
  int32_t GetInt(std::string_view k, int32_t d) override { return ++reads, m_inner.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return ++reads, m_inner.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override { return ++reads, m_inner.GetString(k, d); }
  void SetInt(std::string_view k, int32_t v) override { m_inner.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { m_inner.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { m_inner.SetString(k, v); }
  bool Commit() override { return m_inner.Commit(); }
  bool DeleteAll() override { return m_inner.DeleteAll(); }

  int reads = 0;

 private:
  std::unique_ptr<engine::Prefs> m_prefs;
  SaveDataManager::PrefsStore m_inner;
};

class BackendManagerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveDataManager::SetStore(&store);
    store.SetFloat("OptBgmVol", 0.25f);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
  }
  void TearDown() override {
    SaveDataManager::SetStore(nullptr);
    EngineTest::TearDown();
  }
  // As a scene builds it: fields first, then the creation step.
  BackendManager* Make(bool presetSwitch) {
    engine::Node* n = engine::Node::Create("BackeendManager");
    n->Activate(false);
    BackendManager* m = n->Add<BackendManager>().Get();
    m->m_IsUseServer = presetSwitch;
    n->Activate(true);
    return m;
  }

  CountingStore store;
  engine::Ref<scr_GameDataInfo> owner;
};

TEST_F(BackendManagerTest, StartLoadsTheSaveDataExactlyOnce) {
  BackendManager* m = Make(/*presetSwitch=*/true);
  EXPECT_FALSE(m->m_IsUseServer);  // off at creation whatever the scene said
  EXPECT_EQ(BackendManager::Instance(), m);
  EXPECT_EQ(store.reads, 0);  // nothing is read before the start step
  EXPECT_EQ(owner->m_AtachUGDI->m_LocalOptionSoundBgmValue, 1.0f);

  RunFrames(5);
  const int oneLoad = store.reads;
  EXPECT_GT(oneLoad, 0);
  EXPECT_EQ(owner->m_AtachUGDI->m_LocalOptionSoundBgmValue, 0.25f);
  // Exactly one load's worth of reads happened.
  SaveDataManager::Load();
  EXPECT_EQ(store.reads, 2 * oneLoad);
}

TEST_F(BackendManagerTest, SecondInstanceGoesWithoutLoading) {
  BackendManager* first = Make(false);
  RunFrames(1);
  const int oneLoad = store.reads;
  engine::Ref<BackendManager> second = Make(false);
  RunFrames(3);
  EXPECT_FALSE(second);
  EXPECT_EQ(BackendManager::Instance(), first);
  EXPECT_EQ(store.reads, oneLoad);
  ASSERT_TRUE(first->node());
  EXPECT_EQ(first->node()->GetScene(), E().PersistentScene());  // kept across scene changes
}

}  // namespace
