// The world map's creation and start: which icons show, the presentation the mode asks
// for, the fade, the touch group, the character and the home music.
#include "screens/scr_02_WorldMapController.h"

#include <fmt/format.h>

#include "data/SaveDataManager.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushTransition.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "online/AnalyticsController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/AssetRelease.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapCharController.h"
#include "screens/scr_02_WorldMapController_Util.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Ctl = scr_02_WorldMapController;
using Mode = Ctl::eMODE_LIST;
using Menu = scr_10_01_MenuIconController::eMenuMainMode;
using worldmap::Info;

// These pin the message ids, so an entry inserted earlier in the list stops the build instead of
// shifting the texts. From 195 to 204 there are nine ids, as many as kStageCount.
static_assert(static_cast<int>(LanguageCommonData::eMSG_LIST::POPUP_WORLDMAP_STAGE_1) == 195);
static_assert(static_cast<int>(LanguageCommonData::eMSG_LIST::POPUP_WORLDMAP_BONUS1) == 204);
static_assert(static_cast<int>(LanguageCommonData::eMSG_LIST::POPUP_WORLDMAP_IS_DEL_PLAYDATA) == 209);

namespace {
// Values of m_iCtrlStatus. OnCreate picks at most one presentation, and OnStart reads the choice
// for the menu, the touch group and the panel.
enum Status : int { kNormal = 0, kNewRoadReq = 16, kPaintReq = 32, kStage9Req = 48 };

// Relies on the paint modes being the last in the enum, 3 to 10. A mode added after them would
// count as painting.
bool IsPaintMode(Mode m) { return static_cast<int>(m) >= static_cast<int>(Mode::PAINT_BLUE); }
}  // namespace

const zorvFadeControl::CheckPtr& Ctl::ref_FadeInWaitCheckI() {
  return scr_00_00_SystemBaseLinks::WorldMapFadeInWaitCheckI();
}

std::pair<bool, int> Ctl::ClampLastPlayId(int id) {
  // A bit in 0xF00 marks a bonus id and the low byte is its index: 0x102 gives {true, 2}. A
  // negative id lands here too: -1 has those bits set and a low byte of 255, which is out of
  // range, so it becomes stage 0.
  if ((id & kBonusMask) != 0) {
    const int bonus = id & 0xFF;
    if (bonus < static_cast<int>(eBonusSTAGE::_nMAX)) return {true, bonus};
    return {false, 0};
  }
  if (id >= 0 && id < kStageCount) return {false, id};
  return {false, 0};
}

