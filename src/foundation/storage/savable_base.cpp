#include "foundation/storage/savable_base.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <algorithm>

namespace foundation {

SavableBase::SavableBase(std::string_view fileName) : _savePath(Files::PathInside(Folders::Data(), fileName))
{
    std::optional<Json> read = Files::ReadSavedObject(_savePath);
    _isUnreadable = !read;
    const Json saved = std::move(read).value_or(Json::Object());
    for (const JsonMember& member : saved.Members())
        _entries->push_back({.Key = member.Key, .Value = member.Value});
}

bool SavableBase::HasFile() const
{
    return Files::Exists(_savePath);
}

bool SavableBase::RemoveObject(std::string_view key)
{
    return std::erase_if(*_entries, [key](const Entry& entry) { return entry.Key == key; }) > 0;
}

bool SavableBase::SaveProgress()
{
    if (_isUnreadable)
        return false;
    Json object = Json::Object();
    for (const Entry& entry : *_entries)
        object.Set(entry.Key, entry.Current());

    try {
        Files::WriteSave(_savePath, object.Write());
        return true;
    } catch (const FileError& error) {
        Files::ReportSaveFailure(error);
        return false;
    }
}

SavableBase SavableBase::CopyStorageWithNewFileName(std::string_view fileName) const
{
    SavableBase copy(fileName);
    copy._entries = _entries;
    copy.SaveProgress();
    return copy;
}

void SavableBase::DeleteFile()
{
    _entries->clear();
    Files::Remove(_savePath);
}

SavableBase::Entry* SavableBase::Find(std::string_view key) const
{
    const auto found = std::ranges::find(*_entries, key, &Entry::Key);
    return found != _entries->end() ? &*found : nullptr;
}

Json SavableBase::ValueOf(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->Current() : Json();
}

bool SavableBase::Put(const Entry& entry)
{
    if (Entry* known = Find(entry.Key))
        *known = entry;
    else
        _entries->push_back(entry);
    OnObjectSet.Raise(entry.Key, entry.Current());
    return SaveProgress();
}

} // namespace foundation
