// The options by pad: columns by Right and Left, rows by Up and Down, A on a volume starts
// adjusting it (its frame turns grey) and Right and Left then move it by the key step.
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "screens/scr_10_02_OptionController.h"

namespace {
using Ctl = scr_10_02_OptionController;
using Pad = zorvPadManager;
using Btn = Pad::eBUTTON_LIST;

constexpr engine::Color kAdjusting{0.7f, 0.7f, 0.7f, 1.0f};

// The column move of each row; the other rows have none.
const char* ColumnPartner(const std::string& from) {
  if (from == "BGM") return "PriPolicy";
  if (from == "SE") return "TakeOver";
  if (from == "PriPolicy") return "BGM";
  if (from == "TakeOver" || from == "Twitter") return "SE";
  return nullptr;
}

void Tint(engine::ui::Image* image, engine::Color c) {
  if (image) image->SetColor(c);
}
}  // namespace

void Ctl::SetAdjusting(bool on) {
  m_bIsArrageVol = on;
  if (!on) {
    Tint(m_AtachImg_BGM.Get(), engine::Color::White);
    Tint(m_AtachImg_SE.Get(), engine::Color::White);
  }
}

void Ctl::AdjustVolume(float delta) {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get();
  engine::ui::Slider* s = nullptr;
  if (grp && grp->_IsCheckFocus("BGM")) s = m_AtachSliderBGM.Get();
  if (grp && grp->_IsCheckFocus("SE")) s = m_AtachSliderSE.Get();
  if (!s) return;
  // The slider clamps to its range and reports the change as a drag would.
  s->SetValue(s->Value() + delta);
}

void Ctl::_InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) {
  if (!group) return;
  if (m_bIsArrageVol) {
    if (Pad::IsPushButton(Btn::Right)) {
      AdjustVolume(m_KeyDeltaVol);
    } else if (Pad::IsPushButton(Btn::Left)) {
      AdjustVolume(-m_KeyDeltaVol);
    } else if (Pad::IsPushButton(Btn::A) || Pad::IsPushButton(Btn::B)) {
      SetAdjusting(false);
    }
    return;
  }
  zorvTouchPushActObject* focus = group->m_RefNowFocusObject();
  const std::string name = focus ? focus->m_CtrlName : std::string();
  if (Pad::IsPushButton(Btn::Right) || Pad::IsPushButton(Btn::Left)) {
    // A partner whose row is hidden is not in the group: the focus stays where it is.
    const char* to = ColumnPartner(name);
    for (const auto& m : group->m_AtachActionObjects) {
      if (to && m && m->m_CtrlName == to) group->_SetFocusObject(m.Get(), false);
    }
  } else if (Pad::IsPushButton(Btn::Up)) {
    group->_ReqFocusBack();
  } else if (Pad::IsPushButton(Btn::Down)) {
    group->_ReqFocusNext();
  } else if (Pad::IsPushButton(Btn::A)) {
    if (name == "BGM" || name == "SE") {
      Tint(name == "BGM" ? m_AtachImg_BGM.Get() : m_AtachImg_SE.Get(), kAdjusting);
      SetAdjusting(true);
    } else {
      group->_ReqEnableFocusObjectOnClickCall();
    }
  } else {
    _InputUpdateEventFunc_PupUpMainBaseFunc(group);
  }
}
