// The result screen's displays and its count-up: built at start by kind, stepped per
// frame until the ads wait and the end wait are over.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Source.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "screens/scr_10_12_PigmentData.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultCommon.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "screens/scr_10_12_ResultStageClearControl_Util.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "system/scr_10_00_InterstatialControl.h"

namespace {
using Ctl = scr_10_12_ResultStageClearControl;
using Kind = scr_10_12_ResultBoot::eKIND_KIST;
using S = Ctl::eSTATUS_LIST;
using Display = scr_10_12_PigmentData;
using Links = scr_00_00_SystemBaseLinks;
// The status after the end wait. OnFrame has no step for it, so OfferDoubling is not called again
// on later frames.
constexpr int kPassedEnd = 9;
constexpr float kMusicFade = 0.5f;

using resultctl::AdsOff;
using resultctl::Is;
using resultctl::Trace;

engine::timeline::Director* DirectorIn(engine::Node* n) {
  return n ? n->FindInSubtree<engine::timeline::Director>(true) : nullptr;
}

// A copy of a timeline template under the result control's node, shown.
engine::timeline::Director* CopyOf(const engine::Ref<engine::Node>& tmpl, engine::Node* parent) {
  engine::Node* src = tmpl.Get();
  if (!src) return nullptr;
  engine::Node* copy = engine::Clone(src, parent);
  if (!copy) return nullptr;
  copy->Activate(true);
  return DirectorIn(copy);
}

// The mini game's rare timelines are the templates themselves, used once.
engine::timeline::Director* Itself(const engine::Ref<engine::Node>& tmpl) {
  engine::Node* n = tmpl.Get();
  if (!n) return nullptr;
  n->Activate(true);
  return DirectorIn(n);
}
}  // namespace

// Spawns the colour's template on the canvas and sets up the display in it. Gives null when the
// common data, the template or the display is not found, so callers test before they store or use
// it.
scr_10_12_PigmentData* Ctl::CreatePigmentData(int pigment) {
  scr_10_12_ResultCommon* common = m_ResultCommon.Get();
  const engine::TemplateRef* t = common ? common->GetPigTemplate(pigment) : nullptr;
  if (!t) return nullptr;
  engine::Node* n = engine::Spawn(*t, m_Canvas.Get());
  Display* d = n ? n->FindInSubtree<Display>(true) : nullptr;
  if (d) InitPigmentData(*d, pigment);
  return d;
}

void Ctl::InitPigmentData(Display& display, int pigment) {
  // The callback holds a Ref instead of a plain pointer, so a sound request that comes after this
  // control is gone does nothing.
  engine::Ref<Ctl> self = this;
  display.Init(static_cast<ePigmentID>(pigment), GainAt(pigment), CopyOf(m_CountSeqTemplate, node()), CopyOf(m_CountEndSeqTemplate, node()),
               m_MiniGameEffect.Get(), [self] {
                 if (Ctl* c = self.Get()) c->PlaySeReqest();
               });
}

scr_10_12_PigmentData* Ctl::CreateModelData(eCharaModelID modelId) {
  scr_10_12_ResultCommon* common = m_ResultCommon.Get();
  const engine::TemplateRef* t = common ? common->GetModelTemplate() : nullptr;
  if (!t) return nullptr;
  engine::Node* n = engine::Spawn(*t, m_Canvas.Get());
  Display* d = n ? n->FindInSubtree<Display>(true) : nullptr;
  if (!d) return nullptr;
  engine::Node* pic = d->m_PigObj.Get();
  if (auto* image = pic ? pic->Get<engine::ui::Image>() : nullptr) {
    // A costume whose icon is not found keeps the template's picture.
    if (auto sprite = scr_CharaModelInfo::GetIconSprite(modelId)) image->SetSprite(std::move(sprite));
  }
  InitModelData(*d);
  return d;
}

void Ctl::InitModelData(Display& display) {
  engine::Ref<Ctl> self = this;
  // A costume has no entry in the gain list, so its display gets no colour and a fixed count of 1.
  display.Init(ePigmentID::_nMAX, 1, CopyOf(m_CountSeqTemplate, node()), CopyOf(m_CountEndSeqTemplate, node()), m_MiniGameEffect.Get(),
               [self] {
                 if (Ctl* c = self.Get()) c->PlaySeReqest();
               });
}

