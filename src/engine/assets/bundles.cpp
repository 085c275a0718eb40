#include "engine/assets/bundles.h"

#include "engine/assets/asset.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <ranges>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace engine {
namespace {

using EntryVisitor = std::function<void(const std::string& name, const std::string& bytes)>;
/// Of each entry's name, its number in the bundle that holds it.
using EntryTable = std::map<std::string, std::uint64_t, std::less<>>;
/// Reads the entry of that number, no more than so many bytes of it.
using EntryReader = std::function<std::string(std::uint64_t entry, size_t mostBytes)>;

constexpr size_t WholeEntry = SIZE_MAX;

[[noreturn]] void FailAsNoBundle(const std::string& path)
{
    throw ContentError(fmt::format("{} is missing or is not a whole bundle", path));
}

class ZipFile {
public:
    ZipFile(std::string path, int checks)
        : _path(std::move(path)), _zip(zip_open(_path.c_str(), ZIP_RDONLY | checks, nullptr))
    {
        if (!_zip)
            FailAsNoBundle(_path);
    }
    /// Takes the file over when it is a bundle.
    ZipFile(std::string path, int file, int checks)
        : _path(std::move(path)), _zip(zip_fdopen(file, ZIP_RDONLY | checks, nullptr))
    {
        if (!_zip)
            FailAsNoBundle(_path);
    }
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;
    ~ZipFile() { zip_discard(_zip); }

    /// Reads every entry through to its end, and so checks its checksum, in the order of the names. Only the entries
    /// that `visit` is given are held whole; the others pass through one small buffer.
    void ReadThrough(const EntryVisitor& visit)
    {
        std::map<std::string, zip_uint64_t, std::less<>> names;
        for (zip_int64_t i = 0, count = Count(); i < count; ++i)
            names[Stat(i).name] = i;
        if (names.empty())
            throw ContentError(fmt::format("{} is empty", _path));
        std::string buffer;
        for (const auto& [name, index] : names) {
            if (name.starts_with('/') || ("/" + name + "/").find("/../") != std::string::npos)
                throw ContentError(fmt::format("{} has an entry that leads outside it", _path));
            const size_t size = Stat(index).size;
            if (visit)
                visit(name, Read(index, size, WholeEntry));
            else
                Drain(index, size, buffer);
        }
    }

    zip_int64_t Count() const { return zip_get_num_entries(_zip, 0); }
    std::string NameOf(zip_uint64_t index) { return Stat(index).name; }

    std::string Read(zip_uint64_t index, size_t mostBytes) { return Read(index, Stat(index).size, mostBytes); }

    static constexpr size_t MaxEntrySize = size_t{256} << 20;
    /// Large enough that reading through costs no more than the checksum, small enough to stay in the cache.
    static constexpr size_t DrainChunk = size_t{128} << 10;

private:
    zip_stat_t Stat(zip_uint64_t index)
    {
        zip_stat_t stat;
        const std::scoped_lock lock(_lock);
        if (zip_stat_index(_zip, index, ZIP_FL_ENC_RAW, &stat) != 0 || stat.size > MaxEntrySize)
            FailAsDamaged();
        return stat;
    }

    /// A whole entry read into fresh memory would cost more than its checksum: a large one gets pages of its own.
    void Drain(zip_uint64_t index, size_t size, std::string& buffer)
    {
        buffer.resize(DrainChunk);
        const std::scoped_lock lock(_lock);
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_zip, index, 0), zip_fclose);
        if (!entry)
            FailAsDamaged();
        for (size_t left = size; left > 0;) {
            const size_t chunk = std::min(left, DrainChunk);
            if (zip_fread(entry.get(), buffer.data(), chunk) != static_cast<zip_int64_t>(chunk))
                FailAsDamaged();
            left -= chunk;
        }
        if (zip_fread(entry.get(), buffer.data(), 1) != 0)
            FailAsDamaged();
    }

    std::string Read(zip_uint64_t index, size_t size, size_t mostBytes)
    {
        std::string bytes(std::min(size, mostBytes), '\0');
        const std::scoped_lock lock(_lock);
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_zip, index, 0), zip_fclose);
        char beyond = 0; // Reading past the end is what checks the checksum.
        if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            (bytes.size() == size && zip_fread(entry.get(), &beyond, 1) != 0))
            FailAsDamaged();
        return bytes;
    }

    [[noreturn]] void FailAsDamaged() const { throw ContentError(fmt::format("{} is damaged", _path)); }

    std::string _path;
    zip_t* _zip;
    std::mutex _lock;
};

