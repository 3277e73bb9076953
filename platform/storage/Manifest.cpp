/*
 * Reads a package manifest from JSON into plain structs and writes it back. Parsing stops at the
 * first fault and returns nothing but the reason, so a caller never sees a partly filled manifest.
 * Paths are stored in the form the path check returns.
 */
#include "platform/storage/Manifest.h"

#include <set>

#include "platform/formats/Json.h"
#include "platform/storage/Names.h"

namespace engine {
namespace {
constexpr size_t kMaxEntries = 65536;
constexpr size_t kMaxName = 256;

// Looser than a path: "Main Menu" passes, a tab fails. The unsigned type keeps UTF-8 bytes from
// 0x80 up from comparing as negative and being refused.
bool IsEntryName(std::string_view s) {
  if (s.empty() || s.size() > kMaxName) return false;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

// The pointer refers into `obj` and is valid while that value lives unchanged.
const std::string* StringField(const json::Value& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}
}  // namespace

// The result points into `assets`, so changing that vector may invalidate it.
const ManifestEntry* Manifest::Find(std::string_view name) const {
  for (const auto& e : assets) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::optional<Manifest> Manifest::Parse(std::string_view text, std::string& error) {
  auto root = json::Parse(text, 16);
  if (!root || !root->is_object()) {
    error = "manifest is not a JSON object";
    return std::nullopt;
  }
  Manifest m;
  auto assets = root->find("assets");
  if (assets == root->end() || !assets->is_array() || assets->size() > kMaxEntries) {
    error = "manifest has no asset list";
    return std::nullopt;
  }
  std::set<std::string, std::less<>> seen;
  for (const auto& a : *assets) {
    const std::string *name = nullptr, *kind = nullptr, *file = nullptr;
    if (a.is_object()) {
      name = StringField(a, "name");
      kind = StringField(a, "kind");
      file = StringField(a, "file");
    }
    if (!name || !kind || !file || !IsEntryName(*name) || !IsEntryName(*kind)) {
      // Since a bad entry ends the parse, the number accepted so far is also this entry's
      // zero-based index.
      error = "manifest entry " + std::to_string(m.assets.size()) + " is malformed";
      return std::nullopt;
    }
    auto path = names::AssetPath(*file);
    // AssetPath drops a leading "/" and would accept "/a.txt", so the original text is tested as
    // well.
    if (!path || (*file)[0] == '/') {
      error = "manifest entry '" + *name + "' has a refused file path";
      return std::nullopt;
    }
    if (!seen.insert(*name).second) {
      error = "manifest names '" + *name + "' twice";
      return std::nullopt;
    }
    m.assets.push_back({*name, *kind, *path});
  }
  // The scene list may be absent, which leaves `scenes` empty; repeated scene names are kept.
  if (auto scenes = root->find("scenes"); scenes != root->end()) {
    if (!scenes->is_array() || scenes->size() > kMaxEntries) {
      error = "manifest scene list is malformed";
      return std::nullopt;
    }
    for (const auto& s : *scenes) {
      if (!s.is_string() || !IsEntryName(s.get_ref<const std::string&>())) {
        error = "manifest scene name is malformed";
        return std::nullopt;
      }
      m.scenes.push_back(s.get<std::string>());
    }
  }
  return m;
}

std::string Manifest::ToJson() const {
  json::Value root = json::Value::object();
  json::Value list = json::Value::array();
  for (const auto& e : assets) list.push_back({{"name", e.name}, {"kind", e.kind}, {"file", e.file}});
  root["assets"] = std::move(list);
  root["scenes"] = scenes;
  return json::Dump(root);
}

}  // namespace engine
