#pragma once
// The gallery viewer "scn_10_07_01_Gallery_Main": the pages of the released gallery
// objects, turned left and right with a cross-fade that runs on from one released object
// into the next; the picture touch enlarges a page's picture or replays its event movie.
//
// Life: start (menu None, the entrance's fade released, page (chosen object, 0), content
// checked) -> page view (NONE) <-> enlarged picture (IMAGE, timelines IN and OUT) or movie
// (MOVIE: loading fade, template built under this node, its timeline, fade-in; left by
// its end, Back or its button through a fade in the movie's end colour, the home music
// once BGM01 has stopped) -> Back from the page view requests the entrance again.
// m_bIsSelectFading covers every transition and m_bCvsImgChaging a cross-fade; both
// block every button.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/math/Color.h"
#include "platform/scene/TemplateRef.h"

namespace engine::audio {
class Clip;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
class GroupAlpha;
}  // namespace engine::ui
class scr_03_00_FieldAudioClipLoader;
class scr_03_00_FieldAudioClipManager;
class scr_10_07_01_Gallery_Main_TchObjCtrl;
class zorvPlayableDirector;
class zorvTouchPushActGroup;
class zorvTouchPushActObject_Button;

class scr_10_07_01_Gallery_MainController : public engine::Component {
 public:
  using eGALLERY_OBJ_ID = scr_10_07_00_Gallery_EntranceController_eGALLERY_OBJ_ID;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  static constexpr int kObjCount = static_cast<int>(eGALLERY_OBJ_ID::nMAX);

  ENGINE_NESTED_ENUM(eSELECT_TYPE, NONE = 0, IMAGE = 1, MOVIE = 2)
  ENGINE_NESTED_ENUM(eMOVIE_TYPE, _00_00 = 0, _04_00 = 1, _06_00 = 2, _06_01 = 3, _08_01 = 4, _09_00 = 5, _09_01 = 6,
                     nMAX = 7)
  static constexpr int kMovieCount = static_cast<int>(eMOVIE_TYPE::nMAX);

  // One page, filled in the scene; pages of one object may share the backdrop node.
  class cGelleyImage {
   public:
    engine::Ref<engine::Node> m_pCvsObj;  // the picture
    engine::Ref<engine::Node> m_pTreObj;  // the backdrop behind it
    engine::Ref<engine::Node> m_pSelImg;  // the enlarged picture; none for a movie page
    engine::Ref<engine::ui::GroupAlpha> m_pCvsGrp_Cvs;  // looked up on first use
    engine::Ref<engine::ui::GroupAlpha> m_pCvsGrp_Tre;

    void SetActive(bool flag);
    void SetAlpha_Cvs(float alpha);
    void SetAlpha_Tre(float alpha);
  };
  class cGelleyImageCtrl {
   public:
    std::vector<cGelleyImage> m_aryImgs;  // page number = index
  };
  struct stRefObjID {
    eGALLERY_OBJ_ID m_eID = eGALLERY_OBJ_ID::OPENING;
    int m_iSubID = 0;
  };
  class cGalleryMovie {
   public:
    eMOVIE_TYPE m_eMovType = eMOVIE_TYPE::_00_00;
    std::string m_strMovTemplateName;
    std::vector<std::string> m_aryNeedAssetBundleNames;  // not read
    engine::Color m_FadeCol_IN = engine::Color::White;   // not read
    engine::Color m_FadeCol_OUT = engine::Color::White;
  };
  using MoviePtr = std::shared_ptr<const cGalleryMovie>;
  using MovieTable = std::array<std::vector<MoviePtr>, kObjCount>;
  // The typed-in movie table: one list per object, by page.
  static MovieTable BuildMovieTable();

  scr_10_07_01_Gallery_MainController();

  // Set in the scene.
  engine::Ref<scr_10_07_01_Gallery_Main_TchObjCtrl> m_AtachButton_L;
  engine::Ref<scr_10_07_01_Gallery_Main_TchObjCtrl> m_AtachButton_R;
  engine::Ref<scr_10_07_01_Gallery_Main_TchObjCtrl> m_AtachButton_Image;
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  engine::Ref<engine::ui::Button> m_AtachButton_SelectImage;
  std::array<cGelleyImageCtrl, kObjCount> ArrayGalleryImageCtrls;
  float ChangeImageFadeTime = 0.5f;
  engine::Ref<engine::timeline::Director> Seq_SelelctImageIN;
  engine::Ref<engine::timeline::Director> Seq_SelelctImageOUT;
  engine::Ref<engine::Node> MainCanvas;
  ClipPtr SE_PageMove;
  std::array<engine::TemplateRef, kMovieCount> EventMovieTemplates;  // by eMOVIE_TYPE
  std::array<ClipPtr, 2> EventMovieSounds;

