#pragma once
// Queries: equality conditions (all must hold) over one class, answered in creation
// order. "objectId" compares the object id; any other key a field.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Value.h"

namespace engine::backend {

class Query {
 public:
  static constexpr int kDefaultLimit = 100;
  static constexpr int kMaxLimit = 1000;

  explicit Query(std::string className) : m_className(std::move(className)) {}

  Query& WhereEqualTo(std::string key, Value value) {
    m_conditions.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  // Clamped to 1..kMaxLimit.
  Query& Limit(int n) {
    m_limit = n < 1 ? 1 : (n > kMaxLimit ? kMaxLimit : n);
    return *this;
  }

  const std::string& ClassName() const { return m_className; }
  const std::vector<std::pair<std::string, Value>>& Conditions() const { return m_conditions; }
  int MaxResults() const { return m_limit; }

 private:
  std::string m_className;
  std::vector<std::pair<std::string, Value>> m_conditions;
  int m_limit = kDefaultLimit;
};

// Files: every readable file, or those whose "fileName" equals a name.
struct FileQuery {
  std::optional<std::string> fileName;
  int limit = Query::kDefaultLimit;

  static FileQuery All() { return {}; }
  static FileQuery ByName(std::string name) { return {std::move(name), Query::kDefaultLimit}; }
};

}  // namespace engine::backend
