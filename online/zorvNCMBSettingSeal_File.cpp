// The seal-config tool's work: plain settings file in, sealed resource out.
#include <fstream>
#include <iterator>
#include <system_error>

#include "online/zorvHeader.h"
#include "online/zorvNCMBSettingSeal.h"

namespace fs = std::filesystem;

namespace {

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
  const auto back = zorvHeader::OpenRecord(*sealed, pass);
  if (!back.IsOk() || back.m_Text != Canonical(*Parse(plain))) return Fail(error, "the sealed file does not open again");

  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  const fs::path tmp = out.string() + ".tmp";
  {
    std::ofstream dst(tmp, std::ios::binary | std::ios::trunc);
    dst.write(reinterpret_cast<const char*>(sealed->data()), static_cast<std::streamsize>(sealed->size()));
    dst.flush();
    if (!dst) {
      fs::remove(tmp, ec);
      return Fail(error, "cannot write " + out.string());
    }
  }
  fs::rename(tmp, out, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return Fail(error, "cannot replace " + out.string());
  }
  return true;
}
