#include "engine/assets/bundles.h"

#include "engine/assets/asset.h"
#include "engine/core/runtime.h"

#include <filesystem>
#include <mutex>
#include <zip.h>

namespace engine {
namespace {

using EntryReader = std::function<std::string(size_t mostBytes)>;
using EntryTable = std::map<std::string, EntryReader, std::less<>>;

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

    static EntryTable Index(const std::string& path, int checks = 0)
    {
        const auto file = std::make_shared<ZipFile>(path, checks);
        EntryTable entries;
        for (zip_int64_t i = 0, count = zip_get_num_entries(file->_zip, 0); i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(file->_zip, i, ZIP_FL_ENC_RAW, &stat) != 0 || stat.size > MaxEntrySize)
                file->FailAsDamaged();
            entries[stat.name] = [file, i, size = stat.size](size_t most) { return file->Read(i, size, most); };
        }
        return entries;
    }

private:
    static constexpr size_t MaxEntrySize = size_t{256} << 20;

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

struct MountedBundles {
    struct Bundle {
        std::string Name;
        EntryTable Entries;
    };
    std::vector<Bundle> NewestFirst;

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

    void Add(const std::string& name, EntryTable entries)
    {
        Bundles::Unmount(name);
        NewestFirst.insert(NewestFirst.begin(), {name, std::move(entries)});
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
    State<MountedBundles>().Add(name, ZipFile::Index(file));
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
    Verify(file, {});
}

void Bundles::Verify(const std::string& file,
                     const std::function<void(const std::string& name, const std::string& bytes)>& visit)
{
    // Checksums do not cover the names; this compares the two copies that a zip file keeps of each.
    const EntryTable entries = ZipFile::Index(file, ZIP_CHECKCONS);
    if (entries.empty())
        throw ContentError(fmt::format("{} is empty", file));
    for (const auto& [name, read] : entries) {
        if (name.starts_with('/') || ("/" + name + "/").find("/../") != std::string::npos)
            throw ContentError(fmt::format("{} has an entry that leads outside it", file));
        const std::string bytes = read(WholeEntry);
        if (visit)
            visit(name, bytes);
    }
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
