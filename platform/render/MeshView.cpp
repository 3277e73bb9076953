/*
 * Builds box, quad and free triangle meshes and draws them as a flat, depth-sorted triangle list.
 * The setters leave indices that are in range and uvs that match the positions, which the drawing
 * code relies on without checking again. Each setter also moves the shape version; Draw compares
 * it, the node's transform and the camera frame with the kept result and calls Project only when
 * one differs. Work buffers are shared by the meshes drawn on a thread, while the projected
 * triangles belong to one view.
 */
#include "platform/render/MeshView.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace engine::render {

void MeshView::SetBox(Vec3 size) {
  const Vec3 h = size * 0.5f;
  m_shape = MeshShape::Box;
  m_mesh = {};
  ++m_shapeVersion;
  for (int i = 0; i < 8; ++i) {
    // Bit 0 of the corner number picks the x side, bit 1 y and bit 2 z: corner 5 is (+x, -y, +z).
    // The index table below depends on this numbering.
    m_mesh.positions.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  }
  m_mesh.indices = {0, 2, 3, 0, 3, 1,  4, 5, 7, 4, 7, 6,  0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3,  0, 4, 6, 0, 6, 2,  1, 3, 7, 1, 7, 5};
}

void MeshView::SetQuad(Vec2 size) {
  const Vec2 h = size * 0.5f;
  m_shape = MeshShape::Quad;
  m_mesh = {};
  ++m_shapeVersion;
  m_mesh.positions = {{-h.x, -h.y, 0.0f}, {h.x, -h.y, 0.0f}, {h.x, h.y, 0.0f}, {-h.x, h.y, 0.0f}};
  m_mesh.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  m_mesh.indices = {0, 1, 2, 0, 2, 3};
}

void MeshView::SetTriangles(MeshData mesh) {
  m_shape = MeshShape::Triangles;
  ++m_shapeVersion;
  // A uv list of the wrong length is dropped whole, since Draw indexes uvs by position number.
  if (!mesh.uvs.empty() && mesh.uvs.size() != mesh.positions.size()) mesh.uvs.clear();
  std::vector<int> idx;
  // Seven indices give two triangles; the odd one at the end is dropped.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    bool ok = true;
    for (size_t k = 0; k < 3; ++k) {
      const int v = mesh.indices[i + k];
      ok = ok && v >= 0 && size_t(v) < mesh.positions.size();
    }
    // One bad index drops its whole triangle, so the remaining ones keep their grouping in threes.
    if (ok) idx.insert(idx.end(), mesh.indices.begin() + long(i), mesh.indices.begin() + long(i) + 3);
  }
  mesh.indices = std::move(idx);
  m_mesh = std::move(mesh);
}

Box3 MeshView::LocalBounds() const {
  if (m_mesh.positions.empty()) return {};
  Box3 b(m_mesh.positions.front(), Vec3(0.0f));
  for (const Vec3& p : m_mesh.positions) b.Encapsulate(p);
  return b;
}

Box3 MeshView::WorldBounds() const {
  const Node* n = node();
  if (!n) return {};
  if (m_mesh.positions.empty()) return Box3(n->Position(), Vec3(0.0f));
  Box3 b(n->TransformPoint(m_mesh.positions.front()), Vec3(0.0f));
  // Transforming each vertex gives a tighter box under rotation than transforming the local box
  // would.
  for (const Vec3& p : m_mesh.positions) b.Encapsulate(n->TransformPoint(p));
  return b;
}

