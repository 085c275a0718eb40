#include "engine/platform/files.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace engine {
namespace {

[[noreturn]] void FailOnFile(std::string_view action, const std::string& path, std::error_code reason)
{
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, reason.message()));
}

[[noreturn]] void FailOnFile(std::string_view action, const std::string& path)
{
    FailOnFile(action, path, {errno, std::generic_category()});
}

/// A file that is too large for what it is meant to be.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

/// A save that is not to be written, however often it is tried: another program changed the file, or the game's own
/// reader would not take what it is.
class SaveRefused : public FileError {
public:
    using FileError::FileError;
};

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (IsOpen())
            close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// A regular file that no other name shares: writing to a hard link would change a file of someone else's.
bool IsOwn(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// A name is taken by anything, a link to nothing too.
bool IsTaken(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::string AsideName(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; IsTaken(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    return aside;
}

/// A draft is only ever a file of the game's own: a pipe or a device at its name would make the write wait, or go
/// elsewhere, and a hard link would empty a file of the user's. Whatever else stands there is moved aside, and the save
/// goes on.
void ClearDraftName(const std::string& draft)
{
    struct stat status {};
    if (lstat(draft.c_str(), &status) != 0 || IsOwn(status))
        return;
    const std::string aside = AsideName(draft);
    if (rename(draft.c_str(), aside.c_str()) != 0)
        FailOnFile("move aside what stands at", draft);
    Log::Notice("{} was no file of the game's own; it is kept as {}, and the save goes on", draft, aside);
}

bool WriteAndFlush(const std::string& path, std::string_view bytes)
{
    // Without waiting, should anything but a file of the game's own have come to the name meanwhile; and emptied only
    // once it is known to be one.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (!file.IsOpen())
        return false;
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0)
        return false;
    if (!IsOwn(status)) {
        errno = EINVAL;
        return false;
    }
    if (ftruncate(file.Descriptor(), 0) != 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return fsync(file.Descriptor()) == 0;
}

/// The saves as this run last read or wrote them. Saves are written on the game's threads too.
/// A store reads its file before it writes, so this outlives the stores, and a failure that a store meets again as
/// the game quits is not reported twice.
struct SeenSaves {
    std::mutex Lock;
    /// What each save held, none for no file. Only the content tells whether another program changed a save: a backup
    /// that puts back the very same bytes makes a new file, or gives it another time, and changes nothing.
    std::map<std::string, std::optional<std::string>> Files;
    /// Where the game keeps its own progress of a save that another program changed meanwhile.
    std::map<std::string, std::string> KeptBeside;
    /// The failures that the log has told of.
    std::set<std::string> Reported;
    /// What a failed save of each file, on a full disk say, left out of it: written again once a save succeeds, and as
    /// the game quits, unless a newer save of the file comes first.
    std::map<std::string, std::string> KeptOut;

    SeenSaves();
    ~SeenSaves();
};

SeenSaves& Seen()
{
    return State<SeenSaves>();
}

/// Saves of one file take turns, from the look at what the file is to the note of what it has become, so that what a
/// failed save left out is never written over a newer save.
std::unique_lock<std::mutex> TurnAt(const std::string& path)
{
    static std::mutex guard;
    static std::map<std::string, std::mutex> turns;
    std::mutex* turn = nullptr;
    {
        const std::scoped_lock lock(guard);
        turn = &turns[path];
    }
    return std::unique_lock(*turn);
}

std::optional<std::string> ReadUpTo(const std::string& path, off_t largest);

/// A file that this run never read may be written; one that it knows may be written while it still holds what the game
/// last read or wrote there, or is gone. What cannot be read, or is larger than any save, is none of the game's.
bool IsAsLastSeen(const std::string& path)
{
    std::optional<std::string> now;
    try {
        now = ReadUpTo(path, static_cast<off_t>(Files::LargestSave));
    } catch (const FileError&) {
        const std::scoped_lock lock(Seen().Lock);
        return !Seen().Files.contains(path);
    }
    const std::scoped_lock lock(Seen().Lock);
    const auto known = Seen().Files.find(path);
    return known == Seen().Files.end() || !now || now == known->second;
}

void NoteAsSeen(const std::string& path, std::optional<std::string> content)
{
    const std::scoped_lock lock(Seen().Lock);
    Seen().Files[path] = std::move(content);
}

/// What stands at a save's name, a link followed, that can hold no save: a pipe, a socket, a device or a folder. None
/// for a file, for nothing, and for a link to nothing, which a save replaces.
std::optional<std::string_view> OddThingAt(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    return "no file";
}

/// Such a thing would keep every save of the name out for good, and is never opened: a pipe would keep the game
/// waiting, and a device may do anything. It is set aside, a link as the link, as a damaged save is, and the save goes
/// on.
void ClearSaveName(const std::string& path)
{
    if (const std::optional<std::string_view> odd = OddThingAt(path))
        Files::SetAside(path, fmt::format("it is {}", *odd));
}

/// Another program's lock on the folder is waited for only so long; then the save fails, and is tried again by the
/// next one. A folder found locked that long is not waited for again until a save there succeeds. Given a patience of
/// its own, the lock waits that long, whatever was found before.
class FolderLock {
public:
    explicit FolderLock(const std::string& folderPath, std::optional<std::chrono::milliseconds> patience = {})
        : _turn(TurnOf(folderPath)), _folder(folderPath, O_RDONLY | O_DIRECTORY)
    {
        constexpr auto Pause = std::chrono::milliseconds(5);
        const auto tries = patience.value_or(std::chrono::milliseconds(250)) / Pause;
        const bool isKnownLocked = !patience && KnownLocked(folderPath, std::nullopt);
        for (int attempt = 0;; ++attempt) {
            _isHeld = flock(_folder.Descriptor(), LOCK_EX | LOCK_NB) == 0 || errno == EBADF;
            if (_isHeld || errno != EWOULDBLOCK || isKnownLocked || attempt == tries)
                break;
            std::this_thread::sleep_for(Pause);
        }
        if (!patience)
            KnownLocked(folderPath, !_isHeld);
    }

    bool IsHeld() const { return _isHeld; }
    int Descriptor() const { return _folder.Descriptor(); }

private:
    /// The game's own threads take turns at a folder, so that only other processes meet its lock.
    static std::unique_lock<std::mutex> TurnOf(const std::string& folderPath)
    {
        static std::mutex guard;
        static std::map<std::string, std::mutex> turns;
        std::mutex* turn = nullptr;
        {
            const std::scoped_lock lock(guard);
            turn = &turns[folderPath];
        }
        return std::unique_lock(*turn);
    }

    /// Notes whether the folder was found locked, if that is given, and tells whether it was before.
    static bool KnownLocked(const std::string& folderPath, std::optional<bool> isLocked)
    {
        static std::mutex guard;
        static std::set<std::string> folders;
        const std::scoped_lock lock(guard);
        const bool was = folders.contains(folderPath);
        if (isLocked == true)
            folders.insert(folderPath);
        else if (isLocked == false)
            folders.erase(folderPath);
        return was;
    }

    std::unique_lock<std::mutex> _turn;
    OpenFile _folder;
    bool _isHeld = false;
};

/// Runs `mayWrite` once the folder is locked, and writes only if it agrees. False when it does not.
bool WriteLocked(const std::string& path, std::string_view bytes, const std::function<bool()>& mayWrite)
{
    const std::string folderPath = std::filesystem::absolute(path).parent_path();
    Files::MakeFolder(folderPath);

    // The draft has a fixed name, so that killed writers leave no litter. The lock keeps two writers out of one draft.
    const FolderLock folder(folderPath);
    if (!folder.IsHeld())
        throw FileError(fmt::format("Cannot write {}: another program keeps its folder locked", path));
    if (mayWrite && !mayWrite())
        return false;
    const std::string draft = path + ".part";
    ClearDraftName(draft);
    if (!WriteAndFlush(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const std::error_code reason(errno, std::generic_category());
        unlink(draft.c_str());
        FailOnFile("write", path, reason);
    }
    fsync(folder.Descriptor());
    return true;
}

/// Anything but a folder where the data folder belongs, a pipe or a file, would keep every save there out for good: it
/// is set aside, as a damaged save is. So is a link, to a folder too, which would have the game read and replace files
/// of another folder's. The home folder is the user's to place, and is left as it is.
void ClearFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    if (folder != std::filesystem::absolute(Folders::Data()))
        return;
    struct stat status {};
    if (lstat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
        Files::SetAside(folder, S_ISLNK(status.st_mode) ? "it is a link" : "it is no folder");
}

/// Throws FileTooLarge for a file of more than `largest` bytes, reading one byte more at most: a file of the system's
/// can say that it is empty and never end.
std::optional<std::string> ReadUpTo(const std::string& path, off_t largest)
{
    // Not even opened: a device may answer an opening by acting.
    if (const std::optional<std::string_view> odd = OddThingAt(path))
        throw FileError(fmt::format("Cannot read {}: it is {}, no regular file", path, *odd));
    // Opening a pipe or a device for reading could wait for ever, or read for ever.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        FailOnFile("read", path);
    }
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0)
        FailOnFile("read", path);
    if (!S_ISREG(status.st_mode))
        throw FileError(fmt::format("Cannot read {}: it is no regular file", path));
    if (status.st_size > largest)
        throw FileTooLarge(fmt::format("it is {} bytes long, more than any save", status.st_size));
    const auto most = static_cast<std::size_t>(largest);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
    const FileTooLarge endless(fmt::format("it is more than {} bytes long, more than any save", most));
    while (const ssize_t count = read(file.Descriptor(), block, std::min(sizeof block, most - bytes.size() + 1))) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR && bytes.size() == most)
            // Past that, any answer but the file's end means more; a file of the system's may take no single byte.
            throw endless;
        else if (errno != EINTR)
            FailOnFile("read", path);
        if (bytes.size() > most)
            throw endless;
    }
    return bytes;
}