std::uint16_t Little16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t Little32(const char* bytes)
{
    return Little16(bytes) | static_cast<std::uint32_t>(Little16(bytes + 2)) << 16;
}

/// Of a mounted bundle file: the names of its entries, read at once from the directory at its end, and the entries
/// themselves, which libzip reads once the first of them is wanted. Opening a file, libzip reads all that the directory
/// says of each entry, which takes many times longer than the names alone, and the game reads only a few bundles.
class BundleFile {
public:
    /// Holds the file open from now on, so that one replaced or removed after mounting still reads as it was.
    explicit BundleFile(std::string path) : _path(std::move(path)), _file(open(_path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (_file < 0)
            FailAsNoBundle(_path);
    }
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;
    ~BundleFile()
    {
        if (_file >= 0)
            close(_file);
    }

    /// In the order of their numbers. Throws a `ContentError` when the file is no bundle.
    std::vector<std::string> Names()
    {
        std::optional<std::vector<std::string>> names = NamesInDirectory();
        if (!names) {
            // A directory of the larger form, which only libzip reads.
            ZipFile& zip = Zip();
            names.emplace();
            for (zip_int64_t i = 0, count = zip.Count(); i < count; ++i)
                names->push_back(zip.NameOf(i));
        }
        _namesCount = names->size();
        _namesDigest = DigestOf(*names);
        return std::move(*names);
    }

    std::string Read(std::uint64_t entry, size_t mostBytes) { return Zip().Read(entry, mostBytes); }

    /// Reads every entry through, as `Bundles::Verify` does.
    void CheckThrough()
    {
        if (CheckStoredEntries())
            _isChecked = true;
        else
            Zip().ReadThrough({});
    }

private:
    static constexpr size_t EndSize = 22;
    static constexpr size_t EntrySize = 46;
    static constexpr std::uint32_t EndSignature = 0x06054b50;
    static constexpr std::uint32_t EntrySignature = 0x02014b50;
    static constexpr size_t LocalHeaderSize = 30;
    static constexpr std::uint32_t LocalSignature = 0x04034b50;
    static constexpr size_t MaxEntrySize = ZipFile::MaxEntrySize;
    static constexpr size_t DrainChunk = ZipFile::DrainChunk;

    /// Opens the file with libzip, once, and makes sure that it numbers the same entries by the same names.
    ZipFile& Zip()
    {
        std::call_once(_once, [this] {
            try {
                // libzip's own thorough opening is wanted only where the file was not checked whole before.
                const int own = fcntl(_file, F_DUPFD_CLOEXEC, 0);
                if (own < 0)
                    FailAsNoBundle(_path);
                try {
                    _zip = std::make_unique<ZipFile>(_path, own, _isChecked ? 0 : ZIP_CHECKCONS);
                } catch (const ContentError&) {
                    close(own);
                    throw;
                }
                std::vector<std::string> names;
                for (zip_int64_t i = 0, count = _zip->Count(); i < count; ++i)
                    names.push_back(_zip->NameOf(i));
                if (_namesDigest && (names.size() != _namesCount || DigestOf(names) != *_namesDigest))
                    throw ContentError(fmt::format("{} is damaged", _path));
            } catch (const ContentError&) {
                _error = std::current_exception();
            }
        });
        if (_error)
            std::rethrow_exception(_error);
        return *_zip;
    }

    static std::uint64_t DigestOf(const std::vector<std::string>& names)
    {
        std::uint64_t digest = 1469598103934665603U;
        for (const std::string& name : names) {
            for (const char c : name)
                digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211U;
            digest = (digest ^ 0x100U) * 1099511628211U;
        }
        return digest;
    }

    std::string ReadAt(std::uint64_t offset, size_t size) const
    {
        std::string bytes(size, '\0');
        for (size_t done = 0; done < size;) {
            const ssize_t got = pread(_file, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
            if (got <= 0)
                FailAsNoBundle(_path);
            done += static_cast<size_t>(got);
        }
        return bytes;
    }

    /// None where the directory is of the larger form.
    std::optional<std::vector<std::string>> NamesInDirectory() const
    {
        const std::optional<Directory> directory = SmallDirectory();
        if (!directory)
            return std::nullopt;
        return NamesIn(directory->Bytes, directory->Count);
    }

    struct Directory {
        std::string Bytes;
        size_t Count = 0;
        std::uint64_t Start = 0;
    };

    /// None where it is of the larger form.
    std::optional<Directory> SmallDirectory() const
    {
        struct stat info {};
        if (fstat(_file, &info) != 0 || static_cast<std::uint64_t>(info.st_size) < EndSize)
            FailAsNoBundle(_path);
        const auto fileSize = static_cast<std::uint64_t>(info.st_size);
        const size_t tailSize = std::min<std::uint64_t>(fileSize, EndSize + UINT16_MAX);
        const std::string tail = ReadAt(fileSize - tailSize, tailSize);
        // The record at the end is the last one whose comment reaches exactly to the end of the file.
        for (size_t at = tailSize - EndSize + 1; at-- > 0;) {
            const char* end = tail.data() + at;
            if (Little32(end) != EndSignature || at + EndSize + Little16(end + 20) != tailSize)
                continue;
            const std::uint16_t count = Little16(end + 10);
            const std::uint32_t size = Little32(end + 12);
            const std::uint32_t start = Little32(end + 16);
            if (count == UINT16_MAX || size == UINT32_MAX || start == UINT32_MAX)
                return std::nullopt;
            if (Little16(end + 4) != 0 || Little16(end + 6) != 0 || Little16(end + 8) != count ||
                std::uint64_t{start} + size > fileSize - tailSize + at)
                FailAsNoBundle(_path);
            return Directory{ReadAt(start, size), count, start};
        }
        FailAsNoBundle(_path);
    }

    /// An entry as the directory gives it.
    struct StoredEntry {
        const char* InDirectory = nullptr;
        std::string_view Name;
        std::uint32_t Header = 0;
        std::uint32_t Size = 0;
    };

    /// The thorough check of a bundle whose entries are stored as they are, which is how the bake writes them: each
    /// entry's two headers agree, its bytes lie before the directory, its name stays inside the bundle and its checksum
    /// is right, on several threads for a large file. libzip makes the same check some four times slower, for it reads
    /// each header through its own layers. False, having found nothing wrong, for a file of another form (compressed
    /// entries, extra fields, or the larger form of the directory), which libzip then checks.
    bool CheckStoredEntries() const
    {
        const std::optional<Directory> directory = SmallDirectory();
        if (!directory)
            return false;
        if (directory->Count == 0)
            throw ContentError(fmt::format("{} is empty", _path));
        std::vector<StoredEntry> entries;
        entries.reserve(directory->Count);
        const std::string& bytes = directory->Bytes;
        for (size_t offset = 0; entries.size() < directory->Count;) {
            const char* entry = bytes.data() + offset;
            if (offset + EntrySize > bytes.size() || Little32(entry) != EntrySignature)
                FailAsDamaged();
            const std::uint16_t flags = Little16(entry + 8);
            const std::uint16_t method = Little16(entry + 10);
            const std::uint32_t size = Little32(entry + 24);
            const std::uint32_t header = Little32(entry + 42);
            const size_t nameSize = Little16(entry + 28);
            const size_t next = offset + EntrySize + nameSize + Little16(entry + 30) + Little16(entry + 32);
            // Encrypted entries, sizes given after the bytes, compressed ones, large ones, and any with extra fields
            // or a comment: libzip's.
            if ((flags & 0x9U) != 0 || method != 0 || size == UINT32_MAX || header == UINT32_MAX ||
                next != offset + EntrySize + nameSize)
                return false;
            if (next > bytes.size() || Little32(entry + 20) != size || Little16(entry + 34) != 0 ||
                size > MaxEntrySize || std::uint64_t{header} + LocalHeaderSize + nameSize > directory->Start)
                FailAsDamaged();
            const std::string_view name(entry + EntrySize, nameSize);
            if (name.starts_with('/') || fmt::format("/{}/", name).find("/../") != std::string::npos)
                throw ContentError(fmt::format("{} has an entry that leads outside it", _path));
            entries.push_back({entry, name, header, size});
            offset = next;
        }
        const std::optional<bool> areWhole = AreWhole(entries, directory->Start);
        if (!areWhole)
            return false;
        if (!*areWhole)
            FailAsDamaged();
        return true;
    }

    /// Reads each entry's own header and its bytes: a thread for every eight megabytes or so, at most eight. None where
    /// a header has extra fields.
    std::optional<bool> AreWhole(const std::vector<StoredEntry>& entries, std::uint64_t directoryStart) const
    {
        std::uint64_t total = 0;
        for (const StoredEntry& entry : entries)
            total += entry.Size;
        const size_t most = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
        const size_t threads = std::clamp<size_t>(static_cast<size_t>(total >> 23), 1, most);
        std::vector<size_t> firsts = {0};
        for (std::uint64_t share = 0, i = 0; i < entries.size() && firsts.size() < threads; ++i) {
            share += entries[i].Size;
            if (share * threads >= total * firsts.size())
                firsts.push_back(i + 1);
        }
        firsts.push_back(entries.size());
        std::atomic<bool> isWhole = true;
        std::atomic<bool> isOfOtherForm = false;
        const auto checkPart = [&](size_t first, size_t end) {
            std::string buffer(DrainChunk, '\0');
            for (size_t i = first; i < end && isWhole && !isOfOtherForm; ++i) {
                const std::optional<bool> whole = IsWhole(entries[i], directoryStart, buffer);
                if (!whole)
                    isOfOtherForm = true;
                else if (!*whole)
                    isWhole = false;
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (size_t part = 1; part + 1 < firsts.size(); ++part)
                helpers.emplace_back(checkPart, firsts[part], firsts[part + 1]);
            checkPart(firsts[0], firsts[1]);
        }
        if (isOfOtherForm)
            return std::nullopt;
        return isWhole;
    }

    /// None where its header has extra fields.
    std::optional<bool> IsWhole(const StoredEntry& entry, std::uint64_t directoryStart, std::string& buffer) const
    {
        // Its own header says of it what the directory says: the version needed, flags, method, time, date,
        // checksum, both sizes and the name.
        const size_t headerSize = LocalHeaderSize + entry.Name.size();
        if (pread(_file, buffer.data(), headerSize, entry.Header) != static_cast<ssize_t>(headerSize) ||
            Little32(buffer.data()) != LocalSignature || buffer.compare(4, 22, entry.InDirectory + 6, 22) != 0 ||
            Little16(buffer.data() + 26) != entry.Name.size() ||
            buffer.compare(LocalHeaderSize, entry.Name.size(), entry.Name) != 0)
            return false;
        if (Little16(buffer.data() + 28) != 0)
            return std::nullopt;
        const std::uint64_t start = std::uint64_t{entry.Header} + headerSize;
        if (start + entry.Size > directoryStart)
            return false;
        uLong checksum = crc32_z(0, nullptr, 0);
        for (std::uint32_t done = 0; done < entry.Size;) {
            const size_t chunk = std::min<size_t>(entry.Size - done, DrainChunk);
            const ssize_t got = pread(_file, buffer.data(), chunk, static_cast<off_t>(start + done));
            if (got <= 0)
                return false;
            checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<size_t>(got));
            done += static_cast<std::uint32_t>(got);
        }
        return checksum == Little32(entry.InDirectory + 16);
    }

    [[noreturn]] void FailAsDamaged() const { throw ContentError(fmt::format("{} is damaged", _path)); }

    std::vector<std::string> NamesIn(const std::string& directory, size_t count) const
    {
        std::vector<std::string> names;
        names.reserve(count);
        for (size_t offset = 0; names.size() < count;) {
            const char* entry = directory.data() + offset;
            if (offset + EntrySize > directory.size() || Little32(entry) != EntrySignature)
                FailAsNoBundle(_path);
            const size_t nameSize = Little16(entry + 28);
            const size_t next = offset + EntrySize + nameSize + Little16(entry + 30) + Little16(entry + 32);
            if (next > directory.size())
                FailAsNoBundle(_path);
            names.emplace_back(entry + EntrySize, nameSize);
            offset = next;
        }
        return names;
    }

    std::string _path;
    int _file;
    std::once_flag _once;
    std::unique_ptr<ZipFile> _zip;
    std::exception_ptr _error;
    /// Whether the whole file was checked here.
    std::atomic<bool> _isChecked = false;
    size_t _namesCount = 0;
    /// Of the names read from the directory, to be compared with libzip's.
    std::optional<std::uint64_t> _namesDigest;
};

/// The first damage that any check found, for the game to name before it goes on.
struct Damage {
    std::mutex Lock;
    std::exception_ptr First;
    std::atomic<bool> IsFound = false;

    void Note(std::exception_ptr error)
    {
        const std::scoped_lock lock(Lock);
        if (!First)
            First = std::move(error);
        IsFound = true;
    }
};

/// The thorough check of one mounted bundle file: done once, by the first that needs it, on any thread.
class BundleCheck {
public:
    BundleCheck(std::string path, std::shared_ptr<BundleFile> file, std::shared_ptr<Damage> damage)
        : _path(std::move(path)), _file(std::move(file)), _damage(std::move(damage))
    {
    }

    const std::string& Path() const { return _path; }

    /// From now on, the first read of an entry waits for the check.
    void Arm() { _isArmed = true; }

    /// Before an entry is read.
    void EnsureIfArmed()
    {
        if (_isArmed)
            Ensure();
    }

    /// Throws the bundle's `ContentError` when it is damaged.
    void Ensure()
    {
        std::call_once(_once, [this] {
            try {
                _file->CheckThrough();
            } catch (const ContentError&) {
                _error = std::current_exception();
                _damage->Note(_error);
            }
        });
        if (_error)
            std::rethrow_exception(_error);
    }

private:
    std::string _path;
    std::shared_ptr<BundleFile> _file;
    std::shared_ptr<Damage> _damage;
    std::once_flag _once;
    std::exception_ptr _error;
    std::atomic<bool> _isArmed = false;
};

struct MountedBundles {
    struct Bundle {
        std::string Name;
        EntryTable Entries;
        EntryReader Read;
        /// None for entries that were not read from a file.
        std::shared_ptr<BundleCheck> Check;
    };
    std::vector<Bundle> NewestFirst;
    std::shared_ptr<Damage> Found = std::make_shared<Damage>();
    /// Declared last, so that it stops before the rest goes.
    std::jthread Checker;

    const Bundle* Holding(std::string_view entry) const
    {
        const auto bundle =
            std::ranges::find_if(NewestFirst, [&](const Bundle& b) { return b.Entries.contains(entry); });
        return bundle != NewestFirst.end() ? &*bundle : nullptr;
    }

    /// Reads no more than so many bytes of the entry.
    std::function<std::string(size_t mostBytes)> ReaderOf(std::string_view entry) const
    {
        const Bundle* bundle = Holding(entry);
        if (!bundle)
            throw ContentError(fmt::format("Missing asset '{}'", entry));
        return std::bind_front(bundle->Read, bundle->Entries.find(entry)->second);
    }

    void Add(const std::string& name, EntryTable entries, EntryReader read,
             std::shared_ptr<BundleCheck> check = nullptr)
    {
        Bundles::Unmount(name);
        NewestFirst.insert(NewestFirst.begin(), {name, std::move(entries), std::move(read), std::move(check)});
    }

    BundleCheck* CheckOf(const std::string& file) const
    {
        const auto bundle =
            std::ranges::find_if(NewestFirst, [&](const Bundle& b) { return b.Check && b.Check->Path() == file; });
        return bundle != NewestFirst.end() ? bundle->Check.get() : nullptr;
    }
};

} // namespace

std::string Bundles::ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Bundles::MountFolder(const std::string& folder)
{
    std::set<std::filesystem::path> files;
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        if (file.path().extension() == ".bundle")
            files.insert(file.path());
    }
    if (files.empty())
        throw ContentError(fmt::format("There are no bundles in {}", folder));
    for (const auto& file : files)
        Mount(file.stem(), file);
}

