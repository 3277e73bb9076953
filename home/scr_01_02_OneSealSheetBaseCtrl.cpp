/*
 * Builds a page's seal cells out of the images already placed on it. OnStart gathers the images,
 * pairs each with its frame by name, lets the subclass pick the cell type through AddCell, and
 * gives the cell its colour, picture and frame. The sheet type must be set before that, because
 * the colour is looked up only once, there. Later count changes need only _ViewRefresh, which
 * passes the refresh on to the cells.
 */
#include "home/scr_01_02_OneSealSheetBaseCtrl.h"

#include <string>

#include "home/scr_01_02_OneSealCtrlBase.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

using Sheet = scr_01_02_OneSealSheetBaseCtrl;

namespace {
// The length test comes first because size() - 2 would wrap around on a shorter name.
bool IsFrame(const std::string& name) { return name.size() >= 2 && name.compare(name.size() - 2, 2, "_F") == 0; }
}  // namespace

void Sheet::FrameColorOf(SEALTYPE type, int& r, int& g, int& b) {
  switch (type) {
    case SEALTYPE::Itrl: r = 100, g = 140, b = 210; return;
    case SEALTYPE::Que_Itrl: r = 255, g = 134, b = 163; return;
    case SEALTYPE::Wal: r = 142, g = 210, b = 101; return;
    case SEALTYPE::Flo: r = 245, g = 166, b = 45; return;
    default: r = g = b = 255; return;
  }
}

void Sheet::OnStart() {
  std::vector<engine::ui::Image*> images;
  if (auto* own = node()->Get<engine::ui::Image>()) images.push_back(own);
  for (engine::ui::Image* i : node()->FindAllInSubtree<engine::ui::Image>(true)) {
    // The sheet's own image is already in the list; a second entry would give it two cells.
    if (i->node() != node()) images.push_back(i);
  }
  int r = 255, g = 255, b = 255;
  FrameColorOf(m_SealType, r, g, b);
  for (engine::ui::Image* image : images) {
    const std::string& name = image->node()->Name();
    if (IsFrame(name)) continue;
    engine::ui::Image* frame = nullptr;
    for (engine::ui::Image* f : images) {
      // An image "chair" is paired with "chair_F". The first match wins, and without one the cell
      // simply gets no frame.
      if (f->node()->Name() == name + "_F") {
        frame = f;
        break;
      }
    }
    if (TakesFramePlace() && frame) {
      auto* mine = image->node()->Get<engine::ui::RectLayout>();
      auto* theirs = frame->node()->Get<engine::ui::RectLayout>();
      if (mine && theirs) {
        mine->SetAnchoredPosition(theirs->AnchoredPosition());
        mine->SetSizeDelta(theirs->SizeDelta());
      }
    }
    scr_01_02_OneSealCtrlBase* cell = AddCell(image->node());
    if (!cell) continue;
    cell->SetFrameColor(r, g, b);
    cell->_CreateSetting(image->GetSprite(), frame);
    m_OneSealCtrlList.emplace_back(cell);
  }
  // Comes last because _CreateSetting hides each frame, and this shows those the counts call for.
  _ViewRefresh();
}

void Sheet::_ViewRefresh() {
  for (const auto& c : m_OneSealCtrlList) {
    // A cell destroyed since the start leaves an empty reference, which is passed over.
    if (scr_01_02_OneSealCtrlBase* cell = c.Get()) cell->_ViewRefresh();
  }
}

scr_01_02_OneSealCtrlBase* scr_01_02_OneSealSheetTypeItrlCtrl::AddCell(engine::Node* n) {
  return n->Add<scr_01_02_OneSealCtylTypeItrl>().Get();
}

scr_01_02_OneSealCtrlBase* scr_01_02_OneSealSheetTypePaperCtrl::AddCell(engine::Node* n) {
  return n->Add<scr_01_02_OneSealCtrlTypePaper>().Get();
}
