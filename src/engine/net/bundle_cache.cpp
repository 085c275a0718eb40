/*
 * Keeps downloaded bundles as files named by version, in one folder for each bundle name, such as
 * "12.bundle" for version 12. A download is first written beside its final place with ".new"
 * added, then checked, and only then renamed, so that a lookup never meets a file that is half
 * written or not yet checked. Both ways of storing end in `VerifyAndKeep` on a background worker.
 * The paths all come from `CacheFolderOf`, which refuses unsafe names.
 */
#include "engine/net/bundle_cache.h"

#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view CachedBundleExtension = ".bundle";

std::string CacheFolderOf(const std::string& name)
{
    if (!Files::IsSafeName(name))
        throw FileError(fmt::format("\"{}\" cannot be the name of a bundle", name));
    return Folders::BundleCache() + "/" + name;
}

std::string CacheFileOf(const std::string& name, int version)
{
    return fmt::format("{}/{}{}", CacheFolderOf(name), version, CachedBundleExtension);
}

std::string VerifyAndKeep(const std::string& file, const std::string& unverified, const BundleCache::Check& check)
{
    try {
        if (check)
            check(unverified);
        else
            Bundles::Verify(unverified);
        // Inside the `try`, so that a failed rename removes the download just as a failed check
        // does.
        Files::Rename(unverified, file);
    } catch (...) {
        Files::Remove(unverified);
        throw;
    }
    return file;
}

} // namespace

std::optional<std::string> BundleCache::Find(const std::string& name, int version)
{
    const std::string file = CacheFileOf(name, version);
    return Files::Exists(file) ? std::optional(file) : std::nullopt;
}

std::vector<int> BundleCache::Versions(const std::string& name)
{
    std::vector<int> versions;
    for (const std::string& file : Files::List(CacheFolderOf(name))) {
        int version = 0;
        const auto [rest, error] = std::from_chars(file.data(), file.data() + file.size(), version);
        // Compares all that follows the number, up to the end of the string: "12.bundle" gives 12,
        // while "12.bundle.new", a download under way, is passed over.
        if (error == std::errc() && rest == CachedBundleExtension)
            versions.push_back(version);
    }
    std::ranges::sort(versions);
    return versions;
}

Future<std::string> BundleCache::Store(const std::string& name, int version, std::string bytes, Check check)
{
    // The work is copied on its way to the worker, and a bundle is too large for that.
    const auto download = std::make_shared<const std::string>(std::move(bytes));
    // The path is worked out here, on the caller's thread, so an unsafe name throws from this call
    // and not through the future.
    return InBackground([file = CacheFileOf(name, version), download, check = std::move(check)] {
        Files::Write(file + ".new", *download);
        return VerifyAndKeep(file, file + ".new", check);
    });
}

std::string BundleCache::DownloadFile(const std::string& name, int version)
{
    Files::MakeFolder(CacheFolderOf(name));
    return CacheFileOf(name, version) + ".new";
}

Future<std::string> BundleCache::StoreDownload(const std::string& name, int version, Check check)
{
    return InBackground([file = CacheFileOf(name, version), check = std::move(check)] {
        return VerifyAndKeep(file, file + ".new", check);
    });
}

void BundleCache::Remove(const std::string& name, int version)
{
    Files::Remove(CacheFileOf(name, version));
}

void BundleCache::Clear()
{
    Files::Remove(Folders::BundleCache());
}

} // namespace engine
