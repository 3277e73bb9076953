/*
 * Lays out the save record, UserGameDataI, and the owner that hands it out, replaces it and moves
 * it to and from the store. Setters and group writers are separate steps: a setter alters the
 * record in memory, and an _order_Save_ call then passes that group on without a commit. The
 * record sits behind a shared pointer that Attach or _StartUpDataSet may exchange, so references
 * into it are good only for the record they came from. Several enumerations number the elements of
 * its arrays, so enumerations and array lengths have to change together.
 */
#pragma once
// The save-data owner: holds the one live save record for the whole run and every
// accessor that reads or changes progress. Accessors change memory only; the screen
// that completes a change saves through SaveDataManager.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CharaModelCatalogue.h"
#include "data/HomeEnums.h"
#include "data/scr_GiftInfo.h"
#include "data/scr_PigmetInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/SingletonComponent.h"

// Declared by name only: a shared_ptr can be held without the full type, while code that makes or
// reads a stage record includes data/FieldStageSaveData.h.
class scr_03_91_FieldStageSaveDataI;

class scr_GameDataInfo : public SingletonComponent<scr_GameDataInfo> {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using eBGM_LIST = scr_01_00_HomeBgmControl_eBGM_LIST;
  using eCharaModelID = CharaModelCatalogue::eCharaModelID;
  using eCharaMotionID = CharaModelCatalogue::eCharaMotionID;
  using eSealSheetGrpID = scr_SealInteriorInfo::eSealSheetGrpID;
  using FieldRecord = std::shared_ptr<scr_03_91_FieldStageSaveDataI>;
  using GiftRef = std::shared_ptr<scr_GiftInfo::OneGiftDATA_I>;

  // Values lag the names by one: _01 is 0 and _09 is 8, which makes them array indices. _nMAX is 9
  // and has to equal kFieldStageCount.
  enum class eFieldSTAGE : int { _01 = 0, _02, _03, _04, _05, _06, _07, _08, _09, _nMAX };
  // _nMAX comes to 8, the same as kBonusStageCount. The constant is written by hand, so a further
  // stage has to be added in both places.
  enum class eBonusSTAGE : int { _01 = 0, _02, _03, _04, _05, _06, _07, _08, _nMAX };
  // _nMAX comes to 4, which kExtraStageCount repeats by hand.
  enum class eExtraSTAGE : int { _01 = 0, _02, _03, _04, _nMAX };
  // Of these kinds savecheck::GiftTakeable lets only Pigment through; a stored gift of another
  // kind is refused there.
  ENGINE_NESTED_ENUM(eItemTYPE, Pigment = 0, SealSheet = 1, Clothes = 2, Motion = 3, _nMAX = 4)
  enum class eMiniGameTrophyTYPE : int { NONE = 0, LV_1 = 1, LV_2 = 2, LV_3 = 3, _nMAX = 4 };
  enum class eFirstPlayFLAG : int {
    TUTORIAL_PLYAED = 0,
    OPMOVIE_PLAYED = 1,
    GET_RECORD_CLOTH = 2,
    SEAL_DEL = 3,
    TUTORIAL_NAVI = 4,
    SEL_STAGE = 5,
    _nMAX = 6,
  };
  // LOCK has to stay 0: the empty braces on m_eQuestionRoom then start each room locked.
  enum class eQROOM_STATE_LIST : int { LOCK = 0, OPEN = 1, EDIT = 2 };
  enum class eOMAKE_STATE_LIST : int { NONE = 0, NEW = 1, OPEN = 2 };
  // The values rise from locked to open, and 0 is what a new record holds for each costume until
  // OpenDefaultCostumes raises the default ones.
  enum class eCLOTH_STATE_LIST : int { LOCK = 0, NEW = 1, OPEN = 2 };
  enum class eSTAGE8CLEAR_STATE_LIST : int { NONE = 0, PLAY = 1, END = 2 };
  // The shop's offer kinds.
  enum class eShopItemTYPE : int { Motion = 0, Clothes = 1, Option = 2 };

