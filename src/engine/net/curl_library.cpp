/*
 * Opens libcurl at run time and gathers its functions into one table, which `Curl` hands out to
 * its callers. The first call of `Curl` runs `Load`, which looks up the functions one after the
 * other and then initialises the library; later calls return the same table. A library or function
 * that is missing ends the load with an exception, so a table with gaps is never handed out.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* LibraryName = "libcurl.so.4";

template <class Function>
void Find(void* library, Function& function, const char* name)
{
    // The type of the table's field gives the type of the cast, so the name passed along must be
    // that of the same function: nothing checks that the two agree.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw std::runtime_error(fmt::format("{} lacks {}", LibraryName, name));
}

CurlLibrary Load()
{
    // Never unloaded: the handles that it gives out may outlive anything here.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(fmt::format("the network library cannot be loaded ({})", dlerror()));
    CurlLibrary curl{};
    Find(library, curl.GlobalInit, "curl_global_init");
    Find(library, curl.EasyInit, "curl_easy_init");
    Find(library, curl.EasyCleanup, "curl_easy_cleanup");
    Find(library, curl.EasySetopt, "curl_easy_setopt");
    Find(library, curl.EasyGetinfo, "curl_easy_getinfo");
    Find(library, curl.EasyStrerror, "curl_easy_strerror");
    Find(library, curl.EasyEscape, "curl_easy_escape");
    Find(library, curl.EasyUnescape, "curl_easy_unescape");
    Find(library, curl.Free, "curl_free");
    Find(library, curl.SlistAppend, "curl_slist_append");
    Find(library, curl.SlistFreeAll, "curl_slist_free_all");
    Find(library, curl.MultiInit, "curl_multi_init");
    Find(library, curl.MultiCleanup, "curl_multi_cleanup");
    Find(library, curl.MultiAddHandle, "curl_multi_add_handle");
    Find(library, curl.MultiRemoveHandle, "curl_multi_remove_handle");
    Find(library, curl.MultiPerform, "curl_multi_perform");
    Find(library, curl.MultiPoll, "curl_multi_poll");
    Find(library, curl.MultiWakeup, "curl_multi_wakeup");
    Find(library, curl.MultiInfoRead, "curl_multi_info_read");
    Find(library, curl.UrlNew, "curl_url");
    Find(library, curl.UrlCleanup, "curl_url_cleanup");
    Find(library, curl.UrlGet, "curl_url_get");
    Find(library, curl.UrlSet, "curl_url_set");
    // Before any other call, and once: it is not safe to make while other threads use the library.
    curl.GlobalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

} // namespace

const CurlLibrary& Curl()
{
    // The language lets one thread run `Load` while others that arrive meanwhile wait for it. If
    // it throws, the variable stays uninitialised and the next call tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

} // namespace engine
