#pragma once

#include "foundation/storage/json_form.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace app {

using namespace engine;

class IConfigSource;

/// A record that reads further keys itself, from the remote source that it came from.
class INestedConfig {
public:
    virtual ~INestedConfig() = default;
    virtual void InitializeNestedValues(IConfigSource& configSource) = 0;
};

/// Asks for one record without showing its type to the sources.
struct ConfigRequest {
    std::string Key;
    const std::type_info& Type;
    /// Takes the value as the answer, or throws JsonError. Gives the record if it is a nested one, else null.
    std::function<INestedConfig*(const Json& value)> Read;
};

/// Somewhere that the records of the remote configuration can come from.
class IConfigSource {
public:
    virtual ~IConfigSource() = default;

    /// Nothing when there is no `T` under the key.
    template <class T>
    std::optional<T> TryGetConfig(const std::string& key)
    {
        std::optional<T> config;
        const auto read = [&config](const Json& value) -> INestedConfig* {
            config = foundation::FromJson<T>(value);
            if constexpr (std::derived_from<T, INestedConfig>)
                return &*config;
            return nullptr;
        };
        Answer({.Key = key, .Type = typeid(T), .Read = read});
        return config;
    }

    /// Whether the request has taken a value.
    virtual bool Answer(const ConfigRequest& request) = 0;
};

/// The service that answers for the records of the remote configuration, by key.
class IConfigsProvider : public IConfigSource {
public:
    /// Sources of a higher priority are asked first. Throws std::invalid_argument when the priority is taken.
    virtual void RegisterSource(std::shared_ptr<IConfigSource> configSource, int priority) = 0;

    template <class T>
    T GetConfig(const std::string& key)
    {
        if (std::optional<T> config = TryGetConfig<T>(key))
            return std::move(*config);
        throw std::out_of_range("There is no config for key " + key);
    }
};

class ConfigsProvider final : public IConfigsProvider {
public:
    void RegisterSource(std::shared_ptr<IConfigSource> configSource, int priority) override;
    bool Answer(const ConfigRequest& request) override;

private:
    std::map<int, std::shared_ptr<IConfigSource>, std::greater<>> _configSources;
};

/// Answers from the members of one JSON object. A member may also be a text that holds its record's JSON.
class DefaultConfigsSource : public IConfigSource {
public:
    /// Throws std::invalid_argument unless `data` is an object.
    DefaultConfigsSource(Json data, const std::string& sourceName);

    bool Answer(const ConfigRequest& request) override;

protected:
    explicit DefaultConfigsSource(std::string logTag) : LogTag(std::move(logTag)) {}

    /// A value that is no record of the requested type is a warning, and no answer.
    bool TryDeserializeValue(const ConfigRequest& request, const Json& value) const;

    std::string LogTag;
    Json Data = Json::Object();
};

} // namespace app
