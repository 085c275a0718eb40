#pragma once

#include <curl/curl.h>

namespace engine {

/// The functions of libcurl that the game calls. The library is loaded when they are first needed: linked with the
/// program, it and the twenty libraries that only it needs would cost the dynamic linker 10 ms at every launch, before
/// anything else could happen, and only the network needs them.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_escape) EasyEscape;
    decltype(&curl_easy_unescape) EasyUnescape;
    decltype(&curl_free) Free;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_wakeup) MultiWakeup;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_url) UrlNew;
    decltype(&curl_url_cleanup) UrlCleanup;
    decltype(&curl_url_get) UrlGet;
    decltype(&curl_url_set) UrlSet;
};

/// Loads the library on the first call, on any thread, and initialises it. Throws when it cannot be loaded.
const CurlLibrary& Curl();

} // namespace engine
