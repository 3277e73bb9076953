/*
 * Reads channels, rate and length from WAV or OGG Vorbis headers without decoding, and builds tone
 * clips whose WAV bytes are made on demand. A tone keeps its frequency in m_toneHz until Encoded
 * first needs the bytes; from then on m_encoded holds them. ReadFormat tries WAV, then OGG, and
 * both readers end in Plausible. U16, U32 and I64 do no bounds check, so the readers test the size
 * first.
 */
#include "platform/audio/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine::audio {

Clip::Clip(std::string name, crypto::Bytes encoded, ClipFormat format, bool generated)
    : Asset(std::move(name)), m_encoded(std::move(encoded)), m_format(format), m_generated(generated) {}

std::shared_ptr<Clip> Clip::Tone(std::string name, ClipFormat format, float hz, bool generated) {
  auto clip = std::make_shared<Clip>(std::move(name), crypto::Bytes(), format, generated);
  clip->m_toneHz = hz;
  return clip;
}

const crypto::Bytes& Clip::Encoded() const {
  // Runs in a const method because both members are mutable. Clearing m_toneHz makes this a
  // one-time step; later calls return the same buffer.
  if (m_toneHz) {
    m_encoded = MakeToneWav(m_format.length, *m_toneHz, m_format.rate);
    m_toneHz.reset();
  }
  return m_encoded;
}

void Clip::Release() {
  // Without this, a later Encoded would make the bytes of an unplayed tone again.
  m_toneHz.reset();
  crypto::Bytes().swap(m_encoded);
  Asset::Release();
}

namespace {
uint32_t U16(crypto::ByteView b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t U32(crypto::ByteView b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
int64_t I64(crypto::ByteView b, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
  return static_cast<int64_t>(v);
}
bool Tag(crypto::ByteView b, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}
bool Plausible(const ClipFormat& f) {
  return f.channels >= 1 && f.channels <= 8 && f.rate >= 1000 && f.rate <= 384000 && f.length >= 0.0f;
}
}  // namespace

std::optional<ClipFormat> ReadWavFormat(crypto::ByteView b) {
  if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
  ClipFormat f;
  uint32_t blockAlign = 0;
  bool haveFmt = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (Tag(b, at, "fmt ")) {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      const uint32_t format = U16(b, body);
      if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
      f.channels = int(U16(b, body + 2));
      f.rate = int(U32(b, body + 4));
      blockAlign = U16(b, body + 12);
      haveFmt = true;
    } else if (Tag(b, at, "data")) {
      // The length needs the block size and the rate, so a data chunk ahead of the fmt chunk is
      // refused.
      if (!haveFmt || blockAlign == 0 || f.rate <= 0) return std::nullopt;
      // A truncated file plays what it holds.
      const size_t avail = std::min<size_t>(size, b.size() - body);
      // The integer division drops a partial last frame: 10 bytes in blocks of 4 count as 2
      // frames.
      f.length = float(double(avail / blockAlign) / double(f.rate));
      return Plausible(f) ? std::optional(f) : std::nullopt;
    }
    // Chunks are padded to an even size: a 5-byte body at 20 puts the next header at 26, not 25.
    at = body + size_t(size) + (size & 1u);
  }
  return std::nullopt;
}

std::optional<ClipFormat> ReadOggFormat(crypto::ByteView b) {
  // First page: the Vorbis identification header.
  if (!Tag(b, 0, "OggS") || b.size() < 27) return std::nullopt;
  const size_t segments = b[26];
  const size_t payload = 27 + segments;
  if (payload + 16 > b.size() || b[payload] != 1 || !Tag(b, payload + 1, "vorbis")) return std::nullopt;
  ClipFormat f;
  f.channels = b[payload + 11];
  f.rate = int(U32(b, payload + 12));
  const uint32_t serial = U32(b, 14);
  // Length: the granule position of the stream's last page that has one.
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    // The scan walks back from the last offset where a 27-byte page header still fits, which keeps
    // these reads in bounds. The serial test skips pages of other streams.
    if (Tag(b, at, "OggS") && b[at + 4] == 0 && U32(b, at + 14) == serial) {
      const int64_t granule = I64(b, at + 6);
      // A granule of -1 marks a page on which no packet ends, so the search goes on. 96000 samples
      // at 48000 Hz give 2 seconds.
      if (granule >= 0) {
        f.length = float(double(granule) / double(std::max(f.rate, 1)));
        break;
      }
    }
    if (at == 0) return std::nullopt;
  }
  return Plausible(f) ? std::optional(f) : std::nullopt;
}

std::optional<ClipFormat> ReadFormat(crypto::ByteView b) {
  if (auto f = ReadWavFormat(b)) return f;
  return ReadOggFormat(b);
}

crypto::Bytes MakeToneWav(float seconds, float hz, int rate) {
  // 0.25 s at 22050 Hz is 5512.5, cut to 5512 frames: 11024 data bytes, 11068 with the header.
  // Negative seconds give a header alone.
  const uint32_t frames = uint32_t(std::max(0.0f, seconds) * float(rate));
  const uint32_t dataBytes = frames * 2;
  crypto::Bytes out(44 + size_t(dataBytes), 0);
  size_t at = 0;
  auto tag = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out[at++] = uint8_t(s[i]);
  };
  auto u16 = [&](uint32_t v) {
    out[at++] = uint8_t(v);
    out[at++] = uint8_t(v >> 8);
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFFu);
    u16(v >> 16);
  };
  tag("RIFF");
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(rate));
  u32(uint32_t(rate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  // A hundredth of a second, but at most a quarter of the tone, so the two fades cannot overlap:
  // 5512 frames give min(1378, 220) = 220. The floor of 1 keeps the divisions below from dividing
  // by zero.
  const uint32_t fade = std::max<uint32_t>(1, std::min<uint32_t>(frames / 4, uint32_t(rate / 100)));
  for (uint32_t i = 0; i < frames; ++i) {
    float env = 1.0f;
    if (i < fade) env = float(i) / float(fade);
    if (frames - i < fade) env = float(frames - i) / float(fade);
    const double phase = 2.0 * std::numbers::pi * double(hz) * double(i) / double(rate);
    u16(uint16_t(int16_t(std::lround(std::sin(phase) * 0.25 * env * 32767.0))));
  }
  return out;
}

}  // namespace engine::audio
