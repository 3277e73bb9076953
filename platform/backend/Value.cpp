/*
 * Checks names, keeps typed fields and turns them into JSON and back. A FieldBag records removals
 * beside its current fields, so that a save can merge both into the stored row. Reading is
 * stricter than writing: ValueToJson converts what it is given, while FieldsFromJson checks each
 * name and value and gives up on the first bad one.
 */
#include "platform/backend/Value.h"

#include <array>

namespace engine::backend {
namespace {
bool Alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A field with one of these names fails IsFieldName, so it can be neither saved nor read back.
// Adding a name here makes stored objects that use it unreadable.
constexpr std::array<std::string_view, 9> kReserved = {"objectId", "createDate", "updateDate", "acl", "userName",
                                                       "password", "sessionToken", "fileName", "className"};
}  // namespace

bool IsClassName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || !Alpha(name[0])) return false;
  for (char c : name) {
    if (!Alpha(c) && !Digit(c) && c != '_') return false;
  }
  return true;
}

bool IsReservedField(std::string_view name) {
  for (auto r : kReserved) {
    if (r == name) return true;
  }
  return false;
}

bool IsFieldName(std::string_view name) { return IsClassName(name) && !IsReservedField(name); }

bool IsObjectId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    if (!Alpha(c) && !Digit(c)) return false;
  }
  return true;
}

const Value* FieldBag::Get(std::string_view key) const {
  auto it = m_fields.find(key);
  return it == m_fields.end() ? nullptr : &it->second;
}

std::optional<std::string> FieldBag::GetString(std::string_view key) const {
  const Value* v = Get(key);
  // A key of another kind gives nullopt as well; nothing is converted, so the number 5 is not read
  // as "5".
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return std::nullopt;
}

std::optional<int64_t> FieldBag::GetInt(std::string_view key) const {
  const Value* v = Get(key);
  if (const auto* i = v ? std::get_if<int64_t>(v) : nullptr) return *i;
  return std::nullopt;
}

std::optional<IntArray> FieldBag::GetIntArray(std::string_view key) const {
  const Value* v = Get(key);
  if (const auto* a = v ? std::get_if<IntArray>(v) : nullptr) return *a;
  return std::nullopt;
}

std::optional<Reference> FieldBag::GetReference(std::string_view key) const {
  const Value* v = Get(key);
  if (const auto* r = v ? std::get_if<Reference>(v) : nullptr) return *r;
  return std::nullopt;
}

void FieldBag::Set(std::string key, Value value) {
  // Setting a key takes back its pending removal, so a key is not in both sets when Merge reads
  // them.
  if (auto it = m_removed.find(key); it != m_removed.end()) m_removed.erase(it);
  m_fields.insert_or_assign(std::move(key), std::move(value));
}

bool FieldBag::Add(std::string key, Value value) {
  if (Contains(key)) return false;
  Set(std::move(key), std::move(value));
  return true;
}

bool FieldBag::Remove(std::string_view key) {
  auto it = m_fields.find(key);
  if (it == m_fields.end()) return false;
  // The name is copied before the erase, which destroys the key that the iterator points to. A key
  // that was absent leaves no removal behind.
  m_removed.emplace(it->first);
  m_fields.erase(it);
  return true;
}

json::Value ValueToJson(const Value& v) {
  // std::visit needs an overload for each kind in Value, so a new kind does not compile until it
  // is handled here.
  struct Visit {
    json::Value operator()(const std::string& s) const { return s; }
    json::Value operator()(int64_t i) const { return i; }
    json::Value operator()(const IntArray& a) const {
      json::Value arr = json::Value::array();
      for (int64_t i : a) arr.push_back(i);
      return arr;
    }
    json::Value operator()(const Reference& r) const {
      json::Value o = json::Value::object();
      o["__ref"] = r.className;
      o["id"] = r.objectId;
      return o;
    }
  };
  return std::visit(Visit{}, v);
}

std::optional<Value> ValueFromJson(const json::Value& j) {
  if (j.is_string()) return Value(j.get<std::string>());
  // A number such as 1.5 is not an integer and falls through to nullopt; one outside the int64_t
  // range is refused by the read.
  if (j.is_number_integer()) {
    int64_t i = 0;
    if (!json::ReadInt64(j, i)) return std::nullopt;
    return Value(i);
  }
  if (j.is_array()) {
    IntArray a;
    a.reserve(j.size());
    for (const auto& e : j) {
      int64_t i = 0;
      // One element that is no integer rejects the array: [1, "2"] gives nullopt, not [1].
      if (!e.is_number_integer() || !json::ReadInt64(e, i)) return std::nullopt;
      a.push_back(i);
    }
    return Value(std::move(a));
  }
  // Exactly these two keys make a reference. An object with a third key, or any other object, is
  // refused.
  if (j.is_object() && j.size() == 2 && j.contains("__ref") && j.contains("id")) {
    const auto& c = j["__ref"];
    const auto& id = j["id"];
    if (!c.is_string() || !id.is_string()) return std::nullopt;
    Reference r{c.get<std::string>(), id.get<std::string>()};
    if (!IsClassName(r.className) || !IsObjectId(r.objectId)) return std::nullopt;
    return Value(std::move(r));
  }
  return std::nullopt;
}

json::Value FieldsToJson(const Fields& fields) {
  json::Value o = json::Value::object();
  for (const auto& [k, v] : fields) o[k] = ValueToJson(v);
  return o;
}

std::optional<Fields> FieldsFromJson(const json::Value& j) {
  if (!j.is_object()) return std::nullopt;
  Fields out;
  for (const auto& [k, v] : j.items()) {
    if (!IsFieldName(k)) return std::nullopt;
    auto value = ValueFromJson(v);
    if (!value) return std::nullopt;
    out.insert_or_assign(k, std::move(*value));
  }
  return out;
}

}  // namespace engine::backend
