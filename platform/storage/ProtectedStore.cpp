#include "platform/storage/ProtectedStore.h"

#include <unistd.h>

#include <bit>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr char kMagic[8] = {'W', 'F', 'S', 'E', 'C', '0', '1', '\n'};
constexpr size_t kMaxFile = size_t(64) << 20;

void PutU32(crypto::Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutBytes(crypto::Bytes& b, std::string_view s) {
  PutU32(b, static_cast<uint32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

struct Reader {
  crypto::ByteView d;
  size_t at = 0;
  bool U32(uint32_t& v) {
    if (d.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(d[at + i]) << (8 * i);
    at += 4;
    return true;
  }
  bool Str(std::string& s) {
    uint32_t n;
    if (!U32(n) || d.size() - at < n) return false;
    s.assign(reinterpret_cast<const char*>(d.data() + at), n);
    at += n;
    return true;
  }
};
}  // namespace

// Layout: magic, count, then per entry kind byte, key, value (length-prefixed), then a
// CRC-32 of everything before it so that a torn or tampered file is noticed.
crypto::Bytes ProtectedStore::Encode(const PrefMap& values) {
  crypto::Bytes b(kMagic, kMagic + sizeof kMagic);
  PutU32(b, static_cast<uint32_t>(values.size()));
  std::map<std::string_view, const PrefValue*> sorted;
  for (const auto& [key, v] : values) sorted.emplace(key, &v);
  for (const auto& [key, vp] : sorted) {
    const PrefValue& v = *vp;
    b.push_back(static_cast<uint8_t>(KindOf(v)));
    PutBytes(b, key);
    if (auto* i = std::get_if<int32_t>(&v)) {
      PutU32(b, 4);
      PutU32(b, static_cast<uint32_t>(*i));
    } else if (auto* f = std::get_if<float>(&v)) {
      PutU32(b, 4);
      PutU32(b, std::bit_cast<uint32_t>(*f));
    } else {
      PutBytes(b, std::get<std::string>(v));
    }
  }
  PutU32(b, crypto::Crc32(b));
  return b;
}

bool ProtectedStore::Decode(crypto::ByteView data, PrefMap& out) {
  out.clear();
  if (data.size() < sizeof kMagic + 8 || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return false;
  Reader crcReader{data, data.size() - 4};
  uint32_t crc;
  crcReader.U32(crc);
  if (crypto::Crc32(data.first(data.size() - 4)) != crc) return false;
  Reader r{data.first(data.size() - 4), sizeof kMagic};
  uint32_t count;
  if (!r.U32(count)) return false;
  for (uint32_t n = 0; n < count; ++n) {
    if (r.at >= r.d.size()) return false;
    auto kind = PrefKindFromCode(r.d[r.at++]);
    std::string key, raw;
    if (!kind || !r.Str(key) || !r.Str(raw)) return false;
    if (*kind == PrefKind::String) {
      out.insert_or_assign(std::move(key), PrefValue(std::move(raw)));
      continue;
    }
    if (raw.size() != 4) return false;
    Reader vr{crypto::AsBytes(raw)};
    uint32_t bits;
    vr.U32(bits);
    if (*kind == PrefKind::Int) out.insert_or_assign(std::move(key), PrefValue(static_cast<int32_t>(bits)));
    else out.insert_or_assign(std::move(key), PrefValue(std::bit_cast<float>(bits)));
  }
  return r.at == r.d.size();
}

void ProtectedStore::Open(const fs::path& file) {
  m_file = file;
  m_values.clear();
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  auto data = files::ReadAll(file, kMaxFile);
  if (data && Decode(*data, m_values)) return;
  m_values.clear();
  auto aside = files::MoveAside(file, "corrupt");
  Log::Error("Protected storage was unreadable and has been reset{}", aside ? "" : " (could not move it aside)");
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