void Bundles::Mount(const std::string& name, const std::string& file)
{
    // Only the names of its entries are read now, and the rest of the index when the first entry is. Once the game
    // checks its bundles, the first entry read waits for the whole file.
    MountedBundles& mounted = State<MountedBundles>();
    auto bundle = std::make_shared<BundleFile>(file);
    EntryTable entries;
    std::uint64_t number = 0;
    for (std::string& entry : bundle->Names())
        entries.insert_or_assign(std::move(entry), number++);
    auto check =
        std::make_shared<BundleCheck>(std::filesystem::absolute(file).lexically_normal(), bundle, mounted.Found);
    EntryReader read = [check, bundle](std::uint64_t entry, size_t most) {
        check->EnsureIfArmed();
        return bundle->Read(entry, most);
    };
    mounted.Add(name, std::move(entries), std::move(read), std::move(check));
}

void Bundles::CheckInBackground(const std::vector<std::string>& first, std::function<void()> checkAfterwards)
{
    MountedBundles& mounted = State<MountedBundles>();
    std::vector<std::shared_ptr<BundleCheck>> checks;
    std::vector<std::ptrdiff_t> ranks;
    for (auto it = mounted.NewestFirst.rbegin(); it != mounted.NewestFirst.rend(); ++it) {
        const auto& bundle = *it;
        if (bundle.Check) {
            bundle.Check->Arm();
            checks.push_back(bundle.Check);
            ranks.push_back(std::ranges::find(first, bundle.Name) - first.begin());
        }
    }
    // Those named first, then the rest in the order of mounting.
    std::vector<size_t> order(checks.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, {}, [&](size_t index) { return ranks[index]; });
    std::vector<std::shared_ptr<BundleCheck>> sorted;
    for (const size_t index : order)
        sorted.push_back(checks[index]);
    checks = std::move(sorted);
    mounted.Checker = std::jthread([checks = std::move(checks), afterwards = std::move(checkAfterwards),
                                    found = mounted.Found](const std::stop_token& stop) {
        try {
            for (const auto& check : checks) {
                if (stop.stop_requested())
                    return;
                check->Ensure();
            }
            if (afterwards)
                afterwards();
        } catch (const ContentError&) {
            found->Note(std::current_exception());
        }
    });
}

