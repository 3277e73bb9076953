// Bullet shapes built from the colliders' scaled dimensions.
#include <algorithm>

#include "platform/physics3d/MeshCollider3D.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {
namespace {

// Floor for radii and half extents, so a zero scale still yields a shape of some size.
constexpr float kMinSize = 1e-4f;

std::unique_ptr<btCollisionShape> MakeBox(Vec3 half) {
  half = glm::max(half, Vec3(kMinSize));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  const float minHalf = std::min({half.x, half.y, half.z});
  // A smallest half extent of 0.02 gives a margin of 0.005; from 0.16 up the limit of 0.04 holds.
  box->setMargin(btScalar(std::min(0.04f, minHalf * 0.25f)));
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ScaledShape3D& s) {
  const btScalar r = btScalar(std::max(s.radius, kMinSize));
  // Bullet's capsule height runs between the cap centres, without the radii, which is just the
  // segment's length.
  const btScalar h = btScalar(s.halfSegment * 2.0f);
  switch (s.axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, h);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, h);
    default:
      return std::make_unique<btCapsuleShape>(r, h);
  }
}

}  // namespace

Pose3D World3D::Impl::NodePose(const Node& n) { return {n.Position(), n.Rotation()}; }

Pose3D World3D::Impl::ColliderPose(const ColliderSlot3D& s) {
  return {s.node->TransformPoint(s.comp->Center()), s.node->Rotation()};
}

void World3D::Impl::BuildShape(ColliderSlot3D& s) {
  s.scale = s.node->LossyScale();
  s.scaled = s.comp->Scaled(s.scale);
  s.pose = ColliderPose(s);
  // Drops the old shape before the triangle data it points into. Both stay null when a mesh has no
  // usable triangle.
  s.shape.reset();
  s.mesh.reset();
  switch (s.scaled.kind) {
    case ShapeKind3D::Box:
      s.shape = MakeBox(s.scaled.halfExtents);
      break;
    case ShapeKind3D::Sphere:
      s.shape = std::make_unique<btSphereShape>(btScalar(std::max(s.scaled.radius, kMinSize)));
      break;
    case ShapeKind3D::Capsule:
      s.shape = MakeCapsule(s.scaled);
      break;
    case ShapeKind3D::Mesh: {
      auto* mc = static_cast<MeshCollider3D*>(s.comp);
      const auto& data = mc->Mesh();
      if (!data || data->indices.size() < 3) break;
      // The scale is baked into the vertices; a mirroring scale turns the winding over
      // so front faces stay front faces.
      const bool mirrored = s.scale.x * s.scale.y * s.scale.z < 0.0f;
      auto mesh = std::make_unique<btTriangleMesh>(true, false);
      const size_t nv = data->vertices.size();
      // One or two leftover indices at the end form no triangle and are ignored.
      for (size_t i = 0; i + 2 < data->indices.size(); i += 3) {
        uint32_t a = data->indices[i], b = data->indices[i + 1], c = data->indices[i + 2];
        // An index past the vertices drops its own triangle alone; the others are still added.
        if (a >= nv || b >= nv || c >= nv) continue;
        // Scale (-1, 1, 1) has product -1 and swaps; (-1, -1, 1) has product 1 and keeps the
        // order.
        if (mirrored) std::swap(b, c);
        mesh->addTriangle(ToBt(data->vertices[a] * s.scale), ToBt(data->vertices[b] * s.scale),
                          ToBt(data->vertices[c] * s.scale), false);
      }
      if (mesh->getNumTriangles() == 0) break;
      // The shape keeps a plain pointer to the triangle data, so the slot owns both and must hold
      // the mesh as long as the shape lives.
      s.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
      s.mesh = std::move(mesh);
      break;
    }
  }
}

}  // namespace engine::physics3d
