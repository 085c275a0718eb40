/*
 * Passes a request for a record along the registered sources until one answers, and answers from a
 * JSON object in the case of DefaultConfigsSource. The request's Read does the converting and
 * stores the result, so no source needs to know the record's type. A value that raises JsonError
 * ends as a warning and false, which lets the provider go on to the next source.
 */
#include "app/config/configs_provider.h"

#include "foundation/dev_log.h"
#include "foundation/log_format.h"

#include <algorithm>

namespace app {
namespace {

/// False when the value is a text that holds nothing, or JSON's null.
bool ReadValueOrItsText(const ConfigRequest& request, const Json& value)
{
    // The value is tried as it stands first, so a request for a plain text gets it unparsed. If
    // that fails, a text such as "{\"a\": 1}" is parsed and read as the object inside it.
    try {
        request.Read(value);
        return true;
    } catch (const JsonError&) {
        // For anything but a text there is no second reading, and the first error goes on to the
        // caller.
        if (!value.IsText())
            throw;
    }
    const Json inner = value.AsText().empty() ? Json() : Json::Parse(value.AsText());
    if (!inner.IsNull())
        request.Read(inner);
    return !inner.IsNull();
}

} // namespace

void ConfigsProvider::RegisterSource(std::shared_ptr<IConfigSource> configSource, int priority)
{
    // try_emplace leaves the map as it was when the priority is taken, so the source registered
    // first stays.
    if (!_configSources.try_emplace(priority, std::move(configSource)).second)
        throw std::invalid_argument(fmt::format("There is a config source of priority {} already", priority));
}

bool ConfigsProvider::Answer(const ConfigRequest& request)
{
    // The map sorts from high to low and any_of stops at the first true: with priorities 10 and 5,
    // the source of 5 is asked just when that of 10 has no answer. Without sources the result is
    // false.
    return std::ranges::any_of(_configSources, [&](const auto& entry) { return entry.second->Answer(request); });
}

DefaultConfigsSource::DefaultConfigsSource(Json data, const std::string& sourceName)
    : LogTag(foundation::FormatExtension::Color(sourceName, foundation::LogColor::Salmon)), Data(std::move(data))
{
    // This has to look at the member Data, because the parameter has been moved from by now.
    if (!Data.IsObject())
        throw std::invalid_argument(sourceName + " has no data");
}

bool DefaultConfigsSource::Answer(const ConfigRequest& request)
{
    return TryDeserializeValue(request, Data[request.Key]);
}

bool DefaultConfigsSource::TryDeserializeValue(const ConfigRequest& request, const Json& value) const
{
    try {
        // A null is no answer and gives no warning, unlike a value that cannot be read.
        if (value.IsNull() || !ReadValueOrItsText(request, value))
            return false;
    } catch (const JsonError& error) {
        Log::Warning("Parsing config with key :{} failed. Target type: {}. Exception {}", request.Key,
                     TypeName(request.Type), error.what());
        return false;
    }
    foundation::DevLog::Log(
        LogTag, [&] { return fmt::format("Provided config: {} by key: {}", TypeName(request.Type), request.Key); });
    return true;
}

} // namespace app
