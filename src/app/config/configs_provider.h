#pragma once

#include "foundation/storage/json_form.h"

#include <functional>
#include <stdexcept>

namespace app {

using namespace engine;

class IConfigSource;

/// The service that answers for the records of the remote configuration, by key.
class IConfigsProvider {
public:
    virtual ~IConfigsProvider() = default;

    /// Sources of a higher priority are asked first.
    virtual void RegisterSource(std::shared_ptr<IConfigSource> configSource, int priority) = 0;

    /// Nothing when no source has a `T` under the key.
    template <class T>
    std::optional<T> TryGetConfig(const std::string& key)
    {
        std::optional<T> config;
        OfferValues(key, [&](const Json& value) { return (config = foundation::TryFromJson<T>(value)).has_value(); });
        return config;
    }

    template <class T>
    T GetConfig(const std::string& key)
    {
        if (std::optional<T> config = TryGetConfig<T>(key))
            return std::move(*config);
        throw std::out_of_range("There is no config for key " + key);
    }

protected:
    /// Hands `accept` each value that there is for the key, the most important first, until it answers true.
    virtual void OfferValues(const std::string& key, const std::function<bool(const Json&)>& accept) = 0;
};

} // namespace app