  // Array lengths of the record.
  static constexpr int kFieldStageCount = 9;
  static constexpr int kBonusStageCount = 8;
  static constexpr int kExtraStageCount = 4;
  // One longer than the other per-stage arrays, so stage 9 is a valid index for play time but lies
  // outside the clear counts, whose last index is 8.
  static constexpr int kPlayTimeSlotCount = 10;  // slot 9 is the tutorial stage
  static constexpr int kRoomCount = 9;
  static constexpr int kRecordTypeCount = 9;
  static constexpr int kSealSheetCount = 39;
  static constexpr int kStageEventCount = 2;
  // Also the bound on a gift's pigment id: GiftTakeable accepts 0 to 8 and refuses 9.
  static constexpr int kPigmentCount = 9;
  // A single gift may carry this many at most: 9999 passes GiftTakeable and 10000 is refused.
  static constexpr int kPigmentMax = 9999;
  static constexpr int kShopMotionCount = 3;
  static constexpr int kShopClothesCount = 8;
  static constexpr int kShopOptionCount = 1;
  // Comes from the catalogue, so the costume array follows it in length. savecheck::IsModel tests
  // against the same number, which keeps an id it accepts inside m_data_ClothesOpenFlag.
  static constexpr int kModelCount = static_cast<int>(CharaModelCatalogue::kModelCount);
  static constexpr int kMotionCount = static_cast<int>(CharaModelCatalogue::kMotionCount);
  // Sizes the seal counts by the catalogue. _AtachUGDI relies on entry i of the counts and row i
  // of the seal table being the same seal.
  static constexpr int kSealCount = static_cast<int>(scr_SealInteriorInfo::kRecordCount);
  // Depths 0..31 of a room's layout tree.
  static constexpr int kLayoutDepthMax = 32;

  // Sets no limits of its own: the constructor takes the counts as given, and
  // savecheck::SealCounts is what brings them into 0 to 9. Used above held is possible and stays.
  class SealHaveUsedInfo {
   public:
    SealHaveUsedInfo() = default;
    SealHaveUsedInfo(int32_t _HaveNum, int32_t _UsedNum) : m_HaveNum(_HaveNum), m_UsedNum(_UsedNum) {}
    bool operator==(const SealHaveUsedInfo&) const = default;

    int32_t m_HaveNum = 0;
    int32_t m_UsedNum = 0;
  };

  // The record holds one of these per field stage, so the stage index comes first and the extra
  // stage second: element 2, m_CountsAry[1] belongs to field stage _03 and extra stage _02.
  struct ExtraStageClearCountsData {
    std::array<int32_t, kExtraStageCount> m_CountsAry{};
  };

  struct ExtraStagePlayTime {
    std::array<float, kExtraStageCount> m_PlayTime{};
  };

  // The constructor gives each of the four places a stage record of its own, so a new object has
  // no null holder. Copying the struct copies the pointers, and both copies then share the same
  // stage records until one is given others.
  struct ExtraFieldStageSaveDataI {
    ExtraFieldStageSaveDataI();
    std::array<FieldRecord, kExtraStageCount> m_Data;
  };

  // One placed interior seal and the node of a room's layout tree.
  class InteriorSealSettingI {
   public:
    // Floor pieces take 2 to 5, the piece number plus one, so FloorPiece_03 is 4. NoPlace is a
    // real value, and _nMax, 8, is one past it.
    enum class eSetBaseLayer : int {
      Unknow = 0,
      Wall = 1,
      FloorPiece_01 = 2,
      FloorPiece_02 = 3,
      FloorPiece_03 = 4,
      FloorPiece_04 = 5,
      Ceiling = 6,
      NoPlace = 7,
      _nMax = 8,
    };

