/*
 * Holds entries by key in memory, filled from the file at construction and written back whole by
 * `SaveProgress`. Setting goes through `Put`, which changes the list, raises the event and then
 * saves; reading uses the list alone. A record that was handed out is turned into JSON afresh at
 * each save, which is how changes made in it reach the file.
 */
#include "foundation/storage/savable_base.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <algorithm>

namespace foundation {

SavableBase::SavableBase(std::string_view fileName) : _savePath(Files::PathInside(Folders::Data(), fileName))
{
    std::optional<Json> read = Files::ReadSavedObject(_savePath);
    // The flag makes `SaveProgress` refuse, so the empty list opened here cannot replace a file
    // whose content was never seen.
    _isUnreadable = !read;
    const Json saved = std::move(read).value_or(Json::Object());
    for (const JsonMember& member : saved.Members())
        _entries->Put({.Key = member.Key, .Value = member.Value});
}

bool SavableBase::HasFile() const
{
    return Files::Exists(_savePath);
}

bool SavableBase::RemoveObject(std::string_view key)
{
    return _entries->Remove(key);
}

bool SavableBase::SaveProgress()
{
    if (_isUnreadable)
        return false;
    Json object = Json::Object();
    for (const Entry& entry : _entries->Items())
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
    // Drops what the constructor read from the new file and shares this store's list by pointer.
    // The copy keeps its own unreadable flag, so the save below can still be refused.
    copy._entries = _entries;
    copy.SaveProgress();
    return copy;
}

void SavableBase::DeleteFile()
{
    // Stores that share this list are emptied too, though their files stay until they next save.
    _entries->Clear();
    Files::Remove(_savePath);
}

SavableBase::Entry* SavableBase::Find(std::string_view key) const
{
    return _entries->Find(key);
}

Json SavableBase::ValueOf(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->Current() : Json();
}

bool SavableBase::Put(const Entry& entry)
{
    _entries->Put(entry);
    // The entry is already in the list, so a handler that reads the key gets the new value.
    OnObjectSet.Raise(entry.Key, entry.Current());
    return SaveProgress();
}

} // namespace foundation
