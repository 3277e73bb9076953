#include "system/scr_10_00_MessageWindowPigNotEnough.h"

#include <array>

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using Msg = LanguageCommonData::eMSG_LIST;

// Mini-game group of the rooms No103 .. No303, by room - 2.
constexpr std::array<int, 7> kGroupOfRoom = {0, 1, 1, 1, 2, 2, 2};
// Both tables are indexed by group and must keep one entry for each group number in kGroupOfRoom.
constexpr std::array<int, 3> kOpeningStage = {1, 4, 7};
constexpr std::array<Msg, 3> kBonusText = {Msg::POPUP_WORLDMAP_BONUS1, Msg::POPUP_WORLDMAP_BONUS2,
                                           Msg::POPUP_WORLDMAP_BONUS3};

// These bounds keep room - 2 within 0 to 6, the valid indices of kGroupOfRoom; a new room needs a
// change in both places.
bool InQuestionRooms(scr_01_00_HomeBaseControl_eROOMID r) {
  const int i = static_cast<int>(r);
  return i >= 2 && i <= 8;
}

void ShowSprite(const engine::Ref<engine::ui::Image>& image,
                const std::vector<scr_10_00_MessageWindowBaseCtrl::SpritePtr>& list, int idx) {
  if (idx < 0 || idx >= static_cast<int>(list.size())) return;
  if (engine::ui::Image* i = image.Get()) i->SetSprite(list[static_cast<size_t>(idx)]);
}

// The caption under an icon button.
void SetCaption(const engine::Ref<engine::ui::Button>& button, Msg msg) {
  engine::ui::Button* b = button.Get();
  if (auto* text = b ? b->node()->FindInSubtree<engine::ui::Text>(true) : nullptr) {
    text->SetText(LangugeResourceManager::GetCommonMessage(msg));
  }
}

void ShowButton(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.Get()) b->node()->Activate(on);
}
}  // namespace

scr_10_00_MessageWindowPigNotEnough* scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow_PigNotEnough(
    const std::string& _strTitle, const std::string& _strComment, eROOMID eRoomId,
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowPigNotEnough>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_L, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  _SetText(w->m_AtachText_Comment, _strComment);
  w->SetInfo(eRoomId);
  return w;
}

// Room value 5 gives stage 4 here and, through kGroupOfRoom[3], group 1 in MiniGameGroupOf.
int scr_10_00_MessageWindowPigNotEnough::StageIndexOf(eROOMID eRoomId) {
  return InQuestionRooms(eRoomId) ? static_cast<int>(eRoomId) - 1 : 0;
}

int scr_10_00_MessageWindowPigNotEnough::MiniGameGroupOf(eROOMID eRoomId) {
  return InQuestionRooms(eRoomId) ? kGroupOfRoom[static_cast<size_t>(static_cast<int>(eRoomId) - 2)] : 0;
}

// The index is not checked, so the group must be 0 to 2, as MiniGameGroupOf returns it.
int scr_10_00_MessageWindowPigNotEnough::OpeningStageOf(int group) { return kOpeningStage[static_cast<size_t>(group)]; }

void scr_10_00_MessageWindowPigNotEnough::SetInfo(eROOMID eRoomId) {
  const int stage = StageIndexOf(eRoomId);
  const int group = MiniGameGroupOf(eRoomId);
  ShowSprite(m_SpriteExStage, m_StageIconList, stage);
  ShowSprite(m_SpriteMiniGame, m_MiniGameIconList, group);
  // The colour that field stage stage + 1 yields.
  SpritePtr pigment = _GiftPigmentSprite(stage);
  for (auto* image : {m_SpritePigmentL.Get(), m_SpritePigmentR.Get()}) {
    // With no sprite for the stage both pictures keep the template's image.
    if (image && pigment) image->SetSprite(pigment);
  }
  SetCaption(m_BtnExStage, Msg::WORLDMAP_EX_STAGE_TITLE);
  // Both buttons get the same caption, since only later is it decided which of them stays visible.
  SetCaption(m_BtnMiniGame, kBonusText[static_cast<size_t>(group)]);
  SetCaption(m_BtnLock, kBonusText[static_cast<size_t>(group)]);
  scr_GameDataInfo* info = scr_GameDataInfo::Instance();
  // Missing game data counts as not cleared. For room value 5, group 1, field stage 4 must have
  // been cleared at least once.
  const bool open = info && info->_order_GetStageClearParam(OpeningStageOf(group)) >= 1;
  // An open mini game needs nothing more: the buttons stay as the template has them.
  if (open) return;
  ShowButton(m_BtnMiniGame, false);
  ShowButton(m_BtnLock, true);
  // The mini-game choice goes with the button shown in its place.
  if (m_AtachButton_Cancel == m_BtnMiniGame) m_AtachButton_Cancel = m_BtnLock;
  // A group without a locked picture keeps the mini-game icon set earlier.
  if (group < static_cast<int>(m_SecretIconList.size()) && m_SecretIconList[static_cast<size_t>(group)]) {
    ShowSprite(m_SpriteMiniGame, m_SecretIconList, group);
  }
}