    // This node or one below it (depth first, children in order) has that seal.
    bool IsCheck(std::string_view name) const;
    // The first such node in the same order, or none.
    InteriorSealSettingI* GetInteriorSeal(std::string_view name);

    eSetBaseLayer m_SetBaseLyaer = eSetBaseLayer::Unknow;
    int32_t m_set_upx = 0;
    int32_t m_set_upy = 0;
    // A node that was never given a name carries this text, so a search for it finds the first
    // such node.
    std::string m_ItrSealObjName = "Unknow";
    bool m_IsFlip = false;
    // An entry may be null, and the search skips it. No child may lead back to one of its
    // ancestors: the search recurses without noting where it has been and would not end, and the
    // shared pointers would keep each other alive.
    std::vector<std::shared_ptr<InteriorSealSettingI>> m_Children;
  };
  using ItrSealList = std::vector<std::shared_ptr<InteriorSealSettingI>>;

  struct InteriorSealSettingListData {
    InteriorSealSettingListData() : m_InteriorSealSettingList(std::make_shared<ItrSealList>()) {}
    // An existing list is emptied in place, so other holders of the same pointer see it empty as
    // well. A null pointer gets a new empty list, after which the pointer can be used without a
    // test.
    void Clear() {
      if (m_InteriorSealSettingList) {
        m_InteriorSealSettingList->clear();
      } else {
        m_InteriorSealSettingList = std::make_shared<ItrSealList>();
      }
    }
    // Copying the struct shares this list rather than its contents; two records with separate
    // layouts need separate lists.
    std::shared_ptr<ItrSealList> m_InteriorSealSettingList;
  };

  // The save record; the field names are also the keys of its JSON form. A new member
  // goes into its field list too (scr_GameDataInfo_Json.h): the save cache compares and
  // copies by that list, and would not see a change to a member left out.
  class UserGameDataI {
   public:
    // Fills the field-stage holders. Those of the extra stages are filled by the constructor of
    // ExtraFieldStageSaveDataI, so after both a new record has no null stage record.
    UserGameDataI();

