// 100 touch rays against 500 colliders: through the 3D world against the same casts made
// directly in Bullet. Both collect every hit; the "first" pair keeps only the nearest.
// Bullet counts 4 hits more (165 against 161): its convex casts accept rays passing within
// their tolerance of an edge; tests/platform/physics3d/GrazingRays_test.cpp keeps those rays.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Physics3D.h"

namespace {

using engine::Vec3;
namespace p3 = engine::physics3d;

constexpr int kColliders = 500;
constexpr int kRays = 100;

struct Item {
  int kind;  // 0 box, 1 sphere, 2 capsule
  Vec3 pos;
  Vec3 size;
};

// A stage-like spread of shapes, the same on every run.
std::vector<Item> Items() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-20, 20), y(0, 10), z(-20, 20), s(0.3f, 2.0f);
  std::vector<Item> out;
  for (int i = 0; i < kColliders; ++i) out.push_back({i % 3, {x(rng), y(rng), z(rng)}, {s(rng), s(rng), s(rng)}});
  return out;
}

std::vector<Vec3> RayOrigins() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(-20, 20), y(0, 10);
  std::vector<Vec3> out;
  for (int i = 0; i < kRays; ++i) out.push_back({x(rng), y(rng), -100.0f});
  return out;
}

struct ModuleScene {
  ModuleScene() {
    engine::Log::SetEcho(false);
    for (const Item& it : Items()) {
      engine::Node* n = engine::Node::Create("c");
      n->SetPosition(it.pos);
      if (it.kind == 0) {
        n->Add<p3::BoxCollider3D>()->SetSize(it.size);
      } else if (it.kind == 1) {
        n->Add<p3::SphereCollider3D>()->SetRadius(it.size.x * 0.5f);
      } else {
        auto c = n->Add<p3::CapsuleCollider3D>();
        c->SetRadius(it.size.x * 0.3f);
        c->SetHeight(it.size.y * 2.0f);
      }
    }
    p3::CurrentWorld3D().SyncTransforms();
  }
  engine::Engine e;
};

struct BulletScene {
  BulletScene() {
    for (const Item& it : Items()) {
      std::unique_ptr<btCollisionShape> shape;
      if (it.kind == 0) {
        shape = std::make_unique<btBoxShape>(btVector3(it.size.x, it.size.y, it.size.z) * 0.5f);
      } else if (it.kind == 1) {
        shape = std::make_unique<btSphereShape>(it.size.x * 0.5f);
      } else {
        const float r = it.size.x * 0.3f;
        shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, it.size.y * 2.0f - 2.0f * r));
      }
      auto obj = std::make_unique<btCollisionObject>();
      obj->setCollisionShape(shape.get());
      obj->getWorldTransform().setOrigin(btVector3(it.pos.x, it.pos.y, it.pos.z));
      world.addCollisionObject(obj.get());
      shapes.push_back(std::move(shape));
      objects.push_back(std::move(obj));
    }
    world.updateAabbs();
  }
  ~BulletScene() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Casts one ray per origin, straight up the z axis, each iteration; `cast` gives the
// hits of one ray.
template <typename Scene, typename Cast>
void CastEvery(benchmark::State& state, Cast cast) {
  Scene scene;
  const auto origins = RayOrigins();
  size_t hits = 0;
  for (auto _ : state) {
    for (const Vec3& o : origins) hits += cast(scene, o);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits/iter"] = double(hits) / double(state.iterations());
}

// Bullet's own ray test from o to 200 units up, through the callback kind C.
template <typename C>
C BulletRay(BulletScene& scene, const Vec3& o) {
  const btVector3 from(o.x, o.y, o.z), to(o.x, o.y, o.z + 200.0f);
  C cb(from, to);
  scene.world.rayTest(from, to, cb);
  return cb;
}

void BM_ModuleRayAll(benchmark::State& state) {
  CastEvery<ModuleScene>(state, [](ModuleScene&, const Vec3& o) { return p3::CastRayAll(o, {0, 0, 1}).size(); });
}

void BM_BulletRayAll(benchmark::State& state) {
  CastEvery<BulletScene>(state, [](BulletScene& s, const Vec3& o) {
    return size_t(BulletRay<btCollisionWorld::AllHitsRayResultCallback>(s, o).m_collisionObjects.size());
  });
}

void BM_ModuleRayFirst(benchmark::State& state) {
  CastEvery<ModuleScene>(state, [](ModuleScene&, const Vec3& o) { return size_t(p3::CastRay(o, {0, 0, 1}).has_value()); });
}

void BM_BulletRayClosest(benchmark::State& state) {
  CastEvery<BulletScene>(state, [](BulletScene& s, const Vec3& o) {
    return size_t(BulletRay<btCollisionWorld::ClosestRayResultCallback>(s, o).hasHit());
  });
}

}  // namespace

BENCHMARK(BM_ModuleRayAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRayAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModuleRayFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRayClosest)->Unit(benchmark::kMicrosecond);
