#include "engine/assets/bundles.h"

#include "engine/assets/asset.h"
#include "engine/core/runtime.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <ranges>
#include <thread>
#include <zip.h>

namespace engine {
namespace {

using EntryReader = std::function<std::string(size_t mostBytes)>;
using EntryTable = std::map<std::string, EntryReader, std::less<>>;
using EntryVisitor = std::function<void(const std::string& name, const std::string& bytes)>;

constexpr size_t WholeEntry = SIZE_MAX;

class ZipFile {
public:
    ZipFile(std::string path, int checks)
        : _path(std::move(path)), _zip(zip_open(_path.c_str(), ZIP_RDONLY | checks, nullptr))
    {
        if (!_zip)
            throw ContentError(fmt::format("{} is missing or is not a whole bundle", _path));
    }
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;
    ~ZipFile() { zip_discard(_zip); }

    /// Reads every entry through to its end, and so checks its checksum, in the order of the names. Only the entries
    /// that `visit` is given are held whole; the others pass through one small buffer.
    static void ReadThrough(const std::string& path, int checks, const EntryVisitor& visit)
    {
        ZipFile file(path, checks);
        std::map<std::string, zip_uint64_t, std::less<>> names;
        for (zip_int64_t i = 0, count = zip_get_num_entries(file._zip, 0); i < count; ++i)
            names[file.Stat(i).name] = i;
        if (names.empty())
            throw ContentError(fmt::format("{} is empty", path));
        std::string buffer;
        for (const auto& [name, index] : names) {
            if (name.starts_with('/') || ("/" + name + "/").find("/../") != std::string::npos)
                throw ContentError(fmt::format("{} has an entry that leads outside it", path));
            const size_t size = file.Stat(index).size;
            if (visit)
                visit(name, file.Read(index, size, WholeEntry));
            else
                file.Drain(index, size, buffer);
        }
    }

    static EntryTable Index(const std::string& path, int checks = 0)
    {
        const auto file = std::make_shared<ZipFile>(path, checks);
        EntryTable entries;
        for (zip_int64_t i = 0, count = zip_get_num_entries(file->_zip, 0); i < count; ++i) {
            const zip_stat_t stat = file->Stat(i);
            entries[stat.name] = [file, i, size = stat.size](size_t most) { return file->Read(i, size, most); };
        }
        return entries;
    }

private:
    static constexpr size_t MaxEntrySize = size_t{256} << 20;
    /// Large enough that reading through costs no more than the checksum, small enough to stay in the cache.
    static constexpr size_t DrainChunk = size_t{128} << 10;

    zip_stat_t Stat(zip_uint64_t index) const
    {
        zip_stat_t stat;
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

/// Reads every entry of a bundle file through, and so finds any that is damaged, which the index alone would not.
void CheckThrough(const std::string& file, const EntryVisitor& visit)
{
    // Checksums do not cover the names; this compares the two copies that a zip file keeps of each.
    ZipFile::ReadThrough(file, ZIP_CHECKCONS, visit);
}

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
    BundleCheck(std::string path, std::shared_ptr<Damage> damage) : _path(std::move(path)), _damage(std::move(damage))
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
                CheckThrough(_path, {});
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
    std::shared_ptr<Damage> _damage;
    std::once_flag _once;
    std::exception_ptr _error;
    std::atomic<bool> _isArmed = false;
};

struct MountedBundles {
    struct Bundle {
        std::string Name;
        EntryTable Entries;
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

    const EntryReader& ReaderOf(std::string_view entry) const
    {
        const Bundle* bundle = Holding(entry);
        if (!bundle)
            throw ContentError(fmt::format("Missing asset '{}'", entry));
        return bundle->Entries.find(entry)->second;
    }

    void Add(const std::string& name, EntryTable entries, std::shared_ptr<BundleCheck> check = nullptr)
    {
        Bundles::Unmount(name);
        NewestFirst.insert(NewestFirst.begin(), {name, std::move(entries), std::move(check)});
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
    // Only the index is read now. Once the game checks its bundles, the first entry read waits for the whole file.
    MountedBundles& mounted = State<MountedBundles>();
    EntryTable entries = ZipFile::Index(file);
    auto check = std::make_shared<BundleCheck>(std::filesystem::absolute(file).lexically_normal(), mounted.Found);
    for (auto& [name, read] : entries) {
        read = [check, read = std::move(read)](size_t most) {
            check->EnsureIfArmed();
            return read(most);
        };
    }
    mounted.Add(name, std::move(entries), std::move(check));
}

void Bundles::CheckInBackground(const std::vector<std::string>& first, std::function<void()> checkAfterwards)
{
    MountedBundles& mounted = State<MountedBundles>();
    std::vector<std::shared_ptr<BundleCheck>> checks;
    std::vector<std::ptrdiff_t> ranks;
    for (const auto& bundle : std::views::reverse(mounted.NewestFirst)) {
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
    for (auto& entry : entries)
        table[entry.first] = [bytes = std::move(entry.second)](size_t most) { return bytes.substr(0, most); };
    State<MountedBundles>().Add(name, std::move(table));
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
    CheckThrough(file, {});
}

void Bundles::Verify(const std::string& file,
                     const std::function<void(const std::string& name, const std::string& bytes)>& visit)
{
    CheckThrough(file, visit);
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
