/*
 * Keeps one reusable parameter dictionary per kind of event, beside constant tables that turn the
 * game's enumerations into the names sent. Initialize comes first: it gives the dictionaries their
 * keys and starts the service. A level function then overwrites the values in its dictionary,
 * finds the level's name through NameOf and passes both on, ending with false when the table has
 * no entry. ConvetStageID translates the numbering of the field screens and the save data into
 * eStageID, the key of the stage names.
 */
#pragma once
// The game's analytics: static functions that every screen calls to report play as the
// analytics service's standard events, with the names, placements and parameter keys
// the game sends. Each answers true when the service accepted the event, and false when
// it refused it, when an id has no name, or when an ad event is dropped because ads are
// off for the player.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "data/CharaModelCatalogue.h"
#include "data/HomeEnums.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_PigmetInfo.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/analytics/Params.h"
#include "platform/core/Enum.h"

// Everything is static, so callers need no instance but share one state. Nothing here locks it:
// two threads reporting the same kind of event could mix their values.
class AnalyticsController {
 public:
  // Extra stages follow the nine main ones in groups of four: OmakeStageN_M is 10 + (N - 1) * 4 +
  // (M - 1), so OmakeStage3_2 is 19 and the last, OmakeStage9_4, is 45. TUTORIAL is fixed at 46,
  // so a value inserted before it would collide with that number.
  ENGINE_NESTED_ENUM(eStageID, Unknown = 0, Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, Stage8, Stage9,
                     OmakeStage1_1, OmakeStage1_2, OmakeStage1_3, OmakeStage1_4, OmakeStage2_1, OmakeStage2_2,
                     OmakeStage2_3, OmakeStage2_4, OmakeStage3_1, OmakeStage3_2, OmakeStage3_3, OmakeStage3_4,
                     OmakeStage4_1, OmakeStage4_2, OmakeStage4_3, OmakeStage4_4, OmakeStage5_1, OmakeStage5_2,
                     OmakeStage5_3, OmakeStage5_4, OmakeStage6_1, OmakeStage6_2, OmakeStage6_3, OmakeStage6_4,
                     OmakeStage7_1, OmakeStage7_2, OmakeStage7_3, OmakeStage7_4, OmakeStage8_1, OmakeStage8_2,
                     OmakeStage8_3, OmakeStage8_4, OmakeStage9_1, OmakeStage9_2, OmakeStage9_3, OmakeStage9_4,
                     TUTORIAL = 46)
  ENGINE_NESTED_ENUM(eAD_PROC_LIST, OFFER = 0, START = 1, COMLETE = 2, SKIP = 3)
  ENGINE_NESTED_ENUM(eAdPlaceID, Unknown = 0, AdHint, AdGift, AdAchv, AdMiniGameFin, AdStageClear, AdRoomQuestion)
  ENGINE_NESTED_ENUM(eShopPlaceID, Unknown = 0, Home, Closet)
  ENGINE_NESTED_ENUM(eCHK_CAMERA_LIST, BACK = 0, SAVE = 1, SHARE = 2)
  ENGINE_NESTED_ENUM(eCHK_TRESURE_LIST, VISIT = 0, SELECT = 1, BROWSE = 2)
  ENGINE_NESTED_ENUM(eCHK_SEALSHEET_LIST, MAKE = 0, STICK = 1)
  ENGINE_NESTED_ENUM(eCHK_OPTION_LIST, Unknown = 0, Contact, PriPolicy, Twitter, TakeOver, DelUserData, CacheClear)

  using Params = engine::analytics::Params;
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using eFieldStageID = scr_03_91_FieldManagerCtrl_eFieldStageID;
  using eFieldExStageID = scr_03_91_FieldManagerCtrl_eFieldExStageID;
  using eMenuMainMode = scr_10_01_MenuIconController_eMenuMainMode;
  using eGALLERY_OBJ_ID = scr_10_07_00_Gallery_EntranceController_eGALLERY_OBJ_ID;
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;
  using ePigmentID = scr_PigmetInfo::ePigmentID;

