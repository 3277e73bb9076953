/*
 * Ties the never-sleep setting to this component's life, from its start to its destruction.
 */
#include "screens/scr_10_13_EventSequenceCtrl.h"

#include "platform/device/Device.h"

void scr_10_13_EventSequenceCtrl::OnStart() { engine::device::Device::SetSleepTimeout(engine::device::kNeverSleep); }

void scr_10_13_EventSequenceCtrl::OnDestroyed() {
  engine::device::Device::SetSleepTimeout(engine::device::kSystemSleepSetting);
}
