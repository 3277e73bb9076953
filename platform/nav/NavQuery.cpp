// Queries on a built mesh: nearest points, the on-mesh test and path corners.
#include <DetourCommon.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/nav/detail/NavMeshImpl.h"

namespace engine::nav {
namespace {

// Sizes of PlanPath's stack buffers; a route that outgrows either comes back as Partial.
constexpr int kMaxPolys = 1024;
constexpr int kMaxCorners = 256;

void Copy(Vec3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vec3 ToVec(const float* p) { return Vec3(p[0], p[1], p[2]); }

}  // namespace

// Index into the tile's polygons, shared by island and bounds, or -1 for a reference outside tile
// 0.
int NavMesh::Impl::PolyIndex(dtPolyRef ref) const {
  unsigned int salt = 0, it = 0, ip = 0;
  mesh->decodePolyId(ref, salt, it, ip);
  if (it != 0 || ip >= unsigned(tile->header->polyCount)) return -1;
  return int(ip);
}

// Keeps the last search, misses included, so IsOnMesh followed by PlanPath from the same place
// searches once. Position and extents are compared byte by byte, so the slightest change searches
// again.
void NavMesh::Impl::NearestStart(const float* center, const float* extents, dtPolyRef& ref, float* point) const {
  if (!kept.valid || std::memcmp(kept.center, center, sizeof kept.center) != 0 ||
      std::memcmp(kept.extents, extents, sizeof kept.extents) != 0) {
    // Cleared first because a search that Detour rejects leaves the reference untouched.
    kept.ref = 0;
    query->findNearestPoly(center, extents, &filter, &kept.ref, kept.point);
    std::memcpy(kept.center, center, sizeof kept.center);
    std::memcpy(kept.extents, extents, sizeof kept.extents);
    kept.valid = true;
  }
  ref = kept.ref;
  if (ref) dtVcopy(point, kept.point);
}

// Flood fill over polygon links: with A and B linked and C apart, the labels are 0, 0, 1. PlanPath
// compares labels to tell whether a target can be reached without searching for a route.
void NavMesh::Impl::LabelIslands() {
  const int n = tile->header->polyCount;
  island.assign(size_t(n), -1);
  int next = 0;
  std::vector<int> stack;
  for (int i = 0; i < n; ++i) {
    if (island[size_t(i)] >= 0) continue;
    island[size_t(i)] = next;
    stack.assign(1, i);
    while (!stack.empty()) {
      const dtPoly& poly = tile->polys[stack.back()];
      stack.pop_back();
      for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
        const int j = tile->links[l].ref ? PolyIndex(tile->links[l].ref) : -1;
        if (j >= 0 && island[size_t(j)] < 0) {
          // Labelled when pushed, not when popped, so a polygon enters the stack only once.
          island[size_t(j)] = next;
          stack.push_back(j);
        }
      }
    }
    ++next;
  }
}

bool NavMesh::Impl::NearestOnIsland(int id, const float* p, dtPolyRef& ref, float* out) const {
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < island.size(); ++i) {
    // With climb 0 the bound is no more than the true squared distance, so a polygon whose bound
    // reaches best cannot win: gaps of 2, 0 and 1 give 5, skipped once best is 4.
    if (island[i] != id || LowerBound(int(i), p, 0.0f) >= best) continue;
    const dtPolyRef r = base | dtPolyRef(i);
    float c[3];
    if (dtStatusFailed(query->closestPointOnPoly(r, p, c, nullptr))) continue;
    const float d = dtVdistSqr(p, c);
    if (d < best) {
      best = d;
      ref = r;
      dtVcopy(out, c);
    }
  }
  return best < std::numeric_limits<float>::infinity();
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance) const {
  // Written as a negation so that NaN is refused along with negative distances.
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  float c[3], ext[3] = {maxDistance, maxDistance, maxDistance}, pt[3];
  Copy(point, c);
  dtPolyRef ref = 0;
  m_impl->query->findNearestPoly(c, ext, &m_impl->filter, &ref, pt);
  // The searched box reaches past maxDistance at its corners: with 1, a point off by 0.9 in both x
  // and z is in the box but 1.27 away.
  if (!ref || dtVdist(c, pt) > maxDistance) return std::nullopt;
  return ToVec(pt);
}

