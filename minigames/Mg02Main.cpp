/*
 * Runs the sweets catch: each play frame StepPlay updates the item timers, walks the catcher,
 * raises the level and handles the throws. Catches come back through the catcher's callback to
 * ItemGetEvent, which pays out score, time or fever. The fever borrows the level field, so the
 * normal level is parked in save_m_eLevel until EndFeverTime restores it. After time-up throwing
 * stops, but walking and catching go on until FallingCount reaches 0, and only then is the result
 * set.
 */
#include "minigames/Mg02Main.h"

#include <algorithm>
#include <string>

#include "framework/zorvUtilSoundManager.h"
#include "minigames/Mg02FallObjBase.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using Touch = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
using PState = Mg02PlayerManager::eSTATE_LIST;
using Type = Mg02FallObjBase::eTYPE_LIST;
// Entry l is the play-time ratio that has to be exceeded to leave level l, so four entries serve
// five levels.
constexpr float kLevelThresholds[4] = {0.16f, 0.33f, 0.55f, 0.77f};
constexpr engine::Color kHeldTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

zorvUtil::SoundManager* Sound() { return zorvUtil::SoundManager::Instance(); }

void Tint(const engine::Ref<engine::render::SpriteView>& v, engine::Color c) {
  if (engine::render::SpriteView* s = v.Get()) s->SetColor(c);
}
void Show(const engine::Ref<engine::render::SpriteView>& v, bool on) {
  if (engine::render::SpriteView* s = v.Get()) s->SetEnabled(on);
}
}  // namespace

void Mg02Main::OnCreate() {
  Init();
  engine::Ref<Mg02Main> self(this);
  if (Mg02PlayerManager* chara = m_Chara.Get()) {
    chara->m_ItemGetEvent = [self](Mg02FallObjBase& obj) {
      if (Mg02Main* game = self.Get()) game->ItemGetEvent(obj);
    };
  }
  m_enemyWaitTime = kFirstEnemyGap;
  m_TimeItemWait = 0.0f;
  m_RandFeverTime = 25.0f;
  // The first fever item is due after m_CreateFeverItemTime, 20 s by default, plus a few random
  // whole seconds.
  m_NowFeverWaitTime = m_CreateFeverItemTime + static_cast<float>(engine::Random::Global().Int(0, 4));
  m_eStep = eSTEP_LIST::NONE;
  m_ItemCount.fill(kItemMax);
  m_eFoot = eFOOT_LIST::STOP;
}

void Mg02Main::OnStart() {
  engine::Node* button = engine::FindActiveByName(kControlButton);
  if (!button) return;
  if (engine::ui::Button* b = button->Get<engine::ui::Button>()) {
    engine::Ref<Mg02Main> self(this);
    b->Clicked().Connect([self] {
      if (Mg02Main* game = self.Get()) game->ClickSwipe();
    });
  }
  m_ControlText = engine::Ref<engine::ui::Text>(button->FindInSubtree<engine::ui::Text>(true));
  if (engine::ui::Text* t = m_ControlText.Get()) t->SetText(m_IsSwipe ? kToTouchText : kToSwipeText);
}

void Mg02Main::ClickSwipe() {
  m_IsSwipe = !m_IsSwipe;
  // The label names the mode a click would switch to, not the current one.
  if (engine::ui::Text* t = m_ControlText.Get()) t->SetText(m_IsSwipe ? kToTouchText : kToSwipeText);
  Show(m_ArrowL, !m_IsSwipe);
  Show(m_ArrowR, !m_IsSwipe);
}

void Mg02Main::Retry() {
  m_eStep = eSTEP_LIST::NONE;
  m_eLevel = eLEVEL_LIST::_0;
  save_m_eLevel = eLEVEL_LIST::_0;
  m_eResult = MgCommon::eRESULT_LIST::NONE;
  Reset();
  if (Mg02PlayerManager* chara = m_Chara.Get()) chara->Reset();
}

// Undoes the multi-touch switched on in the START step; it is an input-wide setting that would
// otherwise stay on after the game.
void Mg02Main::EndFunc() { engine::input::Touches::SetMulti(false); }

