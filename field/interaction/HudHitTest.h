#pragma once
// The closing test shared by balloons and the treasure-box balloon: a touch that ended
// with nothing under it, or only on nodes outside the field HUD, counts as outside; one
// that ended on an active HUD node (the carousel) does not.
class scr_03_91_FieldManagerCtrl;

namespace fieldinteraction {

bool IsTouchOffHud(const scr_03_91_FieldManagerCtrl* hub);

}  // namespace fieldinteraction
