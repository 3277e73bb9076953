// Every field scene registered so far: it loads headless and runs a frame without an
// error; below the classified roots of a stage scene sibling names are unique (saved
// changes find their objects by path); every sprite loader names an entry of the field's
// sprite-info list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/field/FieldContentFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Stage = scr_03_96_StageManagerCtrl;

// Flattens both stage tables, the normal and the Ex one, into one list in table order. Nothing is
// filtered, so a scene named by two entries appears twice and is checked twice.
std::vector<std::string> StageSceneNames() {
  std::vector<std::string> out;
  for (const auto* table : {&Hub::ArrayStageScnInfoList(), &Hub::ArrayExStageScnInfoList()}) {
    for (const auto& stage : *table)
      for (const auto& sub : stage) out.push_back(sub.m_strStageScnName);
  }
  return out;
}

// Pairs of siblings of one name below `n`, as "path/name".
void RepeatedNames(const engine::Node* n, const std::string& path, std::vector<std::string>& out) {
  // The set belongs to this one call, so a name is compared only with its direct siblings. The
  // same name under two different parents is no repeat, since the paths differ.
  std::set<std::string> seen;
  for (const engine::Node* c : n->Children()) {
    const std::string p = path + "/" + c->Name();
    // The first holder of a name is not reported, but each later one is: three siblings called
    // "Box" give the path twice.
    if (!seen.insert(c->Name()).second) out.push_back(p);
    RepeatedNames(c, p, out);
  }
}

// Appends the T of `n`, if it has one, then goes down depth first, so a parent's component comes
// before those of its children. The vector is not cleared, which lets a caller gather several
// roots into one list.
template <typename T>
void Collect(engine::Node* n, std::vector<T*>& out) {
  if (T* c = n->Get<T>()) out.push_back(c);
  for (engine::Node* ch : n->Children()) Collect(ch, out);
}

class FieldScenes : public fieldtest::FieldContentTest {
 protected:
  // Leaves `name` as the scene under test by unloading the others first, with a frame between the
  // unloads and the load. Nodes taken from an earlier scene must not be used after this call.
  engine::Scene* LoadAlone(const std::string& name) {
    for (engine::Scene* s : E().Scenes()) engine::Scenes::Unload(s->Name());
    RunFrames(1);
    return Load(name);
  }
  // Counts the log lines that begin with one of the three prefixes. rfind with position 0 can
  // match only at the start, so "Warning: Error in x" does not count. Each line adds 0 or 1.
  int Errors() const {
    int n = 0;
    for (const auto& l : LogLines()) {
      n += l.rfind("Error", 0) == 0 || l.rfind("Assert", 0) == 0 || l.rfind("Exception", 0) == 0;
    }
    return n;
  }
};

TEST_F(FieldScenes, EveryFieldSceneLoadsAndRunsAFrameWithoutAnError) {
  std::vector<std::string> names = {"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar",
                                    "scn_10_01_UI_Icn_Field_ex", "scn_03_00_TreBox"};
  for (const auto& n : StageSceneNames()) names.push_back(n);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    // Taken before the load, so the comparison covers the unloads, the load and the frame of this
    // scene, and errors logged for earlier names do not fail it.
    const int before = Errors();
    engine::Scene* s = LoadAlone(name);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->RootNodes().empty());
    RunFrames(1);
    EXPECT_EQ(Errors(), before);
  }
}

TEST_F(FieldScenes, SiblingsBelowClassifiedRootsHaveNamesOfTheirOwn) {
  for (const auto& name : StageSceneNames()) {
    SCOPED_TRACE(name);
    engine::Scene* s = LoadAlone(name);
    ASSERT_TRUE(s);
    std::vector<std::string> repeated;
    for (engine::Node* root : s->RootNodes()) {
      // A root of type NONE is skipped with everything below it. The roots are not compared with
      // one another, only the siblings under each.
      if (Stage::RootObjectType(root->Name()) != Stage::eOBJ_TYPE::NONE) RepeatedNames(root, root->Name(), repeated);
    }
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(repeated.empty()) << repeated.front();
  }
}

TEST_F(FieldScenes, EverySpriteLoaderNamesAnEntryOfTheSpriteInfoList) {
  scr_03_00_FieldSpriteManager table;
  table.LoadSpriteInfos(engine::Assets::LoadText(content::kFieldSpriteList));
  ASSERT_FALSE(table.m_arySpriteInfos.empty());
  int loaders = 0;
  for (const auto& name : StageSceneNames()) {
    SCOPED_TRACE(name);
    engine::Scene* s = LoadAlone(name);
    ASSERT_TRUE(s);
    std::vector<scr_03_00_FieldSpriteLoader*> found;
    for (engine::Node* root : s->RootNodes()) Collect(root, found);
    for (const auto* l : found) {
      const auto& info = l->m_pSprInfo;
      SCOPED_TRACE(info.m_strSprName);
      ++loaders;
      // A loader carries its own copy of the sprite's data. The name finds the list's entry, and
      // path, bundle and size must then agree with it.
      const auto entry = table.GetSpriteInfo(info.m_strSprName);
      ASSERT_TRUE(entry);
      EXPECT_EQ(entry->m_strAssetPath, info.m_strAssetPath);
      EXPECT_EQ(entry->m_strAssetBundleName, info.m_strAssetBundleName);
      EXPECT_FLOAT_EQ(entry->m_fWidth, info.m_fWidth);
      EXPECT_FLOAT_EQ(entry->m_fHeight, info.m_fHeight);
    }
  }
  // Without this floor the test would pass if no scene had a loader at all.
  EXPECT_GE(loaders, 11);
}

}  // namespace
