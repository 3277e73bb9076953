// The gallery viewer: the arrows with one released object, page turning with wrap-around
// over the released objects, the cross-fade's alphas, input refused during transitions,
// the enlarged picture, the movies (to their end, left early by Back, the home music only
// once BGM01 has stopped, the screenshot pausing music and timeline) and the page check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "screens/scr_10_07_01_Gallery_Main_TchObjCtrl.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "tests/screens/GalleryFixture.h"

namespace {
using namespace gallerytest;
using Texts = std::vector<std::string>;
using Sel = Viewer::eSELECT_TYPE;
using Sound = zorvUtil::SoundManager;

class GalleryMain : public Gallery {
 protected:
  static std::string Page(const Viewer* v) {
    return std::string(engine::EnumName(v->m_eRefObjID.m_eID)) + " " + std::to_string(v->m_eRefObjID.m_iSubID);
  }
  // One page turn, waited out.
  void Turn(Viewer* v, int delta) {
    if (delta < 0) {
      v->_OnClickButton_L();
    } else {
      v->_OnClickButton_R();
    }
    ASSERT_TRUE(RunUntil([v] { return !v->m_bCvsImgChaging; }, 60));
  }
  static float Alpha(const engine::Ref<engine::Node>& n) { return n->Get<engine::ui::GroupAlpha>()->Alpha(); }
  bool MovieUp(Viewer* v) { return v->m_pPlaySelMovObj && !v->m_bIsSelectFading; }
  Sound& S() { return *Sound::Instance(); }
};

TEST_F(GalleryMain, WithOnlyTheOpeningTheArrowsHideAndItsPagePlaysTheMovieToItsEnd) {
  Save(Bit(ObjId::OPENING), {});
  Viewer* v = OpenViewer(ObjId::OPENING);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->m_AtachButton_L->node()->IsOwnActive());
  EXPECT_FALSE(v->m_AtachButton_R->node()->IsOwnActive());
  EXPECT_EQ(Focus(v->m_AtachTouchPushActGrp_GE.Get()), "Image");
  v->_OnClickButton_R();
  EXPECT_FALSE(v->m_bCvsImgChaging);
  v->m_AtachButton_Image->m_AtachButton->Click();
  EXPECT_EQ(v->m_eSelType, Sel::MOVIE);
  ASSERT_TRUE(RunUntil([&] { return MovieUp(v); }, 120));
  EXPECT_FALSE(v->MainCanvas->IsOwnActive());
  EXPECT_EQ(Names(v->m_AtachTouchPushActGrp_GE.Get()), (Texts{"SelectMovie", "ScrnShotButton", "BackButton"}));
  // The movie's sound holders got the viewer's clips by name.
  for (auto* data : v->m_pPlaySelMovObj->FindAllInSubtree<scr_03_00_FieldAudioClipData>(true)) {
    ASSERT_TRUE(data->AudioClipData);
    EXPECT_EQ(data->AudioClipData->Name(), data->node()->Name() == "BGMData" ? "snd_10_07_Movie_Bgm" : "snd_10_07_Movie_Se");
  }
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery movie _00_00 end").empty(); }, 200));
  ASSERT_TRUE(RunUntil([&] { return v->m_eSelType == Sel::NONE && !engine::Exists<zorvFadeControl>(); }, 120));
  EXPECT_FALSE(v->m_pPlaySelMovObj);
  EXPECT_FALSE(engine::Exists<scr_10_13_EventSequenceCtrl>());
  EXPECT_TRUE(v->MainCanvas->IsOwnActive());
  EXPECT_EQ(Lines("gallery homebgm").size(), 1u);
  EXPECT_TRUE(S().IsPlayBGM(Sound::eBGM_LIST::BGM01));
  EXPECT_EQ(Focus(v->m_AtachTouchPushActGrp_GE.Get()), "Image");
}

TEST_F(GalleryMain, PagesRunOnIntoTheNextReleasedObjectAndWrapAtBothEnds) {
  Save(Bit(ObjId::STAGE_01) | Bit(ObjId::STAGE_04) | Bit(ObjId::OPENING), {0, 3});
  Viewer* v = OpenViewer(ObjId::STAGE_04);
  ASSERT_NE(v, nullptr);
  struct Step {
    int delta;
    const char* page;
  };
  const Step steps[] = {{1, "STAGE_04 1"}, {1, "OPENING 0"},  {1, "STAGE_01 0"}, {1, "STAGE_01 1"},
                        {1, "STAGE_04 0"}, {-1, "STAGE_01 1"}, {-1, "STAGE_01 0"}, {-1, "OPENING 0"},
                        {-1, "STAGE_04 1"}};
  EXPECT_EQ(Page(v), "STAGE_04 0");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.page);
    Turn(v, s.delta);
    EXPECT_EQ(Page(v), s.page);
    // Only the shown page's nodes are up.
    EXPECT_TRUE(v->PageOf(v->m_eRefObjID)->m_pCvsObj->IsOwnActive());
  }
  EXPECT_EQ(Lines("gallery page").back(), "gallery page STAGE_04 1");
}

