/*
 * Turns a path into a loaded package and keeps the loaded ones in a table by name, which holds a
 * reference to each. Opening by path first resolves the folder or packed file, then registers it;
 * opening under an explicit name goes straight to registration. Closing runs the other way: the
 * package reports back through Forget, which takes it out of the table. The table has no lock
 * here, so calls must not overlap.
 */
#include "platform/storage/Packages.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Names.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::map<std::string, std::shared_ptr<Package>, std::less<>>& Table() {
  static std::map<std::string, std::shared_ptr<Package>, std::less<>> t;
  return t;
}
ENGINE_STATICS_RESET([] { Packages::CloseAll(false); });

struct Found {
  fs::path path;
  std::string name;
  bool packed = false;
};

// A folder wins over a packed file of the same name. For "content/base/" the trailing slash is
// dropped, then the folder "content/base" is tried and after it "content/base.pkg"; both give the
// name "base".
std::optional<Found> Resolve(const fs::path& given, std::string& error) {
  fs::path p = given.lexically_normal();
  if (p.has_filename() == false) p = p.parent_path();
  std::error_code ec;
  if (fs::is_directory(p, ec)) return Found{p, p.filename().string(), false};
  if (p.extension() == ".pkg" && fs::is_regular_file(p, ec)) return Found{p, p.stem().string(), true};
  fs::path withExt = p;
  withExt += ".pkg";
  if (fs::is_regular_file(withExt, ec)) return Found{withExt, p.filename().string(), true};
  error = "no package at " + given.string();
  return std::nullopt;
}

std::shared_ptr<Package> Register(const fs::path& path, const std::string& name, bool packed, std::string& error) {
  // Name and duplicate are checked before the source is opened, so a refused package costs no
  // reading.
  if (!names::IsPackageName(name)) {
    error = "refused package name '" + name + "'";
    return nullptr;
  }
  if (Table().contains(name)) {
    error = "package '" + name + "' is already loaded";
    return nullptr;
  }
  Manifest manifest;
  auto source =
      packed ? PackageSource::OpenPacked(path, manifest, error) : PackageSource::OpenFolder(path, manifest, error);
  if (!source) {
    error = "package '" + name + "': " + error;
    return nullptr;
  }
  auto p = std::make_shared<Package>(name, path, std::move(manifest), std::move(source));
  Table().emplace(name, p);
  return p;
}

std::shared_ptr<Package> OpenLogged(const fs::path& path, std::string& error) {
  error.clear();
  auto found = Resolve(path, error);
  auto p = found ? Register(found->path, found->name, found->packed, error) : nullptr;
  if (!p) Log::Error("Packages: {}", error);
  return p;
}
}  // namespace

std::shared_ptr<Package> Packages::Open(const fs::path& path) {
  std::string error;
  return OpenLogged(path, error);
}

std::shared_ptr<PackageOpenOperation> Packages::OpenAsync(const fs::path& path) {
  class Op : public PackageOpenOperation {
   public:
    explicit Op(fs::path p) : m_path(std::move(p)) {}
    bool Advance() override {
      package = OpenLogged(m_path, error);
      return true;
    }

   private:
    fs::path m_path;
  };
  auto op = std::make_shared<Op>(path);
  storage_detail::Launch(op);
  return op;
}

std::shared_ptr<Package> Packages::OpenFileAs(const fs::path& file, const std::string& name, std::string& error) {
  error.clear();
  auto p = Register(file, name, true, error);
  if (!p) Log::Error("Packages: {}", error);
  return p;
}

std::shared_ptr<Package> Packages::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Package>> Packages::Loaded() {
  std::vector<std::shared_ptr<Package>> out;
  for (auto& [name, p] : Table()) out.push_back(p);
  return out;
}

void Packages::CloseAll(bool alsoTakenObjects) {
  // Loaded returns a copy of the table, because Close leads to Forget, which erases from the table
  // and would break a loop over it. The copy also keeps each package alive during its Close.
  for (auto& p : Loaded()) p->Close(alsoTakenObjects);
  Table().clear();
}

void Packages::Forget(const Package* p) {
  auto it = Table().find(p->Name());
  // Compares the pointer too, so closing an old package cannot remove a newer one that has taken
  // its name.
  if (it != Table().end() && it->second.get() == p) Table().erase(it);
}

}  // namespace engine
