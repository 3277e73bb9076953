/*
 * Keeps a key-value map in memory and mirrors it to one checksummed binary file. Open loads the
 * file through Decode; Put and Erase change the map first and then have Save encode the whole map
 * and replace the file. An empty file path means memory only, and Save then reports success
 * without writing. An empty map is stored as no file at all, so erasing the last key deletes it.
 */
#include "platform/storage/ProtectedStore.h"

#include <unistd.h>

#include <bit>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/Files.h"
#include "platform/storage/LittleEndian.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr char kMagic[8] = {'W', 'F', 'S', 'E', 'C', '0', '1', '\n'};
constexpr size_t kMaxFile = size_t(64) << 20;

void PutBytes(crypto::Bytes& b, std::string_view s) {
  le::Put<uint32_t>(b, static_cast<uint32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

bool GetBytes(le::Reader& r, std::string& s) {
  uint32_t n;
  return r.Int(n) && r.Str(n, s);
}
}  // namespace

// Layout: magic, count, then per entry kind byte, key, value (length-prefixed), then a
// CRC-32 of everything before it so that a torn or tampered file is noticed.
crypto::Bytes ProtectedStore::Encode(const PrefMap& values) {
  crypto::Bytes b(kMagic, kMagic + sizeof kMagic);
  le::Put<uint32_t>(b, static_cast<uint32_t>(values.size()));
  // The hash map has no fixed order; sorting by key makes the same contents give the same bytes.
  // The views and pointers stay valid because `values` is not changed here.
  std::map<std::string_view, const PrefValue*> sorted;
  for (const auto& [key, v] : values) sorted.emplace(key, &v);
  for (const auto& [key, vp] : sorted) {
    const PrefValue& v = *vp;
    b.push_back(static_cast<uint8_t>(KindOf(v)));
    PutBytes(b, key);
    if (auto* i = std::get_if<int32_t>(&v)) {
      // Numbers carry a length too, so every entry has one shape: an Int under the key "a" takes 1
      // + 4 + 1 + 4 + 4 = 14 bytes.
      le::Put<uint32_t>(b, 4);
      le::Put<uint32_t>(b, static_cast<uint32_t>(*i));
    } else if (auto* f = std::get_if<float>(&v)) {
      le::Put<uint32_t>(b, 4);
      le::Put<uint32_t>(b, std::bit_cast<uint32_t>(*f));
    } else {
      PutBytes(b, std::get<std::string>(v));
    }
  }
  // The sum is computed before Put appends it, so it covers all bytes so far and not itself.
  le::Put<uint32_t>(b, crypto::Crc32(b));
  return b;
}

bool ProtectedStore::Decode(crypto::ByteView data, PrefMap& out) {
  out.clear();
  // An empty map encodes to 16 bytes: 8 of magic, 4 of count and 4 of check sum. The size test
  // also keeps the subtractions below from wrapping.
  if (data.size() < sizeof kMagic + 8 || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return false;
  le::Reader crcReader{data, data.size() - 4};
  uint32_t crc;
  crcReader.Int(crc);
  if (crypto::Crc32(data.first(data.size() - 4)) != crc) return false;
  le::Reader r{data.first(data.size() - 4), sizeof kMagic};
  uint32_t count;
  if (!r.Int(count)) return false;
  for (uint32_t n = 0; n < count; ++n) {
    uint8_t code;
    if (!r.Int(code)) return false;
    auto kind = PrefKindFromCode(code);
    std::string key, raw;
    if (!kind || !GetBytes(r, key) || !GetBytes(r, raw)) return false;
    if (*kind == PrefKind::String) {
      out.insert_or_assign(std::move(key), PrefValue(std::move(raw)));
      continue;
    }
    if (raw.size() != 4) return false;
    le::Reader vr{crypto::AsBytes(raw)};
    uint32_t bits;
    vr.Int(bits);
    if (*kind == PrefKind::Int) out.insert_or_assign(std::move(key), PrefValue(static_cast<int32_t>(bits)));
    else out.insert_or_assign(std::move(key), PrefValue(std::bit_cast<float>(bits)));
  }
  // Bytes between the last entry and the check sum mean a writer this reader does not know.
  return r.AtEnd();
}

void ProtectedStore::Open(const fs::path& file) {
  m_file = file;
  m_values.clear();
  // A writer killed between its write and its rename leaves its temporary file behind,
  // holding a copy of the secrets.
  files::RemoveStaleTemporaries(file);
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  auto data = files::ReadAll(file, kMaxFile);
  if (data && Decode(*data, m_values)) return;
  // Decode may have stored some entries before it failed, and none of them may be served.
  m_values.clear();
  auto aside = files::MoveAside(file, "corrupt");
  Log::Error("Protected storage was unreadable and has been reset{}", aside ? "" : " (could not move it aside)");
  // Left in place, the file would fail again at the next Open.
  if (!aside) fs::remove(file, ec);
}

void ProtectedStore::OpenInMemory() {
  m_file.clear();
  m_values.clear();
}

const PrefValue* ProtectedStore::Find(std::string_view key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

bool ProtectedStore::Put(std::string_view key, PrefValue value) {
  auto it = m_values.find(key);
  if (it != m_values.end() && it->second == value) return true;
  m_values.insert_or_assign(std::string(key), std::move(value));
  return Save();
}

bool ProtectedStore::Erase(std::string_view key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return true;
  m_values.erase(it);
  return Save();
}

bool ProtectedStore::EraseAll() {
  m_values.clear();
  if (m_file.empty()) return true;
  std::error_code ec;
  // Removing a file that does not exist sets no error, so erasing twice succeeds.
  fs::remove(m_file, ec);
  if (ec) {
    Log::Error("Protected storage could not be deleted: {}", ec.message());
    return false;
  }
  return true;
}

bool ProtectedStore::Save() {
  if (m_file.empty()) return true;
  if (m_values.empty()) return EraseAll();
  return files::WriteAtomic(m_file, Encode(m_values), 0600);
}

}  // namespace engine
