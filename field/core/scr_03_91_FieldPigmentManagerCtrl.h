#pragma once
// The pigments collected during one field visit, one count per kind (eight colours and
// the rare one). Owned by the hub; the stage clear hands the counts to the result.
#include <array>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Object.h"


class scr_03_91_FieldPigmentManagerCtrl {
 public:
  static constexpr int kPigmentKinds = 9;

  explicit scr_03_91_FieldPigmentManagerCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl)
      : m_pFieldMngCtrl(pFieldMngCtrl) {}

  // One more pigment of that kind; a kind outside 0..8 is ignored.
  void AddGetPig(int id) {
    if (id >= 0 && id < kPigmentKinds) ++m_aryGetPigs[static_cast<size_t>(id)];
  }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::array<int, kPigmentKinds> m_aryGetPigs{};
};
