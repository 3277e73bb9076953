// The HUD's store ring against a small model of its rules: single adds from every
// ring size, selection and store type, and random add/use runs; then its edge cases.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Ui = scr_03_00_FieldCmn_UIExMngCtrl;
using Slot = Ui::StoreObjectI;
using SType = Hub::eITEM_STORE_TYPE;

// The model: (type, code) per slot, the selection and the store type as an int.
struct Model {
  // A first value of 0 marks an empty slot. In the tests 1 stands for a slot filled by
  // AddItem_StoreObject and 2 for one filled by GetPaint_StoreObject.
  std::vector<std::pair<int, int>> ring;
  int sel = 0;
  int type = 2;

  int n() const { return static_cast<int>(ring.size()); }
  bool empty(int i) const { return ring[static_cast<size_t>(i)].first == 0; }

  // Shifts the occupants one place along, recursively, until an empty slot takes the last of them.
  // Reaching the selection is failure, and as a slot is written only after the deeper call
  // succeeded, a failed push leaves the ring untouched. With type 2, sel 0 and codes 0, 1, 0, 3,
  // 4, pushing 9 at slot 1 gives 0, 9, 1, 3, 4.
  bool Push(std::pair<int, int> obj, int idx) {
    if (idx == sel) return false;
    if (empty(idx)) {
      ring[static_cast<size_t>(idx)] = obj;
      return true;
    }
    int next;
    if (type == 0 || type == 1) {
      next = idx - 1 < 0 ? n() - 1 : idx - 1;
    } else if (type == 2) {
      next = idx + 1 >= n() ? 0 : idx + 1;
    } else {
      return false;
    }
    if (!Push(ring[static_cast<size_t>(idx)], next)) return false;
    ring[static_cast<size_t>(idx)] = obj;
    return true;
  }

  void Add(std::pair<int, int> obj) {
    // One subtraction is enough: sel is below n() and the ring has at least 5 slots, so sel + 4
    // stays below twice the size.
    auto wrap = [this](int v) { return v >= n() ? v - n() : v; };
    if (type == 0 || type == 2) {
      const int i = wrap(type == 2 ? sel + 1 : sel + 4);
      if (!Push(obj, i)) {
        ring.insert(ring.begin() + i, obj);
        // The insert lands below the selection when the start index wrapped, which moves the
        // selected slot up by one. With type 2, size 5 and sel 4, i is 0 and sel becomes 5.
        if (i < sel) ++sel;
      }
    } else if (type == 1) {
      if (!Push(obj, wrap(sel + 4))) {
        // The new slot takes the selection's old index and the selection moves up one, so the new
        // entry is the last one read from the selection on.
        ring.insert(ring.begin() + sel, obj);
        ++sel;
      }
    } else {
      // Looks for an empty slot from offset 4 down to offset 1 without shifting anything; if those
      // are full, the entry goes to the end of the vector and sel keeps its index.
      int j = wrap(sel + 4);
      bool done = false;
      for (int k = 0; k < n() && j != sel; ++k) {
        if (empty(j)) {
          ring[static_cast<size_t>(j)] = obj;
          done = true;
          break;
        }
        j = j == 0 ? n() - 1 : j - 1;
      }
      if (!done) ring.push_back(obj);
    }
    Compact();
  }

  void Use() {
    ring[static_cast<size_t>(sel)] = {0, 0};
    Compact();
  }

  void Compact() {
    // Fills each gap with the next occupied slot after it, reading from the selection on, so the
    // order holds and the gaps gather at the end. Offset 0 is skipped: the selected slot may stay
    // empty.
    for (int o = 1; o < n(); ++o) {
      const int i = (sel + o) % n();
      if (!empty(i)) continue;
      for (int p = o + 1; p < n(); ++p) {
        const int j = (sel + p) % n();
        if (empty(j)) continue;
        ring[static_cast<size_t>(i)] = ring[static_cast<size_t>(j)];
        ring[static_cast<size_t>(j)] = {0, 0};
        break;
      }
    }
    if (n() <= 5) return;
    // Trimming removes empty slots from offset 5 on. If limit does not wrap, that covers indices
    // from limit to the end; if it wraps, those from limit up to the selection, and sel drops with
    // each erased slot. Size 6 with sel 1 gives limit 0, so an empty slot 0 goes and sel becomes
    // 0.
    int limit = sel + 5;
    if (limit >= n()) limit -= n();
    for (int j = n() - 1; j >= 0; --j) {
      if (!empty(j)) continue;
      if (limit > sel ? j >= limit : (limit <= j && j < sel)) {
        ring.erase(ring.begin() + j);
        if (!(limit > sel)) --sel;
      }
    }
  }
};

