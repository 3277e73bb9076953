/*
 * Turns a layout table into a plate with cans and carries it upwards, one step of a state machine
 * per Update. Create only records what to build, Build spawns the items as children of the plate,
 * and moving the plate then moves them all. The slot frees itself once the plate is above the top
 * or has vanished, while Release frees it at once. IsEmpty tells the owner when the slot may be
 * given to Create again.
 */
#include "minigames/Mg07CatFoodTower.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"

namespace {
// [kind][row]: a dot is nothing, then the cell's value; columns 0 to 9 left to right.
constexpr const char* kLayouts[8][Mg07CatFoodTower::kRows] = {
    {"..........", ".....1....", "....1.1...", "...1.1.1..", "..1.1.1.1.", ".1.1.1.1.1", "..........", "..2.....2."},
    {"..........", "..........", ".....2....", "..........", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1"},
    {"..........", "..........", "..2.....2.", "..........", ".1.1...1.1", ".1.1...1.1", ".1.1...1.1", ".1.1...1.1"},
    {"..........", "..........", ".....2....", "..........", "..........", "..........", "..2.....2.", ".........."},
    {"..........", ".....1....", "....1.1...", "...1.1.1..", "..1.1.1.1.", ".1.1.1.1.1", "..........", "..2.....2."},
    {".....4....", ".....1....", "....1.1...", "...1.1.1..", "..1.1.1.1.", ".1.1.1.1.1", "..........", "..2.....2."},
    {".....4....", "..........", "..2.....2.", "..........", ".1.1...1.1", ".1.1...1.1", ".1.1...1.1", ".1.1...1.1"},
    {".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1", ".1.1.1.1.1"},
};
}  // namespace

int Mg07CatFoodTower::Layout(eKIND_LIST kind, int row, int column) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k >= static_cast<int>(eKIND_LIST::MAX) || row < 0 || row >= kRows || column < 0 ||
      column >= kColumns) {
    return 0;
  }
  const char c = kLayouts[k][row][column];
  // The digit character becomes its number: NO05 at row 0, column 5 holds '4' and gives 4.
  return c == '.' ? 0 : c - '0';
}

void Mg07CatFoodTower::Create(eKIND_LIST kind, eTYPE_LIST type, Item item) {
  m_eKind = kind;
  m_eType = type;
  m_eItem = item;
  m_eStep = eSTEP_LIST::CREATE;
}

const engine::TemplateRef* Mg07CatFoodTower::TemplateOf(Item item) const {
  switch (item) {
    case Item::CATFOOD: return &m_CatFoodTemplate;
    case Item::CATFOOD_BIG: return &m_BigCatFoodTemplate;
    case Item::RARE: return &m_RareTemplate;
    case Item::TIME: return &m_TimeTemplate;
    case Item::POWUP: return &m_PowerupTemplate;
    case Item::FEVER: return &m_FeverTemplate;
    default: return nullptr;
  }
}

void Mg07CatFoodTower::Build() {
  engine::Node* plate = engine::Spawn(m_PlateTemplate);
  m_Plate = engine::Ref<engine::Node>(plate);
  // A failed spawn needs no cleanup: Update finds no plate in MOVE, passes through DESTORY and
  // frees the slot.
  if (!plate) return;
  if (engine::Node* parent = m_Parent.Get()) plate->Reparent(parent, true);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      int v = Layout(m_eKind, row, col);
      if (v == 0) continue;
      // The special cell must be tested before the cast, because item value 4 is TIME. Values 1
      // and 2 match CATFOOD and CATFOOD_BIG directly; a special cell with item NONE has no
      // template and stays empty.
      const Item item = v == kSpecialCell ? m_eItem : static_cast<Item>(v);
      const engine::TemplateRef* t = TemplateOf(item);
      if (!t) continue;
      engine::Node* n = engine::Spawn(*t, plate);
      if (!n) continue;
      if (Mg07ItemBase* ib = n->Get<Mg07ItemBase>()) {
        ib->m_ItemGetEvent = m_ItemGetEvent;
        ib->m_Plate = m_Plate;
      }
      // World positions, so the cells have to be filled before the plate moves to its start. Row
      // 0, column 5 is at (0, 2.64) and ends at (2.2, -3.36) once a plate from the origin goes to
      // y -6.
      n->SetPosition({CellX(col), CellY(row), n->Position().z});
    }
  }
  const glm::vec3 p = plate->Position();
  plate->SetPosition({kPlateX, m_eType == eTYPE_LIST::INIT ? kInitY : kStartY, p.z});
}

void Mg07CatFoodTower::Update(bool isFever, float moveRatio) {
  switch (m_eStep) {
    case eSTEP_LIST::CREATE:
      Build();
      m_eStep = eSTEP_LIST::MOVE;
      break;
    case eSTEP_LIST::MOVE: {
      engine::Node* plate = m_Plate.Get();
      if (!plate) {
        m_eStep = eSTEP_LIST::DESTORY;
        break;
      }
      glm::vec3 p = plate->Position();
      // Same speed as the chain: rate 2 climbs 2/3 of a unit per second, the fever's 12 climbs 4.
      p.y += (isFever ? kFeverRate : moveRatio) * engine::Clock::Delta() / 3.0f;
      plate->SetPosition(p);
      if (p.y > kTopY) m_eStep = eSTEP_LIST::DESTORY;
      break;
    }
    case eSTEP_LIST::DESTORY:
      if (engine::Node* plate = m_Plate.Get()) engine::Destroy(plate);
      m_Plate = {};
      m_eStep = eSTEP_LIST::NONE;
      break;
    default:
      break;
  }
}

void Mg07CatFoodTower::Release() {
  if (engine::Node* plate = m_Plate.Get()) {
    // Cleared before the plate is destroyed, so that no can scores while it is on its way out.
    for (Mg07ItemBase* ib : plate->FindAllInSubtree<Mg07ItemBase>(true)) ib->m_ItemGetEvent = nullptr;
    engine::Destroy(plate);
  }
  m_Plate = {};
  m_eStep = eSTEP_LIST::NONE;
}
