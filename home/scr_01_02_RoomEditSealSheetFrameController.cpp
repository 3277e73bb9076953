/*
 * Switches the editor between its tab groups. The click handlers go through RequestTab, which
 * ignores them in question mode, and on to _SetActiveTab, which activates one group and
 * deactivates the others. The current tab is not stored anywhere: GetNowTabType reads it from
 * which group node is active, and the previous and next handlers and GetNowSheet build on that.
 */
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"

#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealSheetBaseContolloer.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using Frame = scr_01_02_RoomEditSealSheetFrameController;
using Editor = scr_01_02_RoomEditController;

namespace {
engine::Node* GroupNode(const engine::Ref<scr_01_02_RoomEditSealSheetBaseContolloer>& b) {
  return b ? b->node() : nullptr;
}
bool Question() { return Editor::m_eNowMode == Editor::eMODE_LIST::QUESTION; }
}  // namespace

void Frame::OnStart() {
  const bool question = Question();
  if (engine::Node* q = m_QuestionGroup.Get()) q->Activate(question);
  if (question) {
    for (const auto& g : m_ArryTabGroups) {
      if (engine::Node* n = GroupNode(g)) n->Activate(false);
    }
    return;
  }
  _SetActiveTab(eTabGroupID::Interior, true);
}

void Frame::_SetActiveTab(eTabGroupID id, bool isStartPage) {
  Editor* editor = Editor::refacc.Get();
  if (editor && !editor->m_IsClickEnable) return;
  const int index = static_cast<int>(id);
  if (index < 0 || index >= kTabCount) return;
  engine::Node* target = GroupNode(m_ArryTabGroups[static_cast<size_t>(index)]);
  if (!target) return;
  // Both activity tests must come before the loop below activates the target: the sound is for a
  // tab that was closed, and choosing the tab already on view keeps the selection.
  if (!target->IsOwnActive() && !isStartPage && editor && editor->m_SE_Page) {
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(editor->m_SE_Page, false);
  }
  if (!target->IsActiveInTree() && editor) editor->_SealSelectedClear();
  for (int i = 0; i < kTabCount; ++i) {
    if (engine::Node* n = GroupNode(m_ArryTabGroups[static_cast<size_t>(i)])) n->Activate(i == index);
  }
}

void Frame::RequestTab(int id) {
  if (Question()) return;
  _SetActiveTab(static_cast<eTabGroupID>(id), false);
}

void Frame::_OnClick_Tab_Interior() { RequestTab(0); }
void Frame::_OnClick_Tab_Wall() { RequestTab(1); }
void Frame::_OnClick_Tab_Floor() { RequestTab(2); }
// Adding 2 modulo 3 steps back by one: from Interior (0) it gives Floor (2).
void Frame::_OnClick_PrevTab() { RequestTab((static_cast<int>(GetNowTabType()) + 2) % kTabCount); }
void Frame::_OnClick_NextTab() { RequestTab((static_cast<int>(GetNowTabType()) + 1) % kTabCount); }

void Frame::RefreshPage() {
  for (const auto& g : m_ArryTabGroups) {
    if (auto* b = g.Get()) b->_RefreshPageIndex();
  }
}

// The name is compared with the image's node, not with its sprite; the first match ends the search
// even if it holds no picture.
std::shared_ptr<engine::render::Sprite> Frame::GetSprite(std::string_view name) const {
  for (engine::ui::Image* i : node()->FindAllInSubtree<engine::ui::Image>(true)) {
    if (i->node()->Name() == name) return i->GetSprite();
  }
  return nullptr;
}

Frame::eTabGroupID Frame::GetNowTabType() const {
  for (int i = 0; i < kTabCount; ++i) {
    engine::Node* n = GroupNode(m_ArryTabGroups[static_cast<size_t>(i)]);
    if (n && n->IsOwnActive()) return static_cast<eTabGroupID>(i);
  }
  return eTabGroupID::Interior;
}

// Follows GetNowTabType to the Interior browser when no group is active, as after OnStart in
// question mode.
scr_01_02_RoomEditSealSheetBaseContolloer* Frame::GetNowSheet() const {
  return m_ArryTabGroups[static_cast<size_t>(GetNowTabType())].Get();
}
