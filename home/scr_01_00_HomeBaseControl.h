#pragma once
// The home screen: lives and dies with the scene "scn_01_00_HomeBaseControl" and shows one
// room at a time, a room taken out of its room scene and attached under the home.
//
// Boot (m_HomeCtrlStatus, once per home scene): 0 -> 1 the seal-sprite task runs -> 16
// the room scene is requested (the first OPEN question room's, else the hub's) -> 17 the
// room is attached and started -> 18 the fade's wait check is done. A room scene without a
// root tagged "RoomBaseCtrlObject" boots the hub room after kRoomWaitFrames.
//
// RoomStart (the fade-in starts; the editor closes): idle as the hub room, the menu bar,
// volumes and music, then the first announcement that applies (room opened by a stage,
// new sheets of a solved room, else the review step and the first-play tutorials).
// _RoomIdleStart(room) enters a room; a LOCK question room first guards the entry with the
// shortage window (world map, mini game, room select) or the challenge dialog.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "data/scr_PigmetInfo.h"
#include "framework/zorvFadeControl.h"
#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class TextAsset;
}
namespace engine::render {
class Sprite;
}
class scr_10_00_MessageWindowBaseCtrl;
class zorvTouchPushActGroup;

class scr_01_00_HomeBaseControl : public engine::Component {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using Win = scr_10_00_MessageWindowBaseCtrl;

  static constexpr const char* kSceneName = "scn_01_00_HomeBaseControl";
  static constexpr const char* kHubRoomScene = "scn_01_01_RoomNo102";
  static constexpr const char* kRoomScenePrefix = "scn_01_01_Room";
  static constexpr const char* kRoomTag = "RoomBaseCtrlObject";
  // Frames at status 17 before a room scene without a tagged root gives way to the hub.
  static constexpr int kRoomWaitFrames = 300;
  enum : int { kStatusStart = 0, kStatusSprites = 1, kStatusRequest = 16, kStatusWait = 17, kStatusBooted = 18 };

  // A question room's pigment shortfall.
  struct NeedQuestionRoomData {
    scr_PigmetInfo::ePigmentID m_ePigmentId = scr_PigmetInfo::ePigmentID::_00_Blu;
    int m_Num = 0;
  };

  // Home's wait check: a fade into home holds until home marks it done.
  static const zorvFadeControl::CheckPtr& ref_FadeInWaitCheckI();
  // The live home; none once its scene is unloaded.
  inline static engine::Ref<scr_01_00_HomeBaseControl> refacc;

  // Editor data.
  engine::TemplateRef m_CharaTemplate;
  std::vector<engine::TemplateRef> m_CatTemplateList;
  std::vector<SpritePtr> m_SheetIconList;  // 1: wallpaper sheet, 2: floor sheet
  std::shared_ptr<engine::TextAsset> ItrSpriteListFile;
  // Run data.
  std::vector<scr_01_00_RoomCatInfo> m_RoomCatInfoList;
  int m_HomeCtrlStatus = kStatusStart;
  std::string m_NowTargetRoomSceneName;
  engine::Ref<scr_01_01_RoomBaseCtrl> m_NowTargetRoomBaseCtrl;
  int m_RoomWaitFrames = 0;

  // The attached room's id; No102 without a home or a room (or the last one the attach set).
  static eROOMID _GetNowRoomID();
  // Set by the attach, read while no home answers.
  inline static eROOMID s_NowRoomID = eROOMID::NONE;
  static scr_01_01_RoomBaseCtrl* _GetNowRoomBaselCtrl();
  inline static engine::Ref<scr_01_01_RoomBaseCtrl> s_NowRoomBaseCtrl;
  // Replaces the attached room (destroying the old one unless it is the same) by room.
  static void _ChangeAtachRoomBaseCtrl(scr_01_01_RoomBaseCtrl* room);
  static void _SetTargetRoomCtrlMode(scr_01_01_RoomBaseCtrl::eRoomCtrlMode mode);
  // Copies the attached room's layout into the save record; with IsLocalSave also its keys.
  static void _SealEditSave(bool IsLocalSave);
  // The first pigment the room's must-make seals lack, or none.
  static std::optional<NeedQuestionRoomData> GetNeedQuestionRoomData(eROOMID room);
  // True when the room is open and its question is still LOCK (from the save record).
  static bool IsQuestionRoom(eROOMID eRoomId);
  // Asks home to show the store-review request when it starts next; home clears it.
  static void ReqShowRequestReview() { m_IsReqShowRequestReview = true; }
  inline static bool m_IsReqShowRequestReview = false;
  // The placements of the live home whose room is room, in list order.
  static std::vector<scr_01_00_RoomCatInfo> GetIdleCatList(eROOMID room);

  void RoomStart();
  void _RoomIdleStart(eROOMID room);

  // What a pad push would do in the hub room's group (the pad manager reports none in this
  // system): A clicks the focused object, Right and Left move the focus, handing it to the
  // menu bar's last or first top icon past the group's last or first object.
  enum class HubPad { None, Click, Next, Back, ToMenuLast, ToMenuFirst };
  static HubPad HubPadStep(int pushed, int focusIdx, int count);
  // The hub group's input update; nothing while the menu bar's right panel is open.
  static void _InputUpdate_Room102(zorvTouchPushActGroup* grp);

  // The seal sprites under one resource path, bound to the catalogue (frames by "_F").
  static int RegisterSealSprites(const std::string& path);
  // A sprite-list line's resource path when it is a safe packaged path, else none.
  static std::optional<std::string> SpriteListPath(const std::string& line);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void PlaceCats();
  void LoadAssetBundle();
  void RequestRoomScene();
  void RequestRoomScene(const std::string& scene);
  void AttachLoadedRoom();
  void WaitRoom();
  void SetStatus(int status, const std::string& extra = {});

  // Announcements.
  void ShowRoomOpen(eROOMID room);
  void ShowNewSheets(eROOMID room);
  void SheetStep(int step);
  void ClosingStep();
  void ClosetNotice();
  void ShowRequestReview();

  // The question-room guard and its answers.
  void ShowShortage(eROOMID room, const NeedQuestionRoomData& need);
  void _ShortageResult(Win* w, int res);
  void _ConfirmResult(bool miniGame, int res);
  void _ChallengeResult(int res);
  void ToWorldMap();
  void StartMiniGameFade();

  std::vector<std::string> m_SpriteList;
  std::size_t m_SpriteLine = 0;
  int m_SpriteStep = 0;
  eROOMID m_GuardRoom = eROOMID::NONE;
};
