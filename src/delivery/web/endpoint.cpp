/*
 * Checks, copies and stores the address, key and time-out of a server call. The public
 * constructors refuse empty values, while Unchecked and FromJson start from a default endpoint and
 * skip those checks. Changes to the address go through CloneWithNewUrl, which returns a new
 * endpoint and leaves this one as it was.
 */
#include "delivery/web/endpoint.h"

#include "foundation/storage/json_form.h"

#include <stdexcept>

namespace delivery {

using engine::Json;

Endpoint::Endpoint(std::string url, std::uint16_t timeoutLimitation)
    : _url(std::move(url)), _timeoutLimitation(timeoutLimitation)
{
    // Tests the member, since the parameter has already been moved from.
    if (_url.empty())
        throw std::invalid_argument("Endpoint url can`t be empty!");
}

Endpoint::Endpoint(std::string url, std::string key, std::uint16_t timeoutLimitation)
    : Endpoint(std::move(url), timeoutLimitation)
{
    if (key.empty())
        throw std::invalid_argument("Endpoint key can`t be empty!");
    _key = std::move(key);
}

Endpoint Endpoint::Unchecked(std::string url, std::string key)
{
    Endpoint endpoint;
    endpoint._url = std::move(url);
    endpoint._key = std::move(key);
    return endpoint;
}

Endpoint Endpoint::CloneWithNewUrl(std::string url) const
{
    Endpoint clone(std::move(url), _timeoutLimitation);
    // Set directly because the constructor that takes a key refuses an empty one, and an endpoint
    // without a key may be cloned too.
    clone._key = _key;
    return clone;
}

Endpoint Endpoint::AddParameters(const QueryParameters& parameters) const
{
    if (parameters.empty())
        throw std::invalid_argument("There are no parameters to add");
    std::string url = _url;
    std::string_view separator = url.find('?') == std::string::npos ? "?" : "&";
    if (url.ends_with('?') || url.ends_with('&'))
        separator = "";
    // The first pair takes the chosen separator and later ones "&": "items?lang=en" with a=1 and
    // b=2 becomes "items?lang=en&a=1&b=2".
    for (const auto& [key, value] : parameters)
        url += fmt::format("{}{}={}", std::exchange(separator, "&"), key, value);
    return CloneWithNewUrl(std::move(url));
}

Json Endpoint::ToJson() const
{
    return Json::Object({{"Url", _url}, {"Key", _key}, {"TimeoutLimitation", _timeoutLimitation}});
}

Endpoint Endpoint::FromJson(const Json& json)
{
    Endpoint endpoint;
    // Read as int so that a value out of range is seen and refused; 70000 forced into 16 bits
    // would quietly become 4464.
    int timeout = DefaultTimeout;
    foundation::ReadMember(json, "Url", endpoint._url);
    foundation::ReadMember(json, "Key", endpoint._key);
    foundation::ReadMember(json, "TimeoutLimitation", timeout);
    if (!std::in_range<std::uint16_t>(timeout))
        throw engine::JsonError(fmt::format("{} ms is no time-out that an endpoint can have", timeout));
    endpoint._timeoutLimitation = static_cast<std::uint16_t>(timeout);
    return endpoint;
}

} // namespace delivery
