/*
 * Implements the shortcuts of five node properties with four helpers and a macro. Each public
 * method passes its node, a getter and setter pair and the new numbers to one helper, which builds
 * the result in the shared vector and hands it to the setter.
 */
#include "framework/TransformExtension.h"

#include "platform/core/Node.h"

namespace {

using engine::Node;
using engine::Vec3;

// A pair of member function pointers, so that one helper serves any of the properties; getter and
// setter must belong to the same property and space.
struct Property {
  Vec3 (Node::*get)() const;
  void (Node::*set)(const Vec3&);
};
constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kLocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property kEulerAngles{&Node::Euler, &Node::SetEuler};
constexpr Property kLocalEulerAngles{&Node::LocalEuler, &Node::SetLocalEuler};

// The one helper that does not read the old value, as all three coordinates are replaced.
void SetAll(Node* t, const Property& p, float x, float y, float z) {
  if (!t) return;
  TransformExtension::vector3 = Vec3(x, y, z);
  (t->*p.set)(TransformExtension::vector3);
}
void AddAll(Node* t, const Property& p, float x, float y, float z) {
  if (!t) return;
  TransformExtension::vector3 = (t->*p.get)() + Vec3(x, y, z);
  (t->*p.set)(TransformExtension::vector3);
}
// Reads the whole property first because the setter takes all three coordinates: Y set to 7 on (1,
// 2, 3) writes (1, 7, 3).
void SetOne(Node* t, const Property& p, int axis, float v) {
  if (!t) return;
  TransformExtension::vector3 = (t->*p.get)();
  TransformExtension::vector3[axis] = v;
  (t->*p.set)(TransformExtension::vector3);
}
// The same read and write back, but adding: 7 on axis 1 of (1, 2, 3) writes (1, 9, 3).
void AddOne(Node* t, const Property& p, int axis, float v) {
  if (!t) return;
  TransformExtension::vector3 = (t->*p.get)();
  TransformExtension::vector3[axis] += v;
  (t->*p.set)(TransformExtension::vector3);
}

}  // namespace

// The eight shortcuts of one property.
#define TRANSFORM_EXTENSION_PROPERTY(Name, prop)                                                                  \
  void TransformExtension::Set##Name(Node* t, float x, float y, float z) { SetAll(t, prop, x, y, z); }            \
  void TransformExtension::Set##Name##X(Node* t, float x) { SetOne(t, prop, 0, x); }                              \
  void TransformExtension::Set##Name##Y(Node* t, float y) { SetOne(t, prop, 1, y); }                              \
  void TransformExtension::Set##Name##Z(Node* t, float z) { SetOne(t, prop, 2, z); }                              \
  void TransformExtension::Add##Name(Node* t, float x, float y, float z) { AddAll(t, prop, x, y, z); }            \
  void TransformExtension::Add##Name##X(Node* t, float x) { AddOne(t, prop, 0, x); }                              \
  void TransformExtension::Add##Name##Y(Node* t, float y) { AddOne(t, prop, 1, y); }                              \
  void TransformExtension::Add##Name##Z(Node* t, float z) { AddOne(t, prop, 2, z); }

// Each use defines eight methods, forty in all; their names must match the declarations in the
// header.
TRANSFORM_EXTENSION_PROPERTY(Position, kPosition)
TRANSFORM_EXTENSION_PROPERTY(LocalPosition, kLocalPosition)
TRANSFORM_EXTENSION_PROPERTY(LocalScale, kLocalScale)
TRANSFORM_EXTENSION_PROPERTY(EulerAngles, kEulerAngles)
TRANSFORM_EXTENSION_PROPERTY(LocalEulerAngles, kLocalEulerAngles)

#undef TRANSFORM_EXTENSION_PROPERTY
