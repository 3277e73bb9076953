/*
 * Offers the same eight static methods for each of five transform properties: set or add, for all
 * coordinates or a single one. The caller passes the node with each call, and nothing is
 * remembered about it. A change to one coordinate still writes the whole property, with the other
 * two as just read.
 */
#pragma once
// Shortcuts that change one coordinate (or all three) of a node's position, scale or
// rotation. Every new value is built in the shared scratch vector before it is written,
// so the shortcuts are not re-entrant. A null transform is left alone.
#include "platform/math/Vec.h"

namespace engine {
// A declaration is enough here, as the methods take only pointers to it.
class Node;
}

class TransformExtension {
 public:
  // Keeps the last vector written until the next call with a node replaces it. All callers share
  // it, so keep the calls on one thread.
  inline static engine::Vec3 vector3{0.0f};

  // world position
  static void SetPosition(engine::Node* transform, float x, float y, float z);
  static void SetPositionX(engine::Node* transform, float x);
  static void SetPositionY(engine::Node* transform, float y);
  static void SetPositionZ(engine::Node* transform, float z);
  // Moves along the world axes, whatever the node's own rotation is.
  static void AddPosition(engine::Node* transform, float x, float y, float z);
  static void AddPositionX(engine::Node* transform, float x);
  static void AddPositionY(engine::Node* transform, float y);
  static void AddPositionZ(engine::Node* transform, float z);
  // local position
  static void SetLocalPosition(engine::Node* transform, float x, float y, float z);
  // Local values are relative to the parent node, so the same number can mean another place in the
  // world.
  static void SetLocalPositionX(engine::Node* transform, float x);
  static void SetLocalPositionY(engine::Node* transform, float y);
  static void SetLocalPositionZ(engine::Node* transform, float z);
  static void AddLocalPosition(engine::Node* transform, float x, float y, float z);
  static void AddLocalPositionX(engine::Node* transform, float x);
  static void AddLocalPositionY(engine::Node* transform, float y);
  static void AddLocalPositionZ(engine::Node* transform, float z);
  // local scale
  static void SetLocalScale(engine::Node* transform, float x, float y, float z);
  static void SetLocalScaleX(engine::Node* transform, float x);
  static void SetLocalScaleY(engine::Node* transform, float y);
  static void SetLocalScaleZ(engine::Node* transform, float z);
  // Adds to the factors and does not multiply them: 0.5 added to a scale of 2 gives 2.5, not 1.
  static void AddLocalScale(engine::Node* transform, float x, float y, float z);
  static void AddLocalScaleX(engine::Node* transform, float x);
  static void AddLocalScaleY(engine::Node* transform, float y);
  static void AddLocalScaleZ(engine::Node* transform, float z);
  // world rotation in Euler degrees
  static void SetEulerAngles(engine::Node* transform, float x, float y, float z);
  static void SetEulerAnglesX(engine::Node* transform, float x);
  static void SetEulerAnglesY(engine::Node* transform, float y);
  static void SetEulerAnglesZ(engine::Node* transform, float z);
  // Adds angle by angle and does not compose two rotations: (30, 0, 0) added to (0, 90, 0) writes
  // (30, 90, 0).
  static void AddEulerAngles(engine::Node* transform, float x, float y, float z);
  static void AddEulerAnglesX(engine::Node* transform, float x);
  static void AddEulerAnglesY(engine::Node* transform, float y);
  static void AddEulerAnglesZ(engine::Node* transform, float z);
  // local rotation in Euler degrees
  static void SetLocalEulerAngles(engine::Node* transform, float x, float y, float z);
  static void SetLocalEulerAnglesX(engine::Node* transform, float x);
  static void SetLocalEulerAnglesY(engine::Node* transform, float y);
  static void SetLocalEulerAnglesZ(engine::Node* transform, float z);
  // The sum is not wrapped here: 20 added to a read angle of 350 passes 370 to the setter.
  static void AddLocalEulerAngles(engine::Node* transform, float x, float y, float z);
  static void AddLocalEulerAnglesX(engine::Node* transform, float x);
  static void AddLocalEulerAnglesY(engine::Node* transform, float y);
  static void AddLocalEulerAnglesZ(engine::Node* transform, float z);
};
