// Nearest-polygon searches that pass over a polygon whose bounds are already no nearer
// than the best found. The polygons are met in Detour's order and measured by its rule,
// so the answer is the one Detour's own search gives.
#include <DetourCommon.h>

#include <cfloat>

#include "platform/nav/detail/NavMeshImpl.h"

namespace engine::nav {
namespace {

// Widening of the bounds: a point Detour computes on a polygon may round a little past
// the vertices it lies between.
constexpr float kSlack = 1e-3f;

float Gap(float v, float lo, float hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0.0f); }

class NearestQuery final : public dtPolyQuery {
 public:
  NearestQuery(const NavMesh::Impl& m, const float* center) : m_mesh(m), m_center(center) {}

  void process(const dtMeshTile* tile, dtPoly**, dtPolyRef* refs, int count) override {
    const float climb = tile->header->walkableClimb;
    for (int i = 0; i < count; ++i) {
      const int index = m_mesh.PolyIndex(refs[i]);
      if (index >= 0 && m_mesh.LowerBound(index, m_center, climb) >= m_best) continue;
      float pt[3], diff[3];
      bool over = false;
      m_mesh.query->closestPointOnPoly(refs[i], m_center, pt, &over);
      dtVsub(diff, m_center, pt);
      float d;
      if (over) {
        // Over a polygon and within climbing height of it counts as on it.
        d = dtAbs(diff[1]) - climb;
        d = d > 0 ? d * d : 0;
      } else {
        d = dtVlenSqr(diff);
      }
      if (d < m_best) {
        dtVcopy(point, pt);
        m_best = d;
        ref = refs[i];
        isOver = over;
      }
    }
  }

  dtPolyRef ref = 0;
  float point[3]{};
  bool isOver = false;

 private:
  const NavMesh::Impl& m_mesh;
  const float* m_center;
  float m_best = FLT_MAX;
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
  NearestQuery q(*this, center);
  if (dtStatusFailed(query->queryPolygons(center, extents, &filter, &q))) return;
  ref = q.ref;
  if (!ref) return;
  dtVcopy(point, q.point);
  if (over) *over = q.isOver;
}

}  // namespace engine::nav