    bool m_IsAdsDisable = false;
    float m_LocalOptionSoundBgmValue = 1.0f;
    float m_LocalOptionSoundSeValue = 1.0f;
    // The empty braces zero the elements. Without them an array of plain numbers would start with
    // undefined values, since the constructor does not set it.
    std::array<int32_t, kPigmentCount> m_data_Pigments{};
    std::array<bool, kShopMotionCount> m_data_ShopItem_Motions{};
    std::array<bool, kShopClothesCount> m_data_ShopItem_Clothes{};
    std::array<bool, kShopOptionCount> m_data_ShopItem_Options{};
    // Indexed by the seal's unique index. A new record holds 0 and 0 throughout; start-up then
    // gives the default wall and floor seals 9 held and 8 used.
    std::array<SealHaveUsedInfo, kSealCount> m_data_SealHaveUsedInfos{};
    eROOMID m_eQuestionRoomId = eROOMID::NONE;
    std::array<eQROOM_STATE_LIST, kRoomCount> m_eQuestionRoom{};
    bool m_IsQuestionTutorial = false;
    // The gifts are held by shared pointer, so a change made to a gift through a list from
    // _order_GetNowOneGiftDataIList is a change to the record.
    std::vector<GiftRef> m_data_HaveGifts;
    bool m_IsNewMark = false;
    int32_t m_data_RecvGiftCount = 0;
    std::array<int32_t, kRecordTypeCount> m_data_RecordItemGetParams{};
    // A bare new record holds 0 here and one from _StartUpDataSet holds -1, so the two are not
    // equal. The same goes for m_data_ExtraStageLastClear.
    std::array<int32_t, kRecordTypeCount> m_data_RecordCheckLv{};
    std::array<bool, kRecordTypeCount> m_data_RecordTorphyAnim{};
    std::array<bool, kSealSheetCount> m_data_IsHaveSealSheet{};
    int32_t m_data_MakeSealCount = 0;
    int32_t m_data_ShareCount = 0;
    std::array<int32_t, kFieldStageCount> m_data_StageClearCounts{};
    std::array<int32_t, kFieldStageCount> m_data_ChangeModelStageClearCounts{};
    std::array<int32_t, kBonusStageCount> m_data_BonusStagePlayCounts{};
    std::array<eMiniGameTrophyTYPE, kBonusStageCount> m_data_BonusStageTrophy{};
    std::array<ExtraStageClearCountsData, kFieldStageCount> m_data_ExtraStageClearCounts{};
    std::array<int32_t, kFieldStageCount> m_data_ExtraStageLastClear{};
    std::array<eOMAKE_STATE_LIST, kFieldStageCount> m_data_ExtraStageState{};
    // The general copying in StoredRecordCache passes over this member and the next; its copies
    // hold snapshots in these places. A null holder is allowed for there and leaves the copy's
    // holder empty too.
    std::array<FieldRecord, kFieldStageCount> m_data_FieldSaveDatas;
    // Nine field stages with four extra stages each make 36 stage records, reached by stage first
    // and then through m_Data by extra stage.
    std::array<ExtraFieldStageSaveDataI, kFieldStageCount> m_data_OmakeSaveDatas;
    // The costume id is the index. An id read from outside needs savecheck::At or IsModel first,
    // because indexing the array does not check it.
    std::array<eCLOTH_STATE_LIST, kModelCount> m_data_ClothesOpenFlag{};
    std::array<bool, kMotionCount> m_data_MotionsOpenFlag{};
    eCharaModelID m_eNowCharaModelID = eCharaModelID::_00_Def;
    bool m_IsSketchBookNewMark = false;
    int32_t m_data_GalleryRelaseFlag = 0;
    int32_t m_data_FirstPlayFlag = 0;
    eBGM_LIST m_eNowHomeBgm = eBGM_LIST::COMP;
    int32_t m_iCheckedNewsIndex = -1;
    eROOMID m_eOpenRoomId = eROOMID::No101;
    uint32_t m_OpenAnimnRoomId = 0;
    int32_t m_data_LastPlayStageId = 0;
    std::array<bool, kStageEventCount> m_data_ShowStageEvent{};
    int32_t m_data_Pigx2Num = 0;
    std::array<float, kPlayTimeSlotCount> m_data_StagePlayTime{};
    std::array<ExtraStagePlayTime, kFieldStageCount> m_data_ExtraStagePlayTime{};
    // Each room starts with an empty list, not a null one. A plain copy of the record shares these
    // lists with the original, and StoredRecordCache detaches its own copy for that reason.
    std::array<InteriorSealSettingListData, kRoomCount> m_RoomsSetItrSealSettingIList;
    // No value means the room has no wall seal, which is different from an empty name. After
    // start-up the room at index 1 is the one without a value.
    std::array<std::optional<std::string>, kRoomCount> m_RoomsSetWallSealNames;
    // Start-up sets this together with the wall name, so a room gets both defaults or neither.
    std::array<std::optional<std::string>, kRoomCount> m_RoomsSetFloorSealNames;
    bool m_data_isLoadPigFromSvr = false;
    eSTAGE8CLEAR_STATE_LIST m_eStage8ClearState = eSTAGE8CLEAR_STATE_LIST::NONE;
  };

  // The owner's constructor builds a fresh record before anything else runs.
  scr_GameDataInfo();

  // The live owner.
  inline static engine::Ref<scr_GameDataInfo> refacc;
  // Rec reads through this pointer without a test, so it must not be left null; Attach ignores a
  // null record for the same reason. Code that assigns it directly has to keep that rule, and
  // bypasses the call that tells SaveDataManager of the exchange.
  std::shared_ptr<UserGameDataI> m_AtachUGDI;

