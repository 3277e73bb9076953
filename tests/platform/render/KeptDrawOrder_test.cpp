// Cameras keep their views' drawing order between frames: each change that can reorder
// them, made between two frames, shows in the order of the next.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Painter.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;
using wftest::Near;
using wftest::Str;

namespace {

using Names = std::vector<std::string>;

std::vector<std::pair<const Camera*, std::string>>& Drawn() {
  static std::vector<std::pair<const Camera*, std::string>> drawn;
  return drawn;
}

// A view that notes its node's name when a camera draws it.
template <typename V>
class Noted : public V {
 public:
  void Draw(Painter& painter, const CameraFrame& frame) override {
    Drawn().emplace_back(frame.camera, this->node()->Name());
    V::Draw(painter, frame);
  }
};

// Bounds that move by themselves, as a particle system's do.
class Drifting : public RenderView {
 public:
  Vec3 centre{0.0f};
  Box3 WorldBounds() const override { return Box3(centre, Vec3(0.0f)); }
  void Draw(Painter&, const CameraFrame& frame) override { Drawn().emplace_back(frame.camera, node()->Name()); }
};

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kClear{20, 40, 60, 255};

// Seen from the camera at z = -10 looking along +z, back to front:
//   a  a sprite at z = 1
//   d  drifting bounds at z = 0.75
//   b  a sprite one unit wide from its left edge, turned so that its width runs along +z,
//      under `holder` at the origin: its centre at z = 0.5
//   c  a mesh of one triangle 5 units behind its node at z = 4.75: its centre at z = -0.25
struct Park {
  Camera* cam = nullptr;
  SpriteView* a = nullptr;
  Drifting* d = nullptr;
  Node* holder = nullptr;
  SpriteView* b = nullptr;
  MeshView* c = nullptr;
};

MeshData Triangle(float z) {
  MeshData m;
  m.positions = {{-0.5f, -0.5f, z}, {0.5f, -0.5f, z}, {0.0f, 0.5f, z}};
  m.indices = {0, 1, 2};
  return m;
}

// A green sprite `width` pixels wide, its pivot on its left (or right) edge.
std::shared_ptr<Sprite> LeftEdged(int width, float pivotX = 0.0f) {
  std::vector<uint8_t> px(size_t(width) * 100 * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i + 1] = 255;
    px[i + 3] = 255;
  }
  auto tex = std::make_shared<Texture>("edge", width, 100, std::move(px));
  return std::make_shared<Sprite>("edge", tex, Rect{0.0f, 0.0f, float(width), 100.0f}, Vec2(pivotX, 0.5f));
}

class KeptDrawOrder : public wftest::RenderTest {
 protected:
  Park Build() {
    Park p;
    p.cam = MakeCamera(ToColor(kClear));
    p.a = RedSprite("a", {0.0f, 0.0f, 1.0f});
    auto* dn = Node::Create("d");
    p.d = dn->Add<Drifting>().Get();
    p.d->centre = {0.0f, 0.0f, 0.75f};
    p.holder = Node::Create("holder");
    auto* bn = Node::Create("b", p.holder);
    bn->SetLocalEuler({0.0f, -90.0f, 0.0f});
    p.b = bn->Add<Noted<SpriteView>>().Get();
    p.b->SetSprite(LeftEdged(100));
    auto* cn = Node::Create("c");
    cn->SetPosition({0.0f, 0.0f, 4.75f});
    p.c = cn->Add<Noted<MeshView>>().Get();
    p.c->SetTriangles(Triangle(-5.0f));
    return p;
  }

  SpriteView* RedSprite(const std::string& name, Vec3 pos) {
    auto* n = Node::Create(name);
    n->SetPosition(pos);
    auto v = n->Add<Noted<SpriteView>>();
    v->SetSprite(Sprite::Whole(name, Solid(name, 100, 100, kRed)));
    return v.Get();
  }

  // The names the camera drew in the next frame, in order.
  Names Order(const Camera* cam) {
    Drawn().clear();
    Frame();
    return DrawnBy(cam);
  }
  static Names DrawnBy(const Camera* cam) {
    Names out;
    for (const auto& [c, name] : Drawn()) {
      if (c == cam) out.push_back(name);
    }
    return out;
  }
};

