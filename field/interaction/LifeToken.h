#pragma once
// A mark that a plain record is still alive, for callbacks that outlive a call: a
// sequence's completion may come after the record's owner was unloaded with its scene.
// A copy of a record gets a token of its own, so a callback never mistakes the copy for
// the original.
#include <memory>

namespace fieldinteraction {

class LifeToken {
 public:
  LifeToken() : m_pAlive(std::make_shared<char>()) {}
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> Watch() const { return m_pAlive; }

 private:
  std::shared_ptr<char> m_pAlive;
};

}  // namespace fieldinteraction
