#pragma once
// The character models made from the costume catalogue's rows: a costume's model with
// its textures laid over, and the package entry points of the model screens.
#include <functional>
#include <memory>

#include "data/CharaModelCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Task.h"

namespace engine {
class Node;
class Package;
}  // namespace engine

class scr_CharaModelInfo : public engine::Component, public CharaModelCatalogue {
 public:
  ENGINE_NESTED_ENUM(eLOAD_LIST, MODEL = 0, ICON, BOTH)

  using AssetBundle = std::shared_ptr<engine::Package>;
  // The model and icon packages; both always empty (everything comes packaged).
  using LoadCallBack = std::function<void(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle)>;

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
