/*
 * Seals text into the record container and opens it again. Sealing goes from CreateEncryptBinary
 * through EncryptAesBinary to the cipher, which joins salt and cipher text, and then puts the two
 * length fields and the header around them. Opening walks the same layout with a position that
 * each read moves on, so the order of reads is the format. Both directions get their key from
 * DeriveKey, which first looks in a mutex-guarded slot that DeriveKeyAside may have filled from a
 * start-up thread.
 */
#include "online/zorvUtilCryption.h"

#include <algorithm>
#include <future>
#include <limits>
#include <mutex>

#include "platform/core/Text.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Kdf.h"
#include "platform/crypto/Random.h"
#include "platform/storage/LittleEndian.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
using ByteView = zorvUtilCryption::ByteView;
using eERROR_LIST = zorvUtilCryption::eERROR_LIST;

constexpr std::size_t kSalt = zorvUtilCryption::CONST_INT_SALT_LENGTH;
constexpr std::size_t kBlock = zorvUtilCryption::CONST_INT_BLK_SIZE / 8;
constexpr std::size_t kKey = zorvUtilCryption::CONST_INT_KEY_SIZE / 8;
// The reader takes lengths as signed 32-bit numbers, so a larger part would come back with a
// negative length.
constexpr std::size_t kMaxLength = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());

void PutInt32(Bytes& out, std::size_t value) { engine::le::Put<uint32_t>(out, static_cast<uint32_t>(value)); }

// Moves pos only when a whole integer was read; on failure the caller's position stays where it
// was.
bool ReadInt32(ByteView data, std::size_t& pos, int32_t& value) {
  engine::le::Reader r{data, pos};
  if (!r.Int(value)) return false;
  pos = r.at;
  return true;
}

// At most `want` bytes from pos: a part cut short by the end of the data is read as far as it goes.
ByteView Take(ByteView data, std::size_t& pos, std::size_t want) {
  // pos must not lie past the end of the data, or the unsigned subtraction would wrap. With 100
  // bytes, pos 8 and want 200, the part is 92 bytes long.
  const std::size_t n = std::min(want, data.size() - pos);
  ByteView part = data.subspan(pos, n);
  pos += n;
  return part;
}

// Invalid sequences become U+FFFD, as a UTF-8 decoder reads them.
std::string DecodeUtf8(ByteView bytes) {
  return engine::text::Utf16ToUtf8(engine::text::Utf8ToUtf16(engine::crypto::ToString(bytes)));
}

// For an empty pass the view points into the string Def() keeps, so it must not be held across
// SetDef or ReloadDef.
std::string_view PassOrDef(std::string_view pass) { return pass.empty() ? std::string_view(zorvUtilCryption::Def()) : pass; }

std::nullopt_t Fail(eERROR_LIST* error, eERROR_LIST e) {
  if (error) *error = e;
  return std::nullopt;
}

// The key derived aside, for the pass phrase and salt it was derived from.
struct AsideKey {
  std::string pass;
  Bytes salt;
  std::shared_future<Bytes> key;
};
std::mutex g_asideMutex;
// Holds at most one key: a newer DeriveKeyAside replaces it and a matching DeriveKey empties it.
// Access it only under g_asideMutex.
std::optional<AsideKey> g_aside;

Bytes Derive(std::string_view pass, ByteView salt) {
  return engine::crypto::Pbkdf2HmacSha1(pass, salt, zorvUtilCryption::kIterations, kKey);
}

}  // namespace

const char* zorvUtilCryption::ErrorText(eERROR_LIST e) {
  switch (e) {
    case eERROR_LIST::NONE: return "none";
    case eERROR_LIST::NO_PASS: return "no pass phrase is configured";
    case eERROR_LIST::SHORT_LENGTH: return "the data end inside a length field";
    case eERROR_LIST::NEGATIVE_LENGTH: return "the sealed length is negative";
    case eERROR_LIST::SHORT_SALT: return "the sealed part is shorter than its salt";
    case eERROR_LIST::BROKEN_BLOCKS: return "the cipher text is not a whole number of blocks";
    case eERROR_LIST::CIPHER: return "the cipher failed";
    case eERROR_LIST::FILE: return "the file could not be read or written";
    // The end marker and numbers outside the list leave the switch and read as "unknown".
    case eERROR_LIST::_nMAX: break;
  }
  return "unknown";
}

// --- cipher ---

