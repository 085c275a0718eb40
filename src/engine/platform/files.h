#pragma once

#include "engine/formats/json.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The system refused a file operation; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file reading and writing. Everything that can fail throws FileError.
namespace Files {

/// Far beyond anything that the game saves, a download that a store keeps included (those are held to half a
/// megabyte): a larger file is no save of the game's, and reading it would keep the child waiting.
constexpr std::size_t LargestSave = std::size_t{8} << 20;

bool Exists(const std::string& path);

/// None when there is no such file. Anything but a regular file, such as a pipe or a device, is refused without being
/// opened, or waited for.
std::optional<std::string> Read(const std::string& path);

/// `Read`, which fails for a file of more than `largest` bytes, having read one byte more at most.
std::optional<std::string> Read(const std::string& path, std::size_t largest);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content or the new, never a mixture.
/// Makes the folders on the way. Whatever stands at the draft's name that is no regular file is moved aside, which the
/// log says also outside development mode.
/// While another program keeps the folder locked, it waits a quarter of a second at most, and then fails.
void Write(const std::string& path, std::string_view bytes);

/// `Write` for a save, which this run read or wrote before. When the file no longer holds what this run last read or
/// wrote there, another program changed it: it is left as it is, so that no newer progress is written over, the bytes
/// are saved beside it as "<path>.kept" (numbered, if an earlier run left that), and a FileError says so. Only the
/// content tells: a file put back with the same bytes, as a new file or with other times, is written as ever. A save of
/// more than `LargestSave` bytes, which `ReadSave` would set aside, is refused too. A save that is gone may be written
/// again, and a pipe, a socket, a device or a folder at its name is set aside first, as `ReadSave` does. What a failure
/// of another kind, a full disk say, kept out of the file is written again after the next save that succeeds, anywhere,
/// and as the game quits, unless a newer save of the file comes first; the log says what is still kept out then.
void WriteSave(const std::string& path, std::string_view bytes);

/// `Read` for a save, noting what it holds, for `WriteSave`. A file of more than `LargestSave` bytes is set aside, as a
/// damaged one is, and counts as none; so is a pipe, a socket, a device or a folder at the name, a link to one too,
/// which is never opened; and so is anything but a folder where the data folder belongs, a link too, here and in
/// `WriteSave`.
std::optional<std::string> ReadSave(const std::string& path);

/// The JSON object that a save file holds, read by `ReadSave`; empty when there is no file.
/// A file with anything else in it is logged and set aside, and reads as empty. A file that cannot be read, for want of
/// a permission say, is no damaged save: it is logged and gives none, and the caller is not to write over it. Never
/// throws.
std::optional<Json> ReadSavedObject(const std::string& path);

/// Logs that a save could not be read, and is to be left alone.
void ReportUnreadableSave(const FileError& error);

/// Logs a save that failed as an error, with what becomes of it, whether or not development logging is on, once for
/// each message in a run.
void ReportSaveFailure(const FileError& error);

/// Renames a damaged file to "<path>.damaged" (numbered, if that is taken) and logs why, also outside development mode.
/// Never throws.
void SetAside(const std::string& path, std::string_view reason);

/// Whether the open file is one that the game may write to as its own: a regular file that no other name shares, and so
/// no pipe, device or hard link to a file of the user's. Safe in a signal handler.
bool IsOwnFile(int descriptor);

/// Whether anything stands at the name, a link to nothing too.
bool HoldsAnything(const std::string& path);

/// Whether something stands at the name that is no file of the game's own.
bool HoldsAnythingElse(const std::string& path);

/// Sets aside whatever stands at the name that is no file of the game's own (see `IsOwnFile`), such as a pipe, a link,
/// a folder or a hard link, as `SetAside` does; a link is moved, never followed. Never throws.
void SetAsideUnlessOwnFile(const std::string& path);

/// Runs `work` while the game holds its lock on the folder, the one that every save there takes, so that no other copy
/// of the game changes names in it meanwhile. Another program may keep it locked: it is waited for as long as
/// `patience`, and `work` is told whether it is held.
void WithFolderLocked(const std::string& folder, std::chrono::milliseconds patience,
                      const std::function<void(bool isHeld)>& work);

/// Replaces whatever file is at `to`, in one step.
void Rename(const std::string& from, const std::string& to);

void MakeFolder(const std::string& path);

/// The names in a folder, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder);

/// Deletes a file, or a folder with all that is in it. A link is deleted, never followed. Nothing there is no error.
void Remove(const std::string& path);

/// Whether a name from outside can stand as one step of a path: not empty, "." or "..", and without separators.
bool IsSafeName(std::string_view name);

/// Whether a path from outside stays inside the folder that it is joined to: safe names with "/" between them.
bool IsSafeRelativePath(std::string_view path);

/// "<folder>/<relativePath>", refusing a path that would lead out of the folder.
std::string PathInside(const std::string& folder, std::string_view relativePath);

} // namespace Files

} // namespace engine