/// The name beside a save under which the game keeps its own progress, once another program changed the save: the
/// same for the rest of the run, and none that an earlier run left.
std::string KeptBesideName(const std::string& path)
{
    const std::scoped_lock lock(Seen().Lock);
    const auto [kept, isNew] = Seen().KeptBeside.try_emplace(path);
    if (isNew) {
        kept->second = path + ".kept";
        for (int number = 2; IsTaken(kept->second); ++number)
            kept->second = fmt::format("{}.kept-{}", path, number);
    }
    return kept->second;
}

/// Saves what is given, in its turn. A save that its reader would set aside is refused, and so is one over another
/// program's change, which is saved beside it.
void WriteSaveInTurn(const std::string& path, std::string_view bytes)
{
    if (bytes.size() > Files::LargestSave)
        throw SaveRefused(fmt::format("Cannot write {}: its {} bytes are more than the game reads back. The file keeps "
                                      "what it held",
                                      path, bytes.size()));
    ClearFolderOf(path);
    const bool isWritten = WriteLocked(path, bytes, [&path] {
        ClearSaveName(path);
        return IsAsLastSeen(path);
    });
    if (isWritten) {
        NoteAsSeen(path, std::string(bytes));
        return;
    }
    // Neither is lost: what the other program wrote stays, and the game's own progress goes beside it.
    const std::string beside = KeptBesideName(path);
    try {
        WriteLocked(beside, bytes, {});
    } catch (const FileError& error) {
        throw FileError(fmt::format("Cannot write {}: another program changed it while the game was open, and the "
                                    "game's progress cannot be saved as {} either ({})",
                                    path, beside, error.what()));
    }
    throw SaveRefused(fmt::format("Cannot write {}: another program changed it while the game was open. That is left "
                                  "as it is, and the game's progress is saved as {}",
                                  path, beside));
}

