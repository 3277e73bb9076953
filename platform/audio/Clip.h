#pragma once
// Sound clips: encoded WAV or OGG bytes with the format read from their headers, so the
// null backend knows a clip's length without decoding it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"
#include "platform/storage/Asset.h"

namespace engine::audio {

struct ClipFormat {
  float length = 0.0f;  // seconds
  int channels = 0;
  int rate = 0;
};

class Clip : public engine::Asset {
 public:
  static constexpr std::string_view kKind = "audio";

  Clip(std::string name, crypto::Bytes encoded, ClipFormat format, bool generated = false);
  // The sine tone MakeToneWav(format.length, hz, format.rate) as a mono clip, made when
  // its bytes are first read: most stand-in sounds are never played, a headless run none.
  static std::shared_ptr<Clip> Tone(std::string name, ClipFormat format, float hz, bool generated);

  float Length() const { return m_format.length; }
  int Channels() const { return m_format.channels; }
  int Rate() const { return m_format.rate; }
  // True for the tone made where a named clip has no file.
  bool IsGenerated() const { return m_generated; }
  // The file's bytes (a generated clip is a WAV image); the device decodes these.
  const crypto::Bytes& Encoded() const;
  void Release() override;

 private:
  mutable crypto::Bytes m_encoded;
  ClipFormat m_format;
  bool m_generated;
  mutable std::optional<float> m_toneHz;  // a tone not made yet
};

// The format of WAV (PCM or float) or OGG Vorbis bytes; nullopt for anything else or a
// header that does not add up.
std::optional<ClipFormat> ReadWavFormat(crypto::ByteView bytes);
std::optional<ClipFormat> ReadOggFormat(crypto::ByteView bytes);
std::optional<ClipFormat> ReadFormat(crypto::ByteView bytes);

// A mono 16-bit sine tone as a WAV image, faded in and out so it does not click.
crypto::Bytes MakeToneWav(float seconds, float hz, int rate);

}  // namespace engine::audio
