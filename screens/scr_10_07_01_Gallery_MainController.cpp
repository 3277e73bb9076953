// The gallery viewer: the movie table, start and the content check, the input sets, the
// pad, page turning with its cross-fade, Back and the screenshot buttons. The picture
// touch, the enlarged picture and the movies are in scr_10_07_01_Gallery_MainController_Select.cpp.
#include "screens/scr_10_07_01_Gallery_MainController.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"
#include "screens/scr_10_07_01_Gallery_Main_TchObjCtrl.h"
#include "screens/scr_10_07_GalleryScreen.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Ctl = scr_10_07_01_Gallery_MainController;
using ObjId = Ctl::eGALLERY_OBJ_ID;
using Sound = zorvUtil::SoundManager;
using screentrace::Trace;

namespace {
// One page that has a movie. The object's page count is repeated in each of its rows and the rows
// must agree, since BuildMovieTable sizes the list from every row it meets; page must stay below
// pages because it is used as an unchecked index.
struct MovieRow {
  ObjId object;
  int pages;
  int page;
  Ctl::eMOVIE_TYPE type;
  const char* templateName;
};
// The event movies by object and page; other pages of these objects have none.
constexpr MovieRow kMovies[] = {
    {ObjId::STAGE_04, 2, 0, Ctl::eMOVIE_TYPE::_04_00, "prf_10_07_04_Event_00"},
    {ObjId::STAGE_06, 2, 0, Ctl::eMOVIE_TYPE::_06_00, "prf_10_07_06_Event_00"},
    {ObjId::STAGE_06, 2, 1, Ctl::eMOVIE_TYPE::_06_01, "prf_10_07_06_Event_01"},
    {ObjId::STAGE_08, 5, 4, Ctl::eMOVIE_TYPE::_08_01, "prf_10_07_08_Event_01"},
    {ObjId::STAGE_09, 2, 0, Ctl::eMOVIE_TYPE::_09_00, "prf_10_07_09_Event_00"},
    {ObjId::STAGE_09, 2, 1, Ctl::eMOVIE_TYPE::_09_01, "prf_10_07_09_Event_01"},
    {ObjId::OPENING, 1, 0, Ctl::eMOVIE_TYPE::_00_00, "prf_10_07_00_Event_00"},
};

std::string Name(const Ctl::stRefObjID& p) { return fmt::format("{} {}", engine::EnumName(p.m_eID), p.m_iSubID); }

// Looks the alpha component up on the node at the first call and keeps it in the caller's
// reference. A page without the node, or a node without the component, is left as it is.
void SetAlpha(engine::Ref<engine::ui::GroupAlpha>& group, const engine::Ref<engine::Node>& n, float alpha) {
  if (!group && n) group = n->Get<engine::ui::GroupAlpha>();
  if (engine::ui::GroupAlpha* g = group.Get()) g->SetAlpha(alpha);
}
}  // namespace

Ctl::scr_10_07_01_Gallery_MainController() : ArrayMovieScnNames(BuildMovieTable()) {}

// Turns the flat rows into one list per object, indexed by page. The STAGE_08 row, with 5 pages
// and page 4, gives four null entries and then the movie; an object without a row keeps an empty
// list. MovieOf answers null for both.
Ctl::MovieTable Ctl::BuildMovieTable() {
  MovieTable table;
  for (const MovieRow& row : kMovies) {
    auto& list = table[static_cast<size_t>(row.object)];
    // New entries are null pointers. The second row of an object resizes to the same length, so
    // the movie stored by the first row stays.
    list.resize(static_cast<size_t>(row.pages));
    auto movie = std::make_shared<cGalleryMovie>();
    movie->m_eMovType = row.type;
    movie->m_strMovTemplateName = row.templateName;
    list[static_cast<size_t>(row.page)] = std::move(movie);
  }
  return table;
}

// --- pages ---

