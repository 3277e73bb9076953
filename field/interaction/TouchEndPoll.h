#pragma once
// The outside test of a touch event can only say yes in a frame where a touch ended.
// Balloons and HUD events ask it every frame, and begin with the hub's busy test; in a
// frame without an ended touch that test can be left out, but only where it writes no
// line (no forest or pot manager reports to the hub), so the log stays as it was.
class scr_03_91_FieldManagerCtrl;

namespace fieldinteraction {

// No touch ended this frame and the hub's busy test would log nothing: every outside
// test answers no, whatever plays.
bool NoTouchEndedQuietly(const scr_03_91_FieldManagerCtrl& hub);

}  // namespace fieldinteraction