void Ctl::OnCreate() {
  engine::Ref<Ctl> self(this);
  for (int i = 0; i < kStageCount; ++i) {
    scr_02_StageIconControl* icon = m_StageIconList[static_cast<size_t>(i)].Get();
    if (!icon) continue;
    // Every icon starts hidden; the loop further down shows those the save record has reached.
    icon->node()->Activate(false);
    icon->_SettingParam(static_cast<eFieldSTAGE>(i), [self](eFieldSTAGE s) {
      if (Ctl* c = self.Get()) c->_OnClickAction_StageIcon(s);
    });
  }
  int bonus = 0;
  for (auto& slot : m_RoadIconList) {
    scr_02_BonusMiniGameIcon* icon = slot.Get();
    if (!icon) continue;
    icon->node()->Activate(false);
    // The bonus number counts filled slots, not slot positions: with slots 1, 4 and 7 filled,
    // their icons get 0, 1 and 2. Filling an earlier slot would renumber those after it.
    icon->_SettingParam(static_cast<eBonusSTAGE>(bonus++), [self](eBonusSTAGE b) {
      if (Ctl* c = self.Get()) c->_OnClickAction_BonusMiniGameIcon(b);
    });
  }

  // How many stage icons show; the road slot before each one shows with it.
  int n = 1;
  bool newRoadMayPlay = false;
  if (scr_GameDataInfo* g = Info()) {
    int k = 0;
    while (k < kStageCount && g->_order_GetStageClearParam(k) != 0) ++k;
    // k is the length of the unbroken run of cleared stages from the first. With stages 0 to 2
    // cleared k is 3 and n is 4: those three and the next one to play.
    if (k >= 1 && k < kStageCount) {
      n = k + 1;
      newRoadMayPlay = true;
    } else if (g->_order_GetStageClearParam(kStageCount - 1) == 1) {
      n = kStageCount + 1;
      newRoadMayPlay = true;
    }
  }
  if (newRoadMayPlay && m_eNowMode == Mode::NEW_ROAD) {
    m_iCtrlStatus = kNewRoadReq;
    // Computed before n is lowered. With n = 4 the entry is 2, the road to stage index 3, and n
    // drops to 3 so that icon stays hidden. The ends fit the list's entries 0 to 8: n = 2 gives 0
    // and n = 10 gives 8.
    m_iNewRoadSeqIndex = n - 2;
    SetScrollEnabled(false);
    --n;  // the new stage is revealed by the timeline
  }
  // n reaches 10 with every stage cleared: both lists are bound-checked.
  for (int i = 0; i < n; ++i) {
    if (i < kStageCount) {
      if (scr_02_StageIconControl* icon = m_StageIconList[static_cast<size_t>(i)].Get()) icon->node()->Activate(true);
    }
    // Road slot i - 1 lies before stage i, so n = 4 shows roads 0 to 2. At i = 9 neither a stage
    // nor a road is left, and the pass does nothing.
    if (i >= 1 && i - 1 < kRoadCount) {
      if (scr_02_BonusMiniGameIcon* road = m_RoadIconList[static_cast<size_t>(i - 1)].Get()) {
        road->node()->Activate(true);
      }
    }
  }
  worldmap::Trace(fmt::format("icons {} mode {}", std::min(n, kStageCount), static_cast<int>(m_eNowMode)));
  if (IsPaintMode(m_eNowMode)) {
    m_iCtrlStatus = kPaintReq;
    SetScrollEnabled(false);
  }
  scr_GameDataInfo* g = Info();
  const int firstPlay = g ? g->_order_GetFirstPlayFlag() : 0;
  // The map stays locked until the tutorial's bit is set. Without a save record the flags read 0,
  // so it is locked then as well.
  if ((firstPlay & kFirstPlayStage1Tutorial) == 0) SetScrollEnabled(false);
  // The mode check keeps this from replacing a new-road or paint request made above.
  if (g && g->_order_GetStage8ClearState() == scr_GameDataInfo::eSTAGE8CLEAR_STATE_LIST::PLAY &&
      m_eNowMode == Mode::NORMAL) {
    m_iCtrlStatus = kStage9Req;
  }
}

void Ctl::OnStart() {
  m_ExPopCtrl = engine::FindFirst<scr_02_WorldMapExtraStagePoupCtrl>(true);
  worldmap::SetMenuMode(m_iCtrlStatus == kNormal ? Menu::WorldMap : Menu::None);
  if (engine::Node* nav = m_priv_AtachNavBtm.Get()) nav->Activate(false);

  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) {
    fade->m_FadeIN_Enable = true;
    ref_FadeInWaitCheckI()->_CheckOK();
    if (IsPaintMode(m_eNowMode)) fade->m_FadeIN_Wait = true;
  }

  // A child of the map's node, so the group goes when the map does.
  engine::Node* gn = engine::Node::Create("TouchPushActGrp_WorldMapBase", node());
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = "WorldMapBase";
  m_AtachTouchPushActGrp_WorldMapBase = grp;
  engine::Ref<Ctl> self(this);
  grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup* g) {
    if (Ctl* c = self.Get()) c->_InputUpdateEventFunc_WorldMapBase(g);
  });
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
  // For a new road or a painting the group is left empty and its action is not enabled here. The
  // stage 9 request fills it at once.
  if (m_iCtrlStatus == kNormal || m_iCtrlStatus == kStage9Req) FillGroup();

  ReplaceCharacter();

  if (m_iCtrlStatus != kNormal) {
    ShowPanelNone();
  } else {
    // The clamped id is safe as an index whatever the store holds, and without a record it is 0,
    // the first stage.
    const auto [isBonus, id] = ClampLastPlayId(Info() ? Info()->_order_GetLastPlayStageId() : 0);
    if (isBonus) {
      _ReqSetCatIcon_Road(static_cast<eBonusSTAGE>(id));
    } else {
      _ReqSetCatIcon_Stage(static_cast<eFieldSTAGE>(id));
    }
  }
  for (auto& obj : m_Stage9ObjList) {
    if (engine::Node* n = obj.Get()) n->Activate(true);
  }

  // Music that is already live plays on; spawning another would give two at once.
  if (!scr_01_00_HomeBgmControl::Live()) {
    scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
    engine::Node* n = rsrc ? engine::Spawn(rsrc->m_HomeBgmCntrol) : nullptr;
    if (scr_01_00_HomeBgmControl* bgm = n ? n->Get<scr_01_00_HomeBgmControl>() : nullptr) bgm->PlayBgm(0.0f);
  }

  scr_GameDataInfo* g = Info();
  if (g && g->_order_GetStage8ClearState() == scr_GameDataInfo::eSTAGE8CLEAR_STATE_LIST::PLAY &&
      m_eNowMode == Mode::NORMAL) {
    // OnCreate has already turned PLAY into kStage9Req, so the record can move to END and be saved
    // now. This visit still has its request, and the next entry will not repeat it.
    g->_order_SetStage8ClearState(scr_GameDataInfo::eSTAGE8CLEAR_STATE_LIST::END);
    // Hidden only after FillGroup has run: that skips inactive icons, so hiding this one earlier
    // would leave it out of the focus order.
    if (scr_02_StageIconControl* icon = m_StageIconList[kStageCount - 1].Get()) icon->node()->Activate(false);
    if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Wait = true;
    SaveDataManager::Save();
  }
  AnalyticsController::RegistPlaceId("WorldMap");
}

