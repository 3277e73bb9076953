// Where a requested point meets the walkable mesh: straight towards the front (Z_FRONT,
// refined in three passes) or back along the way to the character (DIR_VEC).
#include "field/core/scr_03_91_FieldDebugCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/core/Node.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/World3D.h"

using Chara = scr_03_92_FieldCharaCtrl;
using engine::Vec3;

namespace {
constexpr int kZFrontPasses = 3;
constexpr int kZFrontProbes = 99;
constexpr float kZFrontStep = 0.1f;
constexpr int kDirVecAttempts = 10;
constexpr int kDirVecProbes = 9;
}  // namespace

// The ray starts 10 units above the point, so ground somewhat higher than the point is found too.
// Without a hit the point comes back unchanged.
Vec3 Chara::SnapToGround(Vec3 p) {
  // The lowest ground under the point.
  const auto hit = engine::physics3d::CurrentWorld3D().CastRayLastTagged(p + Vec3(0.0f, 10.0f, 0.0f),
                                                                         Vec3(0.0f, -1.0f, 0.0f), "Field_Ground");
  return hit ? hit->point : p;
}

Vec3 Chara::SearchOnMeshPoint(Vec3 vPos, eSEARCH_MESH_POINT_TYPE type) {
  if (!node()) return vPos;
  // The character's own position is the answer when no search succeeds; ReqMoveAtPos then measures
  // a distance of 0.
  Vec3 result = node()->Position();
  engine::nav::Agent* agent = m_pNavAgent.Get();
  if (!agent) return result;
  const bool wasEnabled = agent->enabled();
  // The agent is switched on for the queries and put back to its former state at the end, so no
  // path may return in between.
  agent->SetEnabled(true);
  if (agent->IsOnMesh()) {
    if (type == eSEARCH_MESH_POINT_TYPE::Z_FRONT) {
      if (!SearchZFront(vPos, result)) {
        scr_03_91_FieldDebugCtrl::printDbgMsg("Char Req Move Not Found On ZFront");
        SearchDirVec(vPos, result);
      }
    } else if (type == eSEARCH_MESH_POINT_TYPE::DIR_VEC) {
      SearchDirVec(vPos, result);
    }
  }
  agent->SetEnabled(wasEnabled);
  return result;
}

bool Chara::SearchZFront(Vec3 vPos, Vec3& result) {
  const engine::nav::Agent& agent = *m_pNavAgent.Get();
  Vec3 p = vPos;
  Vec3 s(0.0f, 0.0f, kZFrontStep);
  for (int pass = 0; pass < kZFrontPasses; ++pass) {
    std::vector<Vec3> path;
    int probes = 0;
    while (path.empty()) {
      p = SnapToGround(p);
      path = agent.PlanPath(p).corners;
      // Only a point the mesh reaches exactly counts (the path ends on p's own x).
      if (!path.empty() && path.back().x != p.x) path.clear();
      if (path.empty()) {
        p -= s;
        if (++probes >= kZFrontProbes) return false;
      } else {
        ++probes;
      }
    }
    result = path.back();
    // The requested point itself was on the mesh, so there is nothing to refine.
    if (pass == 0 && probes == 1) return true;
    // Goes back in front of the hit for the finer pass: after the first, p moves by +0.2 and then
    // -0.05, so the search resumes 0.15 ahead of the hit.
    p += 2.0f * s;
    s *= 0.5f;
    p -= s;
  }
  return true;
}

bool Chara::SearchDirVec(Vec3 vPos, Vec3& result) {
  const Vec3 charPos = node()->Position();
  Vec3 p = vPos;
  for (int attempt = 0; attempt < kDirVecAttempts; ++attempt) {
    if (SearchOnMeshPoint_Sub(p, p - charPos, result)) return true;
    // Each failed attempt shifts the start one unit in z towards the character.
    p.z += p.z < charPos.z ? 1.0f : -1.0f;
  }
  return false;
}

bool Chara::SearchOnMeshPoint_Sub(Vec3 vPos, Vec3 vDir, Vec3& result) {
  const engine::nav::Agent& agent = *m_pNavAgent.Get();
  const Vec3 step = vDir / 10.0f;
  Vec3 p = vPos;
  // Probes lie at 0 to 8 tenths of the way back: for a point 5 units off, the step is 0.5 and the
  // last probe is 4 units back. Any path counts here, and its end is taken rather than p.
  for (int probe = 0; probe < kDirVecProbes; ++probe) {
    p = SnapToGround(p);
    auto path = agent.PlanPath(p).corners;
    if (!path.empty()) {
      result = path.back();
      return true;
    }
    p -= step;
  }
  return false;
}