namespace {
// Per-draw buffers kept between draws, so a frame of meshes allocates nothing.
struct MeshScratch {
  std::vector<Vec3> world;
  std::vector<char> projected;
  struct Tri {
    size_t first;
    float distance;
  };
  std::vector<Tri> tris;
  std::vector<Vertex2D> verts;
};
MeshScratch& Scratch() {
  thread_local MeshScratch s;
  return s;
}

template <typename T>
bool SameBits(const T& a, const T& b) {
  // Compares bytes, so 0.0 and -0.0 count as different; that costs one more projection, not a
  // wrong picture.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// The triangles of the last draw, back to front, with the screen points and the box
// shading they were drawn with: kept while the node's transform, the mesh (its shape
// version) and the camera's projection stay; the colours are applied at each draw.
struct MeshView::KeptTriangles {
  bool valid = false;
  uint64_t transform = 0;
  uint64_t shape = 0;
  Mat4 view{1.0f};
  Mat4 viewProjection{1.0f};
  Rect pixelRect;
  std::vector<Vec2> screen;  // one per position
  struct Tri {
    int a, b, c;
    float shade;  // boxes only
  };
  std::vector<Tri> tris;

  // What the projection depends on must be compared here and recorded at the end of Project; an
  // input left out would keep stale triangles on screen.
  bool Holds(const Node& n, uint64_t shapeVersion, const CameraFrame& f) const {
    return valid && transform == n.TransformVersion() && shape == shapeVersion && SameBits(view, f.view) &&
           SameBits(viewProjection, f.viewProjection) && SameBits(pixelRect, f.pixelRect);
  }
};

void MeshView::Project(const Node& n, const CameraFrame& frame, KeptTriangles& k) const {
  const Mat4& world = n.LocalToWorld();
  MeshScratch& s = Scratch();
  std::vector<Vec3>& wp = s.world;
  std::vector<Vec2>& sp = k.screen;
  std::vector<char>& ok = s.projected;
  wp.resize(m_mesh.positions.size());
  sp.resize(wp.size());
  ok.resize(wp.size());
  for (size_t i = 0; i < wp.size(); ++i) {
    wp[i] = Vec3(world * Vec4(m_mesh.positions[i], 1.0f));
    ok[i] = frame.Project(wp[i], sp[i]);
  }
  auto& tris = s.tris;
  tris.clear();
  for (size_t i = 0; i + 2 < m_mesh.indices.size(); i += 3) {
    const auto a = size_t(m_mesh.indices[i]), b = size_t(m_mesh.indices[i + 1]), c = size_t(m_mesh.indices[i + 2]);
    // A corner that fails to project drops the triangle whole; nothing is clipped, and Draw never
    // reads that corner's screen entry.
    if (!ok[a] || !ok[b] || !ok[c]) continue;
    const Vec3 centre = (wp[a] + wp[b] + wp[c]) / 3.0f;
    tris.push_back({i, -MultiplyPointAffine(frame.view, centre).z});
  }
  // Back to front, ties in index order; small meshes by insertion, which needs no buffer.
  const auto farther = [](const MeshScratch::Tri& x, const MeshScratch::Tri& y) { return x.distance > y.distance; };
  if (tris.size() <= 64) {
    for (size_t i = 1; i < tris.size(); ++i) {
      const MeshScratch::Tri t = tris[i];
      size_t j = i;
      // The strict comparison keeps ties in order: distances 2, 5, 5 become 5, 5, 2 with the two
      // fives unswapped.
      for (; j > 0 && farther(t, tris[j - 1]); --j) tris[j] = tris[j - 1];
      tris[j] = t;
    }
  } else {
    std::stable_sort(tris.begin(), tris.end(), farther);
  }
  const Vec3 light = Normalized(Vec3(0.4f, 1.0f, -0.6f));
  k.tris.clear();
  k.tris.reserve(tris.size());
  for (const MeshScratch::Tri& t : tris) {
    const int a = m_mesh.indices[t.first], b = m_mesh.indices[t.first + 1], d = m_mesh.indices[t.first + 2];
    float shade = 1.0f;
    if (m_shape == MeshShape::Box) {
      const Vec3 normal = Normalized(Cross(wp[size_t(b)] - wp[size_t(a)], wp[size_t(d)] - wp[size_t(a)]));
      // Ranges from 0.55 to 1. An unrotated box gets about 0.91 on top, 0.70 on the x sides and
      // 0.77 on the z sides; the absolute value gives opposite faces the same shade and makes
      // winding irrelevant.
      shade = 0.55f + 0.45f * std::fabs(Dot(normal, light));
    }
    k.tris.push_back({a, b, d, shade});
  }
  k.transform = n.TransformVersion();
  k.shape = ShapeVersion();
  k.view = frame.view;
  k.viewProjection = frame.viewProjection;
  k.pixelRect = frame.pixelRect;
  k.valid = true;
}

void MeshView::Draw(Painter& painter, const CameraFrame& frame) {
  const Node* n = node();
  if (!n || m_mesh.indices.empty()) return;
  const Material* mat = DrawMaterial();
  Color base = m_color;
  std::shared_ptr<Texture> tex;
  if (mat) {
    base = base * mat->GetColor("_Color", Color::White);
    if (!m_mesh.uvs.empty()) tex = mat->GetTexture("_MainTex");
  }
  if (!m_kept.triangles) m_kept.triangles = std::make_shared<KeptTriangles>();
  KeptTriangles& k = *m_kept.triangles;
  if (!k.Holds(*n, ShapeVersion(), frame)) Project(*n, frame, k);
  // The buffer is reused by the next mesh drawn on this thread, so the painter has to finish with
  // it inside the call; DrawTriangles copies the vertices out.
  std::vector<Vertex2D>& verts = Scratch().verts;
  verts.clear();
  verts.reserve(k.tris.size() * 3);
  const bool box = m_shape == MeshShape::Box;
  for (const KeptTriangles::Tri& t : k.tris) {
    Color c = base;
    if (box) c = Color{c.r * t.shade, c.g * t.shade, c.b * t.shade, c.a};
    for (const int v : {t.a, t.b, t.c}) {
      verts.push_back({k.screen[size_t(v)], m_mesh.uvs.empty() ? Vec2(0.0f) : m_mesh.uvs[size_t(v)], c});
    }
  }
  painter.DrawTriangles(tex.get(), verts);
}

}  // namespace engine::render
