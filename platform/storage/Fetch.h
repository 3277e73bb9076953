#pragma once
// How the download cache gets bytes for a URL. The network module installs its HTTP
// client with PackageCache::SetFetcher; without it only file:// URLs are read.
#include <functional>
#include <string>

#include "platform/crypto/Bytes.h"

namespace engine {

struct FetchResult {
  bool networkError = false;  // no answer at all (refused scheme, unreachable, unreadable)
  int status = 0;             // HTTP status when there was an answer; >= 400 is an error
  std::string error;          // reason, for the log and the operation
  crypto::Bytes body;
};

// Calls `done` exactly once, on the main thread (now or in a later frame).
using FetchDone = std::function<void(FetchResult)>;
using Fetcher = std::function<void(const std::string& url, FetchDone done)>;

// Reads "file://<absolute path>" at once; any other URL is a network error.
void FetchFileUrl(const std::string& url, const FetchDone& done);

}  // namespace engine
