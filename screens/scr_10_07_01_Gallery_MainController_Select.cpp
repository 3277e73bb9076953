// The viewer's picture touch: the enlarged picture's IN and OUT timelines, and the event
// movie's way in (a task: loading fade, template, clips, timeline, input) and out (a fade
// through the movie's end colour, the home music once BGM01 has stopped).
#include <string>

#include "data/scr_SysCommonRsrcInfo.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "online/AdsManager.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clip.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_10_07_01_Gallery_MainController.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "system/scr_10_00_LoadBaseControl.h"

using Ctl = scr_10_07_01_Gallery_MainController;
using Sound = zorvUtil::SoundManager;
using eFadeEvent = zorvFadeControl::eFadeEvent;
using Loader = scr_03_00_FieldAudioClipLoader;
using screentrace::Trace;

namespace {
// Each step may come back null, so without utils, ads manager or banner nothing is hidden and the
// caller simply goes on.
void HideBanner() {
  zorvUtils* utils = zorvUtils::refacc.Get();
  AdsManager* ads = utils ? utils->_GetAdsManager() : nullptr;
  if (AdMobBanner* banner = ads ? ads->GetAdMobBanner() : nullptr) banner->HideBanner();
}

std::string MovieName(const Ctl::MoviePtr& movie) {
  return movie ? std::string(engine::EnumName(movie->m_eMovType)) : std::string("none");
}
}  // namespace

// A page with both a picture and a movie shows the picture, because the movie is looked up only in
// the second branch.
void Ctl::_OnClickButton_Image() {
  if (!IsClickEnable()) return;
  cGelleyImage* page = PageOf(m_eRefObjID);
  // The transition starts only where a picture or a movie really comes up, so a page
  // with neither leaves the viewer usable.
  if (page && page->m_pSelImg) {
    m_bIsSelectFading = true;
    SetInput_SelectedImage();
    m_eSelType = eSELECT_TYPE::IMAGE;
    PlaySelImageIN(page->m_pSelImg.Get());
  } else if (MoviePtr movie = MovieOf(m_eRefObjID)) {
    m_bIsSelectFading = true;
    m_eSelType = eSELECT_TYPE::MOVIE;
    StartTask(PlaySelMovieIN(std::move(movie)));
  }
  // Reported for every accepted click, also when the page had neither a picture nor a movie.
  AnalyticsController::CheckTresureBox(AnalyticsController::eCHK_TRESURE_LIST::BROWSE, m_eRefObjID.m_eID,
                                       m_eRefObjID.m_iSubID);
}

// --- the enlarged picture ---

void Ctl::PlaySelImageIN(engine::Node* selImg) {
  HideBanner();
  // Switches off the pictures of all objects first, so that selImg, activated at the end, is the
  // only one of them left on.
  for (cGelleyImageCtrl& obj : ArrayGalleryImageCtrls) {
    for (cGelleyImage& page : obj.m_aryImgs) {
      if (engine::Node* n = page.m_pSelImg.Get()) n->Activate(false);
    }
  }
  Trace("gallery image in");
  if (Seq_SelelctImageIN) {
    // The end handler is bound weakly, so a timeline that outlives the viewer does not call into
    // it. Without a timeline the handler is called directly below, or m_bIsSelectFading would stay
    // raised.
    zorvPlayableDirector::_Create(Seq_SelelctImageIN.Get(), true)->m_PlayEndEventHandler +=
        engine::BindWeak(this, &Ctl::_EventEndEventFunc_SelImgIN);
  } else {
    _EventEndEventFunc_SelImgIN(nullptr);
  }
  if (selImg) selImg->Activate(true);
}

void Ctl::_EventEndEventFunc_SelImgIN(zorvPlayableDirector*) { m_bIsSelectFading = false; }

// Input and m_eSelType change only in the end handler, so the viewer still counts as showing an
// IMAGE while the timeline runs.
void Ctl::PlaySelImageOUT() {
  m_bIsSelectFading = true;
  Trace("gallery image out");
  if (Seq_SelelctImageOUT) {
    zorvPlayableDirector::_Create(Seq_SelelctImageOUT.Get(), true)->m_PlayEndEventHandler +=
        engine::BindWeak(this, &Ctl::_EventEndEventFunc_SelImgOUT);
  } else {
    _EventEndEventFunc_SelImgOUT(nullptr);
  }
}

void Ctl::_EventEndEventFunc_SelImgOUT(zorvPlayableDirector*) {
  m_bIsSelectFading = false;
  SetInput_SelObj();
  m_eSelType = eSELECT_TYPE::NONE;
}

// --- the movie's way in ---

