/*
 * Carries out HTTP requests on the calling thread. StartLocal and StartRemote queue work;
 * BetweenFrames drops cancelled requests, runs the in-process handlers, then lets libcurl move its
 * transfers on without waiting. Outcomes go back through the operation's Answer or FailNetwork.
 * Between frames, Remove releases a transfer's libcurl handle before the Transfer itself is
 * erased.
 */
#include "platform/net/HttpSystem.h"

#include "platform/core/Engine.h"
#include "platform/net/CurlLibrary.h"

namespace engine::net {

// Held by unique_ptr because libcurl keeps raw pointers to it and to errorText, so its address
// must not change when the list grows. A null easy marks it as finished and ready to erase.
struct HttpSystem::Transfer {
  HttpOperationPtr op;
  CURL* easy = nullptr;
  crypto::Bytes received;
  size_t cap = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpSystem::Transfer*>(user);
  size_t n = size * count;
  // With a cap of 10 and 8 bytes held, a chunk of 3 makes 11 and stops the transfer. The flag lets
  // PollRemote name the cap as the cause instead of a write error.
  if (t->received.size() + n > t->cap) {
    t->overCap = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  t->received.insert(t->received.end(), data, data + n);
  return n;
}

// Only reached once a transfer exists, so the library is loaded.
const CurlLibrary& Api() { return *Curl(); }
}  // namespace

HttpSystem::HttpSystem() = default;

HttpSystem::~HttpSystem() {
  // Each easy handle must leave the multi handle and be freed before the multi handle is cleaned
  // up.
  for (auto& t : m_transfers) {
    Api().multi_remove_handle(Multi(m_multi), t->easy);
    Api().easy_cleanup(t->easy);
  }
  m_transfers.clear();
  if (m_multi) Api().multi_cleanup(Multi(m_multi));
}

void HttpSystem::StartLocal(const HttpOperationPtr& op, HostRequest request) {
  m_local.push_back(Local{op, std::move(request)});
}

void HttpSystem::StartRemote(const HttpOperationPtr& op) {
  if (!Curl()) {
    op->FailNetwork("the HTTP client could not start: libcurl cannot be loaded");
    return;
  }
  if (!m_multi) m_multi = Api().multi_init();
  CURL* easy = m_multi ? Api().easy_init() : nullptr;
  if (!easy) {
    op->FailNetwork("the HTTP client could not start");
    return;
  }
  auto t = std::make_unique<Transfer>();
  t->op = op;
  t->easy = easy;
  t->cap = op->Options().maxBytes;
  // Zero or less falls back to 30000 ms, because libcurl takes 0 as no time limit.
  const long timeout = op->Options().timeoutMs > 0 ? op->Options().timeoutMs : HttpOptions::kDefaultTimeoutMs;
  Api().easy_setopt(easy, CURLOPT_URL, op->url.c_str());
  Api().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects have their own protocol list, which keeps an https request from being led on to
  // plain http.
  Api().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  Api().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  Api().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  Api().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Api().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  Api().easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
  Api().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Api().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // Stops a body whose announced size is over the cap; OnData covers bodies that announce none or
  // grow when decompressed.
  Api().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
  Api().easy_setopt(easy, CURLOPT_USERAGENT, "wispfell");
  Api().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  Api().easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  Api().easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  Api().easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  if (Api().multi_add_handle(Multi(m_multi), easy) != CURLM_OK) {
    // Transfer has no destructor that frees its handle, so a failed add must do it here.
    Api().easy_cleanup(easy);
    op->FailNetwork("the HTTP client could not start");
    return;
  }
  m_transfers.push_back(std::move(t));
}

void HttpSystem::BetweenFrames() {
  // Goes first so that no handler runs for a request whose owner is gone.
  DropCancelled();
  ServeLocal();
  PollRemote();
}

void HttpSystem::DropCancelled() {
  auto gone = [](const HttpOperationPtr& op) {
    if (op->OwnerGone()) {
      op->cancelled = true;
      op->FailNetwork("cancelled: the owner was destroyed");
    }
    return op->IsReady();
  };
  std::erase_if(m_local, [&](const Local& l) { return gone(l.op); });
  for (auto& t : m_transfers) {
    if (gone(t->op)) Remove(*t);
  }
  std::erase_if(m_transfers, [](const auto& t) { return t->easy == nullptr; });
}

void HttpSystem::ServeLocal() {
  auto batch = std::move(m_local);  // handlers may start requests: those wait a frame
  m_local.clear();
  for (auto& l : batch) {
    // Looked up again, since the host may have been unregistered after Get saw it.
    auto handler = hosts::Find(l.request.host);
    if (!handler) {
      l.op->FailNetwork("could not resolve host " + l.request.host);
      continue;
    }
    HostResponse response;
    try {
      // An exception ends only this request, as a 500 answer; the rest of the batch still runs.
      response = (*handler)(l.request);
    } catch (...) {
      Engine::LogEscaped("in-process host");
      response = HostResponse::Text(500, "host handler failed");
    }
    l.op->Answer(response.status, std::move(response.body));
  }
}

void HttpSystem::PollRemote() {
  if (m_transfers.empty()) return;
  int running = 0;
  Api().multi_perform(Multi(m_multi), &running);
  int left = 0;
  while (CURLMsg* msg = Api().multi_info_read(Multi(m_multi), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    Api().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    // Copied out because the message is no longer valid once Remove has taken the handle off.
    CURLcode rc = msg->data.result;
    // A 404 also arrives as CURLE_OK, since the transfer itself worked; Answer sorts out the error
    // statuses.
    if (rc == CURLE_OK) {
      long code = 0;
      Api().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
      t->op->Answer(static_cast<int>(code), std::move(t->received));
    } else if (t->overCap || rc == CURLE_FILESIZE_EXCEEDED) {
      t->op->FailNetwork("body exceeds " + std::to_string(t->cap) + " bytes");
    } else {
      t->op->FailNetwork(t->errorText[0] ? t->errorText : Api().easy_strerror(rc));
    }
    Remove(*t);
  }
  std::erase_if(m_transfers, [](const auto& t) { return t->easy == nullptr; });
}

void HttpSystem::Remove(Transfer& t) {
  if (!t.easy) return;
  Api().multi_remove_handle(Multi(m_multi), t.easy);
  Api().easy_cleanup(t.easy);
  t.easy = nullptr;
}

}  // namespace engine::net