// The shown icons in pad order: stages by index, each bonus icon at its table position.
void Ctl::FillGroup() {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_WorldMapBase.Get();
  if (!grp) return;
  for (auto& icon : m_StageIconList) {
    if (icon && icon->node()->IsActiveInTree()) grp->_Add(icon.Get());
  }
  for (int j = 0; j < kRoadCount; ++j) {
    scr_02_BonusMiniGameIcon* road = m_RoadIconList[static_cast<size_t>(j)].Get();
    const int at = kRoadFocusOrder[static_cast<size_t>(j)];
    // Each position counts the bonus icons inserted before it, so the slots must be taken in
    // ascending order. With all nine stages shown, inserting at 2, 6 and 10 puts the bonus icons
    // after the second, fifth and eighth stage.
    if (road && at >= 0 && road->node()->IsActiveInTree()) grp->_Insert(at, road);
  }
  grp->_SetActionEanble(true);
}

void Ctl::ReplaceCharacter() {
  engine::Node* holder = m_Atach_CharModelObj.Get();
  if (!holder) return;
  scr_GameDataInfo* g = Info();
  const auto id = g ? g->_order_GetNowCharaModelID() : scr_CharaModelInfo::eCharaModelID::_00_Def;
  // Created under the holder's parent, so the local position, rotation and scale copied below mean
  // the same for both. If no model comes back, the holder stays as the character.
  engine::Node* model = scr_CharaModelInfo::CreateModel(id, holder->Parent());
  if (!model) return;
  if (const auto* from = holder->Get<engine::anim::Animator>()) {
    engine::anim::Animator* to = model->Get<engine::anim::Animator>();
    if (!to) to = model->Add<engine::anim::Animator>().Get();
    // The new model takes over the placeholder's controller, so it plays the animations set up in
    // the scene.
    to->SetController(from->GetController());
  }
  model->SetLocalPosition(holder->LocalPosition());
  model->SetLocalRotation(holder->LocalRotation());
  model->SetLocalScale(holder->LocalScale());
  // Only after the controller and the pose have been read from it. The asset release follows once
  // the member points at the new model.
  engine::Destroy(holder);
  m_Atach_CharModelObj = model;
  engine::ReleaseUnusedAssets();
  // The controller taken over can fire footstep events, and this component receives them on the
  // new model.
  model->Add<scr_02_WorldMapCharController>();
}

void Ctl::ShowPanelNone() {
  if (engine::ui::Text* t = m_priv_AtachStageText.Get()) t->SetText("");
  for (auto* n : {m_priv_AtachObj_StgPigmentIcon.Get(), m_priv_AtachObj_StgCatIcon.Get(), m_priv_AtachObj_StgTreBox.Get()}) {
    if (n) n->Activate(false);
  }
}

// OnCreate's calls all pass false, so their order does not matter: one reason is enough to lock
// the map.
void Ctl::SetScrollEnabled(bool on) {
  if (engine::ui::ScrollView* s = m_AtachMapScrollRect.Get()) s->SetEnabled(on);
}

void Ctl::SetScrollPosition(float x) {
  if (engine::ui::ScrollView* s = m_AtachMapScrollRect.Get()) s->SetHorizontalPosition(x);
}
