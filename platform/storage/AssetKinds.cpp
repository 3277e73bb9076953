/*
 * Keeps the table of asset kinds by name, created on first use with the text kind already in it.
 */
#include "platform/storage/AssetKinds.h"

#include <map>

namespace engine {
namespace {
AssetKind TextKind() {
  return {std::string(TextAsset::kKind),
          {".txt", ".json", ".xml", ".csv", ".tsv", ".bytes", ".html", ".htm", ".yaml", ".fnt"},
          [](AssetSource& s) { return std::make_shared<TextAsset>(s.name, std::move(s.bytes)); },
          nullptr};
}

std::map<std::string, AssetKind, std::less<>>& Kinds() {
  static std::map<std::string, AssetKind, std::less<>> kinds = [] {
    std::map<std::string, AssetKind, std::less<>> m;
    m.emplace(std::string(TextAsset::kKind), TextKind());
    return m;
  }();
  return kinds;
}
}  // namespace

void AssetKinds::Register(AssetKind kind) {
  // Copied first, since kind is moved into the table as a whole and must keep its own name.
  std::string name = kind.name;
  Kinds().insert_or_assign(std::move(name), std::move(kind));
}

// Map entries do not move, so the pointer survives the registration of other kinds; registering
// the same name overwrites the entry in place, and Reset destroys it.
const AssetKind* AssetKinds::Find(std::string_view name) {
  auto it = Kinds().find(name);
  return it == Kinds().end() ? nullptr : &it->second;
}

void AssetKinds::Reset() {
  Kinds().clear();
  Kinds().emplace(std::string(TextAsset::kKind), TextKind());
}

}  // namespace engine
