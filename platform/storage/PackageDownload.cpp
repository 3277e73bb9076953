// PackageCache::DownloadAndCache: fetch, check, store, load.
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/Names.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/PackageCacheState.h"

namespace engine {
namespace {

// One download as a state machine polled through Advance. It starts in one of three ways: Fail
// records an early refusal, UseCache selects the stored copy, or Deliver hands over fetched bytes.
// Checking, storing and loading happen in Advance, and each way out goes through Finish.
class Download : public PackageDownloadOperation {
 public:
  Download(std::weak_ptr<PackageCache::State> state, CacheKey key, uint32_t crc, crypto::Bytes sha)
      : m_state(std::move(state)), m_key(std::move(key)), m_crc(crc), m_sha(std::move(sha)) {}

  void Fail(std::string why) { m_early = std::move(why); }
  void UseCache() { m_fromCache = true; }
  // Only parks the result, so a fetcher may call back before it returns, even before the operation
  // is launched.
  void Deliver(FetchResult r) {
    m_result = std::move(r);
    m_delivered = true;
  }

  bool Advance() override {
    if (!m_early.empty()) return Finish(m_early);
    auto state = m_state.lock();
    // The state is locked anew on each poll, so closing the cache ends a waiting download instead
    // of leaving it pending.
    if (!state) return Finish("the package cache was closed");
    if (m_fromCache) {
      std::string err;
      package = state->Load(m_key, err);
      return Finish(err);
    }
    if (!m_delivered) return false;
    FetchResult r = std::move(m_result);
    status = r.status;
    if (r.networkError) {
      networkError = true;
      return Finish("network error: " + r.error);
    }
    // Statuses below 400 pass: 404 fails here, while 200 goes on to the checks.
    if (r.status >= 400) {
      httpError = true;
      return Finish(fmt::format("HTTP error {}", r.status));
    }
    if (uint32_t got = crypto::Crc32(r.body); m_crc != 0 && got != m_crc) {
      return Finish(fmt::format("CRC mismatch: expected {:08x}, got {:08x}", m_crc, got));
    }
    if (!m_sha.empty()) {
      auto got = crypto::Sha256(r.body);
      if (!std::equal(got.begin(), got.end(), m_sha.begin(), m_sha.end())) return Finish("SHA-256 mismatch");
    }
    std::string err;
    // Settles header, table and bounds before anything reaches the disk; the entries' own
    // checksums are compared in Extract.
    if (!pack::Read(r.body, err)) return Finish("not a package: " + err);
    if (!state->Store(m_key, r.body, err)) return Finish(err);
    package = state->Load(m_key, err);
    return Finish(err);
  }

 private:
  // Success is judged by the package pointer, not by the text, so a null package with an empty
  // reason still gets an error message.
  bool Finish(const std::string& why) {
    error = package ? std::string() : (why.empty() ? std::string("unknown failure") : why);
    if (!package) Log::Error("Package download of '{}' failed: {}", m_key.first, error);
    progress = 1.0f;
    return true;
  }

  std::weak_ptr<PackageCache::State> m_state;
  CacheKey m_key;
  uint32_t m_crc;
  crypto::Bytes m_sha;
  std::string m_early;
  bool m_fromCache = false;
  bool m_delivered = false;
  FetchResult m_result;
};

}  // namespace

std::shared_ptr<PackageDownloadOperation> PackageCache::DownloadAndCache(const std::string& url, std::string_view name,
                                                                         std::string_view hash, uint32_t crc,
                                                                         std::string_view sha256Hex) {
  auto h = names::VersionHash(hash);
  crypto::Bytes sha;
  const bool shaOk = sha256Hex.empty() || (crypto::FromHex(sha256Hex, sha) && sha.size() == 32);
  // A refused hash leaves the key's second part empty; that is harmless, as Fail makes Advance
  // stop before using the key.
  auto op = std::make_shared<Download>(m_state, CacheKey{std::string(name), h ? *h : std::string()}, crc, sha);
  if (!names::IsPackageName(name)) {
    op->Fail("refused package name");
  } else if (!h) {
    op->Fail("refused version hash");
  } else if (!shaOk) {
    op->Fail("refused SHA-256 digest");
  } else if (IsCached(name, *h)) {
    op->UseCache();
  } else {
    Fetcher& f = CurrentFetcher();
    // The callback holds the operation weakly, so a fetcher that keeps it does not keep the
    // download alive, and a late result is dropped.
    std::weak_ptr<Download> weak = op;
    FetchDone done = [weak](FetchResult r) {
      if (auto o = weak.lock()) o->Deliver(std::move(r));
    };
    if (f) f(url, std::move(done));
    else FetchFileUrl(url, done);
  }
  storage_detail::Launch(op);
  return op;
}

}  // namespace engine
