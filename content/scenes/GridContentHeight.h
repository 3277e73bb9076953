#pragma once
// Scene content for scroll lists laid out by a grid: the content's height follows the
// grid's rows each frame, so the view scrolls over all of them.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RectLayout.h"

namespace content {

class GridContentHeight : public engine::Component {
 protected:
  void OnFrame() override {
    auto* grid = node()->Get<engine::ui::Grid>();
    auto* rect = node()->Get<engine::ui::RectLayout>();
    if (!grid || !rect) return;
    const float h = static_cast<float>(grid->Rows()) * (grid->CellSize().y + grid->Spacing().y);
    if (rect->Height() != h) rect->SetHeight(h);
  }
};

}  // namespace content
