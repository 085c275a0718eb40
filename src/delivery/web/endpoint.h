#pragma once

#include "engine/core/fields.h"
#include "engine/formats/json.h"
#include "foundation/platform/environment_values.h"
#include "foundation/text/string_extensions.h"

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace delivery {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

/// Names a server call: its address, its API key, and its time-out in milliseconds. It never changes.
/// The constructors refuse an empty address or key with std::invalid_argument; settings may leave either out.
class Endpoint {
public:
    static constexpr std::uint16_t DefaultTimeout = 7000;

    Endpoint() = default;
    explicit Endpoint(std::string url, std::uint16_t timeoutLimitation = DefaultTimeout);
    Endpoint(std::string url, std::string key, std::uint16_t timeoutLimitation = DefaultTimeout);
    /// Takes what it is given, as reading from settings does.
    static Endpoint Unchecked(std::string url, std::string key);

    const std::string& Url() const { return _url; }
    const std::string& Key() const { return _key; }
    std::uint16_t TimeoutLimitation() const { return _timeoutLimitation; }

    Endpoint CloneWithNewUrl(std::string url) const;
    /// Appends a query as it is given: escape what needs it with engine::Url::Escape.
    Endpoint AddParameters(const QueryParameters& parameters) const;

    /// Fills {0}, {1} and so on in the address; throws when it has a placeholder that cannot be filled.
    template <class First, class... Rest>
    Endpoint FormatUrl(const First& first, const Rest&... rest) const
    {
        return CloneWithNewUrl(fmt::vformat(_url, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    Endpoint TryFormatUrlOrGetOriginal(const First& first, const Rest&... rest) const
    {
        return CloneWithNewUrl(foundation::StringExtensions::FormatOrOriginal(_url, first, rest...));
    }

    engine::Json ToJson() const;
    static Endpoint FromJson(const engine::Json& json);

private:
    std::string _url;
    std::string _key;
    std::uint16_t _timeoutLimitation = DefaultTimeout;

    RECORD_FIELDS(_url, _key, _timeoutLimitation)
};

using EnvironmentEndpoint = foundation::EnvironmentData<Endpoint>;

} // namespace delivery