std::optional<Bytes> zorvUtilCryption::AlgInstance::Encrypt(ByteView plain) const {
  Bytes filled(plain.begin(), plain.end());
  // Rounds up to whole blocks: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16 stay 16 and 0
  // stay 0.
  filled.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  return engine::crypto::AesCbc128Encrypt(m_Key, m_IV, filled);
}

std::optional<Bytes> zorvUtilCryption::AlgInstance::Decrypt(ByteView cipher) const {
  return engine::crypto::AesCbc128Decrypt(m_Key, m_IV, cipher);
}

zorvUtilCryption::AlgInstance zorvUtilCryption::GetAlgInstance(ByteView key, ByteView iv) {
  return {Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end())};
}

Bytes zorvUtilCryption::DeriveKey(std::string_view pass, ByteView salt) {
  std::shared_future<Bytes> aside;
  {
    std::lock_guard lock(g_asideMutex);
    if (g_aside && g_aside->pass == pass && std::ranges::equal(g_aside->salt, salt)) {
      // The future is moved out before the slot is reset. Otherwise the reset could drop the last
      // reference to the running task and wait for its thread while holding the lock.
      aside = std::move(g_aside->key);
      g_aside.reset();
    }
  }
  // Waiting for the key happens after the lock is released, so other callers can still reach the
  // slot.
  return aside.valid() ? aside.get() : Derive(pass, salt);
}

void zorvUtilCryption::DeriveKeyAside(ByteView container, std::string_view pass) {
  std::size_t pos = 0;
  int32_t h = 0, s = 0;
  if (pass.empty() || !ReadInt32(container, pos, h)) return;
  if (h >= 1) Take(container, pos, static_cast<std::size_t>(h));
  // Walks the container as CreateDecryptString does, but stops at the salt. A sealed length below
  // 16 cannot hold one, and the size check below catches data that end inside it.
  if (!ReadInt32(container, pos, s) || s < static_cast<int32_t>(kSalt)) return;
  const ByteView salt = Take(container, pos, kSalt);
  if (salt.size() != kSalt) return;
  AsideKey a{std::string(pass), Bytes(salt.begin(), salt.end()), {}};
  // The task captures its own copies of the pass phrase and salt, because the caller's views may
  // be gone before the thread finishes.
  a.key = std::async(std::launch::async, [p = a.pass, s = a.salt] { return Derive(p, s); }).share();
  std::optional<AsideKey> before;  // waits for its thread when it goes: not under the lock
  std::lock_guard lock(g_asideMutex);
  before = std::move(g_aside);
  g_aside = std::move(a);
}

// --- sealed part ---

std::optional<Bytes> zorvUtilCryption::EncryptAesBinary(const Bytes* src, std::string_view pass) {
  if (!src) return std::nullopt;
  const Bytes salt = engine::crypto::RandomBytes(kSalt);
  // A short result means the random source failed; no record is made with an incomplete salt.
  if (salt.size() != kSalt) return std::nullopt;
  return EncryptAesBinary(src, pass, salt);
}

std::optional<Bytes> zorvUtilCryption::EncryptAesBinary(const Bytes* src, std::string_view pass, ByteView salt) {
  const std::string_view p = PassOrDef(pass);
  if (!src || p.empty() || salt.size() != kSalt) return std::nullopt;
  auto cipher = GetAlgInstance(DeriveKey(p, salt), salt).Encrypt(*src);
  if (!cipher) return std::nullopt;
  Bytes sealed(salt.begin(), salt.end());
  sealed.insert(sealed.end(), cipher->begin(), cipher->end());
  return sealed;
}

std::optional<Bytes> zorvUtilCryption::DecryptAesBinary(const Bytes* src, std::string_view pass, eERROR_LIST* error) {
  if (!src) return std::nullopt;
  if (src->size() < kSalt) return Fail(error, eERROR_LIST::SHORT_SALT);
  // A sealed part of 50 bytes leaves 34 after the salt, and 34 % 16 = 2, so it is refused. Exactly
  // 16 bytes pass as a salt with empty cipher text.
  if ((src->size() - kSalt) % kBlock != 0) return Fail(error, eERROR_LIST::BROKEN_BLOCKS);
  const std::string_view p = PassOrDef(pass);
  if (p.empty()) return Fail(error, eERROR_LIST::NO_PASS);
  const ByteView all(*src);
  const ByteView salt = all.first(kSalt);
  auto plain = GetAlgInstance(DeriveKey(p, salt), salt).Decrypt(all.subspan(kSalt));
  if (!plain) return Fail(error, eERROR_LIST::CIPHER);
  // Grows the plain text back to the sealed part's length: 48 sealed bytes hold 32 of cipher text,
  // so 16 zero bytes are added at the end.
  plain->resize(src->size(), 0);
  if (error) *error = eERROR_LIST::NONE;
  return plain;
}

