// The seal-config tool's work: plain settings file in, sealed resource out.
#include <fstream>
#include <iterator>
#include <system_error>

#include "online/zorvHeader.h"
#include "online/zorvNCMBSettingSeal.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// Gives every failure in SealFile one exit: the reason goes to the caller if it passed an error
// pointer, and the result is false.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

bool zorvNCMBSettingSeal::SealFile(const fs::path& in, const fs::path& out, std::string_view pass,
                                   std::string* error) {
  std::ifstream src(in, std::ios::binary);
  if (!src) return Fail(error, "cannot read " + in.string());
  const std::string plain((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
  auto sealed = Seal(plain, pass, error);
  if (!sealed) return false;
  // The sealed record is opened again in memory with the same pass phrase and compared with the
  // canonical text before anything touches the output path. A record that fails this check leaves
  // an existing output file as it was.
  const auto back = zorvHeader::OpenRecord(*sealed, pass);
  if (!back.IsOk() || back.m_Text != Canonical(*Parse(plain))) return Fail(error, "the sealed file does not open again");

  std::error_code ec;
  // The folder's error code isn't examined; the result of the write below decides whether the call
  // succeeds.
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  // A packaged file: readable by everyone, unlike the data folder's.
  if (!engine::files::WriteAtomic(out, *sealed, 0644)) return Fail(error, "cannot write " + out.string());
  return true;
}