// Finds the common data, builds the displays and then lets the count begin, either when the
// fade-in has ended or at once when no fade was handed over.
void Ctl::OnStart() {
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
  if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(0);
  if (engine::Scene* scene = node()->GetScene()) {
    for (engine::Node* root : scene->RootNodes()) {
      if (auto* c = root->FindInSubtree<scr_10_12_ResultCommon>(true)) {
        m_ResultCommon = c;
        break;
      }
    }
  }
  // Has to follow the search above, since the spawned displays take their templates from
  // m_ResultCommon.
  BuildDisplays();
  Trace(fmt::format("start kind {} colour {} gains {}", KindNo(), static_cast<int>(m_TargetePigment),
                    fmt::join(m_GetPigNumList, ",")));
  if (zorvFadeControl* f = m_ref_AtachFadeCtrl.Get()) {
    f->m_FadeIN_Enable = true;
    if (Is(Kind::TUTORIAL_CLEAR)) Links::HomeFadeInWaitCheckI()->_CheckOK();
    // The handler sits on the fade, which can outlive this control, so it holds the flag weakly
    // and touches nothing else. OnFrame polls the flag while the status is NONE.
    std::weak_ptr<bool> fadedIn = m_FadedIn;
    f->m_FadeControlEventHandler += [fadedIn](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
      if (e != zorvFadeControl::eFadeEvent::FadeInEND) return;
      if (auto p = fadedIn.lock()) *p = true;
    };
  } else {
    m_CtrlStatus = static_cast<int>(S::START);
  }
}

// Chooses the displays by kind from the handed-over gains. A display that can't be made is left
// out, and the later steps skip it.
void Ctl::BuildDisplays() {
  if (Is(Kind::STAGE_CLEAR9)) {
    if (!m_priv_IsFirstClear) {
      if (auto* s = zorvUtil::SoundManager::Instance()) s->StopBGM(kMusicFade, zorvUtil::SoundManager::eBGM_LIST::BGM01);
    }
    // Stage 9 pays out in all colours, so 0 to 7 each get a spawned display. The rare one is
    // already placed in the scene and only needs its values.
    for (int p = 0; p < kRare; ++p) {
      if (Display* d = CreatePigmentData(p)) m_PigmentObjList.push_back(d);
    }
    if (Display* d = m_St9RareObj.Get()) {
      InitPigmentData(*d, kRare);
      m_RareObj = d;
    }
  } else if (Is(Kind::MINIGAME)) {
    if (Display* d = CreatePigmentData(static_cast<int>(m_TargetePigment))) m_PigmentObjList.push_back(d);
    const engine::TemplateRef* t = m_ResultCommon ? m_ResultCommon->GetPigTemplate(kRare) : nullptr;
    engine::Node* n = t ? engine::Spawn(*t, m_Canvas.Get()) : nullptr;
    if (Display* d = n ? n->FindInSubtree<Display>(true) : nullptr) {
      engine::Ref<Ctl> self = this;
      // The rare gets no mini game effect, since the flying items belong to the score and the
      // colour it turns into.
      d->Init(ePigmentID::_08_Rar, GainAt(kRare), Itself(m_RareCountSeqTemplate), Itself(m_RareCountEndSeqTemplate),
              nullptr, [self] {
                if (Ctl* c = self.Get()) c->PlaySeReqest();
              });
      m_RareObj = d;
    }
    // Games 1 and 2 have their own picture, every other game the first.
    const int game = s_MiniGameNo ? s_MiniGameNo() : 0;
    // Game 2 takes picture 2, while game 3 or an unset number takes picture 0. If the list is too
    // short the sprite is null and the pictures already in place stay.
    const std::size_t g = (game == 1 || game == 2) ? static_cast<std::size_t>(game) : 0;
    SpritePtr sprite = g < m_MiniGameSpriteList.size() ? m_MiniGameSpriteList[g] : nullptr;
    if (engine::Node* item = m_MiniGameItem.Get()) {
      if (auto* image = item->Get<engine::ui::Image>(); image && sprite) image->SetSprite(sprite);
      m_ItemAnim = item->Get<engine::anim::Animator>();
    }
    if (engine::Node* effect = m_MiniGameEffect.Get(); effect && sprite) {
      for (engine::Node* c : effect->Children()) {
        if (auto* image = c->Get<engine::ui::Image>()) image->SetSprite(sprite);
      }
    }
    if (auto* num = m_MiniGameNumCtrl.Get()) num->SetNumber(static_cast<int>(m_ItemNum));
    // The amount StepCountUp takes off the shown score on each frame.
    m_SubItemNum = kScoreStep;
  } else if (Is(Kind::TUTORIAL_CLEAR)) {
    if (Display* d = CreatePigmentData(static_cast<int>(m_TargetePigment))) m_PigmentObjList.push_back(d);
  } else {
    // A colour goes before a costume: the costume is looked at only when the colour is 9, which
    // has no display. The rare display is made in both cases.
    if (static_cast<int>(m_TargetePigment) < kPigmentCount) {
      if (Display* d = CreatePigmentData(static_cast<int>(m_TargetePigment))) m_PigmentObjList.push_back(d);
    } else if (m_ModelId != eCharaModelID::_nMAX) {
      m_ModelObj = CreateModelData(m_ModelId);
    }
    m_RareObj = CreatePigmentData(kRare);
  }
}

