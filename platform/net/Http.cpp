/*
 * Starts HTTPS requests and records their outcomes. Get hands the operation to the engine, checks
 * the request and passes it to HttpSystem, which later reports through Answer or FailNetwork. The
 * first outcome stands, because m_ready blocks later ones, and Advance returns that flag to let
 * the operation complete.
 */
#include "platform/net/Http.h"

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace engine::net {

std::string HttpOperation::Text() const {
  std::string_view s(reinterpret_cast<const char*>(body.data()), body.size());
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  return std::string(s);
}

void HttpOperation::Cancel() {
  if (done || m_ready) return;
  cancelled = true;
  FailNetwork("cancelled");
}

void HttpOperation::FailNetwork(std::string why) {
  if (m_ready) return;
  networkError = true;
  error = std::move(why);
  body.clear();
  m_ready = true;
}

// An owner that was never set has slot 0, which tells it apart from one that was set and has since
// been destroyed.
bool HttpOperation::OwnerGone() const { return m_options.owner.GetHandle().slot != 0 && !m_options.owner; }

void HttpOperation::Answer(int code, crypto::Bytes data) {
  if (m_ready) return;
  status = code;
  m_ready = true;
  // The cap is inclusive: with the default, a body of exactly 33554432 bytes passes. It is tested
  // before the status code, so an oversized error page counts as a network error.
  if (data.size() > m_options.maxBytes) {
    networkError = true;
    error = "body exceeds " + std::to_string(m_options.maxBytes) + " bytes";
    return;
  }
  // An error status keeps its body in memory for every kind, so a File request answered with 404
  // writes nothing to disk.
  if (code >= 400) {
    httpError = true;
    error = "HTTP " + std::to_string(code);
    body = std::move(data);
    return;
  }
  switch (kind) {
    case HttpKind::File: {
      std::error_code ec;
      std::filesystem::path path(m_options.filePath);
      if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
      if (!files::WriteAtomic(path, data)) {
        // Neither error flag is set here; Succeeded turns false because error is not empty.
        error = "cannot write " + m_options.filePath;
        return;
      }
      filePath = m_options.filePath;
      break;
    }
    case HttpKind::Image:
      image = Http::LooksLikeImage(data);
      body = std::move(data);
      break;
    case HttpKind::Text:
    case HttpKind::Bytes:
      body = std::move(data);
      break;
  }
}

bool Http::LooksLikeImage(crypto::ByteView b) {
  auto starts = [&](std::string_view magic, size_t at = 0) {
    if (b.size() < at + magic.size()) return false;
    for (size_t i = 0; i < magic.size(); ++i) {
      if (b[at + i] != static_cast<uint8_t>(magic[i])) return false;
    }
    return true;
  };
  // WebP needs two matches, RIFF at byte 0 and WEBP at byte 8, so fewer than 12 bytes cannot pass
  // as WebP.
  return starts("\x89PNG\r\n\x1a\n") || starts("\xFF\xD8\xFF") || starts("GIF87a") || starts("GIF89a") ||
         starts("BM") || (starts("RIFF") && starts("WEBP", 8));
}

HttpOperationPtr Http::Get(const std::string& url, HttpKind kind, HttpOptions options) {
  auto op = std::make_shared<HttpOperation>();
  op->url = url;
  op->kind = kind;
  const bool wantsFile = kind == HttpKind::File;
  op->SetOptions(std::move(options));
  // Started before the checks, so a refused request also reports through its operation and callers
  // need no second error path.
  Engine::Current().StartOperation(op);

  auto parsed = ParseUrl(url);
  if (!parsed) {
    op->FailNetwork("malformed URL");
    return op;
  }
  if (parsed->scheme != "https") {
    op->FailNetwork("refused scheme '" + parsed->scheme + "': only https is allowed");
    return op;
  }
  if (wantsFile && op->Options().filePath.empty()) {
    op->FailNetwork("a file download needs a file path");
    return op;
  }
  // Comes before the host lookup, so a simulated outage also stops requests to in-process hosts.
  if (Network::SimulatedOffline()) {
    op->FailNetwork("network not reachable");
    return op;
  }
  auto& system = Engine::Current().System<HttpSystem>();
  if (hosts::Has(parsed->host)) {
    system.StartLocal(op, HostRequest{parsed->host, parsed->path, parsed->query});
  } else {
    system.StartRemote(op);
  }
  return op;
}

}  // namespace engine::net