engine::Task Ctl::PlaySelMovieIN(MoviePtr movie) {
  m_bIsSelectFading = true;
  m_bLeavingMovie = false;
  // Kept in a member because the way out needs the movie's end colour and name after this task is
  // over.
  m_pPlaySelMov = movie;
  HideBanner();
  if (Sound* sm = Sound::Instance()) {
    sm->StopBGM(0.5f, Sound::eBGM_LIST::BGM01);
    // The ambience is not stopped here but goes down to volume 0; SetBGM brings it back to
    // m_BgmVolume.
    if (auto env = sm->GetBgmSoundPlayer(Sound::eBGM_LIST::ENVIRONMENT)) env->SetVolume(0.0f, 0.5f);
  }
  Trace("gallery movie " + MovieName(movie) + " start");
  // Has to be raised before _Kick: the FadeOutEND callback lowers it, and raising it afterwards
  // could undo that and leave the wait loop running for good.
  m_bFadePlaySelMovie = true;
  using Overlay = scr_10_00_LoadBaseControl;
  Overlay* fade = Overlay::_Instantiate(Overlay::eNATIVE_CM_TYPE::NONE, false);
  m_pPlayMovFadeCtrl = fade;
  if (fade) {
    fade->m_FadeControlEventHandler += engine::BindWeak(this, &Ctl::_FadeCtrlEventCallBackFunc_PlaySelMovieFO);
    fade->_Kick(0.1f, 0.1f);
  } else {
    // With no overlay there is no callback to lower the flag, so the wait loop would never end.
    m_bFadePlaySelMovie = false;
  }

  while (m_bFadePlaySelMovie) co_await engine::NextFrame{};
  // The cast turns a negative value into a huge one, so the single size check catches both ends:
  // with 4 templates 0 to 3 can spawn, while 4 and -1 give no object.
  const size_t slot = static_cast<size_t>(movie->m_eMovType);
  engine::Node* obj = slot < EventMovieTemplates.size() ? engine::Spawn(EventMovieTemplates[slot], node()) : nullptr;
  // Stored before the timeline is checked, so that the way out destroys the spawned object when
  // the timeline is missing too.
  m_pPlaySelMovObj = obj;
  scr_10_13_EventSequenceCtrl* seq = obj ? obj->FindInSubtree<scr_10_13_EventSequenceCtrl>(true) : nullptr;
  if (!seq || !seq->m_AtachPD_Event) {
    // Nothing to replay: back to the page behind the same fade.
    engine::Log::Error("gallery movie {} ({}) has no event timeline", MovieName(movie), movie->m_strMovTemplateName);
    PlaySelMovieOUT();
    co_return;
  }
  co_await engine::NextFrame{};

  m_lstAudioClipLoaders.clear();
  for (Loader* loader : obj->FindAllInSubtree<Loader>(true)) m_lstAudioClipLoaders.emplace_back(loader);
  for (const auto& ref : m_lstAudioClipLoaders) {
    Loader* loader = ref.Get();
    auto* data = loader ? loader->Get<scr_03_00_FieldAudioClipData>() : nullptr;
    if (!data || loader->m_eType != Loader::eTYPE::AUDIO_CLIP_DATA) continue;
    for (const Loader::LoadAudioClipInfoI& entry : loader->m_lstAudioClipInfoI) {
      if (entry.m_eAudioType != Loader::eAUDIO_TYPE::BGM && entry.m_eAudioType != Loader::eAUDIO_TYPE::SE) continue;
      for (const ClipPtr& clip : EventMovieSounds) {
        // Clips are matched by name. data holds one clip and the loops do not stop at a match, so
        // with several matches the last one stays.
        if (clip && clip->Name() == entry.m_pAudioClipInfoI.m_strAudioClipName) data->AudioClipData = clip;
      }
    }
  }
  m_lstAudioClipLoaders.clear();
  co_await engine::NextFrame{};

  zorvPlayableDirector* player = zorvPlayableDirector::_Create(seq->m_AtachPD_Event.Get(), true);
  // Lets the way out release the player when the movie is left before its timeline ends.
  m_pPlaySelMovDir = player;
  player->m_PlayEndEventHandler += engine::BindWeak(this, &Ctl::_EventEndEventFunc_SelMovPlay);
  co_await engine::NextFrame{};

  SetInput_SelectedMovie(seq->m_AtachBtn.Get());
  // The gallery canvas goes off before m_FadeIN_Enable lets the overlay clear, so the page does
  // not show up with the movie.
  if (engine::Node* canvas = MainCanvas.Get()) canvas->Activate(false);
  if (zorvFadeControl* f = m_pPlayMovFadeCtrl.Get()) f->m_FadeIN_Enable = true;
  m_bIsSelectFading = false;
}

