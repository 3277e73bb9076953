/*
 * Holds a shared triangle mesh and reports each replacement through Changed(); bounds are worked
 * out in world space on request, and the scaled shape carries only its kind because BuildShape
 * reads the triangles from the collider.
 */
#include "platform/physics3d/MeshCollider3D.h"

#include "platform/core/Node.h"
#include "platform/math/Matrix.h"

namespace engine::physics3d {

void MeshCollider3D::SetMesh(std::shared_ptr<const TriangleMesh3D> mesh) {
  m_mesh = std::move(mesh);
  Changed();
}

void MeshCollider3D::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  auto m = std::make_shared<TriangleMesh3D>();
  m->vertices = std::move(vertices);
  m->indices = std::move(indices);
  SetMesh(std::shared_ptr<const TriangleMesh3D>(std::move(m)));
}

Box3 MeshCollider3D::Bounds() const {
  if (!node() || !m_mesh || m_mesh->vertices.empty()) return Box3();
  const Mat4& m = node()->LocalToWorld();
  Vec3 first = Vec3(m * Vec4(m_mesh->vertices[0], 1.0f));
  // Starts as a point on the first vertex, so the world origin is not drawn into the box.
  Box3 b(first, Vec3(0.0f));
  for (const Vec3& v : m_mesh->vertices) b.Encapsulate(Vec3(m * Vec4(v, 1.0f)));
  return b;
}

ScaledShape3D MeshCollider3D::Scaled(Vec3) const {
  ScaledShape3D out;
  out.kind = ShapeKind3D::Mesh;
  return out;
}

}  // namespace engine::physics3d
