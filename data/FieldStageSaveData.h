#pragma once
// The per-stage field record: stage position, quest progress, held items, the character
// pose, placed-object changes and puzzle states per sub-stage, and the pigments picked
// up so far. It is kept as JSON text in the preference store.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CopyOnWriteHolder.h"
#include "platform/core/FloatList.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/formats/RecordFields.h"

// The stage manager's sub-stage and the quest-step enumerations; their classes are built
// with the field hub and name these types as their own
// (using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE).
enum class scr_03_96_StageManagerCtrl_eSUB_STAGE : int {
  _00 = 0, _01, _02, _03, _04, _05, _06, _07, _08, _09, nMAX,
};

enum class scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP : int {
    NONE = -1, STEP_00 = 0, STEP_01, STEP_02, STEP_03, STEP_04, STEP_05, STEP_06, STEP_07,
    STEP_08, STEP_09, STEP_10, STEP_11, STEP_12, STEP_13, STEP_14, STEP_15, STEP_16,
    STEP_17, STEP_18, STEP_19, STEP_20, STEP_21, STEP_22, STEP_23, STEP_24, STEP_25,
    STEP_26, STEP_27, STEP_28, STEP_29, STEP_30, STEP_31, STEP_32, nMAX,
};

class scr_03_91_FieldManagerCtrl;
class scr_03_96_StgPlacementObjInfoI;
class scr_03_96_StgPlacementObjMng;

// The puzzle save record of the puzzle add-procedures: the puzzle node's path and the
// puzzle's own values.
class scr_03_95_PzlAddProc_SaveDataBaseCtrl {
 public:
  void AddIntVal(int32_t val) { m_lstIntVal.push_back(val); }

  std::string m_strPath;
  std::vector<int32_t> m_lstIntVal;
};
ENGINE_RECORD(scr_03_95_PzlAddProc_SaveDataBaseCtrl, m_strPath, m_lstIntVal)

// The changes of one stage object since the scene was loaded.
class scr_03_91_StgPlaceObjUpdateInfoI {
 public:
  enum class eUPDATE_TYPE : int {
    ENABLE = 0,
    POS = 1,
    ROT = 2,
    SCAL = 3,
    SPR_NAME = 4,
    SPR_SIZE = 5,
    SPR_COL = 6,
    AUDIO_MAXDISTANCE = 7,
    AUDIO_MINDISTANCE = 8,
  };
  static constexpr int kUpdateTypeCount = 9;

  struct st_UpdateI {
    eUPDATE_TYPE m_eType = eUPDATE_TYPE::ENABLE;
    std::optional<engine::FloatList> m_aryVal;
    std::optional<std::string> m_strVal;
  };

  // How many values a change of that kind carries (SPR_NAME carries text instead).
  static int ValueCount(eUPDATE_TYPE type);

  scr_03_91_StgPlaceObjUpdateInfoI() = default;
  // One change per difference between an object as loaded and as it is now, with the
  // values of now; a pair without a difference leaves no change list.
  scr_03_91_StgPlaceObjUpdateInfoI(const scr_03_96_StgPlacementObjInfoI& before,
                                   const scr_03_96_StgPlacementObjInfoI& after);

  void AddUpdate(std::string_view path, eUPDATE_TYPE type, const std::optional<std::string>& text);
  void AddUpdate(std::string_view path, eUPDATE_TYPE type, engine::FloatList values);

  std::string m_strPath;
  std::optional<std::vector<st_UpdateI>> m_lstUpdates;
};
ENGINE_RECORD(scr_03_91_StgPlaceObjUpdateInfoI::st_UpdateI, m_eType, m_aryVal, m_strVal)
ENGINE_RECORD(scr_03_91_StgPlaceObjUpdateInfoI, m_strPath, m_lstUpdates)

namespace engine::json {
template <typename T>
struct Traits;
}

