#pragma once
// Registration of the scene builders, one function per scene family.
namespace content {
void RegisterBootScene();
// The system scene "scn_00_00_SystemBaseControl" and the menu-bar scene "scn_10_01_UI_Icn_Base".
void RegisterSystemScenes();
// The persistent menu bar "scn_10_01_UI_Icn_Base", its timelines and top-set templates.
void RegisterMenuBarScene();
// --use-server: the system scene built from now on turns the backend's server switch on.
void SetUseServer(bool on);
void RegisterCompanyLogoScene();
// The world map "scn_02_WorldMap" with its timelines; installs the map's links.
void RegisterWorldMapScene();
// The stage-9 appearance event "scn_10_07_09_Event_00".
void RegisterWorldMapEventScene();
// The home-music holder's template.
void RegisterHomeBgmTemplate();
inline constexpr const char* kHomeBgmTemplate = "prf_01_00_HomeBgmControl";
void RegisterTitleScene();
// The download screen "scn_00_40_AssetBundleDL", which the executable opens in place of
// the title with --download-screen.
void RegisterDownloadScreenScene();
void RegisterOpeningEventScene();
// The field's fixed scenes ("03_91_FieldBootMain", "03_91_FieldMain" and the stand-ins of
// the character, field UI and treasure-box scenes); installs the field's system links.
void RegisterFieldScenes();
// The character scene "03_92_FieldChar", its tap-marker template and the layers "Player"
// and "FieldStage".
void RegisterFieldCharScene();
// Every stage and extra-stage scene of the field's tables that no other content built
// before, as a stand-in stage (content/stages/scn_03_StandInStages.cpp); registered last.
void RegisterStandInStageScenes();
// Before the stand-ins, which skip it.
void RegisterParkScene();
// "scn_03_01_Park" (content/scenes/field/scn_03_01_Park.cpp).
void RegisterParkStageScene();
// "scn_03_10_Tutorial", the tutorial stage with its guide.
void RegisterTutorialStageScene();
// Stage id 1's sub-stage and extra-stage scenes (content/stages/HouseStage.h); before the
// stand-ins, which skip them.
void RegisterHouseScenes();
// Stage id 2's "scn_03_03_Prairie" and "scn_ex_03_03_Prairie" (content/scenes/field/
// scn_03_03_Prairie.cpp); before the stand-ins, which skip them.
void RegisterPrairieScenes();
// Stage id 3's four sub-stage scenes (content/scenes/field/scn_03_04_Train.cpp); before the
// stand-ins, which skip them.
void RegisterTrainScenes();
// Stage id 7's five authored sub-stages (content/scenes/field/scn_03_08_Cave.cpp); before
// the stand-ins, which skip them.
void RegisterCaveScenes();
// Stage id 5: the plaza, the phantom forest and the goal (scn_03_06_Avenue.cpp).
void RegisterAvenueScenes();
// Stage id 6's four sub-stage scenes (content/scenes/field/scn_03_07_ClockTower.cpp);
// before the stand-ins, which skip them.
void RegisterClockTowerScenes();
// Stage id 8's first sub-stage (content/scenes/field/scn_03_09_Flowers.cpp); before the
// stand-ins, which skip it.
void RegisterFlowersScenes();
// Stage id 4's "scn_03_05_City" and its board animators (content/scenes/field/
// scn_03_05_City.cpp); before the stand-ins, which skip it.
void RegisterCityScenes();
// The story-event scenes "scn_10_07_04_Event_00" and "scn_10_07_06_Event_00"
// (content/stages/scn_10_07_StageEvents.cpp).
void RegisterStageEventScenes();
// The character's layer, and the layer of stage geometry (ground, walls, far end,
// touchable objects): touch rays meet both, the field camera's pointer raycaster neither,
// so only touch events count as touched nodes.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kFieldStageLayer = 9;
inline constexpr const char* kMoveTargetTemplate = "prf_03_92_MoveTarget";
// The character's agent radius, which the stand-in stages build their nav meshes for.
inline constexpr float kStandInAgentRadius = 0.25f;

// The hub's text assets under assets/Field/.
inline constexpr const char* kFieldSpriteList = "Field/FieldSpriteList";
inline constexpr const char* kFieldItemCodeList = "Field/FieldItemCodeList";
inline constexpr const char* kFieldQueClearStepList = "Field/FieldQueClearStepList";
inline constexpr const char* kFieldStageAssetBundleList = "Field/FieldStageAssetBundleList";
// The character's sequence-motion names and idle-motion table.
inline constexpr const char* kFieldCharSeqMotionList = "Field/FieldCharSeqMotionList";
inline constexpr const char* kFieldCharIdlingMotionList = "Field/FieldCharIdlingMotionList";

// The consent window templates the system base opens (built by the consent family).
inline constexpr const char* kTermsOfServiceTemplate = "prf_MsgWin_10_00_PupMsg_TermsOfService";
inline constexpr const char* kGDPRInputAgeTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_InputAge";
inline constexpr const char* kGDPREtcTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_Etc";
inline constexpr const char* kGDPRNoUseTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_NoUse";
}  // namespace content
