#pragma once
// A cat of a room: the common step machine with three posture groups (sit, loaf, loll),
// each with its weighted motions, a stand-up before it walks off from a loaf or loll, and
// moves of 0.02 (walk, one or two slots) or 0.04 (run) per frame between seven slots,
// never onto a slot another cat of its room holds. Its depth slot (ePRIORITY_LIST) sets
// its y and its depth.
#include <array>
#include <memory>
#include <vector>

#include "data/HomeEnums.h"
#include "home/scr_01_00_RoomCharaBase.h"
#include "platform/scene/TemplateRef.h"

class scr_01_00_RoomCatControl : public scr_01_00_RoomCharaBase {
 public:
  ENGINE_NESTED_ENUM(ePRIORITY_LIST, BACK01 = 0, BACK02 = 1, BACK03 = 2, FRONT01 = 3, FRONT02 = 4, FRONT03 = 5)
  ENGINE_NESTED_ENUM(eRUNMOVEGROUP_TYPE, IDLEPTN = 0, IDLEPTN_LOAF = 1, IDLEPTN_LOLL = 2)
  ENGINE_NESTED_ENUM(eIDOLING_LOAF_MOTION, NONE = 0, DEF = 1, LOAF_LOCK = 2, LOAF_SLEEP = 3, LOAF_WAG = 4)
  ENGINE_NESTED_ENUM(eIDOLING_LOLL_MOTION, NONE = 0, DEF = 1, LOLL_HUNT = 2, LOLL_LOCK = 3, LOLL_WAG = 4)
  using CatList = std::vector<engine::Ref<scr_01_00_RoomCatControl>>;

  struct CatMotionHome {
    int m_CatMotionId;
    float m_SetIdleTimeMax;
    float m_SetIdleTimeMin;
    int m_AppearanceProbability;
  };
  static const std::array<CatMotionHome, 6> m_CatSitMotionDataInfoTable;
  static const std::array<CatMotionHome, 5> m_CatLoafMotionDataInfoTable;
  static const std::array<CatMotionHome, 5> m_CatLollMotionDataInfoTable;

  int m_CatSitProbabilityNum = 0;
  int m_CatLoafProbabilityNum = 0;
  int m_CatLollProbabilityNum = 0;
  float m_MoveSizeWalk = 0.02f;
  float m_MoveSizeRun = 0.04f;
  int m_IdleType = 0;
  scr_01_00_HomeBaseControl_eROOMID m_eRoom = scr_01_00_HomeBaseControl_eROOMID::NONE;
  ePRIORITY_LIST m_ePriority = ePRIORITY_LIST::BACK01;
  std::shared_ptr<CatList> m_CatList;
  bool IsStandUp = false;
  int m_iRand = 0;
  int m_RoomIn_FirstFlag = 0;

  // Stores the depth slot and moves the cat to its y, its depth changed from where it is.
  void SetPriority(ePRIORITY_LIST ePos);

  void MovePos() override;
  void IsStopMove() override;
  void IdlingStart() override;
  void Idling() override;
  void Idling_end() override;
  void MoveStart() override;
  void SetPosition(int pos) override;
  void SetActive(bool isActive) override;
  void BlinkMotion() override;
  void BlinkTimeLength() override { scr_01_00_RoomCharaBase::BlinkTimeLength("Cat_Mot_Fac_Blink"); }
  void SetCharaPosX() override {}

 protected:
  void SetUpCreate() override;
  void SetUpStart() override;

 private:
  void TurnSomewhere();
  void StandingParams() const;
};

// Where the home puts one cat: its template (none: not appeared yet), room and depth slot.
struct scr_01_00_RoomCatInfo {
  engine::TemplateRef m_Template;
  scr_01_00_HomeBaseControl_eROOMID m_eRoom = scr_01_00_HomeBaseControl_eROOMID::NONE;
  scr_01_00_RoomCatControl::ePRIORITY_LIST m_ePos = scr_01_00_RoomCatControl::ePRIORITY_LIST::BACK01;
};
