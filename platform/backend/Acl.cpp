/*
 * Stores who may read and write, decides requests and converts the list to and from JSON. Grants
 * only add up: there is no entry that denies. Put keeps entries without any permission out of the
 * maps, so lists with the same grants compare equal. The setters skip invalid names silently,
 * while FromJson rejects the whole input.
 */
#include "platform/backend/Acl.h"

#include "platform/backend/Value.h"

namespace engine::backend {
namespace {
constexpr std::string_view kRolePrefix = "role:";

void Put(std::map<std::string, Permission, std::less<>>& m, std::string_view key, bool read, bool write) {
  // Taking both rights away erases the entry: setting a user to read and then to nothing leaves
  // the list as if the user had never been set.
  if (!read && !write) {
    if (auto it = m.find(key); it != m.end()) m.erase(it);
    return;
  }
  m.insert_or_assign(std::string(key), Permission{read, write});
}

Permission Find(const std::map<std::string, Permission, std::less<>>& m, std::string_view key) {
  auto it = m.find(key);
  return it == m.end() ? Permission{} : it->second;
}

json::Value PermissionJson(Permission p) {
  json::Value o = json::Value::object();
  if (p.read) o["read"] = true;
  if (p.write) o["write"] = true;
  return o;
}

// Strict on purpose of form: an unknown key or a non-boolean value fails the whole object. A
// missing flag counts as false, so {} is valid and grants nothing.
std::optional<Permission> PermissionFromJson(const json::Value& j) {
  if (!j.is_object()) return std::nullopt;
  Permission p;
  for (const auto& [k, v] : j.items()) {
    if (!v.is_boolean()) return std::nullopt;
    if (k == "read") {
      p.read = v.get<bool>();
    } else if (k == "write") {
      p.write = v.get<bool>();
    } else {
      return std::nullopt;
    }
  }
  return p;
}
}  // namespace

bool IsRoleName(std::string_view role) {
  if (role.empty() || role.size() > kMaxNameLength) return false;
  for (char c : role) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

Acl& Acl::SetPublic(bool read, bool write) {
  m_public = {read, write};
  return *this;
}

Acl& Acl::SetUser(std::string_view userId, bool read, bool write) {
  if (IsObjectId(userId)) Put(m_users, userId, read, write);
  return *this;
}

Acl& Acl::SetRole(std::string_view role, bool read, bool write) {
  if (IsRoleName(role)) Put(m_roles, role, read, write);
  return *this;
}

Permission Acl::UserAccess(std::string_view userId) const { return Find(m_users, userId); }
Permission Acl::RoleAccess(std::string_view role) const { return Find(m_roles, role); }

// The first match among public, user and role entries decides. With public read and a user entry
// of write only, that user can do both; write alone does not imply read.
bool Acl::Grants(const Principal& who, bool write) const {
  auto ok = [write](Permission p) { return write ? p.write : p.read; };
  if (ok(m_public)) return true;
  // An empty id means nobody is logged in, so only public and role grants can apply.
  if (!who.userId.empty() && ok(UserAccess(who.userId))) return true;
  for (const auto& r : who.roles) {
    if (ok(RoleAccess(r))) return true;
  }
  return false;
}

json::Value Acl::ToJson() const {
  json::Value o = json::Value::object();
  if (m_public.read || m_public.write) o["*"] = PermissionJson(m_public);
  for (const auto& [id, p] : m_users) o[id] = PermissionJson(p);
  for (const auto& [role, p] : m_roles) o[std::string(kRolePrefix) + role] = PermissionJson(p);
  return o;
}

std::optional<Acl> Acl::FromJson(const json::Value& j) {
  if (!j.is_object()) return std::nullopt;
  Acl acl;
  for (const auto& [k, v] : j.items()) {
    auto p = PermissionFromJson(v);
    if (!p) return std::nullopt;
    std::string_view key = k;
    if (key == "*") {
      acl.SetPublic(p->read, p->write);
    } else if (key.starts_with(kRolePrefix)) {
      // Checked here because SetRole would drop a bad name without a word and the parse would seem
      // to succeed. For "role:editor" the name tested is "editor".
      if (!IsRoleName(key.substr(kRolePrefix.size()))) return std::nullopt;
      acl.SetRole(key.substr(kRolePrefix.size()), p->read, p->write);
    } else {
      if (!IsObjectId(key)) return std::nullopt;
      acl.SetUser(key, p->read, p->write);
    }
  }
  return acl;
}

}  // namespace engine::backend
