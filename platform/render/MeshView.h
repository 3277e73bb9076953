#pragma once
// Mesh stand-ins: a box, a quad or a triangle list in the node's local space, drawn
// flat with the view's colour times the material's "_Color" (and "_MainTex" when the
// mesh has texture coordinates). Boxes get a fixed light so their faces read apart.
// Triangles are sorted back to front; nothing is culled.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderView.h"

namespace engine::render {

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;     // empty, or one per position
  std::vector<int> indices;  // three per triangle
};

enum class MeshShape : int { Box = 0, Quad, Triangles };

class MeshView : public RenderView {
 public:
  MeshView() { SetBox(Vec3(1.0f)); }

  // Centred on the node.
  void SetBox(Vec3 size);
  // In the local x-y plane, facing -z.
  void SetQuad(Vec2 size);
  // Indices out of range are dropped.
  void SetTriangles(MeshData mesh);
  MeshShape Shape() const { return m_shape; }
  // Moves on whenever the mesh is set again (box, quad or triangles).
  uint64_t ShapeVersion() const { return m_shapeVersion; }
  const MeshData& Mesh() const { return m_mesh; }

  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }

  Box3 LocalBounds() const;
  Box3 WorldBounds() const override;
  void Draw(Painter& painter, const CameraFrame& frame) override;

 private:
  struct KeptTriangles;
  // Projects and sorts the triangles for the frame into k.
  void Project(const Node& n, const CameraFrame& frame, KeptTriangles& k) const;

  // The last draw's projected triangles; a copy starts without.
  struct Kept {
    std::shared_ptr<KeptTriangles> triangles;
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      triangles.reset();
      return *this;
    }
  };

  MeshShape m_shape = MeshShape::Box;
  MeshData m_mesh;
  uint64_t m_shapeVersion = 0;
  Color m_color = Color::White;
  Kept m_kept;
};

// Skinned models are node trees whose bones are child nodes; the mesh draws as above.
class SkinnedMeshView : public MeshView {};

}  // namespace engine::render