  // Makes the record live on refacc as it is (nothing without a live owner): values the
  // game does not know stay, and are checked where they index something.
  static void _AtachUGDI(std::shared_ptr<UserGameDataI> record);
  // Null when there is no live owner. The result shares ownership, so it keeps a replaced record
  // alive and then shows old values; ask again after an exchange.
  static std::shared_ptr<UserGameDataI> Get_AtachUGDI();
  // A fresh record with the start-up defaults; writes nothing to the store.
  void _StartUpDataSet();

  // Whole-record writer and reader, in the key order of the store.
  void SetSaveData();
  void Load();
  // Writes, in the same order, only the groups whose values differ from `stored`, a
  // record whose whole save the store holds, and brings those groups of `stored` up to
  // date; true when it wrote any.
  bool SetSaveDataChangedFrom(UserGameDataI& stored);

  // --- Progress (stage, bonus and extra-stage results, rooms, flags). Indices outside
  // an array read as 0, false or the first member and are ignored by setters.
  int _order_GetStageClearParam(int _FiledStageID) const;
  void _order_SetStageClearParam(int _FiledStageID, int _param);
  bool _order_IsAllStageClear() const;
  int _order_GetChangeModelStageClearParam(int _FiledStageID) const;
  void _order_SetChangeModelStageClearParam(int _FiledStageID, int _param);
  // Accepts one stage index more than the clear counts do, as slot 9 exists in
  // m_data_StagePlayTime.
  float _order_GetStagePlayTime(int _FiledStageID) const;
  void _order_SetStagePlayTime(int _FiledStageID, float _param);
  eSTAGE8CLEAR_STATE_LIST _order_GetStage8ClearState() const;
  void _order_SetStage8ClearState(eSTAGE8CLEAR_STATE_LIST eState);
  int _order_GetLastPlayStageId() const;
  void _order_SetLastPlayStageId(int _id);

  int _order_GetBonusStagePlayParam(int _BonusStageID) const;
  void _order_SetBonusStagePlayParam(int _BonusStageID, int _param);
  void _order_AddBonusStagePlayParam(int _BonusStageID);
  int _order_GetBonusStagePlayCount_ALL() const;
  eMiniGameTrophyTYPE _order_GetMiniGameTrophyParam(int _MiniGameType) const;
  void _order_SetMiniGameTrophyParam(int _MiniGameType, eMiniGameTrophyTYPE _Trophytype);

  // The pair is in range for stages 0 to 8 with extra stages 0 to 3, so (8, 3) is the last one,
  // and swapping the two arguments would address a different count or none.
  int _order_GetExtraStageClearParam(int _FiledStageID, int _ExtraStageID) const;
  void _order_SetExtraStageClearParam(int _FiledStageID, int _ExtraStageID, int _param);
  bool _order_GetExtraStageAllClear() const;
  int _order_GetExtraStageLastClear(int _FiledStageID) const;
  void _order_SetExtraStageLastClear(int _FiledStageID, int _param);
  eOMAKE_STATE_LIST _order_GetExtraStageState(int _FiledStageID) const;
  void _order_SetExtraStageState(int _FiledStageID, eOMAKE_STATE_LIST eState);
  float _order_GetExStagePlayTime(int _FiledStageID, int _ExStageID) const;
  void _order_SetExStagePlayTime(int _FiledStageID, int _ExStageID, float _param);

  FieldRecord _order_field_GetFieldSaveData(int stgID) const;
  void _order_field_SetFieldSaveData(int stgID, FieldRecord fieldSavedata);
  void _order_field_Init(int stgID);
  bool _order_field_IsPlaying(int stgID) const;
  FieldRecord _order_omake_GetFieldSaveData(int stgID, int exStageID) const;
  void _order_omake_SetFieldSaveData(int stgID, int exStageID, FieldRecord fieldSavedata);
  void _order_omake_Init(int stgID, int exStageID);
  bool _order_omake_IsPlaying(int stgID, int exStageID) const;

