#include "platform/storage/Fetch.h"

#include "platform/storage/Files.h"

namespace engine {

void FetchFileUrl(const std::string& url, const FetchDone& done) {
  FetchResult r;
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme) || url.size() == kScheme.size() || url[kScheme.size()] != '/') {
    r.networkError = true;
    r.error = "no HTTP client is installed; only file:// URLs with an absolute path are read";
    done(std::move(r));
    return;
  }
  auto bytes = files::ReadAll(url.substr(kScheme.size()), size_t(1) << 30);
  if (!bytes) {
    r.networkError = true;
    r.error = "cannot read " + url;
  } else {
    r.status = 200;
    r.body = std::move(*bytes);
  }
  done(std::move(r));
}

}  // namespace engine