void Ctl::cGelleyImage::SetActive(bool flag) {
  if (engine::Node* n = m_pCvsObj.Get()) n->Activate(flag);
  if (engine::Node* n = m_pTreObj.Get()) n->Activate(flag);
}
void Ctl::cGelleyImage::SetAlpha_Cvs(float alpha) { SetAlpha(m_pCvsGrp_Cvs, m_pCvsObj, alpha); }
void Ctl::cGelleyImage::SetAlpha_Tre(float alpha) { SetAlpha(m_pCvsGrp_Tre, m_pTreObj, alpha); }

// Null for an object or page number out of range, which ShowNextImage uses as its test for a page
// that can be turned to. The pointer leads into the scene's vector and holds only while that
// vector is not resized.
Ctl::cGelleyImage* Ctl::PageOf(const stRefObjID& page) {
  const int id = static_cast<int>(page.m_eID);
  if (id < 0 || id >= kObjCount || page.m_iSubID < 0) return nullptr;
  auto& pages = ArrayGalleryImageCtrls[static_cast<size_t>(id)].m_aryImgs;
  return static_cast<size_t>(page.m_iSubID) < pages.size() ? &pages[static_cast<size_t>(page.m_iSubID)] : nullptr;
}

Ctl::MoviePtr Ctl::MovieOf(const stRefObjID& page) const {
  const int id = static_cast<int>(page.m_eID);
  if (id < 0 || id >= kObjCount || page.m_iSubID < 0) return nullptr;
  const auto& list = ArrayMovieScnNames[static_cast<size_t>(id)];
  return static_cast<size_t>(page.m_iSubID) < list.size() ? list[static_cast<size_t>(page.m_iSubID)] : nullptr;
}

// Reports only and stops nothing: start goes on with bad content, and ShowNextImage later refuses
// to turn to an object without pages.
void Ctl::CheckPages() const {
  for (int id = 0; id < kObjCount; ++id) {
    const auto& pages = ArrayGalleryImageCtrls[static_cast<size_t>(id)].m_aryImgs;
    if (pages.empty()) engine::Log::Error("gallery object {} has no page", engine::EnumName(static_cast<ObjId>(id)));
    for (size_t p = 0; p < pages.size(); ++p) {
      const stRefObjID page{static_cast<ObjId>(id), static_cast<int>(p)};
      if (!pages[p].m_pSelImg && !MovieOf(page)) {
        engine::Log::Error("gallery page {} has neither an enlarged picture nor a movie", Name(page));
      }
    }
  }
}

// --- start ---