  // Common message ids of the gifts (the language texts' message list).
  static constexpr int GIFT_COME = 47;
  // The numbers skip 48, so these ids cannot be walked as an unbroken range.
  static constexpr int GIFT_INSTALL = 49;
  static constexpr int GIFT_PLAY_DAILY = 50;
  static constexpr int GIFT_SPECIAL = 51;
  static constexpr int GIFT_CLEAR_STAGE_1 = 52;

  // Remembered ids and reused parameter dictionaries (per run, not saved).
  inline static std::string m_infPlaceId;
  // Starts empty, becomes "Unknown" in Initialize and then holds what RegistRoomId was last given.
  inline static std::string m_infRoomId;
  // Holds the stage name and scene name joined by RegistFieldId, not a bare id.
  inline static std::string m_infFieldId;
  // Values stay here between events, so a function that sends a dictionary must set each key whose
  // value can differ, or the previous event's value goes out again.
  inline static Params m_ParametersStageStart;
  inline static Params m_ParametersStageClear;
  // Used by StageClear when isFirstClear is true; it has one key more than the ordinary clear
  // dictionary.
  inline static Params m_ParametersStageClearFirst;
  inline static Params m_ParametersStageQuit;
  inline static Params m_ParametersMiniGame;
  // Serves both RoomQuestionClear and RoomQuestionQuit, so each of them writes both keys.
  inline static Params m_ParametersRoomQuestion;
  inline static Params m_ParametersRoomEdit;
  // The id last made by BuildHintID, kept so that it can be read again without its parts.
  inline static std::string m_HintID;
  inline static Params m_ParametersAdHint;
  inline static Params m_ParametersAdGift;
  inline static Params m_ParametersAdAchv;
  inline static Params m_ParametersAdMiniGameFin;
  inline static Params m_ParametersAdStageClear;
  inline static Params m_ParametersAdRoomQuestion;
  inline static Params m_ParametersShop;
  inline static eCHK_CAMERA_LIST m_CheckCameraLastAct = eCHK_CAMERA_LIST::BACK;

  // Name tables, built once.
  static const std::map<eStageID, std::string> m_dicStageName;
  // Indexed directly by the stage number, 0 to 10; a plain array does not check the index, so
  // ConvetStageID does it first.
  static const std::array<eStageID, 11> m_convStageId;
  // The row is the field stage and the column the extra stage. The overload for the field screens
  // can reach all five columns, the one for the save data enumerations only the first four.
  static const std::array<std::array<eStageID, 5>, 11> m_convOmakeStageId;
  // A room missing from this table makes the room events return false without sending anything.
  static const std::map<eROOMID, std::string> m_dicRoomName;
  static const std::map<eBonusSTAGE, std::string> m_dicMiniGameName;
  // A pigment missing here does not stop the mini game event; its name is sent empty.
  static const std::map<ePigmentID, std::string> m_dicPigName;
  static const std::map<eAdPlaceID, std::string> m_dicAdPlaceName;
  static const std::map<int, std::string> m_dicAdGiftName;
  // The row is the record type, 0 to 8, and the column the level, 0 to 3, as BuildAchvID checks.
  static const std::array<std::array<std::string, 4>, 9> m_dicAdAchvName;
  static const std::map<eShopPlaceID, std::string> m_dicShopPlaceName;

  // Bookkeeping.
  static void Initialize();
  // The id is stored as given, with no check against a table.
  static void RegistPlaceId(const std::string& id) { m_infPlaceId = id; }
  static void RegistRoomId(const std::string& id) { m_infRoomId = id; }
  static void RegistFieldId(eFieldStageID eFieldStageId, eFieldExStageID eExStageId, const std::string& strFiledSceneName);
  // Takes an extra stage as well: _NONE selects the main stage table, other values the extra stage
  // table. Numbers outside the tables give Unknown.
  static eStageID ConvetStageID(eFieldStageID eFieldStageId, eFieldExStageID eExStageId);
  static eStageID ConvetStageID(scr_GameDataInfo::eFieldSTAGE eFieldStage);
  // Has no _NONE case: a negative extra stage gives Unknown, not the main stage. For a main stage
  // use the overload with one argument.
  static eStageID ConvetStageID(scr_GameDataInfo::eFieldSTAGE eFieldStage, scr_GameDataInfo::eExtraSTAGE eExtraStage);
  static std::string BuildHintID(int stage, int question, int step, int subStep, bool isAnswer);
  // Returns an empty string for a type or level out of range, so a caller can test for it.
  static std::string BuildAchvID(int recordType, int level);

