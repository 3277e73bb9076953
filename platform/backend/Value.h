#pragma once
// Field values of records, users and installations: string, 64-bit integer, array of
// 64-bit integers, or a reference to a record.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/Json.h"

namespace engine::backend {

struct Reference {
  std::string className;
  std::string objectId;
  bool operator==(const Reference&) const = default;
};

using IntArray = std::vector<int64_t>;
using Value = std::variant<std::string, int64_t, IntArray, Reference>;
using Fields = std::map<std::string, Value, std::less<>>;

inline constexpr size_t kMaxNameLength = 100;

// [A-Za-z][A-Za-z0-9_]*, at most kMaxNameLength characters.
bool IsClassName(std::string_view name);
// The class-name rule, minus the names the service keeps for itself.
bool IsFieldName(std::string_view name);
bool IsReservedField(std::string_view name);
// Object ids as the service makes them: [A-Za-z0-9]{1,64}.
bool IsObjectId(std::string_view id);

// Named values with get, set, contains, add and remove.
class FieldBag {
 public:
  bool Contains(std::string_view key) const { return m_fields.find(key) != m_fields.end(); }
  const Value* Get(std::string_view key) const;
  // nullopt when the key is absent or holds another kind.
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<int64_t> GetInt(std::string_view key) const;
  std::optional<IntArray> GetIntArray(std::string_view key) const;
  std::optional<Reference> GetReference(std::string_view key) const;

  void Set(std::string key, Value value);
  // Adds a key that is not there yet; false (nothing changed) when it is.
  bool Add(std::string key, Value value);
  // The removal reaches the service with the next save.
  bool Remove(std::string_view key);

  const Fields& AllFields() const { return m_fields; }
  const std::set<std::string, std::less<>>& RemovedKeys() const { return m_removed; }
  // Takes the service's view: every field as given, no pending removals.
  void ReplaceFields(Fields fields) {
    m_fields = std::move(fields);
    m_removed.clear();
  }

 private:
  Fields m_fields;
  std::set<std::string, std::less<>> m_removed;
};

// The stored form: {"name":"text","count":3,"pig":[0,0],"ref":{"__ref":"Class","id":"..."}}.
json::Value ValueToJson(const Value& v);
std::optional<Value> ValueFromJson(const json::Value& j);
json::Value FieldsToJson(const Fields& fields);
// nullopt when the text is not an object of well-formed values with valid names.
std::optional<Fields> FieldsFromJson(const json::Value& j);

}  // namespace engine::backend