void Ctl::OnStart() {
  if (Sound* sm = Sound::Instance()) m_SoundPlayer = sm->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM01);
  for (const auto& b : {m_AtachButton_L, m_AtachButton_R, m_AtachButton_Image}) {
    if (scr_10_07_01_Gallery_Main_TchObjCtrl* t = b.Get()) t->m_pParCtrl = this;
  }
  gallery_screen::SetMenuModeNone();
  using Entrance = scr_10_07_00_Gallery_EntranceController;
  // Until this fade object is gone IsClickEnable refuses every button, so nothing can be pressed
  // while the viewer is still fading in.
  if (zorvFadeControl* fade = Entrance::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Enable = true;
  Entrance::m_ref_FadeCtrl = nullptr;

  m_AtachTouchPushActGrp_GE = gallery_screen::CreateGroup(this, "GalleryMain", &Ctl::_InputUpdateEventFunc_GE);
  const auto make = [this](const engine::Ref<engine::ui::Button>& b, void (Ctl::*action)(), const char* name) {
    return engine::Ref<zorvTouchPushActObject_Button>(gallery_screen::Wrap(this, b.Get(), action, name));
  };
  m_pTchBtn_Close = make(m_AtachButton_Close, &Ctl::_OnClickButton_Back, "BackButton");
  m_pTchBtn_ScrnShot = make(m_AtachButton_ScreenShot, &Ctl::_OnClickButton_ScreenShot, "ScrnShotButton");
  m_pTchBtn_SelImg = make(m_AtachButton_SelectImage, &Ctl::_OnClickButton_SelectedImage, "SelectedImage");
  // Has to follow the three wraps above, because it puts the screenshot and close objects they
  // made into the group.
  SetInput_SelObj();

  // Every page goes off before the first one is shown. Pages may share a backdrop node, so hiding
  // a page after showing the first could switch off the backdrop in use.
  for (cGelleyImageCtrl& obj : ArrayGalleryImageCtrls) {
    for (cGelleyImage& page : obj.m_aryImgs) page.SetActive(false);
  }
  CheckPages();
  ObjId first = Entrance::m_eGalleryMainRefObjID;
  if (static_cast<int>(first) < 0 || static_cast<int>(first) >= kObjCount) first = ObjId::OPENING;
  m_eRefObjID = {first, 0};
  m_eRefObjID_Next = m_eRefObjID;

  m_lstEnableObjID.clear();
  if (const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) {
    // Bit number equals object id, so flags of binary 101 release the objects 0 and 2. The list
    // comes out in id order; without the game data it stays empty.
    const int bits = g->_order_GetGalleryReleaseFlag();
    for (int id = 0; id < kObjCount; ++id) {
      if (bits & (1 << id)) m_lstEnableObjID.push_back(static_cast<ObjId>(id));
    }
  }
  // The same limit as in ShowNextImage: with one released object or none there is no turning, so
  // the arrows go.
  if (m_lstEnableObjID.size() <= 1) {
    for (const auto& b : {m_AtachButton_L, m_AtachButton_R}) {
      if (scr_10_07_01_Gallery_Main_TchObjCtrl* t = b.Get()) t->node()->Activate(false);
    }
  }

  if (cGelleyImage* page = PageOf(m_eRefObjID)) {
    page->SetActive(true);
    page->SetAlpha_Cvs(1.0f);
    page->SetAlpha_Tre(1.0f);
  }
  Trace("gallery page " + Name(m_eRefObjID));
  m_bCvsImgChaging = false;
  m_bIsSelectFading = false;
  m_bInputSelecedImage = false;
  m_pPlaySelMov = nullptr;
  m_pPlaySelMovObj = nullptr;
  m_pPlaySelMovDir = nullptr;
  m_eSelType = eSELECT_TYPE::NONE;
  m_pAudioClipMng = Get<scr_03_00_FieldAudioClipManager>();
  m_lstAudioClipLoaders.clear();
  AnalyticsController::CheckTresureBox(AnalyticsController::eCHK_TRESURE_LIST::SELECT, ObjId::nMAX, 0);
}

void Ctl::OnFrame() {
  for (const auto& l : m_lstAudioClipLoaders) {
    if (scr_03_00_FieldAudioClipLoader* loader = l.Get()) loader->CallUpdate();
  }
  if (m_bCvsImgChaging) StepCrossFade();
  // Waits for the BGM01 channel to fall silent, or to be absent, before the home music returns.
  // The flag is cleared first, so SetBGM runs once for each wait.
  if (m_isBGM01FadeWait && !(m_SoundPlayer && m_SoundPlayer->IsPlay())) {
    m_isBGM01FadeWait = false;
    SetBGM();
  }
}

// --- input ---

void Ctl::SetGroup(std::initializer_list<zorvTouchPushActObject_Button*> objects, const char* focus) {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GE.Get();
  if (!grp) return;
  grp->_Clear();
  for (zorvTouchPushActObject_Button* o : objects) grp->_Add(o);
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
  grp->_SetFocusObject(std::string(focus), false);
  grp->_SetActionEanble(true);
}

// The flag set here and in the two setters below tells the pad's back key and the Back button
// whether to leave the viewer or only the enlarged view.
void Ctl::SetInput_SelObj() {
  m_bInputSelecedImage = false;
  SetGroup({m_AtachButton_L.Get(), m_AtachButton_Image.Get(), m_AtachButton_R.Get(), m_pTchBtn_ScrnShot.Get(),
            m_pTchBtn_Close.Get()},
           "Image");
}