void Bundles::ThrowIfDamaged()
{
    Damage& found = *State<MountedBundles>().Found;
    if (!found.IsFound)
        return;
    const std::scoped_lock lock(found.Lock);
    std::rethrow_exception(found.First);
}

void Bundles::MountEntries(const std::string& name, std::map<std::string, std::string> entries)
{
    EntryTable table;
    auto contents = std::make_shared<std::vector<std::string>>();
    for (auto& [entry, bytes] : entries) {
        table.emplace(entry, contents->size());
        contents->push_back(std::move(bytes));
    }
    State<MountedBundles>().Add(name, std::move(table), [contents](std::uint64_t entry, size_t most) {
        return (*contents)[entry].substr(0, most);
    });
}

void Bundles::Unmount(std::string_view name)
{
    if (std::erase_if(State<MountedBundles>().NewestFirst, [&](const auto& bundle) { return bundle.Name == name; }))
        Assets::ForgetBundle(name);
}

bool Bundles::IsMounted(std::string_view name)
{
    return std::ranges::any_of(State<MountedBundles>().NewestFirst, [&](const auto& b) { return b.Name == name; });
}

void Bundles::Verify(const std::string& file)
{
    // A mounted file is checked once, whoever asks first.
    const std::string path = std::filesystem::absolute(file).lexically_normal();
    BundleCheck* check = Runtime::Exists() ? State<MountedBundles>().CheckOf(path) : nullptr;
    if (check && std::filesystem::exists(path))
        return check->Ensure();
    BundleFile(file).CheckThrough();
}

