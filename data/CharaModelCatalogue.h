#pragma once
// The costume and motion catalogue: one row per costume and per idle motion, in id
// order. The model, icon and texture columns join the rows with the closet and the
// character models; the save record keeps one state per row.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "data/CharaSharedEnums.h"
#include "platform/core/Enum.h"

namespace engine::render {
class Sprite;
}  // namespace engine::render

class CharaModelCatalogue {
 public:
  ENGINE_NESTED_ENUM(eCharaModelID,
      _00_Def, _03_Rai, _01_Bbe, _05_Win, _04_Pai, _15_Chi, _40_Lg0, _41_Lg0, _44_Lg0,
      _47_Lg0, _48_Lg0, _50_Lg0, _51_Lg0, _53_Lg0, _54_Lg0, _55_Lg0, _57_Lg0, _59_Lg0,
      _60_Lg0, _61_Lg0, _62_Lg0, _63_Lg0, _64_Lg0, _66_Lg0, _67_Lg0, _69_Lg0, _70_Lg0,
      _72_Lg0, _81_Sg0, _82_Sg0, _83_Sg0, _84_Sg0, _85_Sg0, _87_Sg0, _89_Sg0, _90_Sg0,
      _91_Sg0, _06_One, _07_Kig, _16_Lab, _52_Lg0, _65_Lg0, _68_Lg0, _71_Lg0, _86_Sg0,
      _02_Nmk, _08_Cat, _09_kit, _10_kit, _11_kit, _12_kit, _13_kit, _14_kit, _73_Lg0,
      _nMAX)

  ENGINE_NESTED_ENUM(eCharaMotionID,
      _00_Def, _01_WATCH, _02_CROUCH, _03_IYAIYA, _04_LOOK, _05_STRETCH, _06_RUB,
      _07_CLOTH, _08_SHOES, _09_SING, _10_SAMUI, _11_SLEEP, _nMAX)

  enum class eModelCateID : int { Default = 0, Shop = 1, Event = 2, NotRelease = 3 };

  ENGINE_NESTED_ENUM(eMATERIAL_LIST,
      HEAD = 0, FACE, BODY, HEAD_LG, FACE_LG, BODY_LG, HEAD_SG, FACE_SG, BODY_SG, HEAD_KIT, BODY_KIT)

  using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;

  struct CharaModelDateInfo {
    eCharaModelID m_CharaModelId = eCharaModelID::_00_Def;
    eModelCateID m_ModelCateId = eModelCateID::Default;
    std::string m_ModelDataName;  // template under "Models/"
    std::string m_IconAssetName;  // sheet under "Sprites/Img/"
    std::string m_IconDataName;   // sprite inside that sheet
    // Textures laid over the face, head and body parts; empty keeps the model's own.
    std::string m_MaterialFaceName;
    std::string m_MaterialHeadName;
    std::string m_MaterialBodyName;
    int m_Index = 0;  // number on the closet icon
  };

  struct CharaMotionDateInfo {
    eCharaMotionID m_CharaMotionId = eCharaMotionID::_00_Def;
    eModelCateID m_ModelCateId = eModelCateID::Default;
    eIDOLING_MOTION m_eMotion = eIDOLING_MOTION::DEF;
    std::string m_IconAssetName;
    std::string m_IconDataName;
    int m_Index = 0;
  };

  static constexpr std::size_t kModelCount = 54;
  static constexpr std::size_t kMotionCount = 12;

  static const std::array<CharaModelDateInfo, kModelCount> m_CharaModelDataInfoTable;
  static const std::array<CharaMotionDateInfo, kMotionCount> m_CharaMotionDataInfoTable;

  // The row of an id in the table; none for any other id.
  static const CharaModelDateInfo* GetCharaModelDateInfo(eCharaModelID id);
  static const CharaMotionDateInfo* GetCharaMotionDateInfo(eCharaMotionID id);

  // The costume's icon: the sprite of its sheet named as its icon; none when the sheet
  // has no such sprite or the id no row.
  static std::shared_ptr<engine::render::Sprite> GetIconSprite(eCharaModelID eModel);

  static std::string CreateMaterialName(eMATERIAL_LIST eKind, std::string_view baseName);
  // "80_Sg0/", "40_Lg0/" or "": the sub-folder of "Models/Textures/" a texture lies in.
  static std::string GetTexDirName(std::string_view strMaterialName);
};
