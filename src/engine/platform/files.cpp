#include "engine/platform/files.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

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

bool WriteAndFlush(const std::string& path, std::string_view bytes)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return fsync(file.Descriptor()) == 0;
}

} // namespace

bool Files::Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path)
{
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
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.Descriptor(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            FailOnFile("read", path);
    }
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes)
{
    const std::string folderPath = std::filesystem::absolute(path).parent_path();
    MakeFolder(folderPath);

    // The draft has a fixed name, so that killed writers leave no litter. The lock keeps two writers out of one draft.
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    flock(folder.Descriptor(), LOCK_EX);
    const std::string draft = path + ".part";
    if (!WriteAndFlush(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const std::error_code reason(errno, std::generic_category());
        unlink(draft.c_str());
        FailOnFile("write", path, reason);
    }
    fsync(folder.Descriptor());
}

std::optional<Json> Files::ReadSavedObject(const std::string& path)
{
    std::optional<std::string> text;
    try {
        text = Read(path);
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
    struct Reported {
        std::set<std::string> Messages;
    };
    if (State<Reported>().Messages.insert(error.what()).second)
        Log::Error("{}. What was to be saved there is kept until the game quits.", error.what());
}

void Files::SetAside(const std::string& path, std::string_view reason)
{
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    if (rename(path.c_str(), aside.c_str()) == 0)
        Log::Warning("{} is damaged ({}); it is kept as {}", path, reason, aside);
    else
        Log::Error("{} is damaged ({}) and cannot be set aside", path, reason);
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