// Runs one step per frame. The path is NONE, START, COUTUP, for a mini game RARE_COUTUP, then the
// ad steps and END. With ads off, ToAdsOrEnd goes directly to END.
void Ctl::OnFrame() {
  switch (static_cast<S>(m_CtrlStatus)) {
    case S::NONE:
      if (*m_FadedIn) m_CtrlStatus = static_cast<int>(S::START);
      break;
    case S::START:
      StepStart();
      break;
    case S::COUTUP:
      StepCountUp();
      break;
    case S::RARE_COUTUP:
      StepRareCountUp();
      break;
    case S::AD_START:
      m_WaitTime += engine::Engine::Current().Time().delta;
      // The guard keeps the tap that cut the count from also cutting this wait. Setting the time
      // to exactly kAdWait does not pass the strict test below, so the change comes on a later
      // frame.
      if (m_WaitTime > kTapGuard && CutRequested()) m_WaitTime = kAdWait;
      if (m_WaitTime > kAdWait) {
        // Ads off is asked again here, so switching it during the wait still counts. Stage 9 and
        // the tutorial go to END without an ad.
        const bool show = !AdsOff() && !Is(Kind::STAGE_CLEAR9) && !Is(Kind::TUTORIAL_CLEAR);
        m_CtrlStatus = static_cast<int>(show ? S::AD_SHOW : S::END);
      }
      break;
    case S::AD_SHOW: {
      // Set before the request: if the callback ran inside the call, setting AD_WAIT afterwards
      // would overwrite its AD_END and the screen would wait for good.
      m_CtrlStatus = static_cast<int>(S::AD_WAIT);
      Trace("interstitial");
      engine::Ref<Ctl> self = this;
      scr_10_00_InterstatialControl::_ReqInterstartialViewShow(
          [self](scr_10_00_InterstatialControl::eRESULT) {
            if (Ctl* c = self.Get()) c->m_CtrlStatus = static_cast<int>(S::AD_END);
          },
          scr_10_00_InterstatialControl::eTYPE::MOVIE);
      break;
    }
    case S::AD_END:
      m_CtrlStatus = static_cast<int>(S::END);
      break;
    case S::END:
      m_CheckTimeCount += engine::Engine::Current().Time().delta;
      if (m_CheckTimeCount >= kEndWait) {
        // The status moves on before the offer is made, so this step can't be entered a second
        // time.
        m_CtrlStatus = kPassedEnd;
        OfferDoubling();
      }
      break;
    default:
      break;
  }
}

// Starts all displays together, except in a mini game: there the falling score drives the colour
// through MiniGameCountUp and the rare starts after it.
void Ctl::StepStart() {
  // The mark from which StepCountUp measures the next 100 points.
  m_PrevItemNum = m_ItemNum;
  int colourSum = 0;
  if (!Is(Kind::MINIGAME)) {
    for (auto& r : m_PigmentObjList) {
      if (Display* d = r.Get()) {
        d->StartCoutUp();
        colourSum += d->m_Num;
      }
    }
    if (Display* d = m_RareObj.Get()) d->StartCoutUp();
  } else {
    for (auto& r : m_PigmentObjList) {
      if (Display* d = r.Get()) colourSum += d->m_Num;
    }
  }
  if (Display* d = m_ModelObj.Get()) d->StartCoutUp();
  if (engine::anim::Animator* a = m_ItemAnim.Get()) {
    if (colourSum > 0 || m_ItemNum > 0.0f) {
      a->Fire("Count");
    } else {
      // With nothing to count the reference is dropped, so the later "Count" triggers in
      // StepCountUp and EventCut do not fire either.
      m_ItemAnim = nullptr;
    }
  }
  const int rare = m_RareObj ? m_RareObj->m_Num : 0;
  if (colourSum > 0 || rare > 0 || m_ItemNum > 0.0f) {
    if (engine::audio::Source* s = m_AtachAC_CountUpSE.Get()) s->Play();
  }
  m_CtrlStatus = static_cast<int>(S::COUTUP);
}

