#pragma once
// Pointer events: what a hit is, the event data handlers receive and the handler
// interfaces components implement. A handler of a kind is looked for from the hit node
// upwards; the first node with an enabled component implementing it gets the event
// (every such component on that node, in component order).
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
namespace engine::render {
class Camera;
}

namespace engine::ui {

class Canvas;

enum class HitSource : int { Ui = 0, Collider2D = 1, Collider3D = 2 };

struct PointerHit {
  Ref<Node> node;
  Vec3 worldPoint{0.0f};
  float distance = 0.0f;  // along the camera ray; 0 on overlay canvases
  Vec2 screenPosition{0.0f};
  HitSource source = HitSource::Ui;
  Ref<Canvas> canvas;          // UI hits
  Ref<render::Camera> camera;  // null for overlay canvases
  explicit operator bool() const { return bool(node); }
};

enum class PointerEventKind : int { Enter = 0, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };
const char* PointerEventKindName(PointerEventKind k);

struct PointerEventData {
  Vec2 position{0.0f};
  Vec2 delta{0.0f};  // since the last frame
  Vec2 pressPosition{0.0f};
  Ref<Node> enteredNode;   // the front-most node entered
  Ref<Node> pressNode;     // what took the press (down handler, else click handler, else the hit)
  Ref<Node> rawPressNode;  // the node hit at the press
  Ref<Node> dragNode;      // the drag handler's node
  PointerHit currentHit;
  PointerHit pressHit;
  std::vector<Ref<Node>> hovered;  // entered nodes, front-most hit's chain upwards
  int clickCount = 0;
  double clickTime = 0.0;  // real seconds of the last click
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
  void Use() { used = true; }
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& /*e*/) {}
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& /*e*/) {}
};

// Whether the node itself has an enabled handler of that kind.
bool HasHandler(const Node* n, PointerEventKind kind);
// The first node from n upwards with a handler of that kind; null when none.
Node* FindHandler(Node* n, PointerEventKind kind);
// Calls the handlers of that kind on exactly this node; false when it has none.
bool ExecuteOn(Node* n, PointerEventKind kind, PointerEventData& data);
// Delivers a synthesised event up the hierarchy; returns the node that handled it.
Node* SendPointerEvent(Node* n, PointerEventKind kind, PointerEventData& data);

}  // namespace engine::ui
