// The costume models: one shared skeleton under every template, an animator on the root
// and skinned parts named as the costume texture mapping expects. Each part starts with
// a small tinted texture of its own, which a costume without its own textures keeps.
#include <string>
#include <vector>

#include "content/models/CharaModels.h"
#include "content/stages/StandInLook.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using engine::NodeBuilder;
using engine::Vec3;

struct Part {
  const char* name;
  Vec3 pos;
  Vec3 size;
};

enum class Figure { Human, HumanCapless, Cat, Kit };

struct Model {
  const char* suffix;
  Figure figure;
  bool backpack;
  float scale;
};

// The 14 templates the costume table names.
const Model kModels[] = {
    {"00_Def", Figure::Human, true, 1.0f},   {"01_Bbe", Figure::Human, false, 1.0f},
    {"02_Nmk", Figure::HumanCapless, false, 1.0f}, {"03_Rai", Figure::Human, true, 1.0f},
    {"04_Pai", Figure::Human, false, 1.0f},  {"05_Win", Figure::Human, false, 1.0f},
    {"06_One", Figure::Human, false, 1.0f},  {"07_Kig", Figure::HumanCapless, false, 1.0f},
    {"08_Cat", Figure::Cat, false, 1.0f},    {"09_Kit", Figure::Kit, false, 1.0f},
    {"15_Chi", Figure::Human, false, 1.0f},  {"16_Lab", Figure::HumanCapless, false, 1.0f},
    {"40_Lg0", Figure::Human, true, 1.0f},   {"80_Sg0", Figure::Human, true, 0.7f},
};

// Bones every model shares; the field character hangs its own extras on them.
void Skeleton(NodeBuilder root) {
  auto hips = root.Path("Skeleton/Hips").Pos({0, 0.8f, 0});
  hips.Path("Spine/Neck/Head").Pos({0, 0.7f, 0});
  // The arm as the paint action lifts it; the hand at its end holds the brush.
  hips.Path("Spine/Arm_R").Pos({0.3f, 0.5f, 0}).Child("Hand_R").Pos({0, -0.45f, 0});
  hips.Child("Leg_L").Pos({-0.15f, -0.4f, 0});
  hips.Child("Leg_R").Pos({0.15f, -0.4f, 0});
}

std::vector<Part> PartsOf(Figure f) {
  std::vector<Part> parts = {
      {"face", {0, 1.5f, -0.26f}, {0.4f, 0.3f, 0.02f}},
      {"leg", {0, 0.3f, 0}, {0.4f, 0.6f, 0.3f}},
  };
  switch (f) {
    case Figure::Human:
      parts.push_back({"head", {0, 1.6f, 0}, {0.55f, 0.5f, 0.5f}});
      parts.push_back({"body", {0, 0.95f, 0}, {0.5f, 0.7f, 0.35f}});
      break;
    case Figure::HumanCapless:
      parts.push_back({"head_mdl", {0, 1.6f, 0}, {0.55f, 0.5f, 0.5f}});
      parts.push_back({"body", {0, 0.95f, 0}, {0.5f, 0.7f, 0.35f}});
      break;
    case Figure::Kit:
      parts.push_back({"body", {0, 0.95f, 0}, {0.5f, 0.7f, 0.35f}});
      [[fallthrough]];
    case Figure::Cat:
      parts.push_back({"cat_cap", {0, 1.85f, 0}, {0.5f, 0.2f, 0.5f}});
      parts.push_back({"cat_body", {0, 1.0f, 0}, {0.55f, 0.6f, 0.4f}});
      parts.push_back({"cat_leg", {0, 0.5f, 0}, {0.45f, 0.3f, 0.35f}});
      parts.push_back({"cat_ribon", {0, 1.3f, -0.2f}, {0.3f, 0.1f, 0.05f}});
      parts.push_back({"model_tail", {0, 0.8f, 0.35f}, {0.08f, 0.08f, 0.4f}});
      break;
  }
  // A button on the chest: named like a backpack piece, but not one.
  parts.push_back({"pCube9", {0.1f, 1.1f, -0.2f}, {0.06f, 0.06f, 0.02f}});
  return parts;
}

void SkinnedPart(NodeBuilder parent, const std::string& model, const Part& p) {
  parent.Child(p.name).Pos(p.pos).Add<engine::render::SkinnedMeshView>([&](engine::render::SkinnedMeshView& v) {
    v.SetBox(p.size);
    auto m = engine::render::Material::Create(model + "_" + p.name);
    // Four texels: no label drawn, so building a model stays cheap.
    m->SetTexture("_MainTex", engine::render::Placeholders::MakeTexture(model + "_" + p.name, {4, 4}));
    v.SetMaterial(std::move(m));
  });
}

void Build(engine::TemplateBuilder& t, const Model& m) {
  const std::string name = std::string("mdl_10_00_Chr_Mdl_") + m.suffix;
  auto root = t.Root().Name(name).Scale(m.scale);
  root.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kCharaAnimator)); });
  Skeleton(root);
  auto mesh = root.Child("Mesh");
  for (const Part& p : PartsOf(m.figure)) SkinnedPart(mesh, name, p);
  // The boxes alone read as scenery: a picture of the figure in front of them.
  const bool cat = m.figure == Figure::Cat;
  standin::Billboard(root, {0.0f, 1.4f, 0.0f}, {1.0f, 1.0f}, cat ? "mdl_10_00_Chr_Picture_Cat" : "mdl_10_00_Chr_Picture",
                     0.45f);
  if (!m.backpack) return;
  auto pack = mesh.Child("backpack");
  SkinnedPart(pack, name, {"pCylinder1", {0, 1.2f, 0.3f}, {0.3f, 0.3f, 0.1f}});
  SkinnedPart(pack, name, {"backpack_pCube6", {0, 1.0f, 0.3f}, {0.35f, 0.4f, 0.15f}});
  SkinnedPart(pack, name, {"pCube9", {0, 0.85f, 0.38f}, {0.1f, 0.1f, 0.05f}});
}
}  // namespace

void RegisterCharaModels() {
  for (const Model& m : kModels) {
    engine::Content::Template(std::string("Models/mdl_10_00_Chr_Mdl_") + m.suffix,
                              [&m](engine::TemplateBuilder& t) { Build(t, m); });
  }
}

}  // namespace content
