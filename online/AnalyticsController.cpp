// Analytics bookkeeping, ids and the level events.
#include "online/AnalyticsController.h"

#include <fmt/format.h>

#include "platform/analytics/Analytics.h"
#include "platform/core/Statics.h"
#include "platform/storage/Prefs.h"

using AC = AnalyticsController;
using engine::analytics::Answer;
using engine::analytics::Service;

namespace {

// Back to the state before Initialize, so no test sees another's ids or parameters.
ENGINE_STATICS_RESET([] {
  AC::m_infPlaceId.clear();
  AC::m_infRoomId.clear();
  AC::m_infFieldId.clear();
  AC::m_HintID.clear();
  AC::m_CheckCameraLastAct = AC::eCHK_CAMERA_LIST::BACK;
  // The loop goes over pointers so that the assignment reaches the statics themselves. A new
  // parameter dictionary has to be added to this list, or its values survive a reset.
  for (auto* p : {&AC::m_ParametersStageStart, &AC::m_ParametersStageClear, &AC::m_ParametersStageClearFirst,
                  &AC::m_ParametersStageQuit, &AC::m_ParametersMiniGame, &AC::m_ParametersRoomQuestion,
                  &AC::m_ParametersRoomEdit, &AC::m_ParametersAdHint, &AC::m_ParametersAdGift,
                  &AC::m_ParametersAdAchv, &AC::m_ParametersAdMiniGameFin, &AC::m_ParametersAdStageClear,
                  &AC::m_ParametersAdRoomQuestion, &AC::m_ParametersShop}) {
    *p = AC::Params{};
  }
});

}  // namespace

// Gives each dictionary its keys with neutral values, which the event functions later overwrite
// through Set. A second call also drops the remembered ids and the values of earlier events.
void AC::Initialize() {
  m_infPlaceId = "Unknown";
  m_infRoomId = "Unknown";
  m_infFieldId = "Unknown";
  m_HintID = "";
  m_CheckCameraLastAct = eCHK_CAMERA_LIST::BACK;
  // Setting a key again only resets it, so a second call does no harm.
  m_ParametersStageStart = {{"is_first_clear", false}, {"is_continue", false}};
  m_ParametersStageClear = {{"is_first_clear", false}, {"clear_time", 0}};
  // A dictionary of its own for first clears, so that clear_time_first is not sent with an
  // ordinary clear.
  m_ParametersStageClearFirst = {{"is_first_clear", false}, {"clear_time", 0}, {"clear_time_first", 0}};
  m_ParametersStageQuit = {{"is_first_clear", false}, {"suspend_time", 0}};
  m_ParametersMiniGame = {{"score", 0}, {"pig_name", std::string("None")}, {"rare_pig", 0}, {"play_time_minigame", 0}};
  m_ParametersRoomQuestion = {{"play_time_roomquestion", 0}, {"clear_time_roomquestion", 0}};
  m_ParametersRoomEdit = {{"play_time_roomedit", 0}};
  m_ParametersAdHint = {{"hint_stage_name", std::string("Unknown")}, {"hint_id", std::string("")}};
  m_ParametersAdGift = {{"gift_id", std::string("")}};
  m_ParametersAdAchv = {{"achv_id", std::string("")}};
  m_ParametersAdMiniGameFin = {{"minigame_name", std::string("None")}};
  m_ParametersAdStageClear = {{"clr_stage_name", std::string("Unknown")}};
  m_ParametersAdRoomQuestion = {{"roomquestion_name", std::string("None")}};
  m_ParametersShop = {{"shop_place", std::string("Unknown")}};
  Service::Initialize(engine::Prefs::Instance().Folder());
}

// Joins the stage's name and the scene name with an underscore. A stage without a name gives an
// empty first part, so the scene "A" becomes "_A".
void AC::RegistFieldId(eFieldStageID eFieldStageId, eFieldExStageID eExStageId, const std::string& strFiledSceneName) {
  m_infFieldId = NameOf(m_dicStageName, ConvetStageID(eFieldStageId, eExStageId)).value_or("") + "_" + strFiledSceneName;
}

AC::eStageID AC::ConvetStageID(eFieldStageID eFieldStageId, eFieldExStageID eExStageId) {
  const int s = static_cast<int>(eFieldStageId);
  const int e = static_cast<int>(eExStageId);
  // Values outside the enumerations (casts) would index past the tables.
  if (s < 0 || s > 10 || e < -1 || e > 4) return eStageID::Unknown;
  if (eExStageId == eFieldExStageID::_NONE) return m_convStageId[s];
  return m_convOmakeStageId[s][e];
}

AC::eStageID AC::ConvetStageID(scr_GameDataInfo::eFieldSTAGE eFieldStage) {
  const int s = static_cast<int>(eFieldStage);
  // This enumeration is admitted only up to 8, fewer than the table's 11 entries; the rest are
  // reached through the eFieldStageID overload.
  if (s < 0 || s > 8) return eStageID::Unknown;
  return m_convStageId[s];
}

AC::eStageID AC::ConvetStageID(scr_GameDataInfo::eFieldSTAGE eFieldStage, scr_GameDataInfo::eExtraSTAGE eExtraStage) {
  const int s = static_cast<int>(eFieldStage);
  const int e = static_cast<int>(eExtraStage);
  // Only columns 0 to 3 are reachable here, although each row has five.
  if (s < 0 || s > 8 || e < 0 || e > 3) return eStageID::Unknown;
  return m_convOmakeStageId[s][e];
}

