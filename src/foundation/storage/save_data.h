#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <string>

namespace foundation {

using namespace engine;

/// Keeps one record per type as XML, in "<type name>.xml" in the data folder. The record declares its
/// `RECORD_FIELDS`: numbers, flags, texts and enumerations, and lists, maps and records of them.
class SaveData {
public:
    /// None when nothing was saved. A file that does not hold a `T` is logged, kept aside and counts as none.
    template <class T>
    static std::optional<T> Load()
    {
        T record{};
        return LoadInto(AsField(record)) ? std::optional(std::move(record)) : std::nullopt;
    }

    /// False when the file could not be written, which is logged; the old file is then left whole.
    template <class T>
    static bool Save(T record)
    {
        return SaveFrom(AsField(record));
    }

    template <class T>
    static void Delete()
    {
        DeleteFileOf(typeid(T));
    }

    // These two throw FileError when the system refuses.

    /// Ends the text with a line break.
    static void WriteToFile(std::string_view text, const std::string& path);
    static std::string ReadFromFile(const std::string& path);

private:
    static bool LoadInto(const Field& record);
    static bool SaveFrom(const Field& record);
    static void DeleteFileOf(const std::type_info& type);
};

} // namespace foundation
