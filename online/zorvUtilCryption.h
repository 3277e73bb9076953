#pragma once
// The sealed record container: a 32-bit header length, the header text, a 32-bit sealed
// length, then 16 bytes of salt (also the IV) and AES-128-CBC cipher text under a
// PBKDF2-HMAC-SHA1 key; all integers little-endian, the plain text zero-filled to whole
// blocks. Nothing is kept between calls except the default pass phrase, which comes from
// a settings file and is never logged, and a key derived aside until it is taken.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

class zorvUtilCryption {
 public:
  using Bytes = engine::crypto::Bytes;
  using ByteView = engine::crypto::ByteView;

  static constexpr int CONST_INT_SALT_LENGTH = 16;
  static constexpr int CONST_INT_BLK_SIZE = 128;  // bits
  static constexpr int CONST_INT_KEY_SIZE = 128;  // bits
  static constexpr int kIterations = 1000;
  static constexpr int kDefLength = 16;
  // Whole files are read only up to this size.
  static constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;

  // Why a container did not open (or could not be made).
  enum class eERROR_LIST : int {
    NONE = 0,
    NO_PASS,          // no pass phrase given and no default configured
    SHORT_LENGTH,     // the data end inside a length field
    NEGATIVE_LENGTH,  // the sealed length is below 0
    SHORT_SALT,       // the sealed part is shorter than the salt
    BROKEN_BLOCKS,    // the cipher text is not whole 16-byte blocks
    CIPHER,           // the cipher library failed
    FILE,             // the file could not be read or written
    _nMAX,
  };
  static const char* ErrorText(eERROR_LIST e);

  // --- the default pass phrase, used whenever the one given is empty ---
  // The packaged settings file: {"Def":"<16 printable ASCII characters>"}.
  static constexpr std::string_view kSettingsPath = "settings/zorvUtilCryption";
  // Read from the settings file on first use; empty when the file is missing or its
  // value is not 16 printable ASCII characters (then only explicit pass phrases work).
  static const std::string& Def();
  // Puts another value in place for this run (tools, tests); an invalid one leaves none.
  static void SetDef(std::string_view pass);
  // Forgets the value so that the next use reads the settings file again.
  static void ReloadDef();
  static bool IsDefText(std::string_view pass);
  // The value of a settings text, nullopt when it is malformed or the value invalid.
  static std::optional<std::string> ParseDefSettings(std::string_view json);

  // --- the cipher ---
  // AES-128 in CBC mode with zero fill: a key and an IV of 16 bytes each.
  struct AlgInstance {
    Bytes m_Key;
    Bytes m_IV;
    // Zero-fills to whole blocks (nothing added to whole blocks, empty stays empty).
    std::optional<Bytes> Encrypt(ByteView plain) const;
    // Whole blocks only; the fill is left in place.
    std::optional<Bytes> Decrypt(ByteView cipher) const;
  };
  static AlgInstance GetAlgInstance(ByteView key, ByteView iv);
  // The first 16 bytes of PBKDF2-HMAC-SHA1 over the UTF-8 pass phrase, 1000 iterations.
  static Bytes DeriveKey(std::string_view pass, ByteView salt);
  // Derives on a thread of its own the key a container opens with under `pass` (not
  // empty); the next DeriveKey for that pass phrase and salt takes it, waiting while it
  // is made, instead of deriving it again. Data without a whole salt do nothing. For a
  // start-up, which opens its sealed config in its first frame.
  static void DeriveKeyAside(ByteView container, std::string_view pass);

  // --- the sealed part alone: salt followed by the cipher text ---
  // Null for a null src or when there is no pass phrase.
  static std::optional<Bytes> EncryptAesBinary(const Bytes* src, std::string_view pass);
  // With a given 16-byte salt instead of a fresh one (known-answer tests).
  static std::optional<Bytes> EncryptAesBinary(const Bytes* src, std::string_view pass, ByteView salt);
  // A buffer as long as the whole sealed part, so it always ends in zero bytes.
  static std::optional<Bytes> DecryptAesBinary(const Bytes* src, std::string_view pass,
                                               eERROR_LIST* error = nullptr);

  // --- the container ---
  // Null only when there is no pass phrase or no randomness; an absent header counts as "".
  static std::optional<Bytes> CreateEncryptBinary(std::string_view org, std::string_view pass,
                                                  std::optional<std::string_view> header);
  // The record text, trailing NULs removed; `header` is absent when the header length is
  // below 1. Null, with the reason, for data that cannot be opened. The header is not
  // checked here (zorvHeader does that). Bytes after the sealed part are ignored.
  static std::optional<std::string> CreateDecryptString(ByteView data, std::optional<std::string>& header,
                                                        std::string_view pass, eERROR_LIST* error = nullptr);
  static std::optional<std::string> CreateDecryptString(ByteView data, std::string_view pass);
  // Whether the header and sealed lengths the data state lie within it (the reader
  // above takes a part cut short as far as it goes).
  static bool LengthsWithin(ByteView data);

  // --- file forms ---
  // An empty path does nothing (false). Creates the folder, then replaces the file
  // atomically, so a failed write leaves the old file.
  static bool EncryptToBinaryFile(std::string_view org, const std::filesystem::path& filepath,
                                  std::string_view pass, std::optional<std::string_view> header,
                                  eERROR_LIST* error = nullptr);
  // An empty path or no file there: `header` = "" and null. Otherwise as CreateDecryptString.
  static std::optional<std::string> DecryptFromBinaryFile(const std::filesystem::path& filepath,
                                                          std::optional<std::string>& header,
                                                          std::string_view pass, eERROR_LIST* error = nullptr);
  static std::optional<std::string> DecryptFromBinaryFile(const std::filesystem::path& filepath,
                                                          std::string_view pass);

  // --- the take-over file's trailing sum byte ---
  // The sum of the bytes modulo 256.
  static uint8_t SumByte(ByteView data);
  static void AddSumByte(Bytes& data);
  // The bytes before the sum byte; null for empty data or a sum that does not match.
  static std::optional<ByteView> CheckSumByte(ByteView file);
};
