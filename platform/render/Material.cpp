/*
 * Stores a material's parameters in one map of tagged values: Put writes them for the setters, and
 * the typed getters look them up without adding an entry. Copy duplicates the map, so later sets
 * on either material leave the other's parameters alone.
 */
#include "platform/render/Material.h"

namespace engine::render {

Material::Material(std::string name, std::string shader) : Asset(std::move(name)), m_shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Copy() const {
  std::string name = Name();
  // Copying a copy does not stack the suffix: "Default" and "Default (Instance)" both give
  // "Default (Instance)".
  if (!name.ends_with(" (Instance)")) name += " (Instance)";
  auto m = std::make_shared<Material>(std::move(name), m_shader);
  // Textures stay shared, because the map holds them by shared_ptr; a change inside one shows in
  // both materials.
  m->m_params = m_params;
  return m;
}

void Material::Put(std::string_view param, Value v) {
  auto it = m_params.find(param);
  if (it == m_params.end()) {
    m_params.emplace(std::string(param), std::move(v));
  } else {
    // Replaces the kind too: a float put over a colour makes GetColor return its fallback.
    it->second = std::move(v);
  }
}

float Material::GetFloat(std::string_view param, float fallback) const {
  auto it = m_params.find(param);
  if (it == m_params.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

Vec4 Material::GetVector(std::string_view param, Vec4 fallback) const {
  auto it = m_params.find(param);
  if (it == m_params.end()) return fallback;
  if (auto* v = std::get_if<Vec4>(&it->second)) return *v;
  if (auto* c = std::get_if<Color>(&it->second)) return c->ToVec4();
  return fallback;
}

Color Material::GetColor(std::string_view param, Color fallback) const {
  auto it = m_params.find(param);
  if (it == m_params.end()) return fallback;
  if (auto* c = std::get_if<Color>(&it->second)) return *c;
  if (auto* v = std::get_if<Vec4>(&it->second)) return Color(*v);
  return fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view param) const {
  auto it = m_params.find(param);
  if (it == m_params.end()) return nullptr;
  if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
  return nullptr;
}

}  // namespace engine::render
