/*
 * Fills a table of libcurl functions on the first call, initialises the library and hands out the
 * same pointer from then on; a failed load is kept as null and not tried again.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace engine::net {

const CurlLibrary* Curl() {
  static SharedLibrary lib("libcurl.so.4");
  // A function-local static is initialised once even with several threads asking.
  static const CurlLibrary* api = []() -> const CurlLibrary* {
    static CurlLibrary c;
    lib.Resolve(c.global_init, "curl_global_init");
    lib.Resolve(c.easy_init, "curl_easy_init");
    lib.Resolve(c.easy_cleanup, "curl_easy_cleanup");
    lib.Resolve(c.easy_setopt, "curl_easy_setopt");
    lib.Resolve(c.easy_getinfo, "curl_easy_getinfo");
    lib.Resolve(c.easy_strerror, "curl_easy_strerror");
    lib.Resolve(c.multi_init, "curl_multi_init");
    lib.Resolve(c.multi_cleanup, "curl_multi_cleanup");
    lib.Resolve(c.multi_add_handle, "curl_multi_add_handle");
    lib.Resolve(c.multi_remove_handle, "curl_multi_remove_handle");
    lib.Resolve(c.multi_perform, "curl_multi_perform");
    lib.Resolve(c.multi_info_read, "curl_multi_info_read");
    lib.Resolve(c.url, "curl_url");
    lib.Resolve(c.url_cleanup, "curl_url_cleanup");
    lib.Resolve(c.url_get, "curl_url_get");
    lib.Resolve(c.url_set, "curl_url_set");
    lib.Resolve(c.free, "curl_free");
    // A new function needs a field in the header and a Resolve line above this check, or its
    // pointer stays null.
    if (!lib.Ok()) {
      Log::Error("Network: {}; no address can be read and no request sent", lib.Error());
      return nullptr;
    }
    // Runs before the pointer is handed out: other threads calling Curl wait on the static until
    // this returns, so none uses libcurl uninitialised.
    c.global_init(CURL_GLOBAL_DEFAULT);
    return &c;
  }();
  return api;
}

}  // namespace engine::net
