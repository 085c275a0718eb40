#include "engine/net/url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string PartOfUrl(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return text ? CurlText(text, curl_free).get() : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS) !=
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
    if (text.empty())
        return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string Url::Unescape(std::string_view text)
{
    if (text.empty())
        return {};
    int size = 0;
    const CurlText bytes(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
    return {bytes.get(), static_cast<std::size_t>(size)};
}

} // namespace engine
