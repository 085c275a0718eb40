#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <utility>

namespace engine {
namespace {

class PreferenceFile {
public:
    PreferenceFile()
    {
        Runtime::On(Phase::EndOfFrame, [this] { Save(); });
    }
    ~PreferenceFile() { Save(); }

    const Json& Values() const { return _values; }

    Json& Edit()
    {
        _isChanged = true;
        return _values;
    }

    void Save()
    {
        // After a failure the next change tries again; trying in every frame would flood the log.
        if (!std::exchange(_isChanged, false) || _isUnreadable)
            return;
        try {
            Files::WriteSave(_path, _values.Write({.Indent = 2}));
        } catch (const FileError& error) {
            Files::ReportSaveFailure(error);
        }
    }

private:
    std::string _path = Folders::Home() + "/preferences.json";
    std::optional<Json> _read = Files::ReadSavedObject(_path);
    // A file that cannot be read may well hold what matters; it is not written over.
    bool _isUnreadable = !_read;
    Json _values = std::move(_read).value_or(Json::Object());
    bool _isChanged = false;
};

const Json& Preference(std::string_view key)
{
    return State<PreferenceFile>().Values()[key];
}

void SetPreference(std::string_view key, Json value)
{
    if (Preference(key) != value)
        State<PreferenceFile>().Edit().Set(key, std::move(value));
}

} // namespace

bool Preferences::Has(std::string_view key)
{
    return !Preference(key).IsNull();
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const Json& value = Preference(key);
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const Json& value = Preference(key);
    return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const Json& value = Preference(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    SetPreference(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    SetPreference(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    SetPreference(key, value);
}

void Preferences::Remove(std::string_view key)
{
    if (Has(key))
        State<PreferenceFile>().Edit().Remove(key);
}

void Preferences::RemoveAll()
{
    State<PreferenceFile>().Edit() = Json::Object();
}

void Preferences::Save()
{
    State<PreferenceFile>().Save();
}

} // namespace engine
