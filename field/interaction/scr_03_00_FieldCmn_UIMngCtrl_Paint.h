#pragma once
// The older HUD's four paint slots: a slot shows once its paint has been received, with
// the stage's paint picture.
#include <array>

#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_UIMngCtrl_Paint : public engine::Component {
 public:
  using PAINT_IDX_CODE = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;
  static constexpr int kSlotCount = 4;

  class DrawPaintI {
   public:
    // The last object below the root in hierarchy order is the picture.
    void Init(engine::Node* root);
    engine::Ref<engine::Node> m_pRootObj;
    engine::Ref<engine::Node> m_pDrawPaintObj;
    PAINT_IDX_CODE m_ePaintIdxCode = PAINT_IDX_CODE::NONE;
    bool m_bIsGet = false;
  };

  // Slot [code] received, with the stage manager's paint picture; other codes do nothing.
  void GetPaint(PAINT_IDX_CODE paintIdxCode);

  engine::Ref<engine::Node> DrawPaintObject_1;
  engine::Ref<engine::Node> DrawPaintObject_2;
  engine::Ref<engine::Node> DrawPaintObject_3;
  engine::Ref<engine::Node> DrawPaintObject_4;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::array<DrawPaintI, kSlotCount> m_aryDrawPaints;

 protected:
  void OnStart() override;
  // Every slot root shown exactly while it is received.
  void OnFrame() override;
};
