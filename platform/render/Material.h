#pragma once
// Materials: a shader name and named parameters (float, vector, colour, texture).
// Renderers share a material until someone reads theirs through GetMaterial, which
// gives that renderer its own copy from then on (RenderView).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/storage/Asset.h"

namespace engine::render {

// The shaders the backend draws; any other name draws as kDefault with one Warning.
namespace shaders {
inline constexpr std::string_view kDefault = "Sprite/Default";      // tinted by colour and "_Color"
inline constexpr std::string_view kGreyScale = "Sprite/GreyScale";  // luminance, then tinted
inline constexpr std::string_view kHsvTint = "Sprite/HsvTint";      // luminance coloured by "_Color"
// A silhouette outline of "_OutLineSize" texels in "_OutLineColor" times "_Alpha",
// under the picture ("_OrgTex" when set, else the sprite's texture).
inline constexpr std::string_view kOutlineGlow = "Sprite/OutlineGlow";
// The picture region ("_UVValue" = uMin, vMin, uMax, vMax of "_OrgTex" or the sprite's
// texture; u, v are fractions of that region) clipped along u + v - 1 = "_Flip" (peel)
// or u - v = "_Flip" (paste): "_Dir" >= 0 keeps the side above the line, < 0 the side
// below. "_Alpha" scales the opacity.
inline constexpr std::string_view kSealPeel = "Sprite/SealPeel";
inline constexpr std::string_view kSealPaste = "Sprite/SealPaste";
}  // namespace shaders

class Material : public Asset {
 public:
  static constexpr std::string_view kKind = "material";
  using Value = std::variant<float, Vec4, Color, std::shared_ptr<Texture>>;

  explicit Material(std::string name = "Default", std::string shader = std::string(shaders::kDefault));
  static std::shared_ptr<Material> Create(std::string name, std::string_view shader = shaders::kDefault) {
    return std::make_shared<Material>(std::move(name), std::string(shader));
  }
  // Same shader and parameters; named "<name> (Instance)".
  std::shared_ptr<Material> Copy() const;

  const std::string& Shader() const { return m_shader; }
  void SetShader(std::string shader) { m_shader = std::move(shader); }

  bool Has(std::string_view param) const { return m_params.find(param) != m_params.end(); }
  void SetFloat(std::string_view param, float v) { Put(param, v); }
  void SetVector(std::string_view param, Vec4 v) { Put(param, v); }
  void SetColor(std::string_view param, Color c) { Put(param, c); }
  void SetTexture(std::string_view param, std::shared_ptr<Texture> t) { Put(param, std::move(t)); }
  // A parameter of another kind reads as the fallback; a colour reads as a vector and
  // back, as the engine allows.
  float GetFloat(std::string_view param, float fallback = 0.0f) const;
  Vec4 GetVector(std::string_view param, Vec4 fallback = Vec4(0.0f)) const;
  Color GetColor(std::string_view param, Color fallback = Color::White) const;
  std::shared_ptr<Texture> GetTexture(std::string_view param) const;
  const std::map<std::string, Value, std::less<>>& Params() const { return m_params; }

 private:
  void Put(std::string_view param, Value v);

  std::string m_shader;
  std::map<std::string, Value, std::less<>> m_params;
};

}  // namespace engine::render
