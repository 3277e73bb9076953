#pragma once
// Access lists: read and write per user (by object id), per role and for everyone.
// The service checks them on every request; the client only carries them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/Json.h"

namespace engine::backend {

struct Permission {
  bool read = false;
  bool write = false;
  bool operator==(const Permission&) const = default;
};

// Who asks: a user's object id (empty when nobody is logged in) and its roles.
struct Principal {
  std::string userId;
  std::vector<std::string> roles;
};

// Role names: [A-Za-z0-9_]{1,100}.
bool IsRoleName(std::string_view role);

class Acl {
 public:
  static Acl PublicReadWrite() { return Acl().SetPublic(true, true); }
  static Acl PublicRead() { return Acl().SetPublic(true, false); }

  Acl& SetPublic(bool read, bool write);
  Acl& SetUser(std::string_view userId, bool read, bool write);
  Acl& SetRole(std::string_view role, bool read, bool write);

  Permission PublicAccess() const { return m_public; }
  Permission UserAccess(std::string_view userId) const;
  Permission RoleAccess(std::string_view role) const;

  bool CanRead(const Principal& who) const { return Grants(who, false); }
  bool CanWrite(const Principal& who) const { return Grants(who, true); }

  // {"*":{"read":true,"write":false},"<userId>":{...},"role:admin":{...}}
  json::Value ToJson() const;
  // nullopt for anything but that form with valid ids and role names.
  static std::optional<Acl> FromJson(const json::Value& j);

  bool operator==(const Acl&) const = default;

 private:
  bool Grants(const Principal& who, bool write) const;

  Permission m_public;
  std::map<std::string, Permission, std::less<>> m_users;
  std::map<std::string, Permission, std::less<>> m_roles;
};

}  // namespace engine::backend
