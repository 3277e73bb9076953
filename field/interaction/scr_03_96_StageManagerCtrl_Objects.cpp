// The stage manager's object list: each root's subtree classified by the root's kind,
// and the placement entries taken from it.
#include <string_view>
#include <unordered_set>

#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using M = scr_03_96_StageManagerCtrl;

namespace {
constexpr std::string_view kSaveObjTopTag = "Field_SaveObjTop";

void Walk(std::vector<M::stStageObjectI>& out, engine::Node* node, const std::string& path, M::eOBJ_TYPE type,
          int depth) {
  out.push_back({engine::Ref<engine::Node>(node), path, type});
  if (type == M::eOBJ_TYPE::CAT && depth >= 1) return;
  if ((type == M::eOBJ_TYPE::OBJ || type == M::eOBJ_TYPE::QUE) && node->CompareTag(kSaveObjTopTag)) return;
  std::unordered_set<std::string_view> names;
  std::unordered_set<std::string_view> reported;
  for (engine::Node* child : node->Children()) {
    const std::string childPath = path + "/" + child->Name();
    if (type != M::eOBJ_TYPE::NONE && !names.insert(child->Name()).second && reported.insert(child->Name()).second) {
      engine::Log::Warning("stage objects: more than one {} under one parent, saved changes reach only the first",
                           childPath);
    }
    Walk(out, child, childPath, type, depth + 1);
  }
}
}  // namespace

M::eOBJ_TYPE M::RootObjectType(const std::string& name) {
  for (size_t i = 0; i < ArrayStageObjectTypeKeywords.size(); ++i) {
    if (name == ArrayStageObjectTypeKeywords[i]) return static_cast<eOBJ_TYPE>(i);
  }
  return name.starts_with("Cat") ? eOBJ_TYPE::CAT : eOBJ_TYPE::NONE;
}

void M::ClassifyStageObjects(engine::Node* root) {
  if (root) Walk(m_lstAllStgObjI, root, root->Name(), RootObjectType(root->Name()), 0);
}

void M::CollectPlacementObjectsInfo_OnLoad() {
  m_pOnLoadPlaceObjMng = std::make_shared<scr_03_96_StgPlacementObjMng>();
  CollectPlacementObjectInfo_Sub(*m_pOnLoadPlaceObjMng);
}

void M::CollectPlacementObjectInfo_Sub(scr_03_96_StgPlacementObjMng& mng) const {
  for (const stStageObjectI& obj : m_lstAllStgObjI) {
    if (obj.m_eObjType == eOBJ_TYPE::NONE) continue;
    const engine::Node* node = obj.m_pNode.Get();
    if (!node || node->IsDestroyed()) continue;  // gone since the load: nothing to compare
    mng.AddPlacementObj(obj.m_strFullPath, *node);
  }
}
