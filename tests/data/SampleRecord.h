/*
 * Fills a save record with fixed values computed from indices, so two runs give the same record
 * and a failure can be repeated. FillSample sets the record's own fields and calls FillFieldRecord
 * for the nine stage slots and the 36 extra-stage slots, each with a different seed, so that
 * exchanged slots show up. Gift and Seal build the shared objects that go into its lists. The
 * record must already own its field records and room lists, since they are filled through their
 * pointers. Puzzle entries are appended, so filling one record twice makes it grow.
 */
#pragma once
// A save record with a value of its own in every field, for round trips, the key list
// and the save benchmark.
#include <memory>
#include <string>

#include "data/FieldStageSaveData.h"
#include "data/scr_GameDataInfo.h"

namespace savetest {

using Info = scr_GameDataInfo;

// The seed varies the values between records, and `changes` sets how many objects receive updates
// and puzzle data. Fixed arrays are overwritten, while the update and puzzle managers are added
// to.
inline void FillFieldRecord(scr_03_91_FieldStageSaveDataI& f, int seed, int changes) {
  using U = scr_03_91_StgPlaceObjUpdateInfoI;
  f.m_stStage.m_eSubStageID = static_cast<scr_03_96_StageManagerCtrl_eSUB_STAGE>(seed % 10);
  for (int q = 0; q < 5; ++q) {
    // The result runs from -1 to 32: seed 0 with q = 0 gives -1, and seed 33 with q = 0 gives 32.
    f.m_stStep.m_aryMainQueStep[q] = static_cast<scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP>((seed + q) % 34 - 1);
    // Kept to the low eight bits: seed 135 with q = 4 gives 949, which is stored as 181.
    f.m_stStep.m_arySubStepFlags[q] = (seed * 7 + q) & 0xFF;
  }
  f.m_stStep.m_eSubStageMax = static_cast<scr_03_96_StageManagerCtrl_eSUB_STAGE>((seed + 3) % 10);
  // The first code lies between 1 and 123 and can repeat one of the fixed ones: seed 6 gives 7, 7,
  // 123. A round trip must therefore keep duplicates and their order.
  f.m_stItem.m_lstHavItmCodes = {seed % 123 + 1, 7, 123};
  f.m_stItem.m_lstHavItmEnableUseCnts = {1, 0, 3};
  f.m_stItem.m_iGetPaintFLAG = seed & 0xF;
  f.m_stItem.m_iDrawPaintFLAG = (seed >> 1) & 0xF;
  // Most of these have no exact binary form, so writing them with too few digits would change the
  // value read back.
  f.m_stChar.m_vPos = {0.1f * seed, -2.25f, 3.1415927f};
  f.m_stChar.m_qRot = engine::QuatXYZW(0.1f, -0.7f, 1e-7f, 0.70710677f);
  for (int c = 0; c < changes; ++c) {
    U info;
    const std::string path = "root_" + std::to_string(seed) + "/obj_" + std::to_string(c);
    info.AddUpdate(path, U::eUPDATE_TYPE::ENABLE, std::vector<float>{1.0f});
    info.AddUpdate(path, U::eUPDATE_TYPE::POS, std::vector<float>{1.5f, -0.33333334f, 1e30f});
    info.AddUpdate(path, U::eUPDATE_TYPE::ROT, std::vector<float>{0.0f, 0.38268343f, 0.0f, 0.9238795f});
    info.AddUpdate(path, U::eUPDATE_TYPE::SCAL, std::vector<float>{2.0f, 2.0f, 1.0f});
    // The quote marks and the backslash must be escaped in JSON text, or the record would not read
    // back.
    info.AddUpdate(path, U::eUPDATE_TYPE::SPR_NAME, std::optional<std::string>("spr_03_00_\"q\"\\x"));
    // A second update of the same kind for the same path, this time holding no name at all, which
    // is not the same as an empty name.
    info.AddUpdate(path, U::eUPDATE_TYPE::SPR_NAME, std::optional<std::string>());
    info.AddUpdate(path, U::eUPDATE_TYPE::SPR_SIZE, std::vector<float>{0.5f, 0.25f});
    info.AddUpdate(path, U::eUPDATE_TYPE::SPR_COL, std::vector<float>{1.0f, 0.8f, 0.6f, 0.0f});
    info.AddUpdate(path, U::eUPDATE_TYPE::AUDIO_MAXDISTANCE, std::vector<float>{500.0f});
    info.AddUpdate(path, U::eUPDATE_TYPE::AUDIO_MINDISTANCE, std::vector<float>{1.0e-3f});
    // The slots are used in turn, so an eleventh change lands in slot 0 again. info is moved from
    // here and must not be used afterwards; path is a separate string and is still needed below.
    f.m_aryStgPlaceObjeUpdateMng[static_cast<std::size_t>(c % 10)]->AddPlaceUpdateInfo(std::move(info));
    scr_03_95_PzlAddProc_SaveDataBaseCtrl puzzle;
    puzzle.m_strPath = path + "/pzl";
    puzzle.m_lstIntVal = {seed, -c, 2147483647};
    // Puzzle data sits three slots further on than the object updates: change 0 uses slots 0 and
    // 3, change 8 uses slots 8 and 1. Reading one array in place of the other would be noticed.
    f.m_aryStgPzlSaveDataMng[static_cast<std::size_t>((c + 3) % 10)]->m_lstPzlSaveDatas.push_back(std::move(puzzle));
  }
  for (int p = 0; p < 9; ++p) f.m_data_TempPigments[static_cast<std::size_t>(p)] = seed + p;
  // Odd seeds count as playing, so both states occur among the stage records and among the
  // extra-stage records.
  f.m_IsPlaying = seed % 2 == 1;
}

// The layer is cast without a range check, which lets tests build seals with layers outside the
// enumeration.
inline std::shared_ptr<Info::InteriorSealSettingI> Seal(const std::string& name, int layer, int x, int y, bool flip) {
  auto n = std::make_shared<Info::InteriorSealSettingI>();
  n->m_ItrSealObjName = name;
  n->m_SetBaseLyaer = static_cast<Info::InteriorSealSettingI::eSetBaseLayer>(layer);
  n->m_set_upx = x;
  n->m_set_upy = y;
  n->m_IsFlip = flip;
  return n;
}

inline Info::GiftRef Gift(int code, Info::eItemTYPE type, int id, int num, int msg) {
  return std::make_shared<scr_GiftInfo::OneGiftDATA_I>(code, type, id, num,
                                                        static_cast<LanguageCommonData::eMSG_LIST>(msg));
}

// Every field set. Placed seals: room 0 holds A with child B, room 4 holds C, and
// `extraSealsPerRoom` more top-level seals go into every room. The field records carry
// `changes` object changes each.
inline void FillSample(Info::UserGameDataI& r, int gifts = 2, int extraSealsPerRoom = 0, int changes = 2) {
  r.m_IsAdsDisable = true;
  r.m_LocalOptionSoundBgmValue = 0.25f;
  r.m_LocalOptionSoundSeValue = 0.1f;
  for (int i = 0; i < 9; ++i) r.m_data_Pigments[i] = i * 1111;
  r.m_data_ShopItem_Motions = {true, false, true};
  r.m_data_ShopItem_Clothes = {false, true, false, false, true, false, false, true};
  r.m_data_ShopItem_Options = {true};
  // The two numbers cycle with periods 7 and 5, so a pair comes back only after 35 seals. Seal 14,
  // for example, gets 1 and 4.
  for (int i = 0; i < Info::kSealCount; ++i) r.m_data_SealHaveUsedInfos[i] = {i % 7 + 1, i % 5};
  for (int i = 0; i < 9; ++i) r.m_eQuestionRoom[i] = static_cast<Info::eQROOM_STATE_LIST>(i % 3);
  r.m_IsQuestionTutorial = true;
  r.m_data_HaveGifts.clear();
  for (int g = 0; g < gifts; ++g) {
    // The codes count upwards, so each gift can be told apart even when the pigment id wraps: gift
    // 10 has id 1 again, but number 20.
    r.m_data_HaveGifts.push_back(Gift(0x70010000 + g, Info::eItemTYPE::Pigment, g % 9, 10 + g, 50));
  }
  r.m_IsNewMark = true;
  r.m_data_RecvGiftCount = 42;
  for (int i = 0; i < 9; ++i) {
    r.m_data_RecordItemGetParams[i] = (i + 1) % 5;  // in the stored ranges 0..4 and -1..4
    // Runs -1, 0, 1, 2, 3, 4 and then starts again at -1 for index 6, which covers both ends of
    // the range.
    r.m_data_RecordCheckLv[i] = i % 6 - 1;
    r.m_data_RecordTorphyAnim[i] = i % 2 == 0;
  }
  for (int i = 0; i < 39; ++i) r.m_data_IsHaveSealSheet[i] = i % 3 == 0;
  r.m_data_MakeSealCount = 17;
  r.m_data_ShareCount = 5;
  for (int s = 0; s < 9; ++s) {
    r.m_data_StageClearCounts[s] = s % 2;
    r.m_data_ChangeModelStageClearCounts[s] = s * 3;
    r.m_data_ExtraStageLastClear[s] = s % 4 - 1;
    r.m_data_ExtraStageState[s] = static_cast<Info::eOMAKE_STATE_LIST>(s % 3);
    for (int e = 0; e < 4; ++e) {
      r.m_data_ExtraStageClearCounts[s].m_CountsAry[e] = s + e;
      // Stage 2 with extra stage 3 gives about 121.3, so both indices can be read from the value.
      r.m_data_ExtraStagePlayTime[s].m_PlayTime[e] = 60.5f * s + 0.1f * e;
      // These seeds run from 100 to 135 and the stage records below use 0 to 8, so no two field
      // records share a seed.
      FillFieldRecord(*r.m_data_OmakeSaveDatas[s].m_Data[e], 100 + s * 4 + e, changes);
    }
    FillFieldRecord(*r.m_data_FieldSaveDatas[s], s, changes);
  }
  for (int b = 0; b < 8; ++b) {
    r.m_data_BonusStagePlayCounts[b] = b * 2;
    r.m_data_BonusStageTrophy[b] = static_cast<Info::eMiniGameTrophyTYPE>(b % 4);
  }
  for (int c = 0; c < Info::kModelCount; ++c) r.m_data_ClothesOpenFlag[c] = static_cast<Info::eCLOTH_STATE_LIST>(c % 3);
  // A single false entry shows whether the flags keep their positions.
  for (int m = 0; m < Info::kMotionCount; ++m) r.m_data_MotionsOpenFlag[m] = m != 11;
  r.m_eNowCharaModelID = Info::eCharaModelID::_09_kit;
  r.m_IsSketchBookNewMark = true;
  // Bits 0, 2, 4, 6 and 8 are set, so a shift by one place changes the value.
  r.m_data_GalleryRelaseFlag = 0x155;
  r.m_data_FirstPlayFlag = 0x3F;
  r.m_eNowHomeBgm = Info::eBGM_LIST::TITLE;
  r.m_iCheckedNewsIndex = 3;
  r.m_eOpenRoomId = Info::eROOMID::No303;
  // Bits 0, 2, 8 and 31 are set. The top bit makes the value negative if it passes through a
  // signed 32-bit integer, and it must still come back unchanged.
  r.m_OpenAnimnRoomId = 0x80000105u;
  r.m_data_LastPlayStageId = 0x103;
  r.m_data_ShowStageEvent = {true, false};
  r.m_data_Pigx2Num = 9;
  // Floats of this size are 1/256 apart, so 35999.9 is held as roughly 35999.898, and text with
  // too few digits would lose that.
  for (int t = 0; t < 10; ++t) r.m_data_StagePlayTime[t] = 35999.9f - t;
  for (int room = 0; room < 9; ++room) {
    r.m_RoomsSetWallSealNames[room] = "spr_01_01_Img_Itr_Wal_0" + std::to_string(room % 6) + "_01";
    r.m_RoomsSetFloorSealNames[room] = "spr_01_01_Img_Itr_Flo_0" + std::to_string(room % 6) + "_02";
    auto& list = *r.m_RoomsSetItrSealSettingIList[room].m_InteriorSealSettingList;
    // The shared list is emptied in place, so filling again does not pile up seals and other
    // holders of the list see the new contents.
    list.clear();
    for (int k = 0; k < extraSealsPerRoom; ++k) {
      // Seal 5, for example, gets layer 3, x 15, y -5 and no flip; the negative y checks that
      // signs are kept.
      list.push_back(Seal("spr_01_01_Img_Itr_Kit_00_Pot", 2 + k % 4, k * 3, -k, k % 2 == 0));
    }
  }
  auto a = Seal("spr_01_01_Img_Itr_Bed_00_Bed", 2, 10, 4, false);
  a->m_Children.push_back(Seal("spr_01_01_Img_Itr_Bed_00_Tea_set", 7, 11, 9, true));
  // Inserted at the front and after the loop above, which would otherwise clear it, so A is entry
  // 0 of its room however many extra seals were asked for.
  r.m_RoomsSetItrSealSettingIList[0].m_InteriorSealSettingList->insert(
      r.m_RoomsSetItrSealSettingIList[0].m_InteriorSealSettingList->begin(), a);
  r.m_RoomsSetItrSealSettingIList[4].m_InteriorSealSettingList->insert(
      r.m_RoomsSetItrSealSettingIList[4].m_InteriorSealSettingList->begin(),
      Seal("spr_01_01_Img_Itr_Liv_00_Sofa", 1, -3, 0, false));
  r.m_data_isLoadPigFromSvr = true;
  r.m_eStage8ClearState = Info::eSTAGE8CLEAR_STATE_LIST::END;
}

}  // namespace savetest