  // Levels, store, screens and items.
  static bool StageStart(eStageID eStageId, bool isFirstClear, bool isContinue);
  // Takes seconds but reports whole minutes, cut down: 119 seconds are sent as 1.
  static bool StageClear(eStageID eStageId, bool isFirstClear, float fPlayTimeSeconds);
  static bool StageQuit(eStageID eStageId, bool isFirstClear, float fPlayTimeSeconds);
  // The play time is reported as passed, without conversion to minutes, and rareNum goes out under
  // the key "rare_pig".
  static bool MiniGameFinish(eBonusSTAGE eBonusStage, int score, ePigmentID ePigment, int rareNum, float fPlayTimeSeconds);
  static bool RoomQuestionClear(eROOMID eRoomId, float fPlayTimeSeconds);
  // Reports the time played together with a clear time of -1, which marks the question as not
  // solved.
  static bool RoomQuestionQuit(eROOMID eRoomId, float fPlayTimeSeconds);
  static bool RoomEditFin(eROOMID eRoomId, float fPlayTimeSeconds);
  static bool ShopWindowOpen(eShopPlaceID ePlace);
  static bool ShopSelectCloth(const std::string& strItemId);
  static bool CheckAchvList(const std::string& strAchvId);
  static bool CheckCamera(eCHK_CAMERA_LIST eAction, eMenuMainMode eMode);
  static bool CheckCloset(CharaModelCatalogue::eCharaModelID eModelId);
  static bool CheckTresureBox(eCHK_TRESURE_LIST eChkTresureList, eGALLERY_OBJ_ID eId, int iSubId);
  static bool CheckSketchbook(CharaModelCatalogue::eCharaMotionID eMotionId);
  static bool CheckSealSheet(eCHK_SEALSHEET_LIST eAction, const std::string& strSealName, eROOMID eRoomId);
  static bool CheckRoomSelect(eROOMID eRoomId);
  static bool CheckOption(eCHK_OPTION_LIST eOption);

  // Rewarded-ad events by placement (nothing is sent while ads are off).
  static bool AdEventSend(eAD_PROC_LIST eProc, const std::string& strPlaceName, const Params& parameters);
  static bool AdHint(eAD_PROC_LIST eProc, eStageID eStageId, std::optional<std::string> strHintId = std::nullopt);
  static bool AdGift(eAD_PROC_LIST eProc, int eGiftMsg);
  // The short form stands for the GIFT_COME message; other gifts have to pass their own id.
  static bool AdGift(eAD_PROC_LIST eProc) { return AdGift(eProc, GIFT_COME); }
  static bool AdAchv(eAD_PROC_LIST eProc, const std::string& strAchvId);
  static bool AdMiniGameFin(eAD_PROC_LIST eProc, eBonusSTAGE eBonusStage);
  static bool AdStageClear(eAD_PROC_LIST eProc, eStageID eStageId);
  static bool AdRoomQuestion(eAD_PROC_LIST eProc, eROOMID eRoomId);

  // Seconds as whole minutes, -1 for a negative time.
  static int ToMinutes(float seconds);
  // The name in a table, or none.
  template <typename Map, typename Key>
  static std::optional<std::string> NameOf(const Map& table, Key key) {
    // Uses find because the tables are const and operator[], which would insert an empty name for
    // an unknown key, cannot be called on them.
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    // The name is copied into the optional, so the caller may change or keep it without touching
    // the table.
    return it->second;
  }
};
