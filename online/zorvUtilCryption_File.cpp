// The file forms of the container.
#include <fstream>
#include <system_error>

#include "online/zorvUtilCryption.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

bool Fail(zorvUtilCryption::eERROR_LIST* error, zorvUtilCryption::eERROR_LIST e) {
  if (error) *error = e;
  return false;
}

// Lets a function that returns an optional report FILE and give back null in one statement.
std::nullopt_t Unread(zorvUtilCryption::eERROR_LIST* error) {
  Fail(error, zorvUtilCryption::eERROR_LIST::FILE);
  return std::nullopt;
}

// Written beside the target and renamed over it: a failed write leaves the old file.
bool WriteReplacing(const fs::path& path, const zorvUtilCryption::Bytes& data) {
  std::error_code ec;
  // A target that already exists has its folder, so only a new path needs one made. The error code
  // is not examined; the write's result tells the caller.
  if (path.has_parent_path() && !fs::exists(path, ec)) fs::create_directories(path.parent_path(), ec);
  return engine::files::WriteAtomic(path, data);
}

}  // namespace

bool zorvUtilCryption::EncryptToBinaryFile(std::string_view org, const fs::path& filepath, std::string_view pass,
                                           std::optional<std::string_view> header, eERROR_LIST* error) {
  if (filepath.empty()) return false;
  auto data = CreateEncryptBinary(org, pass, header);
  if (!data) return Fail(error, eERROR_LIST::NO_PASS);
  if (!WriteReplacing(filepath, *data)) return Fail(error, eERROR_LIST::FILE);
  if (error) *error = eERROR_LIST::NONE;
  return true;
}

std::optional<std::string> zorvUtilCryption::DecryptFromBinaryFile(const fs::path& filepath,
                                                                   std::optional<std::string>& header,
                                                                   std::string_view pass, eERROR_LIST* error) {
  // Set before the early exits, so a missing or unreadable file leaves a present but empty header.
  // CreateDecryptString later resets it and decides for itself.
  header = std::string();
  std::error_code ec;
  // No file is not reported as an error: `error` keeps the value it had, so a caller that reads it
  // after a null should set it beforehand.
  if (filepath.empty() || !fs::is_regular_file(filepath, ec)) return std::nullopt;
  const auto size = fs::file_size(filepath, ec);
  if (ec || size > kMaxFileBytes) return Unread(error);
  Bytes data(static_cast<std::size_t>(size));
  std::ifstream in(filepath, std::ios::binary);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // Catches a failed open as well as a file that became shorter after its size was taken. An empty
  // file passes and ends as SHORT_LENGTH in CreateDecryptString.
  if (!in) return Unread(error);
  return CreateDecryptString(data, header, pass, error);
}

std::optional<std::string> zorvUtilCryption::DecryptFromBinaryFile(const fs::path& filepath, std::string_view pass) {
  std::optional<std::string> header;
  return DecryptFromBinaryFile(filepath, header, pass);
}
