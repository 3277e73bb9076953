#include "screens/scr_CharaModelInfo.h"

namespace {
using M = scr_CharaModelInfo::eCharaModelID;
using T = scr_CharaModelInfo::eCharaMotionID;
using C = scr_CharaModelInfo::eModelCateID;
}  // namespace

const std::array<scr_CharaModelInfo::CharaModelDateInfo, scr_CharaModelInfo::kModelCount>
    scr_CharaModelInfo::m_CharaModelDataInfoTable = {{
    {M::_00_Def, C::Default}, {M::_03_Rai, C::Event}, {M::_01_Bbe, C::Event},
    {M::_05_Win, C::Event}, {M::_04_Pai, C::Event}, {M::_15_Chi, C::Event},
    {M::_40_Lg0, C::Event}, {M::_41_Lg0, C::Event}, {M::_44_Lg0, C::Event},
    {M::_47_Lg0, C::Event}, {M::_48_Lg0, C::Event}, {M::_50_Lg0, C::Event},
    {M::_51_Lg0, C::Event}, {M::_53_Lg0, C::Event}, {M::_54_Lg0, C::Event},
    {M::_55_Lg0, C::Event}, {M::_57_Lg0, C::Event}, {M::_59_Lg0, C::Event},
    {M::_60_Lg0, C::Event}, {M::_61_Lg0, C::Event}, {M::_62_Lg0, C::Event},
    {M::_63_Lg0, C::Event}, {M::_64_Lg0, C::Event}, {M::_66_Lg0, C::Event},
    {M::_67_Lg0, C::Event}, {M::_69_Lg0, C::Event}, {M::_70_Lg0, C::Event},
    {M::_72_Lg0, C::Event}, {M::_81_Sg0, C::Event}, {M::_82_Sg0, C::Event},
    {M::_83_Sg0, C::Event}, {M::_84_Sg0, C::Event}, {M::_85_Sg0, C::Event},
    {M::_87_Sg0, C::Event}, {M::_89_Sg0, C::Event}, {M::_90_Sg0, C::Event},
    {M::_91_Sg0, C::Event}, {M::_06_One, C::Shop}, {M::_07_Kig, C::Shop},
    {M::_16_Lab, C::Shop}, {M::_52_Lg0, C::Shop}, {M::_65_Lg0, C::Shop},
    {M::_68_Lg0, C::Shop}, {M::_71_Lg0, C::Shop}, {M::_86_Sg0, C::Shop},
    {M::_02_Nmk, C::Shop}, {M::_08_Cat, C::Default}, {M::_09_kit, C::Default},
    {M::_10_kit, C::Default}, {M::_11_kit, C::Default}, {M::_12_kit, C::Default},
    {M::_13_kit, C::Default}, {M::_14_kit, C::Default}, {M::_73_Lg0, C::Default},
}};

const std::array<scr_CharaModelInfo::CharaMotionDateInfo, scr_CharaModelInfo::kMotionCount>
    scr_CharaModelInfo::m_CharaMotionDataInfoTable = {{
    {T::_00_Def, C::Default}, {T::_01_WATCH, C::Default}, {T::_02_CROUCH, C::Default},
    {T::_03_IYAIYA, C::Default}, {T::_04_LOOK, C::Default}, {T::_05_STRETCH, C::Default},
    {T::_06_RUB, C::Default}, {T::_07_CLOTH, C::Default}, {T::_08_SHOES, C::Default},
    {T::_09_SING, C::Default}, {T::_10_SAMUI, C::Default}, {T::_11_SLEEP, C::NotRelease},
}};

const scr_CharaModelInfo::CharaModelDateInfo* scr_CharaModelInfo::GetCharaModelDateInfo(eCharaModelID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kModelCount)) return nullptr;
  return &m_CharaModelDataInfoTable[static_cast<std::size_t>(i)];
}

const scr_CharaModelInfo::CharaMotionDateInfo* scr_CharaModelInfo::GetCharaMotionDateInfo(eCharaMotionID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kMotionCount)) return nullptr;
  return &m_CharaMotionDataInfoTable[static_cast<std::size_t>(i)];
}
