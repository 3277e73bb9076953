// Users: sign-up, log-in, log-out, save and delete, with salted password hashes.
#include "platform/backend/Password.h"
#include "platform/backend/ServerState.h"

namespace engine::backend {
namespace {
// Both limits count bytes, not characters, so a name in UTF-8 may reach the limit with fewer than
// 128 letters.
constexpr size_t kMaxUserName = 128;
constexpr size_t kMaxPassword = 1024;

bool IsUserName(std::string_view name) {
  if (name.empty() || name.size() > kMaxUserName) return false;
  for (char c : name) {
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61, below 0x20, and
    // accented names would be refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

// One answer for an unknown name and a wrong password, so the reply does not tell which names
// exist.
Error BadCredentials() { return Error::Service(codes::kUnauthorized, "wrong user name or password"); }
}  // namespace

// Gives nullopt for a missing row and for a failed query alike. Fields that do not parse come back
// empty rather than failing the load.
std::optional<User> Server::State::LoadUser(std::string_view objectId) {
  SqlStatement q(Handle(), "SELECT user_name, fields, created, updated FROM users WHERE object_id = ?1");
  q.Text(1, objectId);
  if (!q.Next()) return std::nullopt;
  auto j = json::Parse(q.ColText(1));
  auto fields = j ? FieldsFromJson(*j) : std::nullopt;
  User u;
  u.SetObjectId(std::string(objectId));
  u.SetUserName(q.ColText(0));
  u.ReplaceFields(fields ? std::move(*fields) : Fields{});
  // Columns count from 0, while the bound parameters above count from 1.
  u.SetDates(FromTicks(q.ColInt(2)), FromTicks(q.ColInt(3)));
  return u;
}

Result<SignedIn> Server::SignUp(std::string_view userName, std::string_view password) {
  Result<SignedIn> r;
  if (!IsUserName(userName) || password.empty() || password.size() > kMaxPassword) {
    r.error = Error::Service(codes::kBadRequest, "invalid user name or password");
    return r;
  }
  // This early look spares the costly hashing for a taken name. It does not settle the matter: the
  // UNIQUE column does, at the insert.
  SqlStatement taken(m_state->Handle(), "SELECT 1 FROM users WHERE user_name = ?1");
  taken.Text(1, userName);
  if (taken.Next()) {
    r.error = Error::Service(codes::kDuplicate, "the user name is taken");
    return r;
  }
  // Hashing reports failure through an empty hash or salt, which must not reach the table.
  PasswordHash h = HashPassword(password, m_state->options.passwordIterations);
  if (h.hash.empty() || h.salt.empty()) {
    r.error = m_state->Failure("password hashing");
    return r;
  }
  const std::string id = NewObjectId();
  const int64_t now = NowTicks();
  // ?6 is used twice, so created and updated start equal. The fields start as '{}', an object that
  // LoadUser can parse.
  SqlStatement ins(m_state->Handle(),
                   "INSERT INTO users(object_id, user_name, salt, hash, iterations, fields, created, updated)"
                   " VALUES(?1, ?2, ?3, ?4, ?5, '{}', ?6, ?6)");
  ins.Text(1, id).Text(2, userName).Blob(3, h.salt).Blob(4, h.hash).Int(5, h.iterations).Int(6, now);
  if (!ins.Run()) {
    // Another process may have taken the name since the look above, so a constraint failure is
    // reported as a duplicate and not as a service error.
    r.error = ins.IsConstraintFailure() ? Error::Service(codes::kDuplicate, "the user name is taken")
                                        : m_state->Failure("sign-up");
    return r;
  }
  // The user is read back from its row, so the caller gets the stored dates and fields.
  auto user = m_state->LoadUser(id);
  r.value.session = m_state->NewSession(id);
  if (!user || r.value.session.empty()) {
    r.error = m_state->Failure("sign-up");
    return r;
  }
  r.value.user = std::move(*user);
  return r;
}

Result<SignedIn> Server::LogIn(std::string_view userName, std::string_view password) {
  Result<SignedIn> r;
  SqlStatement q(m_state->Handle(), "SELECT object_id, salt, hash, iterations FROM users WHERE user_name = ?1");
  q.Text(1, userName);
  PasswordHash stored;
  std::string id;
  if (q.Next()) {
    id = q.ColText(0);
    stored.salt = q.ColBlob(1);
    stored.hash = q.ColBlob(2);
    // The count stored with the hash is used, not the current option, so older passwords still
    // verify after passwordIterations changes.
    stored.iterations = static_cast<int>(q.ColInt(3));
  } else {
    // An unknown name costs the same work as a wrong password.
    stored = PasswordHash{crypto::Bytes(16, 0), crypto::Bytes(32, 0), m_state->options.passwordIterations};
  }
  // Computed before the id is tested: inside the condition, an empty id would skip it and an
  // unknown name would answer faster. The empty id alone refuses an unknown name, whatever the
  // result here.
  bool match = VerifyPassword(password, stored);
  if (id.empty() || !match) {
    r.error = BadCredentials();
    return r;
  }
  auto user = m_state->LoadUser(id);
  r.value.session = m_state->NewSession(id);
  if (!user || r.value.session.empty()) {
    r.error = m_state->Failure("log-in");
    return r;
  }
  r.value.user = std::move(*user);
  return r;
}

Error Server::LogOut(std::string_view session) {
  auto who = m_state->Resolve(session);
  if (!who.Ok()) return who.error;
  // Logging out without a session succeeds with nothing to do; an unknown token has already
  // returned its error.
  if (who.value.userId.empty()) return {};
  return m_state->EndSession(session) ? Error{} : m_state->Failure("log-out");
}

Result<User> Server::SaveUser(std::string_view session, const User& user) {
  Result<User> r;
  auto who = m_state->Resolve(session);
  if (!who.Ok() || who.value.userId.empty()) {
    r.error = who.Ok() ? Error::Service(codes::kUnauthorized, "not logged in") : who.error;
    return r;
  }
  // The session decides who is saving; the id in the passed object has to agree with it.
  if (who.value.userId != user.ObjectId()) {
    r.error = Error::Service(codes::kForbidden, "a user can only save itself");
    return r;
  }
  auto stored = m_state->LoadUser(user.ObjectId());
  if (!stored) {
    r.error = Error::Service(codes::kNotFound, "no such user");
    return r;
  }
  // Merging into the stored row keeps fields that the caller never loaded. The check comes after
  // it, because the size limit is for the whole result and not for the changes.
  Fields merged = State::Merge(stored->AllFields(), user);
  if (auto e = m_state->CheckFields(merged)) {
    r.error = e;
    return r;
  }
  // Just the fields and the date are written, so a user name altered in the passed object has no
  // effect.
  SqlStatement up(m_state->Handle(), "UPDATE users SET fields = ?1, updated = ?2 WHERE object_id = ?3");
  up.Text(1, DumpJson(FieldsToJson(merged))).Int(2, NowTicks()).Text(3, user.ObjectId());
  auto saved = up.Run() ? m_state->LoadUser(user.ObjectId()) : std::nullopt;
  if (!saved) {
    r.error = m_state->Failure("user save");
    return r;
  }
  r.value = std::move(*saved);
  return r;
}

Error Server::ChangePassword(std::string_view session, std::string_view current, std::string_view next) {
  auto who = m_state->Resolve(session);
  if (!who.Ok()) return who.error;
  if (who.value.userId.empty()) return Error::Service(codes::kUnauthorized, "not logged in");
  if (next.empty() || next.size() > kMaxPassword) return Error::Service(codes::kBadRequest, "invalid password");
  SqlStatement q(m_state->Handle(), "SELECT salt, hash, iterations FROM users WHERE object_id = ?1");
  q.Text(1, who.value.userId);
  if (!q.Next()) return Error::Service(codes::kNotFound, "no such user");
  PasswordHash stored{q.ColBlob(0), q.ColBlob(1), static_cast<int>(q.ColInt(2))};
  // A valid session is not enough: the current password must be given too.
  if (!VerifyPassword(current, stored)) return BadCredentials();
  PasswordHash h = HashPassword(next, m_state->options.passwordIterations);
  if (h.hash.empty() || h.salt.empty()) return m_state->Failure("password hashing");
  SqlStatement up(m_state->Handle(),
                  "UPDATE users SET salt = ?1, hash = ?2, iterations = ?3, updated = ?4 WHERE object_id = ?5");
  // Salt, hash and count change in one statement, as a hash verifies only with the salt and count
  // it was made with.
  up.Blob(1, h.salt).Blob(2, h.hash).Int(3, h.iterations).Int(4, NowTicks()).Text(5, who.value.userId);
  return up.Run() ? Error{} : m_state->Failure("password change");
}

Error Server::DeleteUser(std::string_view session) {
  auto who = m_state->Resolve(session);
  if (!who.Ok()) return who.error;
  if (who.value.userId.empty()) return Error::Service(codes::kUnauthorized, "not logged in");
  const std::string& id = who.value.userId;
  // Sessions go by user id, so log-ins from other devices end too, not just the calling one.
  for (const char* sql : {"DELETE FROM users WHERE object_id = ?1", "DELETE FROM sessions WHERE user_id = ?1",
                          "DELETE FROM roles WHERE user_id = ?1"}) {
    SqlStatement del(m_state->Handle(), sql);
    del.Text(1, id);
    if (!del.Run()) return m_state->Failure("user deletion");
  }
  return {};
}

std::optional<std::string> Server::UserIdOf(std::string_view userName) {
  SqlStatement q(m_state->Handle(), "SELECT object_id FROM users WHERE user_name = ?1");
  q.Text(1, userName);
  // A failed query also ends here, so nullopt does not prove that the name is free.
  if (!q.Next()) return std::nullopt;
  return q.ColText(0);
}

Error Server::AddUserToRole(std::string_view role, std::string_view userId) {
  if (!IsRoleName(role)) return Error::Service(codes::kBadRequest, "invalid role name");
  // The roles table has no foreign key, so this lookup is what keeps unknown ids out of it.
  if (!m_state->LoadUser(userId)) return Error::Service(codes::kNotFound, "no such user");
  // OR IGNORE makes a repeated grant succeed without a second row.
  SqlStatement ins(m_state->Handle(), "INSERT OR IGNORE INTO roles(role, user_id) VALUES(?1, ?2)");
  ins.Text(1, role).Text(2, userId);
  return ins.Run() ? Error{} : m_state->Failure("role");
}

}  // namespace engine::backend
