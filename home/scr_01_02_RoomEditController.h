#pragma once
// The room editor over home: the mode it starts in (written by the menu bar right after it
// requests the editor's scene), the edit status and its buttons, the seal actions of the
// sheets and the making window (select, make, copy, put, the wall and floor change, the
// paste), what a placed interior asks of it when pressed (its status, whether the peel
// runs, its sounds and the range picture), and the drag handler's reports (a paste placed,
// a use given back).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "system/scr_10_00_SealMakeLoadingCtrl.h"

class scr_01_01_RoomInteriorCtrl;
class scr_01_01_RoomWallFloorCtrl;
class scr_01_02_RoomEditSealMakeWindowController;
class scr_01_02_RoomEditSealSheetFrameController;
namespace engine::timeline {
class Director;
}
class scr_01_02_OneSealCtrlBase;
class SealImageEffect;

namespace engine::audio {
class Clip;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace engine::render {
class Material;
class Sprite;
class SpriteView;
}  // namespace engine::render

class scr_01_02_RoomEditController : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eMODE_LIST, NORMAL = 0, QUESTION = 1)
  ENGINE_NESTED_ENUM(eEditCtrlSTTUS, Unknow = 0, SealMove = 1, SealDelete = 2, SealEdit = 3, SealPaste = 4)
  ENGINE_NESTED_ENUM(eOneSealMakeEditActionCode, Unknow = 0, ClickSelect = 1, SealMake = 2, SealDupl = 3, SealStick = 4)

  // Keeps its last value after the editor is gone.
  inline static eMODE_LIST m_eNowMode = eMODE_LIST::NORMAL;
  // The live editor, set at creation; reads as none once it is destroyed.
  inline static engine::Ref<scr_01_02_RoomEditController> refacc;

  // The live editor's edit status; none when there is no editor.
  static std::optional<eEditCtrlSTTUS> _GetNowEditStatus();

  // The placement-range picture the placed interiors draw their rectangles with.
  std::shared_ptr<engine::render::Sprite> m_InstanceSprImg_01_02_Img_Range;
  // Selecting a seal cell; a pressed interior plays it too.
  std::shared_ptr<engine::audio::Clip> SE_Btn_Select;
  // A pressed interior in status SealDelete.
  std::shared_ptr<engine::audio::Clip> m_SE_PeelMode_Select;
  // Unknow until the first change.
  eEditCtrlSTTUS m_priv_EditCtrlStatus = eEditCtrlSTTUS::Unknow;

  // --- what the seal sheets and cells read and report ---
  // The click gate: the sheets' tabs and pages and the cells' clicks wait while it is closed.
  bool m_IsClickEnable = true;
  // A page or tab of the seal sheets changes.
  std::shared_ptr<engine::audio::Clip> m_SE_Page;
  // The selected cell's picture material, pulsed through its "_Color".
  std::shared_ptr<engine::render::Material> m_HSV_Material;
  // Clears the seal selection (a sheet's page or tab changed): the cell loses its look and
  // the making window empties.
  virtual void _SealSelectedClear();
  // A seal cell's click (ClickSelect with the cell), the making buttons' actions (SealMake,
  // SealDupl) and the end of the peel (SealStick).
  virtual void _OneSealMakeEditActioCallBackFunc(eOneSealMakeEditActionCode code, scr_01_02_OneSealCtrlBase* cell);

  // The seal peel and paste effect (scene data); none: nothing ever runs.
  engine::Ref<SealImageEffect> m_SealImageEffect;
  // Whether the seal peel or paste effect is running.
  bool IsPaste() const;

  // The room's drag handler: the pasted seal found its place (the paste ends, SealMove).
  virtual void SealPasteComplete(scr_01_01_RoomInteriorCtrl* ctrl);
  // Gives back one use of the seal (a placed one was removed); never below 0, nothing for
  // a seal the catalogue or the counts lack.
  virtual void _OneSealRelease(const std::string& sealObjName);

  // --- selecting, making and putting seals (scr_01_02_RoomEditController_SealAction.cpp) ---
  ENGINE_NESTED_ENUM(eTABSTATUS, Closed = 0, Opend = 1)
  // The same live editor as refacc, the name the placed interiors and the peel use.
  inline static engine::Ref<scr_01_02_RoomEditController> Instance;
  // Scene data: the sheet frame (else found among the children at start), the making
  // window, the making window's preview pictures (a seal sprite's name plus "_P"), the put
  // sound, the making tab's and the wall and floor change's timelines, and the renderers
  // that show the old wall or floor to those.
  engine::Ref<scr_01_02_RoomEditSealSheetFrameController> m_IntrSheet;
  engine::Ref<scr_01_02_RoomEditSealMakeWindowController> m_SealMakeWindowCtrl;
  std::vector<std::shared_ptr<engine::render::Sprite>> m_PreviewSpriteList;
  std::shared_ptr<engine::audio::Clip> m_SeStickSeal;
  engine::Ref<engine::timeline::Director> m_AtachPD_MakeTabIN, m_AtachPD_MakeTabOUT, m_AtachPD_MakeTabFadeOUT,
      m_AtachPD_ChangeWall, m_AtachPD_ChangeFloor;
  engine::Ref<engine::render::SpriteView> m_BeforeSprRender_Wall, m_BeforeSprRender_Floor;
  eTABSTATUS m_priv_NowMakeTabStatus = eTABSTATUS::Closed;
  // The seal cell selected on a sheet; none at start.
  engine::Ref<scr_01_02_OneSealCtrlBase> m_priv_NowSelectedOneSealCtrl;

  // The making window's buttons; each waits for the click gate.
  void _OnClick_SealMake();
  void _OnClick_SealDupl();
  void _OnClick_SealStick();
  // Fills the making window for the selected cell's seal, with its preview picture.
  void PreviewChangeSealParam(const scr_SealInteriorInfo::SealDataInfo* record);
  // The selected cell loses its look; the selection stays.
  void _OneSealMakeEditSelectedSealRelease();
  void _MakeTabIN();
  void _MakeTabOUT(bool isFade);
  // The sheets slide out; the end sets SealPaste with the room in Edit_Move (the clicks
  // wait for the paste's end).
  void _SealTabOUTforPASTE(bool isFade) { _SealTabOUT(isFade, false, true); }
  // The ends of the paste, the peel and the making overlay.
  void SealPasteEndCallBackForPASTE();
  void SealTurnEndCallBack();
  void SealMakeLoadingCallBackFunc(scr_10_00_SealMakeLoadingCtrl::eRESULT result);

  // --- seal actions on the home's room (scr_01_02_RoomEditController_Seal.cpp) ---
  static constexpr int kHeldMax = 9;
  static constexpr int kPasteStartX = 18, kPasteStartY = 0;  // the room's bottom centre
  // Whether the seal can stand anywhere in the room: papers always, an interior when its
  // bound picture fits at some cell (no bound picture: false).
  static bool IsPasteSeal(const std::string& sealObjName);
  // A new interior of the seal placed in the home's room: isDirect takes the nearest
  // candidate over all layers (the last on ties) on its layer; otherwise the topmost layer
  // with a candidate, its nearest (the first on ties), on NoPlace for the paste. None when
  // the seal has no picture or no place (then nothing stays in the room).
  scr_01_01_RoomInteriorCtrl* CreateSeal(const std::string& sealObjName, std::shared_ptr<engine::render::Sprite> spr,
                                         int posX, int posY, bool isDirect, bool isFlip);
  // One more copy made: held + 1 (at most kHeldMax), the costs taken from the pigments
  // (never below 0) and the making count + 1; false (nothing changed) for a seal the
  // catalogue or the counts lack, or one already held kHeldMax times.
  static bool AddOneSeal(const std::string& sealObjName);

  // The world map's paint mode a just-solved question room leaves with (No101 -> 3, No103
  // -> 4 ... No303 -> 10); -1 for the hub room and anything else.
  static int PaintModeOf(scr_01_00_HomeBaseControl_eROOMID room);
  // The exit of a room solved in this session: the world map in that room's paint mode,
  // set after the request, which sets its own mode. Nothing for a room without one.
  static void _RequestSolvedExit(scr_01_00_HomeBaseControl_eROOMID room);

  // --- edit status and its buttons (scr_01_02_RoomEditController_Status.cpp) ---
  engine::Ref<engine::ui::Button> m_Button_Delete, m_Button_Change, m_Button_Fin, m_Button_Back, m_Button_Hint;
  engine::Ref<engine::timeline::Director> m_AtachPD_ChgFrameWHT, m_AtachPD_ChgFrameRED;
  // Shows and enables the buttons for the status (one table), plays the frame timeline
  // (red for SealDelete), sets Hint, then stores the status.
  void _ChangeEditCtrlStatus(eEditCtrlSTTUS status);

  // --- finishing (scr_01_02_RoomEditController_Fin.cpp) ---
  static constexpr const char* kSceneName = "scn_01_02_RoomEdit";
  static constexpr float MEASURE_PLAY_TIME_MAX = 36000.0f;  // seconds
  // Bit 0: the player data reached the server (or nothing was saved); bit 1: the finish
  // timeline ended. Both: the editor closes and it becomes 255.
  int m_priv_EditFinStatus = 0;
  float m_fTotalPlayTime = 0.0f;
  bool m_IsMeasurePlayTime = false;
  // The finish timeline (scene data); none: the finish ends at once.
  engine::Ref<engine::timeline::Director> m_AtachPD_Fin;
  // The room's layout and every seal's counts to storage, then the player-data upload;
  // an upload the sequencer would ignore while another access runs is asked again when
  // that access ends, and without a sequencer bit 0 is set at once.
  void SaveSealEditData();
  // The finish timeline; at its end clicks on, bit 1, and the home starts again.
  void ClickFin();
  void StartMeasurePlayTime() { m_IsMeasurePlayTime = true; }
  void StopMeasurePlayTime() { m_IsMeasurePlayTime = false; }

  // --- the start and the editor's buttons (scr_01_02_RoomEditController_Start.cpp) ---
  // Scene data; none: that step ends at once.
  engine::Ref<engine::timeline::Director> m_AtachPD_BgIN, m_AtachPD_SealTabIN, m_AtachPD_SealTabOUT,
      m_AtachPD_SealTabFadeOUT;
  engine::Ref<engine::Node> m_GuidLine;
  std::shared_ptr<engine::audio::Clip> m_SE_Itm_Select;
  // The buttons of the scene.
  void _OnClick_Change();
  void _OnClick_Delete();
  void _OnClick_Back();
  void _OnClick_Fin();

  // --- question steps, quit, solve and hint (scr_01_02_RoomEditController_Question*.cpp) ---
  ENGINE_NESTED_ENUM(eQSTEP_LIST, NONE = 0, START = 1, EXEC = 2, SUC_WAIT = 3, SAVE_SEVER_WAIT = 4, CLOSE = 5,
                     GOTO_MAP = 6, END = 7)
  eQSTEP_LIST m_eNowQStep = eQSTEP_LIST::NONE;
  // Scene data; none: the solve's timeline ends at once, no brush is shown.
  engine::Ref<engine::timeline::Director> m_AtachPD_QuestionSuc;
  engine::Ref<engine::ui::Image> m_QueBrushImage;
  std::vector<std::shared_ptr<engine::render::Sprite>> m_QueBrushSpriteList;  // by room id
  // The start seals of the room's question, each at its start cell (isDirect), with the
  // picture its sheet shows; a seal no sheet shows is skipped.
  void SetQuestionSeal();
  // The pre-placed seals become the player's: held and used + 1 each (held at most 9).
  void SaveDefCreateSealCount();
  void _OnClick_Hint();
  // The rewarded video's end (an eRESULT of the overlay): SHOWEND shows the answer.
  void HintRewardEnd(int result);
  // The answer of the give-up question: Ok gives the question up (nothing saved).
  void _QuestionQuitResult(int res);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  // An editor unloaded without its close (the game went back to the title) leaves the
  // home's camera as it found it.
  void OnDestroyed() override { ReleaseRoomPresses(); }

 private:
  // The sheets and the making tab slide out; unless isDeleteCall the end sets SealPaste
  // (isPaste) or restores SealMove and the clicks.
  void _SealTabOUT(bool isFade, bool isDeleteCall, bool isPaste = false);
  // Seal actions' steps.
  void ClickSelect(scr_01_02_OneSealCtrlBase* cell);
  void AskMake(bool isCopy);
  void _NowSelectedOneSealMakeAdd(const engine::Ref<scr_01_02_OneSealCtrlBase>& cell);
  void SealStick();
  bool ChangePaper(const scr_SealInteriorInfo::SealDataInfo& info);
  // A put that placed nothing: clicks and Delete back, message 138.
  void PutFailed();
  void CountPut(const std::string& sealObjName);
  bool m_DeleteBeforePut = false;
  engine::Ref<scr_01_02_OneSealCtrlBase> m_MakingCell;  // the cell whose seal the overlay makes
  void PlaySelect() const;
  // The home's camera takes presses on the interiors while the editor is open; the release
  // gives it back the setting it had.
  void TakeRoomPresses();
  void ReleaseRoomPresses();
  std::optional<bool> m_RoomPressesBefore;
  void RequestUpload();
  void CloseEditor();
  bool m_IsUploadPending = false;

  // --- question steps (scr_01_02_RoomEditController_Question.cpp) ---
  void _QuestionStart();
  void _QuestionStepUpdate();
  void SetQStep(eQSTEP_LIST step);
  void _QuestionSolved();
  void _QuestionSucEnd();
  void _QuestionClose();
  void _OnClick_FinQuestion();
  void ShowAnswerSeal();
  // The interiors in the room once the start seals stand: the rest were put in this session.
  std::vector<engine::Ref<scr_01_01_RoomInteriorCtrl>> m_QuestionStartItrs;
  // The room solved for the first time in this session: its exit is the world map's paint.
  scr_01_00_HomeBaseControl_eROOMID m_priv_SolvedExitRoom = scr_01_00_HomeBaseControl_eROOMID::NONE;
};
