#pragma once
// One seal-sheet page: its UI images become seal cells the first time it is shown (frames
// "<name>_F" skipped and given to their cells), each with the sheet type's frame colour.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

class scr_01_02_OneSealCtrlBase;

class scr_01_02_OneSealSheetBaseCtrl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(SEALTYPE, NONE = -1, Itrl = 0, Que_Itrl = 1, Wal = 2, Flo = 3, nMax = 4)

  SEALTYPE m_SealType = SEALTYPE::NONE;
  std::vector<engine::Ref<scr_01_02_OneSealCtrlBase>> m_OneSealCtrlList;

  void _ViewRefresh();
  void SetSealType(SEALTYPE type) { m_SealType = type; }
  // The frame colour of a sheet type (0..255 red, green, blue).
  static void FrameColorOf(SEALTYPE type, int& r, int& g, int& b);

 protected:
  void OnStart() override;
  // A new cell of the sheet's kind on the image's node.
  virtual scr_01_02_OneSealCtrlBase* AddCell(engine::Node* n) = 0;
  // Paper cells take their frame's place and size.
  virtual bool TakesFramePlace() const { return false; }
};

class scr_01_02_OneSealSheetTypeItrlCtrl : public scr_01_02_OneSealSheetBaseCtrl {
 protected:
  scr_01_02_OneSealCtrlBase* AddCell(engine::Node* n) override;
};

class scr_01_02_OneSealSheetTypePaperCtrl : public scr_01_02_OneSealSheetBaseCtrl {
 protected:
  scr_01_02_OneSealCtrlBase* AddCell(engine::Node* n) override;
  bool TakesFramePlace() const override { return true; }
};
