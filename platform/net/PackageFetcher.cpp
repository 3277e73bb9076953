/*
 * Serves the package cache's downloads with a local file read or an Http operation whose outcome
 * is copied into a FetchResult.
 */
#include "platform/net/PackageFetcher.h"

#include "platform/net/Http.h"
#include "platform/storage/PackageCache.h"

namespace engine::net {

void InstallPackageFetcher() {
  PackageCache::SetFetcher([](const std::string& url, FetchDone done) {
    if (url.starts_with("file://")) {
      FetchFileUrl(url, done);
      return;
    }
    auto op = Http::Get(url, HttpKind::Bytes);
    // Subscribing after Get is in time, because Get never completes the operation inside the call.
    op->finished += [done](AsyncOperation& a) {
      auto& h = static_cast<HttpOperation&>(a);
      FetchResult r;
      r.networkError = h.networkError;
      r.status = h.status;
      r.error = h.error;
      r.body = std::move(h.body);
      done(std::move(r));
    };
  });
}

}  // namespace engine::net
