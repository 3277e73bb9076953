// Nearest-polygon searches that pass over a polygon whose bounds are already no nearer
// than the best found. The polygons are those Detour's search meets, measured by its rule
// and with its ties, so the answer is the one Detour's own search gives.
#include <DetourCommon.h>

#include <cfloat>
#include <cstdint>
#include <vector>

#include "platform/nav/detail/NavMeshImpl.h"

namespace engine::nav {
namespace {

// Widening of the bounds: a point Detour computes on a polygon may round a little past
// the vertices it lies between.
constexpr float kSlack = 1e-3f;

float Gap(float v, float lo, float hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0.0f); }

// Detour's nearest rule over the polygons its box query hands in: the first in their
// order with the least distance, a point over a polygon within climbing height counting
// as on it. The polygon with the least bound is measured first, so that most others are
// passed over; ties go to the earlier one, as in Detour's single pass.
class NearestQuery final : public dtPolyQuery {
 public:
  NearestQuery(const NavMesh::Impl& m, const float* center, std::vector<NavMesh::Impl::Candidate>& found)
      : m_mesh(m), m_center(center), m_found(found) {
    m_found.clear();
  }

  void process(const dtMeshTile* tile, dtPoly**, dtPolyRef* refs, int count) override {
    m_climb = tile->header->walkableClimb;
    for (int i = 0; i < count; ++i) {
      const int index = m_mesh.PolyIndex(refs[i]);
      m_found.push_back({refs[i], index >= 0 ? m_mesh.LowerBound(index, m_center, m_climb) : 0.0f});
    }
  }

  void Finish() {
    if (m_found.empty()) return;
    size_t seed = 0;
    for (size_t i = 1; i < m_found.size(); ++i) {
      if (m_found[i].bound < m_found[seed].bound) seed = i;
    }
    Measure(seed);
    for (size_t i = 0; i < m_found.size(); ++i) {
      const float b = m_found[i].bound;
      if (i == seed || b > m_best || (b == m_best && i > m_bestAt)) continue;
      Measure(i);
    }
  }

  dtPolyRef ref = 0;
  float point[3]{};
  bool isOver = false;

 private:
  void Measure(size_t i) {
    float pt[3], diff[3];
    bool over = false;
    m_mesh.query->closestPointOnPoly(m_found[i].ref, m_center, pt, &over);
    dtVsub(diff, m_center, pt);
    float d;
    if (over) {
      d = dtAbs(diff[1]) - m_climb;
      d = d > 0 ? d * d : 0;
    } else {
      d = dtVlenSqr(diff);
    }
    if (!(d < FLT_MAX)) return;  // Detour starts from FLT_MAX
    if (d < m_best || (d == m_best && i < m_bestAt)) {
      dtVcopy(point, pt);
      m_best = d;
      m_bestAt = i;
      ref = m_found[i].ref;
      isOver = over;
    }
  }

  const NavMesh::Impl& m_mesh;
  const float* m_center;
  std::vector<NavMesh::Impl::Candidate>& m_found;
  float m_climb = 0.0f;
  float m_best = FLT_MAX;
  size_t m_bestAt = SIZE_MAX;
};

}  // namespace

void NavMesh::Impl::MeasurePolys() {
  const int n = tile->header->polyCount;
  bounds.assign(size_t(n) * 6, 0.0f);
  for (int i = 0; i < n; ++i) {
    const dtPoly& poly = tile->polys[i];
    float* b = &bounds[size_t(i) * 6];
    b[0] = b[1] = b[2] = FLT_MAX;
    b[3] = b[4] = b[5] = -FLT_MAX;
    auto take = [b](const float* v) {
      for (int k = 0; k < 3; ++k) {
        b[k] = dtMin(b[k], v[k]);
        b[3 + k] = dtMax(b[3 + k], v[k]);
      }
    };
    for (int j = 0; j < poly.vertCount; ++j) take(&tile->verts[poly.verts[j] * 3]);
    if (tile->detailMeshes) {
      const dtPolyDetail& pd = tile->detailMeshes[i];
      for (unsigned int j = 0; j < pd.vertCount; ++j) take(&tile->detailVerts[(pd.vertBase + j) * 3]);
    }
    for (int k = 0; k < 3; ++k) {
      b[k] -= kSlack;
      b[3 + k] += kSlack;
    }
  }
}

float NavMesh::Impl::LowerBound(int i, const float* p, float climb) const {
  const float* b = &bounds[size_t(i) * 6];
  const float gx = Gap(p[0], b[0], b[3]), gy = Gap(p[1], b[1], b[4]), gz = Gap(p[2], b[2], b[5]);
  if (gx == 0.0f && gz == 0.0f) {
    // The point may be over the polygon.
    const float above = gy - climb;
    return above > 0.0f ? above * above : 0.0f;
  }
  return gx * gx + gy * gy + gz * gz;
}

void NavMesh::Impl::NearestPoly(const float* center, const float* extents, dtPolyRef& ref, float* point,
                                bool* over) const {
  NearestQuery q(*this, center, candidates);
  if (dtStatusFailed(query->queryPolygons(center, extents, &filter, &q))) return;
  q.Finish();
  ref = q.ref;
  if (!ref) return;
  dtVcopy(point, q.point);
  if (over) *over = q.isOver;
}

}  // namespace engine::nav
