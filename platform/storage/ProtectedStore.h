#pragma once
// Secrets kept apart from the preference database: one owner-only (0600) file,
// replaced atomically on every change. Values never reach the log.
#include <filesystem>

#include "platform/crypto/Bytes.h"
#include "platform/storage/PrefsDb.h"

namespace engine {

class ProtectedStore {
 public:
  // Reads the file if present; a damaged one is moved aside (Error, without contents).
  void Open(const std::filesystem::path& file);
  // Memory only: nothing is written (an unopened store, or tests).
  void OpenInMemory();

  const PrefValue* Find(std::string_view key) const;
  bool Put(std::string_view key, PrefValue value);
  bool Erase(std::string_view key);
  // Forgets every value and deletes the file.
  bool EraseAll();

  static crypto::Bytes Encode(const PrefMap& values);
  static bool Decode(crypto::ByteView data, PrefMap& out);

 private:
  bool Save();

  std::filesystem::path m_file;  // empty: memory only
  PrefMap m_values;
};

}  // namespace engine