// --- container ---

std::optional<Bytes> zorvUtilCryption::CreateEncryptBinary(std::string_view org, std::string_view pass,
                                                           std::optional<std::string_view> header) {
  const Bytes plain(org.begin(), org.end());
  auto sealed = EncryptAesBinary(&plain, pass);
  const std::string_view head = header.value_or(std::string_view());
  // Checked before PutInt32, which narrows to 32 bits without a check of its own.
  if (!sealed || head.size() > kMaxLength || sealed->size() > kMaxLength) return std::nullopt;
  Bytes out;
  out.reserve(8 + head.size() + sealed->size());
  PutInt32(out, head.size());
  out.insert(out.end(), head.begin(), head.end());
  PutInt32(out, sealed->size());
  out.insert(out.end(), sealed->begin(), sealed->end());
  return out;
}

std::optional<std::string> zorvUtilCryption::CreateDecryptString(ByteView data, std::optional<std::string>& header,
                                                                 std::string_view pass, eERROR_LIST* error) {
  // Cleared first and set only after decryption succeeds, so a failed call leaves the header
  // absent.
  header.reset();
  std::size_t pos = 0;
  int32_t h = 0, s = 0;
  if (!ReadInt32(data, pos, h)) return Fail(error, eERROR_LIST::SHORT_LENGTH);
  std::optional<ByteView> head;
  if (h >= 1) head = Take(data, pos, static_cast<std::size_t>(h));
  if (!ReadInt32(data, pos, s)) return Fail(error, eERROR_LIST::SHORT_LENGTH);
  if (s < 0) return Fail(error, eERROR_LIST::NEGATIVE_LENGTH);
  // A stated length beyond the data is cut to what is there; the salt and block checks in
  // DecryptAesBinary then decide whether the rest can be opened.
  const ByteView sealedView = Take(data, pos, static_cast<std::size_t>(s));
  const Bytes sealed(sealedView.begin(), sealedView.end());
  auto plain = DecryptAesBinary(&sealed, pass, error);
  if (!plain) return std::nullopt;
  // Drops both the block fill and the zeros DecryptAesBinary appends. NULs that ended the original
  // text look the same and go too.
  std::size_t end = plain->size();
  while (end > 0 && (*plain)[end - 1] == 0) --end;
  if (head) header = DecodeUtf8(*head);
  return DecodeUtf8(ByteView(*plain).first(end));
}

bool zorvUtilCryption::LengthsWithin(ByteView data) {
  std::size_t pos = 0;
  int32_t h = 0, s = 0;
  if (!ReadInt32(data, pos, h)) return false;
  if (h >= 1) {
    // Compares with the bytes left after the length field instead of adding to pos: 10 bytes with
    // a header length of 7 leave only 6, so the answer is false.
    if (static_cast<std::size_t>(h) > data.size() - pos) return false;
    pos += static_cast<std::size_t>(h);
  }
  // The order matters: the read sets s and moves pos, and the sign test must come before the cast,
  // which would turn a negative length into a huge one.
  return ReadInt32(data, pos, s) && s >= 0 && static_cast<std::size_t>(s) <= data.size() - pos;
}

std::optional<std::string> zorvUtilCryption::CreateDecryptString(ByteView data, std::string_view pass) {
  std::optional<std::string> header;
  return CreateDecryptString(data, header, pass);
}

// --- sum byte ---

uint8_t zorvUtilCryption::SumByte(ByteView data) {
  unsigned sum = 0;
  for (uint8_t b : data) sum += b;
  // Keeps the low byte: 200 + 100 = 300 gives 44. Unsigned wrap-around on very long data does not
  // change that byte.
  return static_cast<uint8_t>(sum & 0xFFu);
}

// The sum is worked out before the byte is appended, so it covers only the data before it.
void zorvUtilCryption::AddSumByte(Bytes& data) { data.push_back(SumByte(data)); }

// The result is a view into the caller's bytes and lives no longer than they do. A file of one
// byte passes only if that byte is 0, the sum of an empty body.
std::optional<zorvUtilCryption::ByteView> zorvUtilCryption::CheckSumByte(ByteView file) {
  if (file.empty()) return std::nullopt;
  const ByteView body = file.first(file.size() - 1);
  if (SumByte(body) != file.back()) return std::nullopt;
  return body;
}