bool Ctl::CutRequested() const {
  return engine::input::Touches::PointerDown() || zorvPadManager::IsClickDecideButton();
}

// Clears the request before playing, so several displays asking between two calls give one sound,
// not a pile of them.
void Ctl::PlayRequestedSe() {
  if (!m_IsPlaySeReqest) return;
  m_IsPlaySeReqest = false;
  if (engine::audio::Source* s = m_AtachAC_CountUpSE.Get()) s->Play();
}

// Waits until no display reports 1, which stands for still counting, and in a mini game also until
// the score has run down to zero. A cut ends the wait early.
void Ctl::StepCountUp() {
  bool done = true;
  for (auto& r : m_PigmentObjList) {
    if (Display* d = r.Get(); d && d->GetResult() == 1) done = false;
  }
  if (Is(Kind::MINIGAME)) {
    m_ItemNum -= m_SubItemNum;
    if (m_ItemNum < 0.0f) m_ItemNum = 0.0f;
    if (auto* num = m_MiniGameNumCtrl.Get()) num->SetNumber(static_cast<int>(m_ItemNum));
    if (m_ItemNum <= 0.0f) {
      if (engine::anim::Animator* a = m_ItemAnim.Get()) a->Fire("Count");
      // This branch runs again on each frame while a display is still counting, and dropping the
      // reference keeps the trigger from firing again.
      m_ItemAnim = nullptr;
      if (auto* num = m_MiniGameNumCtrl.Get()) num->SetNumber(0);
      for (auto& r : m_PigmentObjList) {
        if (Display* d = r.Get()) d->MiniGameCountUp();
      }
    } else {
      if (m_PrevItemNum - m_ItemNum >= 100.0f) {
        for (auto& r : m_PigmentObjList) {
          if (Display* d = r.Get()) d->MiniGameCountUp();
        }
        // Lowers the mark by 100 instead of setting it to the current score, so an overshoot is
        // kept. From 250 the first tick comes at 150 or less and the next at 50 or less, even if
        // the score had already passed to 145.
        m_PrevItemNum -= 100.0f;
      }
      done = false;
    }
  }
  if (Display* d = m_RareObj.Get(); d && d->GetResult() == 1) done = false;
  if (Display* d = m_ModelObj.Get(); d && d->GetResult() == 1) done = false;
  PlayRequestedSe();
  if (!done) {
    if (!CutRequested()) return;
    Trace("cut");
    // A cut also finishes the rare display, so a mini game skips RARE_COUTUP and goes straight to
    // the ads or the end.
    EventCut();
    ToAdsOrEnd();
    return;
  }
  if (Is(Kind::MINIGAME)) {
    // The rare of a mini game starts only now, once the score is at zero and the colour has
    // finished.
    if (Display* d = m_RareObj.Get()) d->StartCoutUp();
    m_CtrlStatus = static_cast<int>(S::RARE_COUTUP);
    return;
  }
  ToAdsOrEnd();
}

// Holds the screen while the rare display still counts. Without a rare display it moves on in the
// same frame.
void Ctl::StepRareCountUp() {
  PlayRequestedSe();
  if (Display* d = m_RareObj.Get(); d && d->GetResult() == 1) {
    if (!CutRequested()) return;
    Trace("cut");
    EventCut();
  }
  ToAdsOrEnd();
  // AD_START adds to this time, so its tap guard and its wait begin at zero.
  m_WaitTime = 0.0f;
}

void Ctl::ToAdsOrEnd() {
  m_CtrlStatus = static_cast<int>(AdsOff() ? S::END : S::AD_START);
  // The end wait counts from zero whichever way END is reached; the time spent on an ad does not
  // count towards it.
  m_CheckTimeCount = 0.0f;
}

// Brings the colour and rare displays to their end at once. For a mini game it also hides the
// effect, shows a score of 0 and fires the item's trigger if that has not happened yet.
void Ctl::EventCut() {
  for (auto& r : m_PigmentObjList) {
    if (Display* d = r.Get()) d->EventCut();
  }
  if (Display* d = m_RareObj.Get()) d->EventCut();
  if (!Is(Kind::MINIGAME)) return;
  if (engine::anim::Animator* a = m_ItemAnim.Get()) a->Fire("Count");
  m_ItemAnim = nullptr;
  if (engine::Node* effect = m_MiniGameEffect.Get()) effect->Activate(false);
  if (auto* num = m_MiniGameNumCtrl.Get()) num->SetNumber(0);
}
