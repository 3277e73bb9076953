/*
 * Settles whether a service component stays: a duplicate is destroyed with its node, a first one
 * persists if its node has no parent.
 */
#include "data/DataServiceCheck.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

bool KeepFirstService(engine::Component& self, bool isFirst) {
  engine::Node* node = self.node();
  if (!isFirst) {
    if (node) engine::Destroy(node);
    engine::Destroy(&self);
    return false;
  }
  if (node && !node->Parent()) engine::Engine::Current().MarkPersistent(node);
  return true;
}