  // Start-up passes eFieldSTAGE::_nMAX here, which is 9, so the argument can lie one past the last
  // stage and is no index into the per-stage arrays.
  void _order_SetOpenRoomId(int eStage, bool isAnim);
  eROOMID _order_GetOpenRoomId() const;
  void _order_SetOpenAnimRoomId(eROOMID eRoom, bool isOpen);
  bool _order_GetOpenAnimRoomId(eROOMID eRoom) const;
  bool IsOpenRoom(eROOMID eRoom) const;
  eQROOM_STATE_LIST _order_GetQuestionRoomState(eROOMID eRoomId) const;
  void _order_SetQuestionRoomState(eROOMID eRoomId, eQROOM_STATE_LIST eState);
  eROOMID _order_GetQuestionOpenRoomId() const;
  bool _order_GetQuestionTutorial() const;
  void _order_SetQuestionTutorial(bool isEnd);
  eBGM_LIST _order_GetHomeBgm() const;
  void _order_SetHomeBgm(eBGM_LIST eBgm);

  int _order_GetFirstPlayFlag() const;
  void _order_SetFirstPlayFlag(int flag);
  bool _order_GetShowStageEvent(int _EventID) const;
  void _order_SetShowStageEvent(int _EventID, bool _param);
  int _order_GetGalleryReleaseFlag() const;
  void _order_SetGalleryReleaseFlag(int flag);
  int _order_GetCheckedNewsIndex() const;
  void _order_SetCheckedNewsIndex(int _idx);
  float _GetParam_LocalOptionSoundBGMValue() const;
  void _SetParam_LocalOptionSoundBGMValue(float _value);
  float _GetParam_LocalOptionSoundSEValue() const;
  void _SetParam_LocalOptionSoundSEValue(float _value);
  int _order_GetShareCount() const;
  void _order_SetShareCount(int _count);
  int _order_GetRecvGiftCount() const;
  void _order_SetRecvGiftCount(int _cnt);
  int _order_GetMakeSealCount() const;
  void _order_SetMakeSealCount(int _count);

  // --- Collections (pigments, seals, layouts, costumes, motions, shop, records, gifts).
  void _order_SetPigmentNum(int _id, int _num);
  int _order_GetNowPigmentNum(int _id) const;
  bool _order_GetIsLoadPigFromSvr() const;
  void _order_SetIsLoadPigFromSvr(bool flg);
  int _order_GetPigx2Num() const;
  void _order_SetPigx2Num(int _count);

  // Held and used are set by separate calls, so between the two a seal may for a moment show more
  // used than held.
  void _order_SetSealHaveNum(int _SealUniqueIndex, int _iHaveNum);
  void _order_SetSealUsedNum(int _SealUniqueIndex, int _iUsedNum);
  // A copy of the seal's counts; none outside the catalogue.
  std::optional<SealHaveUsedInfo> _order_GetNowSealNumParams(int _SealUniqueIndex) const;
  std::optional<SealHaveUsedInfo> _order_GetNowSealNumParams(const std::string& _SealName) const;
  bool _order_IsSealSheet(eSealSheetGrpID eGrpId) const;
  void _order_SetHaveSealSheet(eSealSheetGrpID eGrpId, bool isHave);

  std::optional<std::string> _gdiUtil_GetWallSealName(int roomid) const;
  void _gdiUtil_SetWallSealName(int roomid, std::optional<std::string> _SealName);
  std::optional<std::string> _gdiUtil_GetFloorSealName(int roomid) const;
  void _gdiUtil_SetFloorSealName(int roomid, std::optional<std::string> _SealName);
  // The room's live list: changing it changes the record. None outside rooms 0..8.
  std::shared_ptr<ItrSealList> _gdiUtil_GetItrSealSettingIList(int roomid) const;
  void _gdiUtil_SetItrSealSettingIList(int roomid, std::shared_ptr<ItrSealList> _ItrSealSettingIList);

