#pragma once

#include "engine/core/event.h"
#include "engine/core/keyed_list.h"
#include "foundation/storage/json_form.h"

#include <any>
#include <memory>

namespace foundation {

using namespace engine;

/// A few values by key in one JSON file of the data folder, rewritten whole at every set.
/// Nothing on the disk can stop the game: a damaged file is kept aside and opens empty, a value of the wrong type
/// reads as absent, and a failed write is logged and leaves the old file whole. A file that cannot be read is left
/// as it is: the store opens empty and saves nothing.
class SavableBase {
public:
    /// Throws FileError for a name that would lead out of the data folder.
    explicit SavableBase(std::string_view fileName);
    SavableBase(const SavableBase&) = delete;
    SavableBase(SavableBase&&) = default;

    /// Raised by every set, with the key and the value, before the file is written.
    Event<const std::string&, const Json&> OnObjectSet;

    bool HasFile() const;
    /// Whether the key holds something other than null.
    bool HasObject(std::string_view key) const { return !ValueOf(key).IsNull(); }

    template <class T>
    std::optional<T> TryGetObject(std::string_view key) const
    {
        return TryFromJson<T>(ValueOf(key));
    }

    template <class T>
    T GetObject(std::string_view key) const
    {
        return TryGetObject<T>(key).value_or(T{});
    }

    /// False when the file could not be written; the value is then set in memory only.
    template <class T>
    bool SetObject(std::string_view key, const T& value)
    {
        return Put({.Key = std::string(key), .Value = ToJson(value)});
    }

    /// The same object at every call, or null. What is changed in it is written by the next save.
    template <class T>
    std::shared_ptr<T> GetRecord(std::string_view key)
    {
        Entry* entry = Find(key);
        if (!entry)
            return nullptr;
        if (const auto* held = std::any_cast<std::shared_ptr<T>>(&entry->Record))
            return *held;

        std::optional<T> read = TryGetObject<T>(key);
        if (!read)
            return nullptr;
        auto record = std::make_shared<T>(std::move(*read));
        *entry = EntryFor(key, record);
        return record;
    }

    /// Stores the object itself, as `GetRecord` hands it out.
    template <class T>
    bool SetRecord(std::string_view key, std::shared_ptr<T> record)
    {
        return record ? Put(EntryFor(key, record)) : SetObject(key, nullptr);
    }

    /// From memory only: the file follows at the next save.
    bool RemoveObject(std::string_view key);
    bool SaveProgress();

    /// A store on another file, saved at once. The two share their values from then on, and each writes its own file.
    SavableBase CopyStorageWithNewFileName(std::string_view fileName) const;

    /// Empties the store and deletes its file. It can be used again.
    void DeleteFile();

private:
    struct Entry {
        std::string Key;
        Json Value = {};
        // While a record is handed out it is the value.
        std::any Record = {};
        std::function<Json()> RecordToJson = {};

        Json Current() const { return RecordToJson ? RecordToJson() : Value; }
    };

    template <class T>
    static Entry EntryFor(std::string_view key, const std::shared_ptr<T>& record)
    {
        return {.Key = std::string(key), .Record = record, .RecordToJson = [record] { return ToJson(*record); }};
    }

    Entry* Find(std::string_view key) const;
    Json ValueOf(std::string_view key) const;
    bool Put(const Entry& entry);

    std::string _savePath;
    bool _isUnreadable = false;
    std::shared_ptr<KeyedList<Entry>> _entries = std::make_shared<KeyedList<Entry>>();
};

} // namespace foundation