// A list of records held by value, written as any list. Read entry by entry: an entry
// that is no object is dropped (noted as a value its field could not take), the others
// kept in order. Defined with the stage record's reader.
template <typename T>
struct StageRecordListTraits {
  static void Write(std::string& out, const std::vector<T>& v);
  template <typename In>
  static bool Read(In& in, std::vector<T>& v);
};
template <>
struct engine::json::Traits<std::vector<scr_03_91_StgPlaceObjUpdateInfoI>>
    : StageRecordListTraits<scr_03_91_StgPlaceObjUpdateInfoI> {};
template <>
struct engine::json::Traits<std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl>>
    : StageRecordListTraits<scr_03_95_PzlAddProc_SaveDataBaseCtrl> {};

class scr_03_91_StgPlaceObjUpdateMng {
 public:
  void Clear() { m_lstInfos.clear(); }
  void AddPlaceUpdateInfo(scr_03_91_StgPlaceObjUpdateInfoI record) { m_lstInfos.push_back(std::move(record)); }
  // Appends a change record for every object of `before` that has changed in `after`:
  // each is paired with the last entry of its path, so only an object that is gone
  // drops out.
  void AddChanges(const scr_03_96_StgPlacementObjMng& before, const scr_03_96_StgPlacementObjMng& after);

  std::vector<scr_03_91_StgPlaceObjUpdateInfoI> m_lstInfos;
};
ENGINE_RECORD(scr_03_91_StgPlaceObjUpdateMng, m_lstInfos)

class scr_03_91_StgPzlSaveDataMng {
 public:
  std::vector<scr_03_95_PzlAddProc_SaveDataBaseCtrl> m_lstPzlSaveDatas;
};
ENGINE_RECORD(scr_03_91_StgPzlSaveDataMng, m_lstPzlSaveDatas)

// A deep copy of each, for the first write through a shared holder.
std::shared_ptr<scr_03_91_StgPlaceObjUpdateMng> HolderDeepCopy(const scr_03_91_StgPlaceObjUpdateMng& m);
std::shared_ptr<scr_03_91_StgPzlSaveDataMng> HolderDeepCopy(const scr_03_91_StgPzlSaveDataMng& m);

// Every value member is in the field list below: the text cache compares by it.
class scr_03_91_FieldStageSaveDataI {
 public:
  static constexpr std::size_t kSubStageCount = 10;
  static constexpr std::size_t kQuestCount = 5;
  static constexpr std::size_t kPigmentCount = 9;
  static constexpr int kItemCodeCount = 124;

  struct st_StageI {
    scr_03_96_StageManagerCtrl_eSUB_STAGE m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00;
  };

  struct st_StepI {
    std::array<scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP, kQuestCount> m_aryMainQueStep{};
    std::array<int32_t, kQuestCount> m_arySubStepFlags{};
    scr_03_96_StageManagerCtrl_eSUB_STAGE m_eSubStageMax = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00;
  };

  // Item codes are the field item manager's ITEM_CODE values (0 none, 1..123).
  struct st_ItemI {
    std::vector<int32_t> m_lstHavItmCodes;
    std::vector<int32_t> m_lstHavItmEnableUseCnts;
    int32_t m_iGetPaintFLAG = 0;
    int32_t m_iDrawPaintFLAG = 0;
  };

  struct st_CharI {
    engine::Vec3 m_vPos{0.0f};
    engine::Quat m_qRot = engine::QuatIdentity;
  };

  scr_03_91_FieldStageSaveDataI();

  void Init();
  bool IsPlaying() const { return m_IsPlaying; }

