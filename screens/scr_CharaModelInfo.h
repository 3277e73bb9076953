#pragma once
// The costume and motion catalogue: one row per costume and per idle motion, in id
// order. The model, icon and texture columns join the rows with the closet and the
// character models.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Task.h"
#include "screens/CharaSharedEnums.h"

namespace engine {
class Node;
class Package;
}  // namespace engine
namespace engine::render {
class Sprite;
}  // namespace engine::render

class scr_CharaModelInfo : public engine::Component {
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
  ENGINE_NESTED_ENUM(eLOAD_LIST, MODEL = 0, ICON, BOTH)

  using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;
  using AssetBundle = std::shared_ptr<engine::Package>;
  // The model and icon packages; both always empty (everything comes packaged).
  using LoadCallBack = std::function<void(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle)>;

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

  // The costume's model as a child of parent (a root of the active scene without one),
  // with its textures laid over. Null, with a Warning, for an id without a row or a
  // template that does not exist. The package is not used.
  static engine::Node* CreateModel(const AssetBundle& assetBundle, eCharaModelID id, engine::Node* parent);
  static engine::Node* CreateModel(eCharaModelID id, engine::Node* parent);
  // Lays the costume's textures over the active skinned parts below obj; a texture that
  // is not found leaves the part as it is. Nothing, with a Warning, for an id without a row.
  static void ChangeMaterial(const AssetBundle& assetBundle, engine::Node* obj, eCharaModelID id);

  // The package entry points: everything is packaged, so they hand out empty packages.
  static void _LoadModelAsset(const LoadCallBack& callBack, eLOAD_LIST eLoadType);
  // Run as a task: calls back once, on the frame after it started.
  static engine::Task _LoadModelAssetAsync(LoadCallBack callBack, eLOAD_LIST eLoadType);
  static bool IsLoadAssetBundle(eLOAD_LIST eLoadType) { return static_cast<int>(eLoadType) < 3; }
  static void _UnloadAssetBundle(eLOAD_LIST /*eLoadType*/) {}
  static void _UnloadIconAssetBundle() {}
  static AssetBundle GetAssetBundle(eLOAD_LIST /*eType*/) { return nullptr; }
};
