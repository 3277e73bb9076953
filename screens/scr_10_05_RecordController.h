#pragma once
// The records pop-up. Only what the menu bar asks so far: the records issue completes it.
class scr_10_05_RecordController {
 public:
  // Whether a record reward can be collected (isChkLev: also count level rewards).
  // No records screen yet: nothing is new.
  static bool IsNewArrival(bool /*isChkLev*/) { return false; }
};
