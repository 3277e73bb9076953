// Building a costume's model and laying its textures over the parts.
#include <array>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Spawn.h"
#include "platform/storage/Assets.h"
#include "screens/scr_CharaModelInfo.h"

namespace {
using engine::render::Texture;

// The name is appended directly, so the slash at the end is part of the path: "Models/" plus the
// row's m_ModelDataName.
constexpr const char* kModelFolder = "Models/";
constexpr const char* kTextureFolder = "Models/Textures/";
// Compared with the row's m_ModelDataName; on a match "model_tail" takes the body texture instead
// of the face one.
constexpr const char* kKitModel = "mdl_10_00_Chr_Mdl_09_Kit";
constexpr const char* kMainTex = "_MainTex";

// Which of the costume row's three textures a part receives. None leaves the part as the template
// made it.
enum class Slot { None, Face, Head, Body };

// Exact, case-sensitive comparison: "head_mdl" does not match an entry "head".
bool In(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

// Chooses the texture by node name alone, so renaming a node in a model changes or loses its
// texture. For example, "leg" takes the face texture while "cat_leg" takes the body one.
Slot SlotOf(const engine::Node& part, bool isKit) {
  const std::string_view name = part.Name();
  if (In(name, {"face", "leg"})) return Slot::Face;
  if (In(name, {"head", "head_mdl", "cat_cap"})) return Slot::Head;
  if (In(name, {"body", "cat_body", "cat_leg", "cat_ribon"})) return Slot::Body;
  if (name == "model_tail") return isKit ? Slot::Body : Slot::Face;
  // These names count only directly under a node called "backpack". With another parent, or none,
  // the part keeps its own texture.
  if (In(name, {"pCylinder1", "backpack_pCube6", "pCube9"})) {
    const engine::Node* parent = part.Parent();
    return parent && parent->Name() == "backpack" ? Slot::Face : Slot::None;
  }
  return Slot::None;
}

// A texture that is neither a file nor a declared placeholder is not found, so the part
// keeps its own rather than a generated panel.
std::shared_ptr<Texture> FindTexture(const std::string& name) {
  if (name.empty()) return nullptr;
  // No separator is added between the folder and the name, so any slash has to come from
  // GetTexDirName.
  const std::string path = kTextureFolder + scr_CharaModelInfo::GetTexDirName(name) + name;
  engine::render::RegisterAssetKinds();
  if (!engine::Assets::Locate(Texture::kKind, path) && !engine::render::Placeholders::IsDeclared(path)) return nullptr;
  return engine::render::Sprites::LoadTexture(path);
}
}  // namespace

engine::Node* scr_CharaModelInfo::CreateModel(const AssetBundle& /*assetBundle*/, eCharaModelID id,
                                              engine::Node* parent) {
  const CharaModelDateInfo* row = GetCharaModelDateInfo(id);
  if (!row) {
    engine::Log::Warning("scr_CharaModelInfo.CreateModel: no costume {}", static_cast<int>(id));
    return nullptr;
  }
  // A model that could not be spawned is returned as null, without the texture pass.
  engine::Node* model = engine::Spawn(engine::TemplateRef{kModelFolder + row->m_ModelDataName}, parent);
  if (model) ChangeMaterial(nullptr, model, id);
  return model;
}

engine::Node* scr_CharaModelInfo::CreateModel(eCharaModelID id, engine::Node* parent) {
  return CreateModel(nullptr, id, parent);
}

// Can be called again on a built model. A slot without a found texture leaves its parts with what
// they show now.
void scr_CharaModelInfo::ChangeMaterial(const AssetBundle& /*assetBundle*/, engine::Node* obj, eCharaModelID id) {
  const CharaModelDateInfo* row = GetCharaModelDateInfo(id);
  if (!row) {
    engine::Log::Warning("scr_CharaModelInfo.ChangeMaterial: no costume {}", static_cast<int>(id));
    return;
  }
  if (!obj) return;
  // Looked up once before the loop, so parts of one slot share a texture object.
  const auto body = FindTexture(row->m_MaterialBodyName);
  const auto face = FindTexture(row->m_MaterialFaceName);
  const auto head = FindTexture(row->m_MaterialHeadName);
  const bool isKit = row->m_ModelDataName == kKitModel;
  for (auto* part : obj->FindAllInSubtree<engine::render::SkinnedMeshView>(false)) {
    // Null means the part has no slot; a pointer to an empty texture means the lookup failed. Both
    // are skipped below.
    const std::shared_ptr<Texture>* tex = nullptr;
    switch (SlotOf(*part->node(), isKit)) {
      case Slot::Face: tex = &face; break;
      case Slot::Head: tex = &head; break;
      case Slot::Body: tex = &body; break;
      case Slot::None: break;
    }
    if (!tex || !*tex || !part->SharedMaterial()) continue;
    part->GetMaterial()->SetTexture(kMainTex, *tex);
  }
}

// Loads nothing: the callback gets two nulls before this call returns.
void scr_CharaModelInfo::_LoadModelAsset(const LoadCallBack& callBack, eLOAD_LIST /*eLoadType*/) {
  engine::Log::Info("Resources Accses : _LoadModelAsset");
  if (callBack) callBack(nullptr, nullptr);
}

// The callback is taken by value because the coroutine still needs it after the wait of one frame,
// when the caller's own may be gone.
engine::Task scr_CharaModelInfo::_LoadModelAssetAsync(LoadCallBack callBack, eLOAD_LIST /*eLoadType*/) {
  engine::Log::Info("Resources Accses : _LoadModelAssetAsync");
  co_await engine::NextFrame{};
  if (callBack) callBack(nullptr, nullptr);
}
