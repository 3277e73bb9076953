#pragma once
// A loaded scene: an ordered list of root nodes.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Node;

class Scene final : public Object {
 public:
  Scene(std::string name, bool persistent);
  ~Scene() override;

  const std::string& Name() const { return m_name; }
  bool IsPersistent() const { return m_persistent; }
  // Roots in build order, later roots last; destroyed ones are skipped.
  std::vector<Node*> RootNodes() const;
  size_t RootCount() const { return m_roots.size(); }
  // Scaled seconds since the scene was activated.
  float Age() const;

  // Engine internals.
  Node* AddRoot(std::unique_ptr<Node> n);
  std::unique_ptr<Node> DetachRoot(Node* n);
  void SetActivatedAt(double scaledElapsed) { m_activatedAt = scaledElapsed; }
  // Node removal at the end of a frame: drops destroyed roots.
  void PurgeDestroyed();
  bool HasRoot(const Node* n) const;

 private:
  std::string m_name;
  bool m_persistent;
  double m_activatedAt = 0.0;
  std::vector<std::unique_ptr<Node>> m_roots;
};

}  // namespace engine