TEST_F(GalleryMain, AtAQuarterSecondTheOldPictureIsHalfGoneAndASharedBackdropStays) {
  Save(Bit(ObjId::STAGE_01) | Bit(ObjId::STAGE_02), {0, 1});
  Viewer* v = OpenViewer(ObjId::STAGE_01);
  ASSERT_NE(v, nullptr);
  Viewer::cGelleyImage* p0 = v->PageOf({ObjId::STAGE_01, 0});
  Viewer::cGelleyImage* p1 = v->PageOf({ObjId::STAGE_01, 1});
  ASSERT_EQ(p0->m_pTreObj, p1->m_pTreObj);
  v->_OnClickButton_R();
  E().Step(0.125f);
  E().Step(0.125f);
  EXPECT_FLOAT_EQ(Alpha(p0->m_pCvsObj), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(p1->m_pCvsObj), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(p0->m_pTreObj), 1.0f);
  EXPECT_TRUE(p0->m_pCvsObj->IsOwnActive());
  // A touch during the cross-fade does nothing.
  v->_OnClickButton_R();
  v->m_AtachButton_Image->m_AtachButton->Click();
  EXPECT_EQ(v->m_eSelType, Sel::NONE);
  ASSERT_TRUE(RunUntil([v] { return !v->m_bCvsImgChaging; }, 30));
  EXPECT_EQ(Page(v), "STAGE_01 1");
  EXPECT_FALSE(p0->m_pCvsObj->IsOwnActive());
  EXPECT_TRUE(p1->m_pTreObj->IsOwnActive());
  EXPECT_FLOAT_EQ(Alpha(p1->m_pTreObj), 1.0f);

  // Into the next object: its own backdrop fades in as the old one fades out.
  Viewer::cGelleyImage* q0 = v->PageOf({ObjId::STAGE_02, 0});
  v->_OnClickButton_R();
  E().Step(0.125f);
  E().Step(0.125f);
  EXPECT_FLOAT_EQ(Alpha(p1->m_pTreObj), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(q0->m_pTreObj), 0.5f);
  ASSERT_TRUE(RunUntil([v] { return !v->m_bCvsImgChaging; }, 30));
  EXPECT_FALSE(p1->m_pTreObj->IsOwnActive());
  EXPECT_EQ(Page(v), "STAGE_02 0");
}

TEST_F(GalleryMain, TheEnlargedPictureComesAndGoesAndBlocksInputMeanwhile) {
  Save(Bit(ObjId::STAGE_01) | Bit(ObjId::OPENING), {0});
  Viewer* v = OpenViewer(ObjId::STAGE_01);
  ASSERT_NE(v, nullptr);
  v->m_AtachButton_Image->m_AtachButton->Click();
  EXPECT_EQ(v->m_eSelType, Sel::IMAGE);
  EXPECT_TRUE(v->m_bIsSelectFading);
  v->_OnClickButton_SelectedImage();  // refused during the IN timeline
  ASSERT_TRUE(RunUntil([v] { return !v->m_bIsSelectFading; }, 60));
  EXPECT_EQ(v->m_eSelType, Sel::IMAGE);
  EXPECT_TRUE(v->PageOf(v->m_eRefObjID)->m_pSelImg->IsOwnActive());
  EXPECT_EQ(Names(v->m_AtachTouchPushActGrp_GE.Get()), (Texts{"SelectedImage", "ScrnShotButton", "BackButton"}));
  EXPECT_EQ(Focus(v->m_AtachTouchPushActGrp_GE.Get()), "ScrnShotButton");
  v->_OnClickButton_Back();  // leaves the picture, not the viewer
  ASSERT_TRUE(RunUntil([v] { return !v->m_bIsSelectFading; }, 60));
  EXPECT_EQ(v->m_eSelType, Sel::NONE);
  EXPECT_FALSE(v->m_AtachButton_SelectImage->node()->IsOwnActive());
  EXPECT_EQ(Lines("gallery image"), (Texts{"gallery image in", "gallery image out"}));
  EXPECT_EQ(Focus(v->m_AtachTouchPushActGrp_GE.Get()), "Image");
  EXPECT_TRUE(engine::Exists<Viewer>());
}

