/*
 * Takes addresses apart and escapes text with libcurl, reached through Curl(). Text that libcurl
 * allocates is copied into a std::string and then released with libcurl's own free, which CurlText
 * sees to.
 */
#include "engine/net/url.h"
#include "engine/net/curl_library.h"

#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string PartOfUrl(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    // A part that the address lacks leaves `text` null and becomes an empty string.
    Curl().UrlGet(url, part, &text, 0);
    return text ? CurlText(text, Curl().Free).get() : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(Curl().UrlNew(), Curl().UrlCleanup);
    // The flags let through schemes that libcurl does not serve, such as "local", and keep a
    // "/../" in the path as written.
    if (Curl().UrlSet(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS) !=
        CURLUE_OK)
        return std::nullopt;
    return Url{
        .Scheme = PartOfUrl(url.get(), CURLUPART_SCHEME),
        .Host = PartOfUrl(url.get(), CURLUPART_HOST),
        .Port = PartOfUrl(url.get(), CURLUPART_PORT),
        .Path = PartOfUrl(url.get(), CURLUPART_PATH),
        .Query = PartOfUrl(url.get(), CURLUPART_QUERY),
    };
}

std::string Url::Escape(std::string_view text)
{
    // libcurl takes a length of 0 as a request to run strlen, and a string_view need not end in a
    // zero.
    if (text.empty())
        return {};
    return CurlText(Curl().EasyEscape(nullptr, text.data(), static_cast<int>(text.size())), Curl().Free).get();
}

std::string Url::Unescape(std::string_view text)
{
    if (text.empty())
        return {};
    int size = 0;
    const CurlText bytes(Curl().EasyUnescape(nullptr, text.data(), static_cast<int>(text.size()), &size), Curl().Free);
    // The size is passed on because "%00" decodes to a zero byte, where a C string would end.
    return {bytes.get(), static_cast<std::size_t>(size)};
}

} // namespace engine
