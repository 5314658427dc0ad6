/*
 * Loads libcurl at the first call of curlLibrary() and fills a static table of its functions. The
 * table is published through loaded as the last step, after the symbols are bound and curl's
 * global set-up has succeeded. Callers therefore get either a complete table or null. The attempt
 * runs once, so a failure stands for the rest of the process.
 */
#include "engine/net/curl_library.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/sys/runtime_library.h"

namespace eng::detail {
namespace {

const CurlLibrary* loaded = nullptr;

}  // namespace

const CurlLibrary* curlLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        RuntimeLibrary library({"libcurl.so.4", "libcurl.so"}, "http: the transfer library");
        if (!library.opened()) {
            logError("http: cannot load the transfer library (", library.error(),
                     "); every request will fail");
            return;
        }
        // Kept for the life of the process: its TLS state is set up once and never torn down.
        static CurlLibrary api;
        // Each field of CurlLibrary has its bind line here; a field added without one stays null
        // and would crash at its first use.
        library.bind(api.global_init, "curl_global_init");
        library.bind(api.easy_init, "curl_easy_init");
        library.bind(api.easy_cleanup, "curl_easy_cleanup");
        library.bind(api.easy_setopt, "curl_easy_setopt");
        library.bind(api.easy_getinfo, "curl_easy_getinfo");
        library.bind(api.easy_strerror, "curl_easy_strerror");
        library.bind(api.slist_append, "curl_slist_append");
        library.bind(api.slist_free_all, "curl_slist_free_all");
        library.bind(api.multi_init, "curl_multi_init");
        library.bind(api.multi_cleanup, "curl_multi_cleanup");
        library.bind(api.multi_add_handle, "curl_multi_add_handle");
        library.bind(api.multi_remove_handle, "curl_multi_remove_handle");
        library.bind(api.multi_perform, "curl_multi_perform");
        library.bind(api.multi_info_read, "curl_multi_info_read");
        library.bind(api.multi_poll, "curl_multi_poll");
        if (!library.complete()) return;
        // Global set-up has to precede any other curl call.
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            logError("http: the transfer library did not start; every request will fail");
            return;
        }
        loaded = &api;
    });
    return loaded;
}

}  // namespace eng::detail
