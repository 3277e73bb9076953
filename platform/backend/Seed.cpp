/*
 * Reads a JSON seed of role members, records and files and puts it on a server. ApplyFile loads
 * the text, Parse turns it into a Seed, and ApplyTo hands that to the server. Parsing is all or
 * nothing: one bad entry rejects the seed before the server is touched. Applying goes in order,
 * roles, then records, then files, and stops at the first refusal, with no undo of what went in
 * before.
 */
#include "platform/backend/Seed.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/backend/Server.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace engine::backend {
namespace {

namespace fs = std::filesystem;

// A file of at most `maxBytes`, read whole; nullopt when it cannot be.
std::optional<crypto::Bytes> ReadFile(const fs::path& file, size_t maxBytes) {
  // The error_code overloads report failure instead of throwing, so a missing file simply gives
  // nullopt.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto size = fs::file_size(file, ec);
  // Checked before reading, so an oversized file is never loaded into memory.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  crypto::Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end is normal and does not set bad(); only a real read error does.
  if (in.bad()) return std::nullopt;
  return data;
}

// Relative, inside the root once links are resolved.
std::optional<fs::path> InsideRoot(const fs::path& root, std::string_view relative) {
  const fs::path rel(relative);
  // On Windows a path such as "C:x" is not absolute but has a root name, hence the separate test.
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  // Any ".." part is refused, even one that would stay inside, as in "a/../b".
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  // Resolves links in the part that exists; the rest may be missing, which ReadFile finds out
  // later.
  const fs::path full = fs::weakly_canonical(base / rel, ec);
  if (ec) return std::nullopt;
  // Compared part by part, not as text: with base /data/files, /data/files/a.png passes, while
  // /data/files2/a.png differs at the third name. A link that leads out of the folder fails here,
  // as its resolved path no longer starts with the base.
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (b != base.end()) return std::nullopt;
  return full;
}

// Null both when the key is absent and when it holds something other than a string. The pointer
// looks into the JSON value, so it is valid only as long as that value lives.
const std::string* Text(const json::Value& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

const json::Value* Member(const json::Value& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() ? &*it : nullptr;
}

// The named list of the seed; absent is empty.
bool List(const json::Value& seed, const char* key, const json::Value*& out, std::string& why) {
  // A missing list leaves `out` null, which ParseAll takes as nothing to do; a list of the wrong
  // type fails.
  out = Member(seed, key);
  if (out && !out->is_array()) {
    why = fmt::format("'{}' is not a list", key);
    return false;
  }
  return true;
}

bool ParseRole(const json::Value& j, SeedRole& role, std::string& why) {
  const std::string* name = j.is_object() ? Text(j, "name") : nullptr;
  if (!name || !IsRoleName(*name)) {
    why = "a role without a valid name";
    return false;
  }
  role.name = *name;
  const json::Value* users = Member(j, "users");
  // A role without users is accepted, but ApplyTo then has nobody to add for it.
  if (!users) return true;
  if (!users->is_array()) {
    why = fmt::format("the users of role '{}' are not a list", role.name);
    return false;
  }
  for (const auto& u : *users) {
    if (!u.is_string()) {
      why = fmt::format("a user of role '{}' is not a name", role.name);
      return false;
    }
    role.users.push_back(u.get<std::string>());
  }
  return true;
}

bool ParseAcl(const json::Value& j, const std::string& what, Acl& acl, std::string& why) {
  const json::Value* a = Member(j, "acl");
  // A missing access list is an error just like a malformed one, so a seeded object can't slip
  // through to the public default of an unset list.
  auto parsed = a ? Acl::FromJson(*a) : std::nullopt;
  if (!parsed) {
    why = fmt::format("{} has no valid access list", what);
    return false;
  }
  acl = *parsed;
  return true;
}

bool ParseRecord(const json::Value& j, Record& out, std::string& why) {
  const std::string* cls = j.is_object() ? Text(j, "class") : nullptr;
  const std::string* id = j.is_object() ? Text(j, "objectId") : nullptr;
  // The object id is required: seeded records come with fixed ids instead of getting them on save.
  if (!cls || !IsClassName(*cls) || !id || !IsObjectId(*id)) {
    why = "a record without a valid class and object id";
    return false;
  }
  const std::string what = fmt::format("record {}/{}", *cls, *id);
  const json::Value* f = Member(j, "fields");
  // Absent and malformed fields are both refused; a record without fields has to say so with an
  // empty set.
  auto fields = f ? FieldsFromJson(*f) : std::nullopt;
  if (!fields) {
    why = what + " has no valid fields";
    return false;
  }
  Acl acl;
  if (!ParseAcl(j, what, acl, why)) return false;
  // Built only after everything has been checked, so a failed parse leaves `out` alone.
  out = Record(*cls);
  out.SetObjectId(*id);
  out.ReplaceFields(std::move(*fields));
  out.SetAccessList(std::move(acl));
  return true;
}

bool ParseFile(const json::Value& j, const fs::path& root, SeedFile& out, std::string& why) {
  const std::string* name = j.is_object() ? Text(j, "name") : nullptr;
  const std::string* path = j.is_object() ? Text(j, "path") : nullptr;
  if (!name || !IsFileName(*name) || !path) {
    why = "a file without a valid name and path";
    return false;
  }
  const std::string what = fmt::format("file {}", *name);
  auto full = InsideRoot(root, *path);
  // The limit is the default one from ServerOptions, whatever options the target server was made
  // with. A path outside the root and an unreadable file end in the same message.
  auto data = full ? ReadFile(*full, ServerOptions{}.maxFileBytes) : std::nullopt;
  if (!data) {
    why = what + " names no readable file inside the files folder";
    return false;
  }
  out.name = *name;
  out.data = std::move(*data);
  // Name and data are already set if the list fails, but ParseAll drops the item in that case.
  return ParseAcl(j, what, out.acl, why);
}

// Runs `parse` over a list and stops at the first bad entry, whose reason is left in `why`.
// Entries before it stay in `out`, so the caller must discard the whole.
template <typename T, typename F>
bool ParseAll(const json::Value* list, std::vector<T>& out, std::string& why, F&& parse) {
  if (!list) return true;
  for (const auto& j : *list) {
    T item;
    if (!parse(j, item, why)) return false;
    out.push_back(std::move(item));
  }
  return true;
}

}  // namespace

std::optional<Seed> Seed::Parse(std::string_view text, const fs::path& filesRoot, std::string* error) {
  std::string why;
  auto fail = [&](std::string reason) -> std::optional<Seed> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // ApplyFile has already limited the size while reading; this covers callers that pass text
  // directly.
  if (text.size() > kMaxSeedBytes) return fail("the seed is too large");
  auto v = json::Parse(text);
  if (!v || !v->is_object()) return fail("the seed is not a JSON object");
  const json::Value *roles = nullptr, *records = nullptr, *files = nullptr;
  if (!List(*v, "roles", roles, why) || !List(*v, "records", records, why) || !List(*v, "files", files, why)) {
    return fail(why);
  }
  Seed s;
  // The three steps run left to right and stop at the first failure, so `why` tells of the first
  // bad entry only.
  if (!ParseAll(roles, s.roles, why, ParseRole) || !ParseAll(records, s.records, why, ParseRecord) ||
      !ParseAll(files, s.files, why,
                [&](const json::Value& j, SeedFile& f, std::string& w) { return ParseFile(j, filesRoot, f, w); })) {
    return fail(why);
  }
  return s;
}

bool Seed::ApplyFile(Server& server, const fs::path& seedFile, const fs::path& filesRoot) {
  auto bytes = ReadFile(seedFile, kMaxSeedBytes);
  if (!bytes) {
    Log::Error("Backend seed: cannot read {}", seedFile.string());
    return false;
  }
  std::string why;
  // The seed's file paths are read here too, so by the time ApplyTo runs all file data is in
  // memory.
  auto seed = Parse(crypto::ToString(*bytes), filesRoot, &why);
  if (!seed) {
    Log::Error("Backend seed: {} is not applied: {}", seedFile.string(), why);
    return false;
  }
  return seed->ApplyTo(server);
}

bool Seed::ApplyTo(Server& server) const {
  int members = 0;
  for (const auto& role : roles) {
    for (const auto& name : role.users) {
      auto id = server.UserIdOf(name);
      // A name without an account is skipped with a warning and doesn't fail the seed. The log
      // gives the role, not the user name.
      if (!id) {
        Log::Warning("Backend seed: role '{}' names a user who has not signed up", role.name);
        continue;
      }
      // An Error is true when it has failed, so this branch is the refusal; unlike an unknown name
      // it ends the run.
      if (auto e = server.AddUserToRole(role.name, *id)) {
        Log::Error("Backend seed: role '{}' refused a member: {}", role.name, e.ToString());
        return false;
      }
      ++members;
    }
  }
  for (const auto& r : records) {
    if (auto put = server.PutRecord(r); !put.Ok()) {
      Log::Error("Backend seed: record {}/{} refused: {}", r.ClassName(), r.ObjectId(), put.error.ToString());
      return false;
    }
  }
  for (const auto& f : files) {
    if (auto put = server.PutFile(f.name, f.data, f.acl); !put.Ok()) {
      Log::Error("Backend seed: file {} refused: {}", f.name, put.error.ToString());
      return false;
    }
  }
  // Seeding also works without a running engine; the trace is then left out. Skipped names are not
  // in the member count.
  if (Engine::HasCurrent() && Engine::Current().Tracing()) {
    Engine::Current().TraceEvent(fmt::format("backend seed: {} role members, {} records, {} files", members,
                                             records.size(), files.size()));
  }
  return true;
}

}  // namespace engine::backend
