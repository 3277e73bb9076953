#pragma once
// Every live object of a class, for a question asked often whose answer lies in a few of
// them rather than in the whole tree. A class inherits it privately (copies count too) and
// casts the entries back to itself.
#include <algorithm>
#include <vector>

template <typename Tag>
class LiveSet {
 protected:
  LiveSet() { Entries().push_back(this); }
  LiveSet(const LiveSet&) : LiveSet() {}
  LiveSet& operator=(const LiveSet&) { return *this; }
  ~LiveSet() {
    auto& all = Entries();
    all.erase(std::find(all.begin(), all.end(), this));
  }
  static std::vector<LiveSet*>& Entries() {
    static std::vector<LiveSet*> all;
    return all;
  }
};