class StoreRing : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    // Seed sets the store type on the hub while the adds are called on the HUD, so the two must be
    // linked first.
    ui->m_pFieldMngCtrl = hub;
  }
  // Both ring and model to the same state.
  void Seed(Model& m) {
    hub->m_eStoreItemType = static_cast<SType>(m.type);
    ui->m_lstStoreObjects.clear();
    for (auto [t, c] : m.ring) ui->m_lstStoreObjects.push_back(std::make_shared<Slot>(static_cast<Slot::TYPE>(t), c));
    ui->m_iSelStoreObjIdx = m.sel;
  }
  void ExpectSame(const Model& m) {
    // A fatal check, because the loop below indexes the HUD's list by the model's size. It leaves
    // only this helper, so callers look at HasFailure themselves.
    ASSERT_EQ(static_cast<int>(ui->m_lstStoreObjects.size()), m.n());
    EXPECT_EQ(ui->m_iSelStoreObjIdx, m.sel);
    for (int i = 0; i < m.n(); ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      EXPECT_EQ(static_cast<int>(ui->m_lstStoreObjects[static_cast<size_t>(i)]->m_eType), m.ring[static_cast<size_t>(i)].first);
      EXPECT_EQ(ui->m_lstStoreObjects[static_cast<size_t>(i)]->m_iCode, m.ring[static_cast<size_t>(i)].second);
    }
    EXPECT_GE(ui->m_lstStoreObjects.size(), 5u);
    EXPECT_LT(ui->m_iSelStoreObjIdx, static_cast<int>(ui->m_lstStoreObjects.size()));
  }
  // The occupied codes read from the selection on.
  static std::vector<int> Order(const Model& m) {
    std::vector<int> out;
    // Reading from the selection on hides the index changes that inserts before the selection
    // cause, so two readings can be compared by order alone.
    for (int o = 0; o < m.n(); ++o) {
      const auto& s = m.ring[static_cast<size_t>((m.sel + o) % m.n())];
      if (s.first) out.push_back(s.second);
    }
    return out;
  }
};