// Stage 2, question 1, step 3, sub-step 0 gives "2_1_3_0_Ans" for an answer and "2_1_3_0_Hint" for
// a hint. The result also stays in m_HintID until the next call, Initialize or a reset.
std::string AC::BuildHintID(int stage, int question, int step, int subStep, bool isAnswer) {
  m_HintID = isAnswer ? fmt::format("{0}_{1}_{2}_{3}_Ans", stage, question, step, subStep)
                      : fmt::format("{0}_{1}_{2}_{3}_Hint", stage, question, step, subStep);
  return m_HintID;
}

std::string AC::BuildAchvID(int recordType, int level) {
  // The table has 9 record types with 4 levels each; anything outside gives an empty id instead of
  // an index past the end.
  if (recordType < 0 || recordType > 8 || level < 0 || level > 3) return "";
  return m_dicAdAchvName[recordType][level];
}

int AC::ToMinutes(float seconds) {
  // Tested before the division, since -30 seconds would be -0.5 minutes, which the cast turns into
  // 0, the same as a very short time.
  if (seconds < 0.0f) return -1;
  // The cast cuts off the fraction: 59 seconds give 0 and 150 seconds give 2.
  return static_cast<int>(seconds / 60.0f);
}

bool AC::StageStart(eStageID eStageId, bool isFirstClear, bool isContinue) {
  // The values are written before the name is looked up, so a stage without a name still changes
  // the shared dictionary. That does no harm, as each call sets both keys again.
  m_ParametersStageStart.Set("is_first_clear", isFirstClear);
  m_ParametersStageStart.Set("is_continue", isContinue);
  auto name = NameOf(m_dicStageName, eStageId);
  if (!name) return false;
  return Service::LevelStart(*name, m_ParametersStageStart) == Answer::Accepted;
}

bool AC::StageClear(eStageID eStageId, bool isFirstClear, float fPlayTimeSeconds) {
  auto name = NameOf(m_dicStageName, eStageId);
  if (!name) return false;
  const int minutes = ToMinutes(fPlayTimeSeconds);
  // A first clear sends the same minutes under both time keys: 125 seconds go out as clear_time 2
  // and clear_time_first 2.
  if (isFirstClear) {
    m_ParametersStageClearFirst.Set("is_first_clear", true);
    m_ParametersStageClearFirst.Set("clear_time", minutes);
    m_ParametersStageClearFirst.Set("clear_time_first", minutes);
    return Service::LevelComplete(*name, m_ParametersStageClearFirst) == Answer::Accepted;
  }
  m_ParametersStageClear.Set("is_first_clear", false);
  m_ParametersStageClear.Set("clear_time", minutes);
  return Service::LevelComplete(*name, m_ParametersStageClear) == Answer::Accepted;
}

bool AC::StageQuit(eStageID eStageId, bool isFirstClear, float fPlayTimeSeconds) {
  m_ParametersStageQuit.Set("is_first_clear", isFirstClear);
  // A negative play time is sent as -1 rather than dropping the event.
  m_ParametersStageQuit.Set("suspend_time", ToMinutes(fPlayTimeSeconds));
  auto name = NameOf(m_dicStageName, eStageId);
  if (!name) return false;
  return Service::LevelQuit(*name, m_ParametersStageQuit) == Answer::Accepted;
}

bool AC::MiniGameFinish(eBonusSTAGE eBonusStage, int score, ePigmentID ePigment, int rareNum, float fPlayTimeSeconds) {
  m_ParametersMiniGame.Set("score", score);
  // A pigment without a name is sent as empty text; only a bonus stage without a name stops the
  // event.
  m_ParametersMiniGame.Set("pig_name", NameOf(m_dicPigName, ePigment).value_or(""));
  m_ParametersMiniGame.Set("rare_pig", rareNum);
  // The time goes out as the float passed in, without ToMinutes.
  m_ParametersMiniGame.Set("play_time_minigame", fPlayTimeSeconds);
  auto name = NameOf(m_dicMiniGameName, eBonusStage);
  if (!name) return false;
  return Service::LevelComplete(*name, m_ParametersMiniGame) == Answer::Accepted;
}

bool AC::RoomQuestionClear(eROOMID eRoomId, float fPlayTimeSeconds) {
  m_ParametersRoomQuestion.Set("play_time_roomquestion", fPlayTimeSeconds);
  // For a solved question the play time and the clear time are the same value.
  m_ParametersRoomQuestion.Set("clear_time_roomquestion", fPlayTimeSeconds);
  auto name = NameOf(m_dicRoomName, eRoomId);
  if (!name) return false;
  return Service::LevelComplete(*name, m_ParametersRoomQuestion) == Answer::Accepted;
}

bool AC::RoomQuestionQuit(eROOMID eRoomId, float fPlayTimeSeconds) {
  m_ParametersRoomQuestion.Set("play_time_roomquestion", fPlayTimeSeconds);
  // The dictionary is shared with RoomQuestionClear, so -1 must be written here, or the clear time
  // of an earlier solved question would be sent with this quit.
  m_ParametersRoomQuestion.Set("clear_time_roomquestion", -1.0f);
  auto name = NameOf(m_dicRoomName, eRoomId);
  if (!name) return false;
  return Service::LevelQuit(*name, m_ParametersRoomQuestion) == Answer::Accepted;
}

bool AC::RoomEditFin(eROOMID eRoomId, float fPlayTimeSeconds) {
  // Unlike the room question events, this one reports whole minutes, so an edit of under a minute
  // is sent as 0.
  m_ParametersRoomEdit.Set("play_time_roomedit", ToMinutes(fPlayTimeSeconds));
  auto name = NameOf(m_dicRoomName, eRoomId);
  if (!name) return false;
  return Service::LevelComplete(*name, m_ParametersRoomEdit) == Answer::Accepted;
}