  eCLOTH_STATE_LIST _order_GetClothesOpenFlag(eCharaModelID eModelID) const;
  void _order_SetClothesOpenFlag(eCharaModelID eModelID, eCLOTH_STATE_LIST eState);
  bool _order_GetMotionsOpenFlag(eCharaMotionID eMotionID) const;
  void _order_SetMotionsOpenFlag(eCharaMotionID eMotionID, bool isOpen);
  eCharaModelID _order_GetNowCharaModelID() const;
  void _order_SetNowCharaModelID(eCharaModelID eModelID);
  bool _order_GetClosetNewMark() const;
  void _order_SetClosetNewMark(bool isNew);
  bool _order_GetSketchBookNewMark() const;
  void _order_SetSketchBookNewMark(bool isNew);

  bool _order_GetAdsDisable() const;
  void _order_SetAdsDisable(bool isDisable);
  // The range of the item index depends on the offer kind: 0 to 2 for Motion, 0 to 7 for Clothes
  // and only 0 for Option, after the lengths of the three shop arrays.
  bool _order_GetNowShopItemPurchased(eShopItemTYPE _ItemType, int _ItemIndex) const;
  void _order_SetNowShopItemPurchased(eShopItemTYPE _ItemType, int _ItemIndex, bool _IsPurchased);

  int _order_GetRecordItemGetParam(int _type) const;
  void _order_SetRecordItemGetParam(int _type, int _param);
  int _order_GetRecordCheckLv(int _type) const;
  void _order_SetRecordCheckLv(int _type, int _param);
  bool _order_GetRecordTorphyAnim(int _type) const;
  void _order_SetRecordTorphyAnim(int _type, bool _param);

  void _order_AddGiftList(const std::vector<GiftRef>& _Gifts, bool IsLocalSave);
  // A new list; the gifts themselves are shared with the record.
  std::vector<GiftRef> _order_GetNowOneGiftDataIList() const;
  void _order_RemoveOneGiftDataIList(const GiftRef& _DelOneGiftDataI);
  bool _order_GetGiftNewMark() const;
  void _order_SetGiftNewMark(bool isNew);

  // --- Group writers and readers of the store (no commit).
  void _order_Save_AdsDisable();
  void _order_Save_OptionParam();
  void _order_Save_HaveGifts();
  void _order_Save_HaveGifts(bool IsNewMark);
  void _order_Save_SealHaves();
  // Works on one room, 0 to 8, so a change to several rooms takes a call for each.
  void _order_Save_RoomEditData(int roomid);
  void _order_Save_RecordItmGetParam();
  void _order_Save_ShareCount();
  void _order_Save_StageClearParam(int _StageID);
  void _order_Save_BonusClearParam(int _BonusStageID);
  void _order_Save_ExtraStageClearParam(int _StageID, int _ExStageID);
  void _order_Save_ExtraStageLastClear(int _StageID);
  void _order_Save_ExtraStageState(int _StageID);
  void _order_Save_ChangeModelStageClearParam(int _StageID);
  void _order_Save_StagePlayTime(int _StageID);
  void _order_Save_ExtraStagePlayTime(int _StageID, int _ExStageID);
  // Takes the field-stage records as one group; when a single stage changed, SaveFieldStageText
  // writes just that one.
  void _order_Save_FieldStageSaveData();
  void _order_Save_OmakeStageSaveData();
  // One stage record's key, for the writer of what changed.
  void SaveFieldStageText(int stgID);
  // Needs both indices, since each field stage has four extra stages of its own: (0, 3) is
  // followed by (1, 0).
  void SaveOmakeStageText(int stgID, int exStageID);
  void _order_Save_ItemPurchasedFlag();
  void _order_Save_ClothesOpenFlag();
  void _order_Save_MotionsOpenFlag();
  void _order_Save_NowModelID();
  void _order_Save_GalleryReleaseFlag();
  void _order_Save_FirstPlayFlag();
  void _order_Save_HomeBgm();
  void _order_Save_CheckedNewsIndex();
  void _order_Save_OpenRoomId();
  void _order_Save_LastPlayStageId();
  void _order_Save_ShowStageEvent();
  void _order_Save_IsSketchBookNewMark();
  void _order_Save_RecvGiftCount();
  void _order_Save_Pigx2Num();
  void _order_Save_QuestionRoomState();
  void _order_Save_QuestionTutorial();
  void _order_Save_SealSheet();
  void _order_Save_IsLoadPigmFromSvr();
  void _order_Save_PigmentNum();
  void _order_Save_MiniGameTrophyParam();
  void _order_Save_RecordNewTorphyAnim();
  void _order_Save_Stage8ClearState();

