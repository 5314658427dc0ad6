#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

#include "engine/core/log.h"

namespace eng::detail {
namespace {

const CurlLibrary* loaded = nullptr;

// Every entry point resolved, or false naming the first one missing.
bool resolve(void* handle, CurlLibrary& api) {
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        if (!ok) return;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(handle, name));
        if (!slot) {
            logWarn("http: the transfer library lacks ", name);
            ok = false;
        }
    };
    bind(api.global_init, "curl_global_init");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    bind(api.easy_strerror, "curl_easy_strerror");
    bind(api.slist_append, "curl_slist_append");
    bind(api.slist_free_all, "curl_slist_free_all");
    bind(api.multi_init, "curl_multi_init");
    bind(api.multi_cleanup, "curl_multi_cleanup");
    bind(api.multi_add_handle, "curl_multi_add_handle");
    bind(api.multi_remove_handle, "curl_multi_remove_handle");
    bind(api.multi_perform, "curl_multi_perform");
    bind(api.multi_info_read, "curl_multi_info_read");
    bind(api.multi_poll, "curl_multi_poll");
    return ok;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The name the library's run-time package installs; the development link name as a fallback.
        void* handle = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl.so"}) {
            if ((handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        }
        if (!handle) {
            const char* why = ::dlerror();
            logError("http: cannot load the transfer library (", why ? why : "not found",
                     "); every request will fail");
            return;
        }
        // Kept for the life of the process: its TLS state is set up once and never torn down.
        static CurlLibrary api;
        if (!resolve(handle, api)) return;
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            logError("http: the transfer library did not start; every request will fail");
            return;
        }
        loaded = &api;
    });
    return loaded;
}

}  // namespace eng::detail
