#pragma once
// Loaded content: text assets here; other modules derive their own kinds (textures,
// clips) from Asset so that packages and the resource folder can hand them out.
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/crypto/Bytes.h"

namespace engine {

class Asset : public Object {
 public:
  explicit Asset(std::string name) : m_name(std::move(name)) {}
  const std::string& Name() const { return m_name; }
  // Unloads: every Ref reads null and the content is freed (a package closed together
  // with the objects taken from it). Overrides free their data and call the base.
  virtual void Release() { Invalidate(); }

 private:
  std::string m_name;
};

class TextAsset : public Asset {
 public:
  static constexpr std::string_view kKind = "text";

  TextAsset(std::string name, crypto::Bytes bytes);
  // The content as UTF-8 without a leading byte-order mark.
  std::string_view text() const;
  // The content exactly as stored (binary data stays intact).
  const crypto::Bytes& bytes() const { return m_bytes; }
  void Release() override;

 private:
  crypto::Bytes m_bytes;
};

}  // namespace engine
