// The replay of saved object changes: each record's object found by its saved path
// (in list order first), and its values set on it.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "field/core/FieldTrace.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StagePath.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/formats/SameText.h"
#include "platform/render/SpriteView.h"

using M = scr_03_96_StageManagerCtrl;
using Records = M::PlaceUpdates;

namespace {
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using Type = Info::eUPDATE_TYPE;

bool Has(const Info::st_UpdateI& u, size_t n) { return u.m_aryVal && u.m_aryVal->size() >= n; }

void Apply(engine::Node& obj, const Info& record, const scr_03_00_FieldSpriteManager* sprites) {
  engine::render::SpriteView* view = nullptr;
  engine::audio::Source* source = nullptr;
  bool viewLooked = false, sourceLooked = false;
  auto View = [&] {
    if (!viewLooked) view = obj.Get<engine::render::SpriteView>(), viewLooked = true;
    return view;
  };
  auto Source = [&] {
    if (!sourceLooked) source = obj.Get<engine::audio::Source>(), sourceLooked = true;
    return source;
  };
  for (const Info::st_UpdateI& u : *record.m_lstUpdates) {
    const engine::FloatList* v = u.m_aryVal ? &*u.m_aryVal : nullptr;
    switch (u.m_eType) {
      case Type::ENABLE:
        if (Has(u, 1)) obj.Activate((*v)[0] != 0.0f);
        break;
      case Type::POS:
        if (Has(u, 3)) obj.SetLocalPosition({(*v)[0], (*v)[1], (*v)[2]});
        break;
      case Type::ROT:
        if (Has(u, 4)) obj.SetLocalRotation(engine::QuatXYZW((*v)[0], (*v)[1], (*v)[2], (*v)[3]));
        break;
      case Type::SCAL:
        if (Has(u, 3)) obj.SetLocalScale({(*v)[0], (*v)[1], (*v)[2]});
        break;
      case Type::AUDIO_MAXDISTANCE:
        if (Has(u, 1) && Source()) source->SetMaxDistance((*v)[0]);
        break;
      case Type::AUDIO_MINDISTANCE:
        if (Has(u, 1) && Source()) source->SetMinDistance((*v)[0]);
        break;
      case Type::SPR_COL:
        if (Has(u, 4) && View()) view->SetColor({(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
        break;
      case Type::SPR_SIZE:
        if (Has(u, 2) && View()) view->SetSize({(*v)[0], (*v)[1]});
        break;
      case Type::SPR_NAME:
        // From the field sprite cache; a name it does not hold leaves no sprite.
        if (View()) view->SetSprite(u.m_strVal && sprites ? sprites->GetSprite(*u.m_strVal) : nullptr);
        break;
    }
  }
}
}  // namespace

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
  m_aryReplayEntries.clear();
  m_aryReplayEntries.reserve(m_lstAllStgObjI.size());
  m_strReplayPaths.clear();
  for (const stStageObjectI& o : m_lstAllStgObjI) {
    const std::string_view path = o.m_strFullPath;
    m_aryReplayEntries.push_back({uint32_t(m_strReplayPaths.size()), uint32_t(path.size()), nullptr});
    m_strReplayPaths += path;
    if (path.find('/') == std::string_view::npos || twice(path)) continue;
    bool below = false;
    for (size_t cut = path.find('/'); cut != std::string_view::npos && !below; cut = path.find('/', cut + 1)) {
      below = twice(path.substr(0, cut));
    }
    if (below) continue;
    m_mapObjByPath.emplace(o.m_strFullPath, o.m_pNode);
    m_aryReplayEntries.back().m_pNode = o.m_pNode;
  }
}

engine::Node* M::SearchReplayObject(const std::string& path, std::vector<engine::Node*>& roots, bool& rootsTaken) {
  if (auto it = m_mapObjByPath.find(path); it != m_mapObjByPath.end()) {
    if (engine::Node* n = it->second.Get()) return n;
  }
  if (!rootsTaken) {
    roots = GetRootObjs();
    rootsTaken = true;
  }
  return fieldinteraction::FindStageObject(roots, path);
}

// In line in the walk below: most records are found in the first entry or two it reads.
[[gnu::always_inline]] inline engine::Node* M::FindReplayObject(const std::string& path, size_t& cursor,
                                                               std::vector<engine::Node*>& roots, bool& rootsTaken) {
  if (m_bObjByPathDirty) BuildObjByPath();
  // Records of a snapshot follow the list: a few entries past the last hit come first.
  constexpr size_t kLookAhead = 8;
  const size_t end = std::min(cursor + kLookAhead, m_aryReplayEntries.size());
  const char* paths = m_strReplayPaths.data();
  for (size_t i = cursor; i < end; ++i) {
    const stReplayEntryI& e = m_aryReplayEntries[i];
    if (!engine::SameText({paths + e.m_uPathAt, e.m_uPathLen}, path)) continue;  // mostly equal: in line
    cursor = i + 1;
    // A destroyed node's ref reads null (it is marked and let go at once).
    if (engine::Node* n = e.m_pNode.Get()) return n;
    break;
  }
  return SearchReplayObject(path, roots, rootsTaken);
}

// Outside the task's body, so the walk's state stays in registers, not in its frame.
void M::ApplyPlaceObjUpdates(const Records& records, const scr_03_00_FieldSpriteManager* sprites) {
  std::vector<engine::Node*> roots;
  bool rootsTaken = false;
  size_t cursor = 0;
  const bool tracing = fieldcore::Tracing();  // applying values sets no trace sink
  for (const Info& record : records) {
    if (!record.m_lstUpdates) continue;
    engine::Node* obj = FindReplayObject(record.m_strPath, cursor, roots, rootsTaken);
    if (!obj) continue;
    Apply(*obj, record, sprites);
    if (tracing) fieldcore::Trace("replay " + record.m_strPath);
  }
}
