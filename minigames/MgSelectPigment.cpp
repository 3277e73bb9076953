/*
 * Fills the pigment slots for the current bonus stage, moves a cursor among them and turns the
 * slot under it into the result. SetUp runs from OnCreate and takes colours, title and starting
 * cursor from the stage MgCommon holds at that moment, so the stage must be set before then.
 * Clicks on a slot change only m_CursolPos and the select marks. m_eResult stays kNoResult until
 * OnClosed, which runs at the end of the closing timeline or at once without one.
 */
#include "minigames/MgSelectPigment.h"

#include <array>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "platform/core/BindWeak.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using P = scr_PigmetInfo::ePigmentID;
using Msg = LanguageCommonData::eMSG_LIST;

// Entries from shown onward are fillers for hidden slots: kBlueRed shows 2, so its third holds
// _nMAX.
struct ColourGroup {
  Msg title;
  std::array<P, 3> slots;
  int shown;  // slots in use, from the left
};

// Per bonus stage 0 to 7; the rare pigment is never offered.
constexpr ColourGroup kBlueRed{Msg::MINIGAME_TITLE01, {P::_00_Blu, P::_01_Red, P::_nMAX}, 2};
constexpr ColourGroup kYellowGreen{Msg::MINIGAME_TITLE02, {P::_02_Yel, P::_03_Org, P::_04_Grn}, 3};
constexpr ColourGroup kBluePurple{Msg::MINIGAME_TITLE03, {P::_05_LBl, P::_06_Wht, P::_07_Pur}, 3};
// Indexed by stage number, and stages share groups: 0, 3 and 4 all use kBlueRed.
constexpr std::array<const ColourGroup*, 8> kGroups = {&kBlueRed,    &kYellowGreen, &kBluePurple, &kBlueRed,
                                                       &kBlueRed,    &kYellowGreen, &kBluePurple, &kYellowGreen};

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

// --- slot ---

void MgSelPigData::Init(engine::Node* pigObj, engine::Node* dotObj) {
  m_PigObj = pigObj;
  m_DotObj = dotObj;
  // Either child may be missing; its reference is then empty and the setters skip it.
  engine::Node* pig = pigObj ? pigObj->FindPath(kPigmentChild) : nullptr;
  m_Image = pig ? pig->Get<engine::ui::Image>() : nullptr;
  m_SelObj = pigObj ? pigObj->FindPath(kSelectChild) : nullptr;
}

void MgSelPigData::SetPigment(const std::shared_ptr<engine::render::Sprite>& sprite, ePigmentID id) {
  m_eID = id;
  if (engine::ui::Image* i = m_Image.Get()) i->SetSprite(sprite);
}

void MgSelPigData::SetDisable() {
  if (engine::Node* n = m_PigObj.Get()) n->Activate(false);
  if (engine::Node* n = m_DotObj.Get()) n->Activate(false);
}

void MgSelPigData::SetSelect(bool isEnable) {
  if (engine::Node* n = m_SelObj.Get()) n->Activate(isEnable);
}

bool MgSelPigData::IsSelObjActive() const {
  const engine::Node* n = m_SelObj.Get();
  return n && n->IsOwnActive();
}

bool MgSelPigData::IsEnable() const {
  const engine::Node* n = m_PigObj.Get();
  return n && n->IsOwnActive();
}

// --- chooser ---

void MgSelectPigment::OnCreate() { SetUp(); }

void MgSelectPigment::SetUp() {
  m_PigList.clear();
  for (std::size_t i = 0; i < m_PigDataList.size(); ++i) {
    MgSelPigData d;
    // Each dot belongs to the slot after it, so slot 2 takes dot 1 and slot 0 takes none.
    d.Init(m_PigDataList[i].Get(), i > 0 ? At(m_DotObjList, i - 1) : nullptr);
    m_PigList.push_back(std::move(d));
  }
  const int stage = static_cast<int>(MgCommon::m_MiniGameNo);
  if (stage >= 0 && stage < static_cast<int>(kGroups.size())) {
    const ColourGroup& g = *kGroups[static_cast<std::size_t>(stage)];
    if (engine::ui::Text* t = m_TitleText.Get()) t->SetText(LangugeResourceManager::GetCommonMessage(g.title));
    for (std::size_t i = 0; i < m_PigList.size() && i < g.slots.size(); ++i) {
      // At stage 0 shown is 2, so slot 2 is hidden together with its dot and drops out of
      // GetPigmentKindNum.
      if (static_cast<int>(i) >= g.shown) {
        m_PigList[i].SetDisable();
        continue;
      }
      // The pigment id doubles as the sprite index. An id beyond the list gets no sprite but is
      // still stored, so the result stays right.
      const auto id = static_cast<std::size_t>(g.slots[i]);
      m_PigList[i].SetPigment(id < m_PigSpriteList.size() ? m_PigSpriteList[id] : nullptr, g.slots[i]);
    }
    const P last = MgCommon::m_eLastSelPigment[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < m_PigList.size() && static_cast<int>(i) < g.shown; ++i) {
      // Without a match the cursor keeps its position, which starts at slot 0.
      if (m_PigList[i].GetPigmentID() == last) m_CursolPos = static_cast<int>(i);
    }
  }
  m_eResult = kNoResult;
  ShowCursor();
}

void MgSelectPigment::Choose(int slot) {
  if (slot < 0 || slot >= static_cast<int>(m_PigList.size())) return;
  m_CursolPos = slot;
  // Tested before ShowCursor moves the mark, so clicking the slot already marked stays silent.
  if (m_SE_PigSelect && !m_PigList[static_cast<std::size_t>(slot)].IsSelObjActive()) {
    if (auto* s = zorvUtil::SoundManager::Instance()) s->PlaySE(m_SE_PigSelect, false);
  }
  ShowCursor();
}

void MgSelectPigment::ShowCursor() {
  for (auto& d : m_PigList) d.SetSelect(false);
  if (m_CursolPos >= 0 && m_CursolPos < static_cast<int>(m_PigList.size())) {
    m_PigList[static_cast<std::size_t>(m_CursolPos)].SetSelect(true);
  }
}

void MgSelectPigment::ClickStart() {
  if (m_Closing) return;  // one closing at a time
  engine::timeline::Director* d = m_EndPlaybleDirector.Get();
  zorvPlayableDirector* p = d ? zorvPlayableDirector::_Create(d, true) : nullptr;
  if (!p) {
    OnClosed(nullptr);  // without a timeline the choice is taken at once
    return;
  }
  // The guard and the handler are in place before _Play, so a second click is ignored and the end
  // of the timeline reaches OnClosed.
  m_Closing = p;
  p->m_PlayEndEventHandler += engine::BindWeak(this, &MgSelectPigment::OnClosed);
  p->_Play();
}

// Reads the cursor now, not at the click on start. The player is null when ClickStart could not
// create one, so there is nothing to release.
void MgSelectPigment::OnClosed(zorvPlayableDirector* player) {
  if (m_CursolPos >= 0 && m_CursolPos < static_cast<int>(m_PigList.size())) {
    m_eResult = m_PigList[static_cast<std::size_t>(m_CursolPos)].GetPigmentID();
  }
  if (player) player->_Release();
  m_Closing = nullptr;
  if (engine::Node* n = node()) n->Activate(false);
}

int MgSelectPigment::GetPigmentKindNum() const {
  int n = 0;
  // Looks at each slot's own active flag, so the count still holds after OnClosed has deactivated
  // the chooser's node.
  for (const auto& d : m_PigList) n += d.IsEnable() ? 1 : 0;
  return n;
}
