// The few shaders, drawn approximately with what SDL's renderer can do.
#include "platform/render/Effects.h"

#include <cmath>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/SdlOutput.h"

namespace engine::render::detail {
namespace {

// Names of unknown shaders already reported. DrawWithMaterial logs a name only when its insert is
// new, so a shader drawn every frame warns once until the statics are reset.
std::set<std::string, std::less<>>& Warned() {
  static std::set<std::string, std::less<>> s;
  return s;
}
ENGINE_STATICS_RESET([] { Warned().clear(); });

// A "_MainTex" set on the material wins over the caller's texture. The pointer returned owns
// nothing, so it must not outlive the material's hold on that texture.
const Texture* MainTexture(const Texture* t, const Material& m) {
  if (auto main = m.GetTexture("_MainTex")) return main.get();
  return t;
}

Color Tinted(Color tint, const Material& m) {
  return m.Has("_Color") ? tint * m.GetColor("_Color") : tint;
}

// The outline is eight flat-coloured copies of the picture, each pushed out by the same distance,
// with the picture itself drawn over them so that just the rim shows.
void Outline(Painter& p, const Texture* t, const Quad& c, const Quad& uv, Color tint, const Material& m) {
  const Texture* pic = m.GetTexture("_OrgTex") ? m.GetTexture("_OrgTex").get() : MainTexture(t, m);
  if (pic && pic->Width() > 0) {
    const float texels = std::max(0.0f, m.GetFloat("_OutLineSize", 1.0f));
    // "_OutLineSize" counts texels, while the corners are in the painter's units. A quad 200 wide
    // showing uv 0 to 0.5 of a 200-pixel texture spans 100 texels, so scale is 2 and a size of 1.5
    // moves the copies by 3. A zero uv span would divide by zero, so it takes scale 1.
    const float du = std::fabs(uv[1].x - uv[0].x) * float(pic->Width());
    const float scale = du > 0.0f ? Distance(c[0], c[1]) / du : 1.0f;
    const float d = texels * scale;
    Color oc = m.GetColor("_OutLineColor", Color::White);
    oc.a *= std::clamp(m.GetFloat("_Alpha", 1.0f), 0.0f, 1.0f) * tint.a;
    if (d > 0.0f && oc.a > 0.0f) {
      // Diagonals use 0.7071 in both axes, which keeps their length at about 1 and the rim equally
      // thick all round.
      static const Vec2 kDirs[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                    {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
      for (const Vec2& dir : kDirs) {
        Quad moved = c;
        for (auto& v : moved) v += dir * d;
        PainterAccess::Raw(p, pic, kSilhouette, moved, uv, oc);
      }
    }
  }
  // Must come after the silhouettes, or they would cover the picture. It also runs when there is
  // no outline to draw.
  PainterAccess::Raw(p, pic, kPlain, c, uv, Tinted(tint, m));
}

// Keeps the side of f(a, b) = 0 that `keep` accepts, Sutherland-Hodgman on one plane.
template <typename F>
std::vector<Vec2> ClipUnitSquare(F f, bool above) {
  // The corners go round the square in order and the output keeps that order, so for a straight
  // line f the result is a convex polygon, which the triangle fan in Seal needs.
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto inside = [&](Vec2 q) { return above ? f(q) >= 0.0f : f(q) <= 0.0f; };
  std::vector<Vec2> out;
  for (size_t i = 0; i < square.size(); ++i) {
    const Vec2 a = square[i], b = square[(i + 1) % square.size()];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) {
      const float fa = f(a), fb = f(b);
      // Where f reaches zero along the edge. The ends lie on different sides, so fa - fb is not
      // zero. A corner exactly on the line gives t of 0 or 1 and appears twice, which adds just an
      // empty triangle.
      const float t = fa / (fa - fb);
      out.push_back(a + (b - a) * t);
    }
  }
  return out;
}

// Cuts the quad along a diagonal line that "_Flip" slides and draws the side "_Dir" picks. Peeling
// with flip 0.5 and a positive direction keeps the corner (1, 1), cut at (1, 0.5) and (0.5, 1).
void Seal(Painter& p, const Texture* t, const Quad& c, const Quad& uv, Color tint, const Material& m, bool peel) {
  const Texture* pic = m.GetTexture("_OrgTex") ? m.GetTexture("_OrgTex").get() : MainTexture(t, m);
  if (!pic) return;
  // Opposite corners are enough because the uvs are interpolated as an upright rectangle.
  // "_UVValue" replaces it as min x, min y, max x, max y.
  Vec2 uvMin = uv[0], uvMax = uv[2];
  if (m.Has("_UVValue")) {
    const Vec4 r = m.GetVector("_UVValue");
    uvMin = {r.x, r.y};
    uvMax = {r.z, r.w};
  }
  const float flip = m.GetFloat("_Flip", 0.0f);
  const bool above = m.GetFloat("_Dir", 1.0f) >= 0.0f;
  auto line = [&](Vec2 q) { return (peel ? q.x + q.y - 1.0f : q.x - q.y) - flip; };
  const std::vector<Vec2> poly = ClipUnitSquare(line, above);
  if (poly.size() < 3) return;
  Color col = Tinted(tint, m);
  col.a *= std::clamp(m.GetFloat("_Alpha", 1.0f), 0.0f, 1.0f);
  std::vector<Vertex2D> verts;
  for (const Vec2& q : poly) {
    // Bilinear over the quad, so projected quads stay whole.
    const Vec2 bottom = c[0] + (c[1] - c[0]) * q.x, top = c[3] + (c[2] - c[3]) * q.x;
    verts.push_back({bottom + (top - bottom) * q.y, uvMin + (uvMax - uvMin) * q, col});
  }
  std::vector<int> idx;
  // A fan round the first point: five points give (0,1,2), (0,2,3) and (0,3,4).
  for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
  p.DrawTriangles(pic, verts, idx);
}

}  // namespace

void DrawWithMaterial(Painter& p, const Texture* t, const Quad& c, const Quad& uv, Color tint, const Material& m) {
  const std::string_view sh = m.Shader();
  if (sh == shaders::kGreyScale) {
    PainterAccess::Raw(p, MainTexture(t, m), kGrey, c, uv, Tinted(tint, m));
  } else if (sh == shaders::kHsvTint) {
    PainterAccess::Raw(p, MainTexture(t, m), kGrey, c, uv, tint * m.GetColor("_Color"));
  } else if (sh == shaders::kOutlineGlow) {
    Outline(p, t, c, uv, tint, m);
  } else if (sh == shaders::kSealPeel || sh == shaders::kSealPaste) {
    Seal(p, t, c, uv, tint, m, sh == shaders::kSealPeel);
  } else {
    if (sh != shaders::kDefault && Warned().insert(std::string(sh)).second) {
      Log::Warning("Render: the shader '{}' is not known; drawn as the default", sh);
    }
    PainterAccess::Raw(p, MainTexture(t, m), kPlain, c, uv, Tinted(tint, m));
  }
}

}  // namespace engine::render::detail
