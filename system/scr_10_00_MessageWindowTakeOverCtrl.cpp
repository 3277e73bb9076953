/*
 * Takes a support id and a take-over code in two text fields and switches OK on or off by checking
 * both. OnStart hooks the fields' change events to _InputCheck, which reads them back through m_ID
 * and m_CODE and runs the two validators. _SetInfo fills the fields from outside with a coloured
 * id, and m_ID undoes that colouring by comparing the text against m_CopyID.
 */
#include "system/scr_10_00_MessageWindowTakeOverCtrl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr const char* kColorEnd = "</color>";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

scr_10_00_MessageWindowTakeOverCtrl* Base::ShowMessageWindow_TakeOver(const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowTakeOverCtrl>(&scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver,
                                                          _ResultCallBackHandller);
}

std::string scr_10_00_MessageWindowTakeOverCtrl::m_ID() const {
  engine::ui::TextField* f = m_AtachIpf_ID.Get();
  if (!f) return std::string();
  // An id shown by _SetInfo and left as it is reads without its colour tags.
  if (!m_CopyID.empty() && f->GetText() == _ColorSupportID(m_CopyID)) return m_CopyID;
  // A coloured id that was edited comes back with its remaining tags, and their brackets make
  // _IsValidSupportID reject it.
  return f->GetText();
}

std::string scr_10_00_MessageWindowTakeOverCtrl::m_CODE() const {
  engine::ui::TextField* f = m_AtachIpf_CODE.Get();
  return f ? f->GetText() : std::string();
}

void scr_10_00_MessageWindowTakeOverCtrl::_SetInfo(const std::string& _id, const std::string& _code) {
  // The id is half of the take-over credentials and logs can leave the device: only
  // its length is written.
  engine::Log::Info("ID:({} characters)", _id.size());
  // Stored before the text is set, so that a change event fired by SetText would already find the
  // matching id in m_ID.
  m_CopyID = _id;
  if (engine::ui::TextField* f = m_AtachIpf_ID.Get()) f->SetText(_ColorSupportID(_id));
  if (engine::ui::TextField* f = m_AtachIpf_CODE.Get()) f->SetText(_code);
}

std::string scr_10_00_MessageWindowTakeOverCtrl::_ColorSupportID(std::string_view id) {
  std::string out;
  // 24 is the longest output for one character: a 15-character opening tag, the character itself
  // and the 8-character closing tag.
  out.reserve(id.size() * 24);
  for (char c : id) {
    // Capitals get no tag: A7b keeps A bare and wraps 7 and b each in its own colour.
    const char* open = IsDigit(c) ? kDigitColor : IsLower(c) ? kLowerColor : nullptr;
    if (open) out += open;
    out += c;
    if (open) out += kColorEnd;
  }
  return out;
}

bool scr_10_00_MessageWindowTakeOverCtrl::_IsValidSupportID(std::string_view id) {
  if (id.empty() || id.size() > kSupportIdMaxLength) return false;
  for (char c : id) {
    if (!IsDigit(c) && !IsLower(c) && !IsUpper(c)) return false;
  }
  return true;
}

bool scr_10_00_MessageWindowTakeOverCtrl::_IsValidTakeOverCode(std::string_view code) {
  if (code.size() != kCodeLength) return false;
  for (char c : code) {
    // ABC234 passes, while ABC230 fails on its last character, since 0 is outside the alphabet;
    // lower-case letters fail too.
    if (kCodeAlphabet.find(c) == std::string_view::npos) return false;
  }
  return true;
}

void scr_10_00_MessageWindowTakeOverCtrl::_InputCheck() {
  if (engine::ui::Button* ok = m_AtachButton_Ok.Get()) {
    ok->SetInteractable(_IsValidSupportID(m_ID()) && _IsValidTakeOverCode(m_CODE()));
  }
}

void scr_10_00_MessageWindowTakeOverCtrl::OnStart() {
  Base::OnStart();
  // Typed values go into a backend file name: OK only for well-formed ones.
  engine::Ref<scr_10_00_MessageWindowTakeOverCtrl> self(this);
  for (engine::ui::TextField* f : {m_AtachIpf_ID.Get(), m_AtachIpf_CODE.Get()}) {
    if (!f) continue;
    f->SetCharacterLimit(f == m_AtachIpf_ID.Get() ? kSupportIdMaxLength : kCodeLength);
    f->Changed().Connect([self](const std::string&) {
      if (auto* w = self.Get()) w->_InputCheck();
    });
  }
  // This first check sets OK from the fields' starting contents, without waiting for a change
  // event; empty fields disable it.
  _InputCheck();
}