void Ctl::_FadeCtrlEventCallBackFunc_PlaySelMovieFO(zorvFadeControl*, eFadeEvent event) {
  if (event == eFadeEvent::FadeOutEND) m_bFadePlaySelMovie = false;
}

// --- the movie's way out ---

void Ctl::_EventEndEventFunc_SelMovPlay(zorvPlayableDirector*) {
  // The timeline ended by itself, so the reference is dropped and the way out does not call
  // _Release on this player.
  m_pPlaySelMovDir = nullptr;
  PlaySelMovieOUT();
}

void Ctl::PlaySelMovieOUT() {
  // The timeline's end and Back may both come before the fade covers the screen.
  if (m_bLeavingMovie) return;
  m_bLeavingMovie = true;
  m_bIsSelectFading = true;
  if (Sound* sm = Sound::Instance()) {
    sm->StopBGM(0.3f, Sound::eBGM_LIST::BGM02);
    sm->StopBGM(0.3f, Sound::eBGM_LIST::BGM01);
    sm->StopSE(0.3f);
  }
  Trace("gallery movie " + MovieName(m_pPlaySelMov) + " end");
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  m_pPlayMovFadeCtrl = fade;
  if (!fade) {
    engine::Log::Error("gallery movie end without a fade");
    // Without a fade both events are played by hand in their usual order, so the clean-up and the
    // return of input still happen.
    _FadeCtrlEventCallBackFunc_PlaySelMovieFI(nullptr, eFadeEvent::FadeOutEND);
    _FadeCtrlEventCallBackFunc_PlaySelMovieFI(nullptr, eFadeEvent::FadeInEND);
    return;
  }
  fade->_SetFadeColor(m_pPlaySelMov ? m_pPlaySelMov->m_FadeCol_OUT : engine::Color::White);
  fade->m_FadeControlEventHandler += engine::BindWeak(this, &Ctl::_FadeCtrlEventCallBackFunc_PlaySelMovieFI);
  fade->_Kick(1.0f, 0.1f);
}

void Ctl::_FadeCtrlEventCallBackFunc_PlaySelMovieFI(zorvFadeControl* fade, eFadeEvent event) {
  if (event == eFadeEvent::FadeOutEND) {
    // The swap is made while the fade covers the screen: the movie goes and the canvas returns
    // before m_FadeIN_Enable lets the fade clear.
    if (engine::Node* obj = m_pPlaySelMovObj.Get()) engine::Destroy(obj);
    m_pPlaySelMovObj = nullptr;
    if (zorvPlayableDirector* player = m_pPlaySelMovDir.Get()) player->_Release();
    m_pPlaySelMovDir = nullptr;
    m_pTchBtn_SelMov = nullptr;
    if (engine::Node* canvas = MainCanvas.Get()) canvas->Activate(true);
    if (fade) fade->m_FadeIN_Enable = true;
    // While m_SoundPlayer still plays, only the wait flag is set and SetBGM is not called here;
    // starting now would mix the home music with the sound still fading.
    if (m_SoundPlayer && m_SoundPlayer->IsPlay()) {
      m_isBGM01FadeWait = true;
    } else {
      SetBGM();
    }
  } else if (event == eFadeEvent::FadeInEND) {
    // Page input comes back only after the fade has cleared; m_bLeavingMovie falls here as well,
    // which ends the guard in PlaySelMovieOUT.
    m_bIsSelectFading = false;
    m_bLeavingMovie = false;
    SetInput_SelObj();
    m_eSelType = eSELECT_TYPE::NONE;
  }
}

void Ctl::SetBGM() {
  scr_01_00_HomeBgmControl* bgm = scr_01_00_HomeBgmControl::Live();
  if (!bgm) {
    // Reached from a home without its music holder: made from the common resources, as
    // the world map does.
    scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
    engine::Node* n = rsrc ? engine::Spawn(rsrc->m_HomeBgmCntrol) : nullptr;
    bgm = n ? n->Get<scr_01_00_HomeBgmControl>() : nullptr;
  }
  if (bgm) {
    bgm->PlayBgm(0.5f);
    Trace("gallery homebgm");
  } else {
    engine::Log::Warning("gallery: no home music holder");
  }
  if (Sound* sm = Sound::Instance()) {
    if (auto env = sm->GetBgmSoundPlayer(Sound::eBGM_LIST::ENVIRONMENT)) env->SetVolume(sm->m_BgmVolume, 0.5f);
  }
}
