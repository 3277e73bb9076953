// The forest's saved list: map, arrival gate, route puzzle, the route window, the three
// key bit sets and the 13 x 3 grid of keys set into gates. A restored list is checked
// whole before anything of it is used, since it indexes the maze's arrays.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Log.h"

using M = scr_03_06_PhantomForestMng;

namespace {
// Writes the maze's progress as one flat list of integers and reads it back in the same order.
// Check copies the list into a Parsed while testing its values, and only a list that passes
// reaches the members; RefLoadData then lets ChangeMap redraw the saved map. The fourth head value
// counts the window entries, so the key sets and the grid start at a position that depends on it.
// A change of order in SaveData needs the same change in Check.
constexpr int kHead = 4;
constexpr int kKeySets = 3;
constexpr int kGrid = M::kMaps * M::kGates;
constexpr int kNoKeyInGrid = 5;  // nMAX: read as no key

struct Parsed {
  int map = 0, gate = 0, route = 0;
  std::vector<int> entries;
  int release = 0, get = 0, use = 0;
  std::vector<int> grid;
};

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Why the list cannot be taken, or nothing when it can.
std::optional<std::string> Check(const std::vector<int32_t>& in, size_t longestRoute, Parsed& out) {
  // The size comes first because the entry count is read from index 3. An empty window gives the
  // least, 4 + 3 + 39 = 46 values.
  if (in.size() < static_cast<size_t>(kHead + kKeySets + kGrid)) return "shorter than the fixed part";
  const int n = in[3];
  if (n < 0 || static_cast<size_t>(n) > longestRoute) return fmt::format("route count {} out of range", n);
  // An exact match, so three entries need 49 values; the loops below then stay inside the list.
  if (in.size() != static_cast<size_t>(kHead + n + kKeySets + kGrid))
    return fmt::format("{} values where {} belong", in.size(), kHead + n + kKeySets + kGrid);
  out.map = in[0];
  out.gate = in[1];
  out.route = in[2];
  if (!In(out.map, 0, M::kMaps - 1)) return fmt::format("map {} out of range", out.map);
  if (!In(out.gate, -1, M::kGates - 1)) return fmt::format("arrival gate {} out of range", out.gate);
  if (!In(out.route, -1, 2)) return fmt::format("route puzzle {} out of range", out.route);
  size_t i = kHead;
  for (int e = 0; e < n; ++e, ++i) {
    if (!In(in[i], 0, 12)) return fmt::format("route entry {} out of range", in[i]);
    out.entries.push_back(in[i]);
  }
  int* sets[] = {&out.release, &out.get, &out.use};
  for (int* s : sets) {
    // Five keys use bits 0 to 4, so 31 is the largest set.
    if (!In(in[i], 0, (1 << M::kKeys) - 1)) return fmt::format("key set {} out of range", in[i]);
    *s = in[i++];
  }
  for (; i < in.size(); ++i) {
    if (!In(in[i], -1, kNoKeyInGrid)) return fmt::format("grid entry {} out of range", in[i]);
    out.grid.push_back(in[i] == kNoKeyInGrid ? -1 : in[i]);
  }
  return std::nullopt;
}
}  // namespace

M::SaveDataPtr M::SaveData() {
  SaveDataPtr r = NewSaveData();
  r->AddIntVal(static_cast<int>(m_eNowMapID));
  r->AddIntVal(static_cast<int>(m_eReqDstGateID));
  r->AddIntVal(static_cast<int>(m_eExecRootPzlID));
  r->AddIntVal(static_cast<int>(m_lstRootPzlRootIDs.size()));
  for (eCONSTELLATION_ID c : m_lstRootPzlRootIDs) r->AddIntVal(static_cast<int>(c));
  r->AddIntVal(m_iReleaseKeyFLAG);
  r->AddIntVal(m_iGetKeyFLAG);
  r->AddIntVal(m_iUseKeyFLAG);
  for (const auto& map : m_aryGateSetKey)
    for (eKEY_ID k : map) r->AddIntVal(static_cast<int>(k));
  return r;
}

void M::RefLoadData() {
  if (!m_pLoadData) return;
  size_t longest = 0;
  for (const RootPzlInfo& p : ArrayRootPzlInfo) longest = std::max(longest, p.ArrayCorrectRootID.size());
  Parsed p;
  if (auto why = Check(m_pLoadData->m_lstIntVal, longest, p)) {
    // Nothing has been written to the members yet, so a bad list leaves no half-restored state.
    engine::Log::Warning("forest record {}: {}, dropped; the maze starts fresh", m_pLoadData->m_strPath, *why);
    return;
  }
  m_eNowMapID = static_cast<eMAP_ID>(p.map);
  m_eReqDstGateID = static_cast<eGATE_ID>(p.gate);
  m_eExecRootPzlID = static_cast<eROOT_PZL_ID>(p.route);
  m_lstRootPzlRootIDs.clear();
  for (int e : p.entries) m_lstRootPzlRootIDs.push_back(static_cast<eCONSTELLATION_ID>(e));
  m_iReleaseKeyFLAG = p.release;
  m_iGetKeyFLAG = p.get;
  m_iUseKeyFLAG = p.use;
  // The row is the map and the column the gate: with three gates, entry 7 is map index 2, gate 1.
  for (int i = 0; i < kGrid; ++i)
    m_aryGateSetKey[static_cast<size_t>(i / kGates)][static_cast<size_t>(i % kGates)] = static_cast<eKEY_ID>(p.grid[static_cast<size_t>(i)]);
  // Runs after the taken bits are restored, so a key already taken is not drawn as ready.
  for (int k = 0; k < kBoxKeys; ++k)
    if (m_iReleaseKeyFLAG & (1 << k)) ReleaseKeyBox(ArrayKeyItemCodeList[static_cast<size_t>(k)]);
  // ChangeMap reads its target from the request. Its first false keeps the map from being added
  // again to a window that was restored whole.
  m_eReqChangeMapID = m_eNowMapID;
  ChangeMap(false, false);
}
