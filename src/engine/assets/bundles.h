#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The zip files that hold all baked content. Where two hold the same entry, the one mounted later wins.
class Bundles {
public:
    /// Reads an entry, on any thread, also after its bundle was unmounted. Throws when the entry is damaged.
    using Reader = std::function<std::string()>;

    /// The folder of the running program, beside which the shipped bundles lie.
    static std::string ProgramFolder();

    /// Mounts every "<name>.bundle" of a folder. Throws a `ContentError` when there is none, or one is damaged.
    static void MountFolder(const std::string& folder);
    /// Replaces a bundle of the same name. Throws a `ContentError`, changing nothing, when the file is not a bundle.
    /// Only its index is read then.
    static void Mount(const std::string& name, const std::string& file);
    /// Checks every bundle file mounted now through, as `Verify` does, on a thread of its own, then `checkAfterwards`:
    /// the bundles named in `first` in that order, then the rest in the order of mounting. A read of an entry before
    /// its bundle's turn checks that bundle first. `ThrowIfDamaged` then reports the damage that either finds.
    static void CheckInBackground(const std::vector<std::string>& first = {},
                                  std::function<void()> checkAfterwards = nullptr);
    /// Throws the `ContentError` of the first damaged bundle found, naming its file.
    static void ThrowIfDamaged();
    static void MountEntries(const std::string& name, std::map<std::string, std::string> entries);
    static void Unmount(std::string_view name);
    static bool IsMounted(std::string_view name);
    /// Throws a `ContentError` unless every entry of the file is whole and has a name that stays inside the bundle.
    /// A file that is mounted is checked only once.
    static void Verify(const std::string& file);
    /// The same, handing each entry's name and bytes to `visit` on the way, in the order of the names.
    static void Verify(const std::string& file,
                       const std::function<void(const std::string& name, const std::string& bytes)>& visit);

    static bool Has(std::string_view entry);
    /// Both throw a `ContentError` when the entry is missing.
    static Reader Open(std::string_view entry);
    static std::string Read(std::string_view entry) { return Open(entry)(); }
    /// No more than the first `size` bytes. Damage is only noticed when that is the whole entry.
    static std::string ReadStart(std::string_view entry, size_t size);
    /// The entries that start and end so, sorted.
    static std::vector<std::string> List(std::string_view prefix, std::string_view suffix);
    /// Empty when no bundle holds it.
    static std::string BundleOf(std::string_view entry);
};

} // namespace engine