/// Notes what a save of the file left out, or that nothing is.
void KeepOut(const std::string& path, std::optional<std::string> bytes)
{
    const std::scoped_lock lock(Seen().Lock);
    if (bytes)
        Seen().KeptOut[path] = std::move(*bytes);
    else
        Seen().KeptOut.erase(path);
}

/// Tries again what failed saves left out.
void WriteKeptOut()
{
    std::vector<std::string> paths;
    {
        const std::scoped_lock lock(Seen().Lock);
        for (const auto& [path, bytes] : Seen().KeptOut)
            paths.push_back(path);
    }
    for (const std::string& path : paths) {
        const std::unique_lock turn = TurnAt(path);
        std::optional<std::string> bytes;
        {
            const std::scoped_lock lock(Seen().Lock);
            if (const auto kept = Seen().KeptOut.find(path); kept != Seen().KeptOut.end())
                bytes = kept->second;
        }
        if (!bytes)
            continue;
        try {
            WriteSaveInTurn(path, *bytes);
            KeepOut(path, std::nullopt);
        } catch (const SaveRefused& error) {
            KeepOut(path, std::nullopt);
            Files::ReportSaveFailure(error);
        } catch (const FileError& error) {
            Files::ReportSaveFailure(error);
        }
    }
}

SeenSaves::SeenSaves()
{
    // After the scene's last saves too.
    Application::OnQuit().Add(Owner::Process(), [] { WriteKeptOut(); });
    State<Shutdown>().DestroyObjects.Add(Owner::Process(), [] { WriteKeptOut(); });
}