void Mg02Main::EndFeverTime() {
  // The saved level may lag behind the clock. Saved as _1 with the ratio now 0.6, RaiseLevel
  // climbs to _2 and then _3 on the following frames.
  SetLevel(save_m_eLevel);
  SendAway(Kind::FEVER_FRIEND);
  mg::TraceGame("mg02", "fever off");
}

float Mg02Main::TotalRatio() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_MgTimmer ? flow->m_MgTimmer->GetTotalNowRatio() : 0.0f;
}

void Mg02Main::SetLevel(eLEVEL_LIST level) {
  // Asking for the current level does nothing, so the trace shows real changes only.
  if (level == m_eLevel) return;
  m_eLevel = level;
  const std::string name(engine::EnumName(level));
  // Enum names such as _2 are traced as 2, while FEVER has no underscore and stays whole.
  mg::TraceGame("mg02", "level " + (name[0] == '_' ? name.substr(1) : name));
}

void Mg02Main::SendAway(Kind kind) {
  for (auto& t : m_ThrowCharaList) {
    if (t && t->m_eKind == kind) t->ReqKillDoor();
  }
}

void Mg02Main::ItemGetEvent(Mg02FallObjBase& obj) {
  switch (obj.m_eType) {
    case Type::SWEETS:
    case Type::SWEETS_BIG:
      AddScore(obj.m_Point, 0);
      break;
    case Type::RARE:
      PlaySeGetRarePigment();
      AddScore(0, obj.m_Point);
      break;
    case Type::POWUP:
      PlaySeItemGet();
      break;
    case Type::TIME:
      PlaySeItemGet();
      PlaySeAddTime();
      AddTime(static_cast<float>(obj.m_Point));
      break;
    case Type::FEVER:
      PlaySeItemGet();
      // Enemies are sent off as the fever begins; EndFeverTime does the same with the fever
      // friends.
      SendAway(Kind::ENEMY);
      StartFeverTime();
      // A fever caught during a fever keeps the level to return to.
      if (m_eLevel != eLEVEL_LIST::FEVER) save_m_eLevel = m_eLevel;
      SetLevel(eLEVEL_LIST::FEVER);
      mg::TraceGame("mg02", "fever on");
      break;
    default:
      break;
  }
}

bool Mg02Main::IsCheckDoor(int pos) const {
  // Each entry is the door that must be inactive for this one to be used: door 3 looks at 4 and
  // door 4 at 3, while door 5 has no partner and passes. Door 0 looks at 1, but 1 looks at 2.
  static constexpr int kPair[6] = {1, 2, 1, 4, 3, -1};
  if (pos < 0 || pos >= 6) return false;
  const int paired = kPair[pos];
  // A missing partner does not block a door, whereas a pos outside the table is refused above.
  if (paired < 0 || static_cast<size_t>(paired) >= m_DoorList.size()) return true;
  const engine::Node* door = m_DoorList[static_cast<size_t>(paired)].Get();
  return !door || !door->IsOwnActive();
}

int Mg02Main::FallingCount() const {
  const engine::Node* n = m_FallItemManager.Get();
  return n ? static_cast<int>(n->FindAllInSubtree<Mg02FallObjBase>(true).size()) : 0;
}

void Mg02Main::OnFrame() {
  if (!IsClickEnable()) return;
  m_TouchManager.CallUpdate();
  UpdateFeverTime();
  switch (m_eStep) {
    case eSTEP_LIST::START:
      m_eStep = eSTEP_LIST::MAIN;
      engine::input::Touches::SetMulti(true);
      m_TimeItemWait = 0.0f;
      break;
    case eSTEP_LIST::MAIN:
    case eSTEP_LIST::AFTER_TIME:
      StepPlay();
      break;
    case eSTEP_LIST::END:
      m_eStep = eSTEP_LIST::RESULT;
      break;
    case eSTEP_LIST::RESULT:
      // m_eResult was already set in StepPlay and stays until Retry, so falling back to NONE does
      // not lose it.
      m_eStep = eSTEP_LIST::NONE;
      break;
    default:
      break;
  }
}

void Mg02Main::SetFreeze(bool on) {
  // StepPlay calls this every frame; the early return limits the subtree search to frames where
  // the state flips.
  if (on == m_IsPause) return;
  m_IsPause = on;
  for (auto& t : m_ThrowCharaList) {
    if (t) t->m_IsPause = on;
  }
  if (engine::Node* n = m_FallItemManager.Get()) {
    for (Mg02FallObjBase* o : n->FindAllInSubtree<Mg02FallObjBase>(true)) o->m_IsPause = on;
  }
}

