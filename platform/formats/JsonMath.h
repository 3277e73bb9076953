/*
 * Each specialisation of Traits here ties a math type to its JSON keys by handing key and member
 * pairs to WriteObject and ReadObject. Write passes the members by value of a const object, while
 * Read passes the same members as targets to fill. The two lists in a type must name the same
 * keys, or text written by one is not matched by the other. Nothing is scaled, normalised or
 * range-checked in these bodies.
 */
#pragma once
// The math module's types in the plain-record JSON form: vectors and quaternions by
// component ({"x","y","z"} for Vec3, {"x","y","z","w"} for Quat), colours as
// {"r","g","b","a"} (Rgba8 channels as integers), Rect as {"x","y","width","height"}.
#include <string>

#include "platform/formats/JsonTraits.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"

namespace engine::json {

// Partial on the qualifier, so packed and aligned glm variants share one form; the component type
// is fixed to float, so integer vectors do not match.
template <glm::qualifier Q>
struct Traits<glm::vec<2, float, Q>> {
  using V = glm::vec<2, float, Q>;
  static void Write(std::string& out, const V& v) { WriteObject(out, "x", v.x, "y", v.y); }
  template <typename In>
  static bool Read(In& in, V& v) { return ReadObject(in, "x", v.x, "y", v.y); }
};

template <glm::qualifier Q>
struct Traits<glm::vec<3, float, Q>> {
  using V = glm::vec<3, float, Q>;
  static void Write(std::string& out, const V& v) { WriteObject(out, "x", v.x, "y", v.y, "z", v.z); }
  template <typename In>
  static bool Read(In& in, V& v) { return ReadObject(in, "x", v.x, "y", v.y, "z", v.z); }
};

template <glm::qualifier Q>
struct Traits<glm::vec<4, float, Q>> {
  using V = glm::vec<4, float, Q>;
  static void Write(std::string& out, const V& v) {
    WriteObject(out, "x", v.x, "y", v.y, "z", v.z, "w", v.w);
  }
  template <typename In>
  static bool Read(In& in, V& v) { return ReadObject(in, "x", v.x, "y", v.y, "z", v.z, "w", v.w); }
};

// Members are named one by one, so the form does not depend on glm's quaternion order, whose
// constructor takes w first. The keys equal those of the four-component vector, so only the target
// type tells them apart.
template <glm::qualifier Q>
struct Traits<glm::qua<float, Q>> {
  using V = glm::qua<float, Q>;
  static void Write(std::string& out, const V& v) {
    WriteObject(out, "x", v.x, "y", v.y, "z", v.z, "w", v.w);
  }
  template <typename In>
  static bool Read(In& in, V& v) { return ReadObject(in, "x", v.x, "y", v.y, "z", v.z, "w", v.w); }
};

template <>
struct Traits<Color> {
  static void Write(std::string& out, const Color& c) {
    WriteObject(out, "r", c.r, "g", c.g, "b", c.b, "a", c.a);
  }
  template <typename In>
  static bool Read(In& in, Color& c) {
    return ReadObject(in, "r", c.r, "g", c.g, "b", c.b, "a", c.a);
  }
};

// Same keys as Color with no conversion between the two channel scales, so changing a field from
// one type to the other changes what stored numbers mean.
template <>
struct Traits<Rgba8> {
  static void Write(std::string& out, const Rgba8& c) {
    WriteObject(out, "r", c.r, "g", c.g, "b", c.b, "a", c.a);
  }
  template <typename In>
  static bool Read(In& in, Rgba8& c) {
    return ReadObject(in, "r", c.r, "g", c.g, "b", c.b, "a", c.a);
  }
};

template <>
struct Traits<Rect> {
  static void Write(std::string& out, const Rect& r) {
    WriteObject(out, "x", r.x, "y", r.y, "width", r.width, "height", r.height);
  }
  template <typename In>
  static bool Read(In& in, Rect& r) {
    return ReadObject(in, "x", r.x, "y", r.y, "width", r.width, "height", r.height);
  }
};

}  // namespace engine::json