// Back during a movie: a white fade covers the screen in one frame, the movie node is
// gone at its fade-out end, and the home music waits for BGM01 to finish its fade.
TEST_F(GalleryMain, AMovieLeftByBackFadesThroughWhiteAndTheHomeMusicWaitsForBgm01) {
  Save(Bit(ObjId::OPENING), {});
  Viewer* v = OpenViewer(ObjId::OPENING);
  ASSERT_NE(v, nullptr);
  v->m_AtachButton_Image->m_AtachButton->Click();
  ASSERT_TRUE(RunUntil([&] { return MovieUp(v) && !engine::Exists<zorvFadeControl>(); }, 120));
  // Music that still sounds on BGM01 when the movie is left.
  S().PlayBGM(engine::audio::Clips::Tone("snd_test_long"), Sound::eBGM_LIST::BGM01, 0.0f, true);
  trace.clear();
  v->_OnClickButton_Back();
  zorvFadeControl* fade = v->m_pPlayMovFadeCtrl.Get();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->m_comp_FadePanel->GetColor().r, 1.0f);
  EXPECT_EQ(fade->m_comp_FadePanel->GetColor().b, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !v->m_pPlaySelMovObj; }, 10));
  EXPECT_TRUE(v->MainCanvas->IsOwnActive());
  EXPECT_TRUE(S().IsPlayBGM(Sound::eBGM_LIST::BGM01));
  EXPECT_TRUE(v->m_isBGM01FadeWait);
  EXPECT_TRUE(Lines("gallery homebgm").empty());
  ASSERT_TRUE(RunUntil([&] { return !Lines("gallery homebgm").empty(); }, 30));
  EXPECT_FALSE(v->m_isBGM01FadeWait);
  ASSERT_TRUE(RunUntil([&] { return v->m_eSelType == Sel::NONE; }, 60));
  EXPECT_EQ(Lines("gallery movie"), Texts{"gallery movie _00_00 end"});
  // The timeline's end that would have come later makes no second way out.
  RunFrames(100);
  EXPECT_EQ(Lines("gallery movie"), Texts{"gallery movie _00_00 end"});
}

TEST_F(GalleryMain, AScreenshotDuringAMoviePausesTheMusicAndTheTimelineAndResumesBoth) {
  Save(Bit(ObjId::OPENING), {});
  Viewer* v = OpenViewer(ObjId::OPENING);
  ASSERT_NE(v, nullptr);
  v->m_AtachButton_Image->m_AtachButton->Click();
  ASSERT_TRUE(RunUntil([&] { return MovieUp(v) && !engine::Exists<zorvFadeControl>(); }, 120));
  auto* seq = v->m_pPlaySelMovObj->FindInSubtree<scr_10_13_EventSequenceCtrl>(true);
  ASSERT_NE(seq, nullptr);
  engine::timeline::Director* d = seq->m_AtachPD_Event.Get();
  ASSERT_TRUE(S().IsPlayBGM(Sound::eBGM_LIST::BGM02));
  v->_OnClickButton_ScreenShot();
  RunFrames(5);
  EXPECT_FALSE(S().IsPlayBGM(Sound::eBGM_LIST::BGM02));
  const double at = d->Time();
  RunFrames(10);
  EXPECT_EQ(d->Time(), at);
  EXPECT_FALSE(v->m_AtachButton_Close->node()->IsOwnActive());
  ASSERT_TRUE(scr_00_30_CameraShareControl::refacc);
  scr_00_30_CameraShareControl::refacc->_Release();
  RunFrames(3);
  EXPECT_TRUE(S().IsPlayBGM(Sound::eBGM_LIST::BGM02));
  EXPECT_GT(d->Time(), at);
  EXPECT_TRUE(v->m_AtachButton_Close->node()->IsOwnActive());
}

// Content with a page that has neither an enlarged picture nor a movie: named at start,
// and its picture touch leaves every button working.
TEST_F(GalleryMain, APageWithNeitherPictureNorMovieIsAnErrorAndLeavesTheButtonsWorking) {
  Save(Bit(ObjId::STAGE_01) | Bit(ObjId::OPENING), {0});
  Viewer* v = OpenViewer(ObjId::STAGE_01);
  ASSERT_NE(v, nullptr);
  engine::Scenes::Unload(Entrance::kViewerSceneName);
  RunFrames(2);
  // The viewer's own content with page 0 of stage 1 stripped of its enlarged picture.
  engine::Content::Scene("tst_GalleryMainBroken", [](engine::SceneBuilder& b) {
    (*engine::Content::Find<engine::SceneKind>(Entrance::kViewerSceneName))(b);
    b.Later([&b] {
      auto* viewer = b.Node(Entrance::kViewerSceneName).Get<Viewer>().Get();
      if (viewer) viewer->ArrayGalleryImageCtrls[size_t(ObjId::STAGE_01)].m_aryImgs[0].m_pSelImg = nullptr;
    });
  });
  engine::Log::SetEnabled(true);  // the boot turned the log off
  ASSERT_TRUE(engine::Scenes::Load("tst_GalleryMainBroken"));
  ASSERT_TRUE(RunUntil([&] { return (v = engine::FindFirst<Viewer>()) != nullptr; }, 30));
  RunFrames(2);
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Error: gallery page STAGE_01 0 has neither an enlarged picture nor a movie"),
            log.end());
  v->m_AtachButton_Image->m_AtachButton->Click();
  EXPECT_FALSE(v->m_bIsSelectFading);
  EXPECT_EQ(v->m_eSelType, Sel::NONE);
  EXPECT_TRUE(v->IsClickEnable());
  Turn(v, 1);
  EXPECT_EQ(Page(v), "STAGE_01 1");
}

}  // namespace