void Mg02Main::StepPlay() {
  const float dt = engine::Clock::Delta();
  // Both timers stand still during the fever, but they keep running through the freeze below.
  if (!IsFeverTime()) {
    m_NowFeverWaitTime -= dt;
    m_TimeItemWait = std::min(m_TimeItemWait + dt, kTimeItemWaitCap);
  }
  Mg02PlayerManager* chara = m_Chara.Get();
  // While m_IsScale is set, throwers and falling objects halt, and walking, levels, throws and the
  // time-up test are skipped.
  if (chara && chara->m_IsScale) {
    SetFreeze(true);
    return;
  }
  SetFreeze(false);
  Walk();
  const MgCommon* flow = m_MgCommon.Get();
  if (m_eStep == eSTEP_LIST::MAIN) {
    RaiseLevel();
    UpdateItem();
    if (flow && flow->IsTimmerEnd()) {
      m_eStep = eSTEP_LIST::AFTER_TIME;
      mg::TraceGame("mg02", "after-time left " + std::to_string(FallingCount()));
    }
  } else if (FallingCount() == 0) {
    if (chara) chara->ChangeState(PState::IDLE);
    m_eResult = MgCommon::eRESULT_LIST::END;
    m_eStep = eSTEP_LIST::END;
  }
}

void Mg02Main::Walk() {
  Mg02PlayerManager* chara = m_Chara.Get();
  const Touch touch = m_TouchManager.m_pTchCtrl->m_eState;
  const bool held = m_eArrowState == PState::WALK_L || m_eArrowState == PState::WALK_R;
  // Walking needs a live touch as well as an arrow state, so an arrow state left over after
  // release does not keep the catcher moving.
  if (IsClickEnable() && (touch == Touch::BEGAN || touch == Touch::MOVED) && !m_IsSwipe && held) {
    if (chara) chara->ChangeState(m_eArrowState);
    // Both arrows are tinted each time, so sliding from one to the other clears the old one.
    Tint(m_ArrowL, m_eArrowState == PState::WALK_L ? kHeldTint : kWhite);
    Tint(m_ArrowR, m_eArrowState == PState::WALK_R ? kHeldTint : kWhite);
    PlayFootSe();
    return;
  }
  if (chara) chara->ChangeState(PState::IDLE);
  if (!m_IsSwipe) {
    Tint(m_ArrowL, kWhite);
    Tint(m_ArrowR, kWhite);
  }
  StopFootSe();
}

void Mg02Main::PlayFootSe() {
  zorvUtil::SoundManager* s = Sound();
  if (!s) return;
  // m_eFoot names the sound started last, L for m_SeFootA and R for m_SeFootB, so the two
  // alternate. It changes only when PlaySE returns something; otherwise the same sound is tried
  // again next frame.
  if (m_eFoot == eFOOT_LIST::L) {
    if (s->PlaySE(m_SeFootB, 0.0f, nullptr, true)) m_eFoot = eFOOT_LIST::R;
  } else if (s->PlaySE(m_SeFootA, 0.0f, nullptr, true)) {
    m_eFoot = eFOOT_LIST::L;
  }
}

void Mg02Main::StopFootSe() {
  if (m_eFoot == eFOOT_LIST::STOP) return;
  if (zorvUtil::SoundManager* s = Sound()) s->StopSE(m_eFoot == eFOOT_LIST::L ? m_SeFootA : m_SeFootB, 0.0f);
  // Back at STOP, the next walk begins with m_SeFootA.
  m_eFoot = eFOOT_LIST::STOP;
}

void Mg02Main::RaiseLevel() {
  const int l = static_cast<int>(m_eLevel);
  // Leaves out the top level _4 and FEVER, which have no threshold entry.
  if (l < 0 || l > 3) return;
  // One level at most per frame: at ratio 0.4 level _0 becomes _1, then _2, and stays there
  // because 0.4 is below 0.55.
  if (TotalRatio() > kLevelThresholds[l]) SetLevel(static_cast<eLEVEL_LIST>(l + 1));
}
