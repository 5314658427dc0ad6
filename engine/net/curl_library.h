#pragma once
// The transfer library, loaded when the first HTTP client is made rather than when the program starts: it
// and the TLS, name and compression libraries it needs are a quarter of the program's libraries and half
// the time the loader spends before main, and nothing before the first request needs them.
#include <curl/curl.h>

namespace eng::detail {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* line) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued) = nullptr;
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs,
                            int* ready) = nullptr;
};

// The library's entry points with its global set-up done, or null (logged once) when it cannot be loaded;
// then every request fails with that reason and the game plays on offline.
const CurlLibrary* curlLibrary();

}  // namespace eng::detail
