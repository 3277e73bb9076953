// The stage manager's object list: each root's subtree classified by the root's kind,
// and the placement entries taken from it.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StagePath.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/formats/SameText.h"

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

void M::BuildObjByPath() {
  m_bObjByPathDirty = false;
  m_mapObjByPath.clear();
  std::unordered_map<std::string_view, int> count;
  count.reserve(m_lstAllStgObjI.size());
  for (const stStageObjectI& o : m_lstAllStgObjI) ++count[o.m_strFullPath];
  const auto twice = [&](std::string_view p) {
    auto it = count.find(p);
    return it != count.end() && it->second > 1;
  };
  m_mapObjByPath.reserve(m_lstAllStgObjI.size());
  m_aryObjByPathKept.assign(m_lstAllStgObjI.size(), false);
  for (size_t i = 0; i < m_lstAllStgObjI.size(); ++i) {
    const stStageObjectI& o = m_lstAllStgObjI[i];
    const std::string_view path = o.m_strFullPath;
    if (path.find('/') == std::string_view::npos || twice(path)) continue;
    bool below = false;
    for (size_t cut = path.find('/'); cut != std::string_view::npos && !below; cut = path.find('/', cut + 1)) {
      below = twice(path.substr(0, cut));
    }
    if (below) continue;
    m_mapObjByPath.emplace(o.m_strFullPath, o.m_pNode);
    m_aryObjByPathKept[i] = true;
  }
}

engine::Node* M::FindReplayObject(const std::string& path, size_t& cursor, std::vector<engine::Node*>& roots,
                                  bool& rootsTaken) {
  if (m_bObjByPathDirty) BuildObjByPath();
  // Records of a snapshot follow the list: a few entries past the last hit come first.
  constexpr size_t kLookAhead = 8;
  const size_t end = std::min(cursor + kLookAhead, m_lstAllStgObjI.size());
  for (size_t i = cursor; i < end; ++i) {
    if (!engine::SameText(m_lstAllStgObjI[i].m_strFullPath, path)) continue;  // mostly equal: in line
    cursor = i + 1;
    engine::Node* n = m_aryObjByPathKept[i] ? m_lstAllStgObjI[i].m_pNode.Get() : nullptr;
    if (n && !n->IsDestroyed()) return n;
    break;
  }
  if (auto it = m_mapObjByPath.find(path); it != m_mapObjByPath.end()) {
    engine::Node* n = it->second.Get();
    if (n && !n->IsDestroyed()) return n;
  }
  if (!rootsTaken) {
    roots = GetRootObjs();
    rootsTaken = true;
  }
  return fieldinteraction::FindStageObject(roots, path);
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
