/*
 * Keeps a text asset's raw bytes and exposes them as text without copying.
 */
#include "platform/storage/Asset.h"

namespace engine {

TextAsset::TextAsset(std::string name, crypto::Bytes bytes) : Asset(std::move(name)), m_bytes(std::move(bytes)) {}

// The view points into m_bytes, so it must not be used after Release.
std::string_view TextAsset::text() const {
  std::string_view s(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  return s;
}

void TextAsset::Release() {
  // The swap frees the storage at once, whereas clear() could keep the capacity.
  crypto::Bytes().swap(m_bytes);
  Asset::Release();
}

}  // namespace engine