  // The field as it stands into this record: sub-stage, quest progress, the character's
  // pose, the placed-object changes and puzzle states of the current sub-stage and the
  // pigments. Changes of other sub-stages stay.
  void TakeSnapshot(scr_03_91_FieldManagerCtrl* hub);
  // The stage manager's name for the same refresh.
  void Update(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { TakeSnapshot(pFieldMngCtrl); }

  // The JSON form followed by a line feed.
  std::string ToJsonText() const { return CurrentJsonText(); }
  // The same text, held by the record until its values change.
  const std::string& CurrentJsonText() const;
  // Text that is not one JSON object leaves the record as it was and gives false.
  // Otherwise the record is read value by value: a value of another kind, one that
  // cannot be represented or one out of range takes its fresh value, a fixed list of
  // another length is padded with fresh values or cut, an unusable list entry is
  // dropped, and the item lists are paired up to the shorter one; the rest is kept.
  // `problems` (when given) names the field of each such value, empty when none.
  // `revision`, when not 0, is the store's revision of the text's key (equal ones mean
  // the same text, no two keys share one); see Holds.
  bool FromJsonText(std::string_view text, std::vector<std::string>* problems = nullptr, uint64_t revision = 0);
  // Reading the text of that key revision (not 0) would leave the record as it is: the
  // record was read from it and has not changed since.
  bool Holds(uint64_t revision) const;
  // The values the last CurrentJsonText or successful FromJsonText stood for, as a copy
  // nobody changes (none before either); what this record holds now may differ.
  std::shared_ptr<const scr_03_91_FieldStageSaveDataI> LastTextValues() const {
    return m_cache ? m_cache->values : nullptr;
  }

  // Every value that later indexes a table lies in its range and no holder is missing.
  bool IsWithinRanges() const;

  st_StageI m_stStage;
  st_StepI m_stStep;
  st_ItemI m_stItem;
  st_CharI m_stChar;
  // Shared with the values of the last text (and with copies of the record) until
  // written: a write through a holder makes it the record's own first.
  std::array<CopyOnWriteHolder<scr_03_91_StgPlaceObjUpdateMng>, kSubStageCount> m_aryStgPlaceObjeUpdateMng;
  std::array<CopyOnWriteHolder<scr_03_91_StgPzlSaveDataMng>, kSubStageCount> m_aryStgPzlSaveDataMng;
  std::array<int32_t, kPigmentCount> m_data_TempPigments{};
  bool m_IsPlaying = false;

 private:
  // The values last written or read, with the text written for them (empty until one
  // is) and the text they were parsed from (empty when they were not, or when the key
  // revision they were read at stands for it): every save
  // writes all stage records and every load reads them, and most have not changed since.
  // `members[i]` is where member i's "name":value text lies in `written`, so that a
  // record changed in a few members writes only those anew. The values share the
  // record's sub-stage holders (never written through them), so an unwritten holder
  // compares by identity.
  static constexpr std::size_t kMemberCount = 8;
  struct TextCache {
    std::string written;
    std::string read;
    std::shared_ptr<const scr_03_91_FieldStageSaveDataI> values;
    std::array<std::pair<uint32_t, uint32_t>, kMemberCount> members{};
    uint64_t readRevision = 0;  // the key revision of `read`, 0 when unknown
  };
  void Remember(std::string written, std::string read, uint64_t readRevision) const;
  std::shared_ptr<scr_03_91_FieldStageSaveDataI> ValuesNow() const;
  mutable std::shared_ptr<const TextCache> m_cache;

  // Fresh values without the sub-stage holders, for a reader that supplies them.
  struct NoHolders {};
  explicit scr_03_91_FieldStageSaveDataI(NoHolders) {}
};
ENGINE_RECORD(scr_03_91_FieldStageSaveDataI::st_StageI, m_eSubStageID)
ENGINE_RECORD(scr_03_91_FieldStageSaveDataI::st_StepI, m_aryMainQueStep, m_arySubStepFlags, m_eSubStageMax)
ENGINE_RECORD(scr_03_91_FieldStageSaveDataI::st_ItemI, m_lstHavItmCodes, m_lstHavItmEnableUseCnts,
              m_iGetPaintFLAG, m_iDrawPaintFLAG)
ENGINE_RECORD(scr_03_91_FieldStageSaveDataI::st_CharI, m_vPos, m_qRot)
ENGINE_RECORD(scr_03_91_FieldStageSaveDataI, m_stStage, m_stStep, m_stItem, m_stChar,
              m_aryStgPlaceObjeUpdateMng, m_aryStgPzlSaveDataMng, m_data_TempPigments, m_IsPlaying)