struct Change {
  const char* name;
  std::function<void(Park&)> make;  // between two frames
  Names after;
  std::function<void(Park&)> prepare = {};  // before the first frame, keeping the order
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class KeptDrawOrderChange : public KeptDrawOrder, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptDrawOrderChange, ShowsInTheNextFrame) {
  Park p = Build();
  if (GetParam().prepare) GetParam().prepare(p);
  const Names before{"a", "d", "b", "c"};
  ASSERT_EQ(Order(p.cam), before);
  ASSERT_EQ(Order(p.cam), before);  // drawn from the kept order
  GetParam().make(p);
  EXPECT_EQ(Order(p.cam), GetParam().after);
  EXPECT_EQ(Order(p.cam), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawOrderChange,
    ::testing::Values(
        Change{"NodeMoves", [](Park& p) { p.a->node()->SetPosition({0.0f, 0.0f, -2.0f}); }, {"d", "b", "c", "a"}},
        Change{"ParentMoves", [](Park& p) { p.holder->SetPosition({0.0f, 0.0f, -3.0f}); }, {"a", "d", "c", "b"}},
        Change{"CameraTurns",
               [](Park& p) {
                 p.cam->node()->SetPosition({0.0f, 0.0f, 10.0f});
                 p.cam->node()->SetEuler({0.0f, 180.0f, 0.0f});
               },
               {"c", "b", "d", "a"}},
        Change{"Reparenting",
               [](Park& p) {
                 Node* front = Node::Create("front");
                 front->SetPosition({0.0f, 0.0f, -5.0f});
                 p.b->node()->Reparent(front, false);
               },
               {"a", "d", "c", "b"}},
        Change{"Deactivated", [](Park& p) { p.a->node()->Activate(false); }, {"d", "b", "c"}},
        Change{"Disabled", [](Park& p) { p.b->SetEnabled(false); }, {"a", "d", "c"}},
        Change{"NewView",
               [](Park& p) {
                 auto* n = Node::Create("e");
                 n->SetPosition({0.0f, 0.0f, 0.6f});
                 n->Add<Noted<SpriteView>>()->SetSprite(p.a->GetSprite());
               },
               {"a", "d", "e", "b", "c"}},
        Change{"DestroyedView", [](Park& p) { Destroy(p.b->node()); }, {"a", "d", "c"}},
        Change{"SortingOrder", [](Park& p) { p.a->SetSortingOrder(1); }, {"d", "b", "c", "a"}},
        Change{"SpriteSize", [](Park& p) { p.b->SetSize({5.0f, 1.0f}); }, {"b", "a", "d", "c"}},
        Change{"SpriteSizeReset", [](Park& p) { p.b->ResetSize(); }, {"b", "a", "d", "c"},
               [](Park& p) {
                 p.b->SetSprite(LeftEdged(500));
                 p.b->SetSize({1.0f, 1.0f});
               }},
        Change{"SpritePivot", [](Park& p) { p.b->SetSprite(LeftEdged(100, 1.0f)); }, {"a", "d", "c", "b"}},
        Change{"MeshBox", [](Park& p) { p.c->SetBox(Vec3(1.0f)); }, {"c", "a", "d", "b"}},
        Change{"MeshQuad", [](Park& p) { p.c->SetQuad(Vec2(1.0f)); }, {"c", "a", "d", "b"}},
        Change{"MeshTriangles", [](Park& p) { p.c->SetTriangles(Triangle(0.0f)); }, {"c", "a", "d", "b"}},
        Change{"BoundsMoveByThemselves", [](Park& p) { p.d->centre = {0.0f, 0.0f, -3.0f}; }, {"a", "b", "c", "d"}}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A node's layer moves no version: a camera that culls a layer finds its views each frame.
TEST_F(KeptDrawOrder, ACameraThatCullsALayerSeesALayerChange) {
  Park p = Build();
  p.cam->SetCullingMask(~(1u << 5));
  ASSERT_EQ(Order(p.cam), (Names{"a", "d", "b", "c"}));
  ASSERT_EQ(Order(p.cam), (Names{"a", "d", "b", "c"}));
  p.b->node()->SetLayer(5);
  EXPECT_EQ(Order(p.cam), (Names{"a", "d", "c"}));
  p.b->node()->SetLayer(0);
  EXPECT_EQ(Order(p.cam), (Names{"a", "d", "b", "c"}));
}

// Each camera keeps an order of its own: one seeing the park from behind draws it the
// other way round, before and after a move.
TEST_F(KeptDrawOrder, TwoCamerasEachKeepTheirOwn) {
  Park p = Build();
  Camera* back = MakeCamera(ToColor(kClear), 1.0f, false);
  back->node()->SetPosition({0.0f, 0.0f, 10.0f});
  back->node()->SetEuler({0.0f, 180.0f, 0.0f});
  back->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Order(p.cam), (Names{"a", "d", "b", "c"}));
    EXPECT_EQ(DrawnBy(back), (Names{"c", "b", "d", "a"}));
  }
  p.a->node()->SetPosition({0.0f, 0.0f, -2.0f});
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Order(p.cam), (Names{"d", "b", "c", "a"}));
    EXPECT_EQ(DrawnBy(back), (Names{"a", "c", "b", "d"}));
  }
}

// What a kept order leaves alone is read at each draw: a material's colour, a view's
// tint and flip show in the next frame's pixels.
TEST_F(KeptDrawOrder, MaterialsAndTintsAreReadAtEachDraw) {
  Camera* cam = MakeCamera(ToColor(kClear));
  SpriteView* left = MakeSprite("left", {255, 255, 255, 255}, {-2.0f, 0.0f, 0.0f});
  auto tint = Material::Create("tint");
  tint->SetColor("_Color", ToColor(kGreen));
  left->SetMaterial(tint);
  auto* half = MakeSprite("half", {255, 255, 255, 255}, {2.0f, 0.0f, 0.0f});
  half->SetSprite(LeftEdged(100));
  Frame();
  Image img = Frame();
  ASSERT_TRUE(Near(At(img, *cam, {-2.0f, 0.0f, 0.0f}), kGreen)) << Str(At(img, *cam, {-2.0f, 0.0f, 0.0f}));
  ASSERT_TRUE(Near(At(img, *cam, {2.5f, 0.0f, 0.0f}), kGreen));
  ASSERT_TRUE(Near(At(img, *cam, {1.5f, 0.0f, 0.0f}), kClear));

  tint->SetColor("_Color", ToColor(kRed));
  half->SetFlipX(true);
  img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-2.0f, 0.0f, 0.0f}), kRed)) << Str(At(img, *cam, {-2.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(At(img, *cam, {1.5f, 0.0f, 0.0f}), kGreen));
  EXPECT_TRUE(Near(At(img, *cam, {2.5f, 0.0f, 0.0f}), kClear));

  left->SetColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
  img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-2.0f, 0.0f, 0.0f}), {0, 0, 0, 255}));
}

}  // namespace