SeenSaves::~SeenSaves()
{
    // After the last save of all, the preferences' too: what is still kept out now is kept nowhere.
    for (const auto& [path, bytes] : KeptOut)
        Log::Error("What the game had to save in {} could not be written before it quit, and is lost", path);
}

} // namespace

bool Files::Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path)
{
    return ReadUpTo(path, std::numeric_limits<off_t>::max());
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t largest)
{
    return ReadUpTo(path, static_cast<off_t>(largest));
}

void Files::Write(const std::string& path, std::string_view bytes)
{
    WriteLocked(path, bytes, {});
}

void Files::WriteSave(const std::string& path, std::string_view bytes)
{
    {
        const std::unique_lock turn = TurnAt(path);
        try {
            WriteSaveInTurn(path, bytes);
            KeepOut(path, std::nullopt);
        } catch (const SaveRefused&) {
            KeepOut(path, std::nullopt);
            throw;
        } catch (const FileError&) {
            KeepOut(path, std::string(bytes));
            throw;
        }
    }
    // There is room again, or the folder is free.
    WriteKeptOut();
}

std::optional<std::string> Files::ReadSave(const std::string& path)
{
    ClearFolderOf(path);
    ClearSaveName(path);
    std::optional<std::string> bytes;
    try {
        bytes = ReadUpTo(path, static_cast<off_t>(LargestSave));
    } catch (const FileTooLarge& error) {
        SetAside(path, error.what());
    }
    NoteAsSeen(path, bytes);
    return bytes;
}

std::optional<Json> Files::ReadSavedObject(const std::string& path)
{
    std::optional<std::string> text;
    try {
        text = ReadSave(path);
    } catch (const FileError& error) {
        ReportUnreadableSave(error);
        return std::nullopt;
    }
    if (!text)
        return Json::Object();
    if (std::optional<Json> saved = Json::TryParse(*text); saved && saved->IsObject())
        return std::move(*saved);
    SetAside(path, "it holds no JSON object");
    return Json::Object();
}

void Files::ReportUnreadableSave(const FileError& error)
{
    Log::Error("{}. It is left as it is, and nothing is saved there until the game starts again.", error.what());
}

void Files::ReportSaveFailure(const FileError& error)
{
    bool isNew = false;
    {
        const std::scoped_lock lock(Seen().Lock);
        isNew = Seen().Reported.insert(error.what()).second;
    }
    if (!isNew)
        return;
    // A refused save says itself what becomes of it; any other is tried again.
    if (dynamic_cast<const SaveRefused*>(&error))
        Log::Error("{}.", error.what());
    else
        Log::Error("{}. It is tried again after the next save that succeeds, and as the game quits.", error.what());
}

void Files::SetAside(const std::string& path, std::string_view reason)
{
    const std::string aside = AsideName(path);
    if (rename(path.c_str(), aside.c_str()) == 0)
        Log::Notice("{} is damaged ({}); it is kept as {}", path, reason, aside);
    else
        Log::Error("{} is damaged ({}) and cannot be set aside", path, reason);
}

bool Files::IsOwnFile(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && IsOwn(status);
}

bool Files::HoldsAnything(const std::string& path)
{
    return IsTaken(path);
}

bool Files::HoldsAnythingElse(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && !IsOwn(status);
}

void Files::SetAsideUnlessOwnFile(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !IsOwn(status))
        SetAside(path, S_ISREG(status.st_mode) ? "it has another name too" : "it is no regular file");
}

void Files::WithFolderLocked(const std::string& folder, std::chrono::milliseconds patience,
                             const std::function<void(bool isHeld)>& work)
{
    const FolderLock lock(folder, patience);
    work(lock.IsHeld());
}

void Files::Rename(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        FailOnFile("rename", from);
}

void Files::MakeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        FailOnFile("make the folder", path, error);
}

std::vector<std::string> Files::List(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename());
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        FailOnFile("list", folder, error);
    std::ranges::sort(names);
    return names;
}

void Files::Remove(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        FailOnFile("delete", path, error);
}

bool Files::IsSafeName(std::string_view name)
{
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool Files::IsSafeRelativePath(std::string_view path)
{
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!IsSafeName(path.substr(0, slash)))
            return false;
        path.remove_prefix(slash + 1);
    }
    return IsSafeName(path);
}

std::string Files::PathInside(const std::string& folder, std::string_view relativePath)
{
    if (!IsSafeRelativePath(relativePath))
        throw FileError(fmt::format("\"{}\" does not name a file inside {}", relativePath, folder));
    return fmt::format("{}/{}", folder, relativePath);
}

} // namespace engine
