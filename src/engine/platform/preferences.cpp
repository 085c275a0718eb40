#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace engine {
namespace {

class PreferenceFile {
public:
    PreferenceFile()
    {
        // A frame's changes are written behind it: the disk may keep a write waiting, the first of a new home above
        // all, and so may another program that locks the folder; the picture need not wait for either.
        Runtime::On(Phase::EndOfFrame, [this] { SaveBehind(); });
    }
    ~PreferenceFile() { Save(); }

    const Json& Values() const { return _values; }

    Json& Edit()
    {
        _isChanged = true;
        return _values;
    }

    /// Writes the changes now, after the write that is under way, and what a write before failed to keep, as on a disk
    /// that was full then.
    void Save()
    {
        FinishWriting();
        if (!TakeChanges() && !_isUnsaved)
            return;
        try {
            Files::WriteSave(_path, Text());
            _isUnsaved = false;
        } catch (const FileError& error) {
            Files::ReportSaveFailure(error);
            _isUnsaved = true;
        }
    }

private:
    /// One write at a time, so that an older one never lands after a newer one; changes made meanwhile wait for the
    /// next frame.
    void SaveBehind()
    {
        if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        FinishWriting();
        if (!TakeChanges())
            return;
        auto written = std::make_shared<std::promise<void>>();
        _writing = written->get_future();
        Runtime::RunInBackground(
            [path = _path, text = Text(), written] {
                try {
                    Files::WriteSave(path, text);
                    written->set_value();
                } catch (...) {
                    written->set_exception(std::current_exception());
                }
            },
            {});
    }

    /// Waits for the write under way, if any, and reports its failure.
    void FinishWriting()
    {
        if (!_writing.valid())
            return;
        try {
            std::exchange(_writing, {}).get();
            _isUnsaved = false;
        } catch (const FileError& error) {
            Files::ReportSaveFailure(error);
            _isUnsaved = true;
        } catch (const std::future_error&) {
            // The game ended before the write began, so it is still to be done.
            _isChanged = true;
        }
    }

    /// After a failure the next change tries again, and so does the quit; trying in every frame would flood the log.
    bool TakeChanges() { return std::exchange(_isChanged, false) && !_isUnreadable; }

    /// Indented, for a person to read, unless that makes it more than the game reads back.
    std::string Text() const
    {
        std::string text = _values.Write({.Indent = 2});
        return text.size() <= Files::LargestSave ? text : _values.Write();
    }

    std::string _path = Folders::Home() + "/preferences.json";
    std::optional<Json> _read = Files::ReadSavedObject(_path);
    // A file that cannot be read may well hold what matters; it is not written over.
    bool _isUnreadable = !_read;
    Json _values = std::move(_read).value_or(Json::Object());
    bool _isChanged = false;
    /// The last write failed: the file lacks what is in memory.
    bool _isUnsaved = false;
    std::future<void> _writing;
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
