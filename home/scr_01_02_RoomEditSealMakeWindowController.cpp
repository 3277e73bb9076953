/*
 * Fills the window for one seal and answers which of its buttons can be used. OnCreate binds the
 * child nodes by path, OnStart shows the cleared state, and _ChangeSealParams rewrites the
 * picture, panels, counts and buttons for the seal it is given. The IsEnable methods read the
 * buttons' own state back instead of working it out again, so they reflect the last
 * _ChangeSealParams call.
 */
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"

#include <string>

#include "data/scr_GameDataInfo.h"
#include "home/scr_01_02_PigmentPanelController.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

using Window = scr_01_02_RoomEditSealMakeWindowController;
using Editor = scr_01_02_RoomEditController;

namespace {
constexpr const char* kRoot = "spr_01_02_Wnd_Pig/";

// Paths are relative to kRoot. A missing child gives an empty reference rather than a failure,
// which is why later uses test Get() first.
template <typename T>
engine::Ref<T> Find(engine::Node* root, const std::string& path) {
  engine::Node* n = root->FindPath(kRoot + path);
  return n ? engine::Ref<T>(n->Get<T>()) : engine::Ref<T>();
}

void Show(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (engine::ui::Button* button = b.Get()) button->node()->Activate(on);
}
void Interact(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (engine::ui::Button* button = b.Get()) button->SetInteractable(on);
}
// Make and Copy receive the same interactable flag, so whether the node is active is what tells
// the two apart.
bool Usable(const engine::Ref<engine::ui::Button>& b) {
  const engine::ui::Button* button = b.Get();
  return button && button->node()->IsOwnActive() && button->Interactable();
}
}  // namespace

void Window::OnCreate() {
  engine::Node* root = node();
  m_text_SealHaveNum = Find<engine::ui::Text>(root, "Txt_Count_Right");
  m_text_SealUsedNum = Find<engine::ui::Text>(root, "Txt_Count_Left");
  m_CmnNumCtrl_SealHaveNum = Find<scr_10_00_CmnNumBaseControl>(root, "prf_10_00_Cmn_Num_Left");
  m_CmnNumCtrl_SealUsedNum = Find<scr_10_00_CmnNumBaseControl>(root, "prf_10_00_Cmn_Num_Right");
  m_btn_Make = Find<engine::ui::Button>(root, "Btn_Make");
  m_btn_Dupl = Find<engine::ui::Button>(root, "Btn_Copy");
  m_btn_Put = Find<engine::ui::Button>(root, "Btn_Put");
  for (int i = 0; i < kPanelCount; ++i) {
    m_PigPanels[static_cast<size_t>(i)] =
        Find<scr_01_02_PigmentPanelController>(root, std::string("Content/prf_01_02_PigList_") + kPanelNames[i]);
  }
}

void Window::OnStart() { _ChangeSealParams(nullptr, nullptr); }

void Window::_ChangeSealParams(const scr_SealInteriorInfo::SealDataInfo* record,
                               std::shared_ptr<engine::render::Sprite> picture) {
  std::array<bool, kPanelCount> flagged{};
  if (engine::ui::Image* image = m_AtachInteriorImage.Get()) {
    image->node()->Activate(picture != nullptr);
    if (picture) image->SetSprite(picture);
  }
  // With no record these values stand: both counts show 0, Make is visible but disabled, Copy is
  // hidden and Put is disabled.
  int held = 0, used = 0;
  bool make = false;
  if (record) {
    const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
    if (const auto counts = g ? g->_order_GetNowSealNumParams(record->m_SealObjectName) : std::nullopt) {
      held = counts->m_HaveNum;
      used = counts->m_UsedNum;
    }
    // With 3 held, question mode refuses and the other modes allow; with 9 held both refuse. The
    // cost loop below can turn this off but not on.
    make = (Editor::m_eNowMode != Editor::eMODE_LIST::QUESTION || held <= 0) && held < kHeldMax;
    if (record->m_UsePigList) {
      for (const auto& cost : *record->m_UsePigList) {
        const int id = static_cast<int>(cost.m_id);
        if (id < 0 || id >= kPanelCount) continue;
        flagged[static_cast<size_t>(id)] = true;
        const int have = g ? g->_order_GetNowPigmentNum(id) : 0;
        if (scr_01_02_PigmentPanelController* p = m_PigPanels[static_cast<size_t>(id)].Get()) {
          p->SetVisibleHaveMax(held > kHeldMax - 1);
          p->_SetNumParams(have, cost.m_num);
        }
        if (have < cost.m_num) make = false;
      }
    }
  }
  // Runs over the whole panel array, so panels lit by the previous seal go dark when this one does
  // not use them.
  for (int i = 0; i < kPanelCount; ++i) {
    if (auto* p = m_PigPanels[static_cast<size_t>(i)].Get()) p->node()->Activate(flagged[static_cast<size_t>(i)]);
  }
  Interact(m_btn_Dupl, make);
  Interact(m_btn_Make, make);
  Show(m_btn_Dupl, held > 0);
  Show(m_btn_Make, held <= 0);

  // Keeps the remainder from going negative: 2 held and 3 used show a total of 3 and a red 0 left,
  // and Put is disabled. Make and Copy above still go by the real held count.
  int shown = held;
  engine::Color left = engine::Color::White;
  if (held < used) {
    engine::Log::Info("シール使用数が所持数より多いです");
    shown = used;
    left = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  }
  Interact(m_btn_Put, shown - used > 0);
  if (auto* n = m_CmnNumCtrl_SealUsedNum.Get()) n->SetNumber(shown - used);
  if (auto* t = m_text_SealUsedNum.Get()) {
    t->SetText(std::to_string(shown - used));
    t->SetColor(left);
  }
  if (auto* n = m_CmnNumCtrl_SealHaveNum.Get()) n->SetNumber(shown);
  if (auto* t = m_text_SealHaveNum.Get()) t->SetText(std::to_string(shown));
}

bool Window::IsEnableMake() const { return Usable(m_btn_Make); }
bool Window::IsEnableDupl() const { return Usable(m_btn_Dupl); }
bool Window::IsEnablePut() const {
  const engine::ui::Button* b = m_btn_Put.Get();
  return b && b->Interactable();
}