void Bundles::Verify(const std::string& file,
                     const std::function<void(const std::string& name, const std::string& bytes)>& visit)
{
    // Checksums do not cover the names; libzip's thorough opening compares the two copies that a zip file keeps.
    ZipFile(file, ZIP_CHECKCONS).ReadThrough(visit);
}

bool Bundles::Has(std::string_view entry)
{
    return State<MountedBundles>().Holding(entry) != nullptr;
}

Bundles::Reader Bundles::Open(std::string_view entry)
{
    return std::bind_front(State<MountedBundles>().ReaderOf(entry), WholeEntry);
}

std::string Bundles::ReadStart(std::string_view entry, size_t size)
{
    return State<MountedBundles>().ReaderOf(entry)(size);
}

std::vector<std::string> Bundles::List(std::string_view prefix, std::string_view suffix)
{
    std::set<std::string> names;
    for (const auto& bundle : State<MountedBundles>().NewestFirst) {
        const auto end = bundle.Entries.end();
        for (auto entry = bundle.Entries.lower_bound(prefix); entry != end && entry->first.starts_with(prefix);
             ++entry) {
            if (entry->first.ends_with(suffix))
                names.insert(entry->first);
        }
    }
    return {names.begin(), names.end()};
}

std::string Bundles::BundleOf(std::string_view entry)
{
    const auto* bundle = State<MountedBundles>().Holding(entry);
    return bundle ? bundle->Name : "";
}

} // namespace engine
