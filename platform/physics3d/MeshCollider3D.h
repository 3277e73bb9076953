#pragma once
// A static triangle mesh collider. Front faces wind clockwise seen from the front (the
// left-handed convention); rays pass through back faces.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics3d/Collider3D.h"

namespace engine::physics3d {

struct TriangleMesh3D {
  std::vector<Vec3> vertices;   // node-local
  std::vector<uint32_t> indices;  // three per triangle
};

class MeshCollider3D final : public Collider3D {
 public:
  ShapeKind3D Kind() const override { return ShapeKind3D::Mesh; }
  // Copies share the mesh: it is never changed after it is set.
  void SetMesh(std::shared_ptr<const TriangleMesh3D> mesh);
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::shared_ptr<const TriangleMesh3D>& Mesh() const { return m_mesh; }
  size_t TriangleCount() const { return m_mesh ? m_mesh->indices.size() / 3 : 0; }

  Box3 Bounds() const override;
  ScaledShape3D Scaled(Vec3 lossyScale) const override;

 private:
  std::shared_ptr<const TriangleMesh3D> m_mesh;
};

}  // namespace engine::physics3d