void Ctl::SetInput_SelectedImage() {
  m_bInputSelecedImage = true;
  SetGroup({m_pTchBtn_SelImg.Get(), m_pTchBtn_ScrnShot.Get(), m_pTchBtn_Close.Get()}, "ScrnShotButton");
}

// The movie's button arrives with the movie, so it is wrapped here and not at start. It shares its
// handler with the enlarged picture; m_eSelType tells the two apart.
void Ctl::SetInput_SelectedMovie(engine::ui::Button* btnMovie) {
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
  m_bInputSelecedImage = true;
  m_pTchBtn_SelMov = gallery_screen::Wrap(this, btnMovie, &Ctl::_OnClickButton_SelectedImage, "SelectMovie");
  SetGroup({m_pTchBtn_SelMov.Get(), m_pTchBtn_ScrnShot.Get(), m_pTchBtn_Close.Get()}, "ScrnShotButton");
}

// A pad move uses up the call, so back is not even asked for then. Both handlers check
// IsClickEnable themselves, so a back press during a transition is dropped.
void Ctl::_InputUpdateEventFunc_GE(zorvTouchPushActGroup* group) {
  if (!group || gallery_screen::PadMove(group) || !gallery_screen::PadBack()) return;
  if (m_bInputSelecedImage) {
    _OnClickButton_SelectedImage();
  } else {
    _OnClickButton_Back();
  }
}

bool Ctl::IsClickEnable() const {
  return !m_bIsSelectFading && !m_bCvsImgChaging && !scr_00_30_CameraShareControl::refacc &&
         !engine::Exists<zorvFadeControl>();
}

// --- pages ---

void Ctl::_OnClickButton_L() {
  if (IsClickEnable()) ShowNextImage(-1);
}
void Ctl::_OnClickButton_R() {
  if (IsClickEnable()) ShowNextImage(1);
}

// Tries the ids one step at a time until one is released. The second modulo is needed because %
// keeps a negative sign in C++: with ten objects, id 0 and step -1 give -1, then 9. The last try
// is the object itself.
ObjId Ctl::NeighbourOf(ObjId id, int step) const {
  for (int i = 1; i <= kObjCount; ++i) {
    const auto next = static_cast<ObjId>(((static_cast<int>(id) + step * i) % kObjCount + kObjCount) % kObjCount);
    for (ObjId released : m_lstEnableObjID) {
      if (released == next) return next;
    }
  }
  return id;
}

// Moves by one page and runs over into the neighbouring object at either end. On page 1 of 2, a
// step of 1 gives 2, which is past the end, so the next released object opens at page 0; a step of
// -1 from page 0 opens the previous object at its last page.
void Ctl::ShowNextImage(int delta) {
  if (m_lstEnableObjID.size() <= 1) return;
  stRefObjID next{m_eRefObjID.m_eID, m_eRefObjID.m_iSubID + delta};
  const auto pagesOf = [this](ObjId id) {
    return static_cast<int>(ArrayGalleryImageCtrls[static_cast<size_t>(id)].m_aryImgs.size());
  };
  if (next.m_iSubID < 0) {
    next.m_eID = NeighbourOf(m_eRefObjID.m_eID, -1);
    next.m_iSubID = pagesOf(next.m_eID) - 1;
  } else if (next.m_iSubID >= pagesOf(m_eRefObjID.m_eID)) {
    next.m_eID = NeighbourOf(m_eRefObjID.m_eID, 1);
    next.m_iSubID = 0;
  }
  // An object without pages (bad content, named at start) is not turned to.
  if (!PageOf(next)) return;
  // Only the target is set here. m_eRefObjID keeps the old page until StepCrossFade finishes,
  // since the fade needs both.
  m_eRefObjID_Next = next;
  m_fCvsFadeTime = 0.0f;
  m_bCvsImgChaging = true;
  if (Sound* sm = Sound::Instance(); sm && SE_PageMove) sm->PlaySE(SE_PageMove, false);
}