std::optional<NavMesh::MappedPoint> NavMesh::MapPoint(Vec3 point, Vec3 extents) const {
  float c[3], ext[3], pt[3];
  Copy(point, c);
  Copy(extents, ext);
  dtPolyRef ref = 0;
  bool over = false;
  m_impl->NearestPoly(c, ext, ref, pt, &over);
  if (!ref) return std::nullopt;
  return MappedPoint{ref, ToVec(pt), over};
}

bool NavMesh::IsOnMesh(Vec3 point, float radius, float height) const {
  float c[3], ext[3] = {radius, height, radius}, pt[3];
  Copy(point, c);
  dtPolyRef ref = 0;
  m_impl->NearestStart(c, ext, ref, pt);
  if (!ref) return false;
  return dtVdist2D(c, pt) <= radius && std::fabs(pt[1] - c[1]) <= height;
}

// Maps both ends, settles an end point the start can reach, finds the polygons between them and
// draws the corners through those. Each early return leaves the status None and the corners empty.
NavPath NavMesh::PlanPath(Vec3 start, Vec3 target, Vec3 startExtents, Vec3 targetExtents) const {
  const Impl& m = *m_impl;
  NavPath out;
  float s[3], t[3], se[3], te[3], sPos[3], tPos[3];
  Copy(start, s);
  Copy(target, t);
  Copy(startExtents, se);
  Copy(targetExtents, te);
  dtPolyRef sRef = 0, tRef = 0;
  bool over = false;
  m.NearestStart(s, se, sRef, sPos);
  m.NearestPoly(t, te, tRef, tPos, &over);
  if (!sRef || !tRef) return out;

  bool partial = false;
  float endPos[3];
  dtPolyRef endRef = tRef;
  const int si = m.PolyIndex(sRef), ti = m.PolyIndex(tRef);
  if (si < 0 || ti < 0) return out;
  if (m.island[size_t(si)] != m.island[size_t(ti)]) {
    // Out of reach: head for the reachable point nearest the target.
    partial = true;
    if (!m.NearestOnIsland(m.island[size_t(si)], t, endRef, endPos)) return out;
  } else if (over) {
    // Exactly the target's x and z, at the mesh's height there.
    endPos[0] = target.x;
    endPos[1] = tPos[1];
    endPos[2] = target.z;
  } else {
    dtVcopy(endPos, tPos);
  }

  dtPolyRef path[kMaxPolys];
  int n = 0;
  if (dtStatusFailed(m.query->findPath(sRef, endRef, sPos, endPos, &m.filter, path, &n, kMaxPolys)) || n == 0)
    return out;
  // The search stopped short, so the end moves onto the last polygon it did reach.
  if (path[n - 1] != endRef) {
    partial = true;
    float c[3];
    m.query->closestPointOnPoly(path[n - 1], endPos, c, nullptr);
    dtVcopy(endPos, c);
  }
  float corners[kMaxCorners * 3];
  int nc = 0;
  const dtStatus st = m.query->findStraightPath(sPos, endPos, path, n, corners, nullptr, nullptr, &nc, kMaxCorners, 0);
  if (dtStatusFailed(st) || nc == 0) return out;
  out.corners.reserve(size_t(nc));
  for (int i = 0; i < nc; ++i) out.corners.push_back(ToVec(corners + 3 * i));
  if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
    partial = true;
  } else {
    // Restores the exact end, which Detour may have shifted while clamping it to the polygon. When
    // the buffer overflows, the last corner is only a point on the way and is left alone.
    out.corners.back() = ToVec(endPos);
  }
  out.status = partial ? PathStatus::Partial : PathStatus::Complete;
  return out;
}

}  // namespace engine::nav
