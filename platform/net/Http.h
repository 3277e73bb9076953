#pragma once
// HTTPS GET as engine operations: results arrive between frames (phase 3), polled on
// the main thread, no worker thread. Only https:// with certificate checks; other
// schemes are refused with a network error. Hosts registered in-process answer
// without sockets.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/crypto/Bytes.h"
#include "platform/net/Hosts.h"

namespace engine::net {

enum class HttpKind : int { Text, Bytes, File, Image };

struct HttpOptions {
  static constexpr size_t kDefaultMaxBytes = size_t(32) << 20;
  static constexpr int kDefaultTimeoutMs = 30'000;

  std::string filePath;  // File: where the body goes (parent folders are made)
  Ref<Object> owner;     // when set, the request is cancelled once it is destroyed
  size_t maxBytes = kDefaultMaxBytes;  // a longer body fails the request
  int timeoutMs = kDefaultTimeoutMs;
};

class HttpOperation : public AsyncOperation {
 public:
  std::string url;
  HttpKind kind = HttpKind::Text;

  // networkError: no usable answer (refused URL, offline, connection, TLS, timeout,
  // body cap, cancelled). httpError: an answer with status >= 400.
  bool networkError = false;
  bool httpError = false;
  int status = 0;
  std::string error;  // empty on success
  bool cancelled = false;

  crypto::Bytes body;    // Text, Bytes, Image (and the body of an error status)
  std::string filePath;  // File: the path written, once it succeeded
  bool image = false;    // Image: the body starts like PNG, JPEG, GIF, BMP or WebP

  bool Succeeded() const { return done && !networkError && !httpError && error.empty(); }
  // The body as text, a UTF-8 byte-order mark dropped.
  std::string Text() const;

  // Stops the request; it completes at the next phase 3 as a cancelled network error.
  void Cancel();

  bool Advance() override { return m_ready; }

  // Used by the client: fills the outcome and lets the operation complete.
  void FailNetwork(std::string why);
  void Answer(int status, crypto::Bytes body);
  bool IsReady() const { return m_ready; }
  bool OwnerGone() const;
  const HttpOptions& Options() const { return m_options; }
  void SetOptions(HttpOptions o) { m_options = std::move(o); }

 private:
  HttpOptions m_options;
  bool m_ready = false;
};

using HttpOperationPtr = std::shared_ptr<HttpOperation>;

class Http {
 public:
  // Starts a GET on the current engine. Never completes inside the call.
  static HttpOperationPtr Get(const std::string& url, HttpKind kind, HttpOptions options = {});

  static uint64_t RegisterHost(std::string_view host, HostHandler handler) {
    return hosts::Register(host, std::move(handler));
  }
  static void UnregisterHost(std::string_view host, uint64_t token = 0) { hosts::Unregister(host, token); }

  // Whether bytes look like an image format that render decodes.
  static bool LooksLikeImage(crypto::ByteView bytes);
};

}  // namespace engine::net