// Called by OnFrame while a cross-fade runs. With a fade time of 0.5 and 0.125 seconds gone, the
// old picture has alpha 0.75 and the new one 0.25. A missing page, or a fade time of zero, goes
// straight to the end state, so the division never sees a zero.
void Ctl::StepCrossFade() {
  cGelleyImage* old = PageOf(m_eRefObjID);
  cGelleyImage* now = PageOf(m_eRefObjID_Next);
  const float t = m_fCvsFadeTime + engine::Clock::Delta();
  m_fCvsFadeTime = t;
  // Both pages stand before the same backdrop node. It then stays at full alpha; otherwise the two
  // calls would write to one node and the new page's low value would win, making the backdrop
  // blink.
  const bool shared = old && now && old->m_pTreObj && old->m_pTreObj == now->m_pTreObj;
  if (t < ChangeImageFadeTime && old && now) {
    const float a = t / ChangeImageFadeTime;
    old->SetActive(true);
    now->SetActive(true);
    old->SetAlpha_Cvs(1.0f - a);
    now->SetAlpha_Cvs(a);
    old->SetAlpha_Tre(shared ? 1.0f : 1.0f - a);
    now->SetAlpha_Tre(shared ? 1.0f : a);
    return;
  }
  // The old page must go off before the new one goes on: with a shared backdrop this switches the
  // common node off, and the block below switches it on again.
  if (old) {
    old->SetActive(false);
    old->SetAlpha_Cvs(0.0f);
    old->SetAlpha_Tre(shared ? 1.0f : 0.0f);
  }
  if (now) {
    now->SetActive(true);
    now->SetAlpha_Cvs(1.0f);
    now->SetAlpha_Tre(1.0f);
  }
  // From here the new page counts as shown, and clearing the flag lets the buttons work again.
  m_eRefObjID = m_eRefObjID_Next;
  m_bCvsImgChaging = false;
  Trace("gallery page " + Name(m_eRefObjID));
}

// --- Back and the screenshot ---

void Ctl::_OnClickButton_Back() {
  if (!IsClickEnable()) return;
  gallery_screen::PlayItemSelect();
  // From the page view this leaves the viewer; from an enlarged picture or a movie it only starts
  // the way back to the page view.
  if (!m_bInputSelecedImage) {
    scr_00_00_SystemBaseControl::_RequestToGallery();
  } else if (m_eSelType == eSELECT_TYPE::MOVIE) {
    PlaySelMovieOUT();
  } else if (m_eSelType == eSELECT_TYPE::IMAGE) {
    PlaySelImageOUT();
  }
}

// Leaves the enlarged view for the picture's button, the movie's button and the pad's back key.
// Unlike Back it plays no select sound and does nothing when no selection is open.
void Ctl::_OnClickButton_SelectedImage() {
  if (!IsClickEnable()) return;
  if (m_eSelType == eSELECT_TYPE::MOVIE) {
    PlaySelMovieOUT();
  } else if (m_eSelType == eSELECT_TYPE::IMAGE) {
    PlaySelImageOUT();
  }
}

// Searches for the event sequence under this node, where the movie template is built, so the
// answer follows the object itself and not m_eSelType.
bool Ctl::IsMovieUp() const { return node() && node()->FindInSubtree<scr_10_13_EventSequenceCtrl>(true); }

void Ctl::_OnClickButton_ScreenShot() {
  if (!IsClickEnable()) return;
  scr_00_30_CameraShareControl::_ShutterON(engine::BindWeak(this, &Ctl::_OnStartScreenShot),
                                          engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
  // Music is paused only when a movie is up; over a page or an enlarged picture it plays on under
  // the overlay.
  if (!IsMovieUp()) return;
  if (Sound* sm = Sound::Instance()) sm->PauseAllBGM();
}

void Ctl::_OnStartScreenShot() { gallery_screen::ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, false); }

void Ctl::_OnRelaseScreenShot() {
  gallery_screen::ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, true);
  // The same test as when the shutter opened, so the music is resumed only with a movie up.
  if (!IsMovieUp()) return;
  if (Sound* sm = Sound::Instance()) sm->ResumeAllBGM();
}
