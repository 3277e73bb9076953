// The stage manager's object list: each root's subtree classified by the root's kind,
// and the placement entries taken from it.
#include <string>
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
  m_bObjByPathDirty = true;
  if (root) Walk(m_lstAllStgObjI, root, root->Name(), RootObjectType(root->Name()), 0);
}

void M::CollectPlacementObjectsInfo_OnLoad() {
  m_pOnLoadPlaceObjMng = std::make_shared<scr_03_96_StgPlacementObjMng>();
  CollectPlacementObjectInfo_Sub(*m_pOnLoadPlaceObjMng);
}

void M::FillPlacementBlock(std::vector<scr_03_96_StgPlacementObjInfoI>& block) const {
  size_t n = 0;
  for (const stStageObjectI& obj : m_lstAllStgObjI) {
    if (obj.m_eObjType == eOBJ_TYPE::NONE) continue;
    const engine::Node* node = obj.m_pNode.Get();
    if (!node || node->IsDestroyed()) continue;  // gone since the load: nothing to compare
    if (n < block.size()) {
      block[n].Read(obj.m_strFullPath, *node);
    } else {
      block.emplace_back(obj.m_strFullPath, *node);
    }
    ++n;
  }
  block.erase(block.begin() + static_cast<std::ptrdiff_t>(n), block.end());
}

namespace {
// The entries share one block: a snapshot of a whole stage is then one allocation
// (with the paths) instead of one per object.
void ShareBlock(scr_03_96_StgPlacementObjMng& mng,
                const std::shared_ptr<std::vector<scr_03_96_StgPlacementObjInfoI>>& block) {
  mng.m_lstInfos.reserve(mng.m_lstInfos.size() + block->size());
  for (auto& entry : *block) mng.m_lstInfos.emplace_back(block, &entry);
  mng.m_iInfoCnt = static_cast<int>(mng.m_lstInfos.size());
}
}  // namespace

void M::CollectPlacementObjectInfo_Sub(scr_03_96_StgPlacementObjMng& mng) const {
  auto block = std::make_shared<std::vector<scr_03_96_StgPlacementObjInfoI>>();
  block->reserve(m_lstAllStgObjI.size());
  FillPlacementBlock(*block);
  ShareBlock(mng, block);
}

std::shared_ptr<scr_03_96_StgPlacementObjMng> M::GetPlaceObjeMng_ThisTime() const {
  // Every save takes one: the last one's storage is read into again once its holders
  // have let it go (its entries and paths then need no new allocation).
  if (m_pThisTimePlaceObjMng && m_pThisTimePlaceObjMng.use_count() == 1) {
    m_pThisTimePlaceObjMng->Clear();
  } else {
    m_pThisTimePlaceObjMng = std::make_shared<scr_03_96_StgPlacementObjMng>();
  }
  if (!m_pThisTimePlaceObjBlock || m_pThisTimePlaceObjBlock.use_count() != 1) {
    m_pThisTimePlaceObjBlock = std::make_shared<std::vector<scr_03_96_StgPlacementObjInfoI>>();
    m_pThisTimePlaceObjBlock->reserve(m_lstAllStgObjI.size());
  }
  FillPlacementBlock(*m_pThisTimePlaceObjBlock);
  ShareBlock(*m_pThisTimePlaceObjMng, m_pThisTimePlaceObjBlock);
  return m_pThisTimePlaceObjMng;
}