  // One movie list per object, by page; an empty list: no movies; a null entry: none
  // on that page.
  MovieTable ArrayMovieScnNames;
  std::vector<std::string> ArrayNeedAssetBundleList;  // not read

  engine::Ref<zorvTouchPushActObject_Button> m_pTchBtn_Close;
  engine::Ref<zorvTouchPushActObject_Button> m_pTchBtn_ScrnShot;
  engine::Ref<zorvTouchPushActObject_Button> m_pTchBtn_SelImg;
  engine::Ref<zorvTouchPushActObject_Button> m_pTchBtn_SelMov;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_GE;
  std::vector<eGALLERY_OBJ_ID> m_lstEnableObjID;  // released, in id order
  stRefObjID m_eRefObjID;       // the page shown
  stRefObjID m_eRefObjID_Next;  // the page fading in
  bool m_bCvsImgChaging = false;
  float m_fCvsFadeTime = 0.0f;
  bool m_bIsSelectFading = false;
  bool m_bInputSelecedImage = false;
  eSELECT_TYPE m_eSelType = eSELECT_TYPE::NONE;
  MoviePtr m_pPlaySelMov;
  engine::Ref<engine::Node> m_pPlaySelMovObj;
  engine::Ref<zorvPlayableDirector> m_pPlaySelMovDir;
  engine::Ref<scr_03_00_FieldAudioClipManager> m_pAudioClipMng;  // taken at start, not used
  std::vector<engine::Ref<scr_03_00_FieldAudioClipLoader>> m_lstAudioClipLoaders;
  std::shared_ptr<zorvUtil::SoundPlayer> m_SoundPlayer;  // music channel BGM01
  bool m_isBGM01FadeWait = false;
  bool m_bFadePlaySelMovie = false;
  engine::Ref<zorvFadeControl> m_pPlayMovFadeCtrl;

  // The movie of a page; null when the page has none.
  MoviePtr MovieOf(const stRefObjID& page) const;
  cGelleyImage* PageOf(const stRefObjID& page);

  void SetInput_SelObj();
  void SetInput_SelectedImage();
  void SetInput_SelectedMovie(engine::ui::Button* btnMovie);
  void _InputUpdateEventFunc_GE(zorvTouchPushActGroup* group);
  void _OnClickButton_L();
  void _OnClickButton_R();
  void _OnClickButton_Image();
  void _OnClickButton_Back();
  void _OnClickButton_SelectedImage();
  void ShowNextImage(int delta);
  void PlaySelImageIN(engine::Node* selImg);
  void PlaySelImageOUT();
  // Resumed once per frame from the picture touch to the movie's fade-in.
  engine::Task PlaySelMovieIN(MoviePtr movie);
  void PlaySelMovieOUT();
  void _EventEndEventFunc_SelImgIN(zorvPlayableDirector* director);
  void _EventEndEventFunc_SelImgOUT(zorvPlayableDirector* director);
  void _EventEndEventFunc_SelMovPlay(zorvPlayableDirector* director);
  void _FadeCtrlEventCallBackFunc_PlaySelMovieFO(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event);
  void _FadeCtrlEventCallBackFunc_PlaySelMovieFI(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event);
  // The home music back with a fade-in, and the environment channel at the music volume.
  void SetBGM();
  void _OnClickButton_ScreenShot();
  void _OnStartScreenShot();
  void _OnRelaseScreenShot();
  // No transition, no cross-fade, no screenshot overlay and no screen fade.
  bool IsClickEnable() const;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void StepCrossFade();
  // Every page has an enlarged picture or a movie; an Error names each that has neither.
  void CheckPages() const;
  void SetGroup(std::initializer_list<zorvTouchPushActObject_Button*> objects, const char* focus);
  bool IsMovieUp() const;
  // A released neighbour of the object, wrapping; the object itself when it is alone.
  eGALLERY_OBJ_ID NeighbourOf(eGALLERY_OBJ_ID id, int step) const;

  bool m_bLeavingMovie = false;  // a movie's way out has started; a second is refused
};
