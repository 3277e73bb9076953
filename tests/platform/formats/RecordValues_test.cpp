/*
 * Checks comparing and copying of records whose fields nest vectors, optionals and shared
 * pointers. Sample builds one tree, DeepCopy gives each test its own to alter, and Same judges the
 * result by content, not by pointer. CopyInto is held to more than equal content: it must reuse
 * the target's existing holders and must not take over the source's.
 */
#include "platform/formats/RecordValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace wf_test {

struct Leaf {
  std::string m_strPath;
  std::optional<std::vector<float>> m_aryVal;
};
ENGINE_RECORD(Leaf, m_strPath, m_aryVal)

struct Tree {
  engine::Vec3 m_vPos{0.0f};
  engine::Quat m_qRot{1.0f, 0.0f, 0.0f, 0.0f};
  std::array<int, 3> m_aryCounts{};
  std::vector<bool> m_lstFlags;
  std::shared_ptr<Leaf> m_refLeaf;
  std::vector<std::shared_ptr<Leaf>> m_lstLeaves;
};
ENGINE_RECORD(Tree, m_vPos, m_qRot, m_aryCounts, m_lstFlags, m_refLeaf, m_lstLeaves)

Tree Sample() {
  Tree t;
  t.m_vPos = {1.0f, 0.0f, -2.5f};
  t.m_aryCounts = {1, 2, 3};
  t.m_lstFlags = {true, false};
  t.m_refLeaf = std::make_shared<Leaf>(Leaf{"a", std::vector<float>{0.5f}});
  // The null second entry makes every test that uses the sample meet an empty holder inside a
  // list.
  t.m_lstLeaves = {std::make_shared<Leaf>(Leaf{"b", std::nullopt}), nullptr};
  return t;
}

using engine::record::Same;

TEST(RecordValues, SameLooksThroughHoldersAndComparesFloatsByBits) {
  const Tree a = Sample();
  Tree b = engine::record::DeepCopy(a);
  EXPECT_TRUE(Same(a, b));
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and reach the tree
    // through their argument.
    void (*change)(Tree&);
  };
  const Case cases[] = {
      {"zero against minus zero", [](Tree& t) { t.m_vPos.y = -0.0f; }},
      {"quaternion part", [](Tree& t) { t.m_qRot.w = 0.5f; }},
      {"array entry", [](Tree& t) { t.m_aryCounts[2] = 4; }},
      {"flag", [](Tree& t) { t.m_lstFlags[1] = true; }},
      {"held text", [](Tree& t) { t.m_refLeaf->m_strPath = "z"; }},
      {"held list entry", [](Tree& t) { t.m_refLeaf->m_aryVal->push_back(1.0f); }},
      {"empty optional", [](Tree& t) { t.m_refLeaf->m_aryVal.reset(); }},
      {"no holder", [](Tree& t) { t.m_refLeaf.reset(); }},
      {"null entry filled", [](Tree& t) { t.m_lstLeaves[1] = std::make_shared<Leaf>(); }},
      {"shorter list", [](Tree& t) { t.m_lstLeaves.pop_back(); }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row keeps the changes from adding up, so a row passes only if its own
    // change is noticed. Both argument orders are tried because an empty holder or a shorter list
    // may stand on either side.
    Tree changed = engine::record::DeepCopy(a);
    c.change(changed);
    EXPECT_FALSE(Same(a, changed)) << c.what;
    EXPECT_FALSE(Same(changed, a)) << c.what;
  }
  Tree nan = engine::record::DeepCopy(a);
  nan.m_vPos.x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(Same(nan, engine::record::DeepCopy(nan)));  // would be written the same
}

TEST(RecordValues, DeepCopySharesNoHolder) {
  const Tree a = Sample();
  Tree b = engine::record::DeepCopy(a);
  EXPECT_NE(a.m_refLeaf, b.m_refLeaf);
  EXPECT_NE(a.m_lstLeaves[0], b.m_lstLeaves[0]);
  EXPECT_EQ(b.m_lstLeaves[1], nullptr);
  // Writing through the copy's holder must leave the original's text alone, which different
  // addresses alone do not show for the fields within.
  b.m_refLeaf->m_strPath = "changed";
  EXPECT_EQ(a.m_refLeaf->m_strPath, "a");
}

TEST(RecordValues, CopyIntoKeepsTheHoldersOfUnchangedParts) {
  const Tree src = Sample();
  Tree dst = engine::record::DeepCopy(src);
  // The addresses are noted before the copy so that holders reused in place can be told from new
  // ones with equal content.
  Leaf* const kept = dst.m_refLeaf.get();
  Leaf* const entry = dst.m_lstLeaves[0].get();

  Tree next = engine::record::DeepCopy(src);
  next.m_refLeaf->m_strPath = "new";
  // In dst this entry is still null, so CopyInto has no holder to reuse and must make one.
  next.m_lstLeaves[1] = std::make_shared<Leaf>(Leaf{"filled", std::nullopt});
  engine::record::CopyInto(dst, next);
  EXPECT_TRUE(Same(dst, next));
  EXPECT_EQ(dst.m_refLeaf.get(), kept);  // changed in place
  EXPECT_EQ(dst.m_lstLeaves[0].get(), entry);
  EXPECT_NE(dst.m_lstLeaves[1], next.m_lstLeaves[1]);  // a copy, not the source's holder

  // Now the list grows from two entries to three while the single leaf goes from held to null, so
  // holders must be both added and dropped.
  next.m_lstLeaves.push_back(std::make_shared<Leaf>());
  next.m_refLeaf.reset();
  engine::record::CopyInto(dst, next);
  EXPECT_TRUE(Same(dst, next));
  // No entry of next is null at this point; two null entries would compare equal and fail here.
  for (std::size_t i = 0; i < next.m_lstLeaves.size(); ++i) EXPECT_NE(dst.m_lstLeaves[i], next.m_lstLeaves[i]);
}

}  // namespace wf_test
