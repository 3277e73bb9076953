#pragma once
// What the operator puts on the server before anyone plays: roles with their members,
// records with fixed object ids, and files whose bytes come from a folder. Applying a
// seed again overwrites the same objects, so every start may apply it.
//
//   {"roles":   [{"name": "admin", "users": ["operator"]}],
//    "records": [{"class": "GameSetting", "objectId": "GameSetting0001",
//                 "fields": {"newday": 7}, "acl": {"*": {"read": true, "write": false}}}],
//    "files":   [{"name": "newslist_en.json", "path": "backend/newslist_en.json",
//                 "acl": {"*": {"read": true, "write": false}}}]}
//
// Field values and access lists use the stored forms of Value.h and Acl.h; a file's
// path is relative to the files folder and may not leave it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Objects.h"
#include "platform/crypto/Bytes.h"

namespace engine::backend {

class Server;

struct SeedRole {
  std::string name;
  std::vector<std::string> users;  // user names; those not signed up are skipped
};

struct SeedFile {
  std::string name;
  crypto::Bytes data;
  Acl acl;
};

class Seed {
 public:
  static constexpr size_t kMaxSeedBytes = size_t(1) << 20;

  // The whole seed or nothing: nullopt with the reason in `error`.
  static std::optional<Seed> Parse(std::string_view json, const std::filesystem::path& filesRoot,
                                   std::string* error = nullptr);
  // Reads and applies a seed file; a missing or malformed one is an Error and leaves
  // the server as it was.
  static bool ApplyFile(Server& server, const std::filesystem::path& seedFile,
                        const std::filesystem::path& filesRoot);

  // Through the operator's side of the server; false (Error) when the server refused
  // an object (the ones before it stay).
  bool ApplyTo(Server& server) const;

  std::vector<SeedRole> roles;
  std::vector<Record> records;
  std::vector<SeedFile> files;
};

}  // namespace engine::backend