  void _order_Load_AdsDisable();
  void _order_Load_OptionParam();
  bool _order_Load_HaveGifts();
  void _order_Load_SealHaves();
  void _order_Load_RoomEditData(int roomid);
  void _order_Load_RecordItmGetParam();
  void _order_Load_ShareCount();
  void _order_Load_StageClearParam(int _StageID);
  void _order_Load_BonusClearParam(int _BonusStageID);
  void _order_Load_ExtraStageClearParam(int _StageID, int _ExStageID);
  void _order_Load_ExtraStageLastClear(int _StageID);
  void _order_Load_ExtraStageState(int _StageID);
  void _order_Load_ChangeModelStageClearParam(int _StageID);
  void _order_Load_StagePlayTime(int _StageID);
  void _order_Load_ExtraStagePlayTime(int _StageID, int _ExStageID);
  void _order_Load_FieldStageSaveData();
  void _order_Load_OmakeStageSaveData();
  void _order_Load_ItemPurchasedFlag();
  void _order_Load_ClothesOpenFlag();
  void _order_Load_MotionsOpenFlag();
  void _order_Load_NowModelID();
  void _order_Load_GalleryReleaseFlag();
  void _order_Load_FirstPlayFlag();
  void _order_Load_HomeBgm();
  void _order_Load_CheckedNewsIndex();
  void _order_Load_OpenRoomId();
  void _order_Load_LastPlayStageId();
  void _order_Load_ShowStageEvent();
  void _order_Load_IsSketchBookNewMark();
  void _order_Load_RecvGiftCount();
  void _order_Load_Pigx2Num();
  void _order_Load_QuestionRoomState();
  void _order_Load_QuestionTutorial();
  void _order_Load_SealSheet();
  void _order_Load_IsLoadPigmFromSvr();
  void _order_Load_PigmentNum();
  void _order_Load_MiniGameTrophyParam();
  void _order_Load_RecordNewTorphyAnim();
  void _order_Load_Stage8ClearState();

 protected:
  // The record is already there when this runs, because the constructor makes it, so only refacc
  // is left to deal with.
  void OnCreate() override;

 private:
  // The reference belongs to the record that is live at the time of the call. Kept across Attach
  // or _StartUpDataSet it may point to a freed record, which is why _StartUpDataSet takes it after
  // making the new one.
  UserGameDataI& Rec() { return *m_AtachUGDI; }
  // A const shared_ptr still gives write access to what it points to, so this overload adds the
  // const that keeps the const accessors from changing the record through it.
  const UserGameDataI& Rec() const { return *m_AtachUGDI; }
  // A null record or the one already live changes nothing. Otherwise the old record is let go, and
  // SaveDataManager hears of it only if this object is the one in refacc.
  void Attach(std::shared_ptr<UserGameDataI> record);
  // Default costumes and motions open, as after start-up and after every load.
  void OpenDefaultCostumes();
  // Like its costume counterpart it only opens and never locks, so running it after a load takes
  // nothing away from the loaded progress.
  void OpenDefaultMotions();
};

#include "data/scr_GiftInfo_OneGiftDATA_I.h"