TEST_F(StoreRing, EverySingleAddMatchesTheModel) {
  for (int size = 5; size <= 8; ++size) {
    for (int type = 0; type <= 3; ++type) {
      for (int sel = 0; sel < size; ++sel) {
        // Every fill pattern of the ring.
        for (int mask = 0; mask < (1 << size); ++mask) {
          Model m;
          m.type = type;
          m.sel = sel;
          // Bit i of mask fills slot i with code 10 + i: size 5 with mask 5 holds 10 in slot 0 and
          // 12 in slot 2. Distinct codes, with 99 for the new one, make a misplaced slot visible.
          for (int i = 0; i < size; ++i) m.ring.push_back((mask >> i) & 1 ? std::pair{1, 10 + i} : std::pair{0, 0});
          Seed(m);
          SCOPED_TRACE("size " + std::to_string(size) + " type " + std::to_string(type) + " sel " +
                       std::to_string(sel) + " mask " + std::to_string(mask));
          m.Add({1, 99});
          ui->AddItem_StoreObject(99);
          ExpectSame(m);
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST_F(StoreRing, RandomAddsAndUsesMatchTheModelAndKeepTheOrder) {
  // The fixed seed makes each run take the same steps, so a failing step number can be reproduced.
  std::mt19937 rng(25);
  for (int type = 0; type <= 3; ++type) {
    Model m;
    m.type = type;
    m.ring.assign(5, {0, 0});
    Seed(m);
    int next = 1;
    for (int step = 0; step < 400; ++step) {
      SCOPED_TRACE("type " + std::to_string(type) + " step " + std::to_string(step));
      const int op = static_cast<int>(rng() % 4);
      const std::vector<int> before = Order(m);
      // With an empty selection, the first code in the order belongs to another slot, and a use
      // must not remove it.
      const bool selHeld = !m.empty(m.sel);
      if (op == 0) {
        m.Use();
        ui->UseItem_StoreObject();
      } else if (op == 1) {
        const int sel = static_cast<int>(rng() % static_cast<unsigned>(m.n()));
        m.sel = sel;
        ui->SetSelStoreObjIdx(sel);
      } else {
        m.Add({op == 2 ? 1 : 2, next});
        if (op == 2) {
          ui->AddItem_StoreObject(next);
        } else {
          ui->GetPaint_StoreObject(next);
        }
      }
      ExpectSame(m);
      std::vector<int> after = Order(m);
      if (op == 0) {
        std::vector<int> expect = before;
        if (selHeld) expect.erase(expect.begin());
        EXPECT_EQ(after, expect);
      } else if (op != 1) {
        // Each added code is new, so erasing it leaves the earlier entries, which must still be in
        // their old order.
        std::erase(after, next);
        EXPECT_EQ(after, before);
        ++next;
      }
      if (HasFailure()) return;
    }
  }
}

TEST_F(StoreRing, EdgeCases) {
  // A fresh ring.
  EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 0);
  EXPECT_EQ(ui->GetSelPaintIdx_StoreObject(), -1);
  EXPECT_TRUE(ui->IsEmpty_StoreObject());
  EXPECT_EQ(ui->m_lstStoreObjects.size(), 5u);

  // Size and selection are read again at each call, since an add or a use may change both.
  auto codeAt = [&](int offset) {
    const int n = static_cast<int>(ui->m_lstStoreObjects.size());
    return ui->m_lstStoreObjects[static_cast<size_t>((ui->m_iSelStoreObjIdx + offset) % n)]->m_iCode;
  };
  {
    SCOPED_TRACE("LEFT_INSERT puts the newest next to the selection");
    hub->m_eStoreItemType = SType::LEFT_INSERT;
    ui->AddItem_StoreObject(7);
    EXPECT_EQ(codeAt(1), 7);
    ui->AddItem_StoreObject(8);
    EXPECT_EQ(codeAt(1), 8);
    EXPECT_EQ(codeAt(2), 7);
  }
  {
    SCOPED_TRACE("RIGHT_INSERT on full offsets 1 to 4 grows the ring");
    Model m;
    m.type = 0;
    // The shift from slot 4 down reaches the selection at 0 and fails, so 5 is inserted at index 4
    // and pushes 4 to index 5.
    m.ring = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    Seed(m);
    ui->AddItem_StoreObject(5);
    EXPECT_EQ(ui->m_lstStoreObjects.size(), 6u);
    EXPECT_EQ(codeAt(4), 5);
    EXPECT_EQ(codeAt(5), 4);
  }
  {
    SCOPED_TRACE("RIGHT_ADD on a full ring goes before the selection");
    Model m;
    m.type = 1;
    m.sel = 2;
    m.ring = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    Seed(m);
    ui->AddItem_StoreObject(6);
    EXPECT_EQ(ui->m_lstStoreObjects.size(), 6u);
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 3);
    EXPECT_EQ(codeAt(5), 6);
  }
  {
    SCOPED_TRACE("using the selected item empties it and closes up the rest");
    Model m;
    m.type = 2;
    m.ring = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
    Seed(m);
    // The first use empties slot 0, but offset 5 still holds code 6, so nothing is trimmed. After
    // slot 1 is selected and used, the empty slot 0 is at offset 5 and goes.
    ui->UseItem_StoreObject();
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 0);
    EXPECT_EQ(codeAt(1), 2);
    EXPECT_EQ(ui->m_lstStoreObjects.size(), 6u);  // every slot still holds an item but the selected one
    ui->SetSelStoreObjIdx(1);
    ui->UseItem_StoreObject();
    EXPECT_EQ(ui->m_lstStoreObjects.size(), 5u);  // pruned toward 5
  }
  {
    SCOPED_TRACE("0 while the get picture shows");
    Model m;
    m.ring = {{1, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Seed(m);
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 9);
    engine::Ref<engine::Node> pic = engine::Node::Create("spr_03_01_Itm");
    ui->GetItemSeqDrawObj = pic;
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 0);
    pic->Activate(false);
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 9);
  }
  {
    SCOPED_TRACE("select: a missing code changes nothing; EX adds and selects");
    Model m;
    m.type = 2;
    m.ring.assign(5, {0, 0});
    Seed(m);
    ui->SelectItemCode_StoreObject(42);
    EXPECT_EQ(ui->m_iSelStoreObjIdx, 0);
    EXPECT_TRUE(ui->IsEmpty_StoreObject());
    ui->SelectItemCodeEX_StoreObject(42);
    EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 42);
    EXPECT_FALSE(ui->IsEmpty_StoreObject());
  }
}

TEST_F(StoreRing, ARingFilledBeforeTheStartIsKept) {
  // A restore may reach a HUD loaded in the same frame, before its start.
  auto fresh = engine::Node::Create("UI2")->Add<scr_03_00_FieldCmn_UIExMngCtrl>();
  EXPECT_TRUE(fresh->IsEmpty_StoreObject());
  fresh->AddItem_StoreObject(3);
  RunFrames(1);
  // The first frame must not build the ring anew, or code 3 would be lost from slot 1.
  EXPECT_EQ(fresh->GetStoreObjects()[1]->m_iCode, 3);
  EXPECT_EQ(fresh->m_pFieldMngCtrl.Get(), hub.Get());
}

}  // namespace
}  // namespace fieldtest
