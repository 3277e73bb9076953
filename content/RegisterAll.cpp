/*
 * Fills the engine's content registry in one pass, calling the registration functions of the
 * templates, animators, models and scenes one after another. It keeps no state, takes no branch
 * and collects no results. Functions such as RegisterFieldAnimators hand the engine a name
 * together with a build function, and the content is then known by that name. The call has to come
 * before the boot scene is loaded, as the world map benchmark does it: RegisterAll, then
 * Content::BootScene, with Content::Clear when it is done.
 */
#include "content/RegisterAll.h"

#include "content/animators/FieldAnimators.h"
#include "content/home/HomeScenes.h"
#include "content/home/RoomCharacters.h"
#include "content/minigames/MgScenes.h"
#include "content/animators/PzlAnimators.h"
#include "content/models/CharaModels.h"
#include "content/scenes/GalleryScenes.h"
#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "content/scenes/ResultScenes.h"
#include "content/scenes/Scenes.h"
#include "content/templates/ConsentWindows.h"
#include "content/templates/ExtraStagePopup.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/NewsTopics.h"
#include "content/templates/SealEffectTemplates.h"
#include "content/templates/OverlayTemplates.h"
#include "content/templates/ShutterTemplate.h"
#include "content/templates/Templates.h"
#include "content/templates/TutorialOverlays.h"

namespace content {

void RegisterAll() {
  RegisterFadeTemplates();
  RegisterPlayableDirectorTemplate();
  RegisterTranslucentBackTemplate();
  RegisterShutterTemplate();
  RegisterMessageWindows();
  msgwin::RegisterConsentWindows();
  RegisterOverlayTemplates();
  RegisterNewsTopicsTemplate();
  RegisterTutorialOverlays();
  RegisterCharaAnimator();
  RegisterPzlAnimators();
  // Covers three controllers in one call: the cat and the two variants of the action icon.
  RegisterFieldAnimators();
  RegisterCharaModels();
  RegisterCharaTextures();
  RegisterCharaIconSheets();
  RegisterExtraStagePopup();
  // The benchmark asks Content::BootScene for the scene to load right after RegisterAll, so this
  // registration must have run by then.
  RegisterBootScene();
  RegisterSystemScenes();
  RegisterCompanyLogoScene();
  RegisterPopupFrameTimelines();
  RegisterOptionScene();
  RegisterShopScene();
  RegisterPigListScene();
  RegisterRecordScene();
  RegisterHintScene();
  RegisterGiftScene();
  RegisterIconTemplate();
  RegisterClosetScene();
  RegisterSketchBookScene();
  RegisterGalleryEntranceScene();
  RegisterGalleryMainScene();
  RegisterGalleryMovieTemplates();
  RegisterResultScenes();
  RegisterMgTemplates();
  RegisterMgCommonScene();
  RegisterFrogJumpScene();
  RegisterSweetsCatchScene();
  RegisterCanonShotScene();
  RegisterClearEventScenes();
  RegisterWorldMapScene();
  RegisterWorldMapEventScene();
  RegisterHomeBgmTemplate();
  RegisterSealEffectTemplates();
  RegisterRoomCharaTemplates();
  RegisterHomeScenes();
  RegisterRoomEditScene();
  RegisterTitleScene();
  RegisterDownloadScreenScene();
  RegisterOpeningEventScene();
  RegisterFieldScenes();
  RegisterFieldCharScene();
  RegisterStageEventScenes();
  RegisterParkScene();
  RegisterParkStageScene();
  RegisterHouseScenes();
  RegisterTutorialStageScene();
  RegisterPrairieScenes();
  RegisterTrainScenes();
  RegisterCaveScenes();
  RegisterAvenueScenes();
  RegisterClockTowerScenes();
  RegisterFlowersScenes();
  RegisterCityScenes();
  RegisterStandInStageScenes();
}

}  // namespace content
