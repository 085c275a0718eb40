/*
 * Packs the jobs' outputs into one zip file for each bundle and leaves alone a file that already
 * carries the right hash and proves whole. WriteBundles derives the hash from the entries' own
 * hashes, so it opens no entry's bytes to decide. When it does write, libzip takes the bytes
 * straight from the cache's files, which must stay in place until the archive is closed.
 */
#include "bake/framework/bundle_writer.h"

#include "bake/framework/files.h"
#include "delivery/bundles/manifests.h"
#include "engine/assets/bundles.h"
#include "engine/core/data.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace bake {
namespace {

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Any fixed date will do: the same entries then make the same file.
constexpr time_t EntryDate = 1'000'000'000;

/// A bundle carries the hash of its contents as its comment.
std::string HashInBundle(const std::string& path)
{
    const ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, 0) : nullptr;
    // The comment's text belongs to the archive, so it is copied into the result before the
    // archive is discarded. A file that is missing or cannot be opened ends here too, without a
    // hash.
    return comment ? comment : "";
}

bool IsWholeBundle(const std::string& path)
{
    try {
        // A matching comment does not show that the entries are undamaged, hence this second
        // check. Only a ContentError counts as damage; other exceptions go on to the caller.
        engine::Bundles::Verify(path);
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

bool AddZipEntry(zip_t* archive, const CachedOutput& entry)
{
    zip_source_t* source = zip_source_file(archive, entry.Path.c_str(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t added = zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        // The archive takes over the source only if adding succeeds. Freeing it after a success
        // would free it twice.
        zip_source_free(source);
        return false;
    }

    // Pictures and sounds, which are nearly all of a bundle, come compressed already.
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, EntryDate, 0) == 0;
}

void WriteZip(const BakedBundle& bundle, const BundleContents::mapped_type& entries)
{
    // Truncating means that no old entry survives. If anything below throws, the deleter discards
    // the changes.
    ZipArchive archive(zip_open(bundle.Path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        throw BakeError({bundle.Path}, "cannot be created");
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw BakeError({bundle.Path}, zip_strerror(archive.get()));
    };

    for (const auto& [name, entry] : entries)
        require(AddZipEntry(archive.get(), entry));
    const auto hashLength = static_cast<zip_uint16_t>(bundle.Hash.size());
    require(zip_set_archive_comment(archive.get(), bundle.Hash.c_str(), hashLength) == 0);
    // The entries are read and the file is written here, so a lost cache file or a full disk shows
    // up only now. A failed close leaves the archive allocated, which is why it is released only
    // after this line.
    require(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // Closing has freed it.
}

void RemoveStaleBundles(const std::string& folder, const std::vector<BakedBundle>& bundles)
{
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Compared as text, which works because both sides start from the same folder string:
        // "build" gives "build/bundles/a.bundle" here and in WriteBundles.
        const bool isCurrent = std::ranges::find(bundles, file.path().string(), &BakedBundle::Path) != bundles.end();
        if (file.path().extension() == ".bundle" && !isCurrent)
            std::filesystem::remove(file);
    }
}

} // namespace

std::vector<BakedBundle> WriteBundles(const std::string& outFolder, const BundleContents& contents)
{
    const std::string gameFolder = outFolder + "/bundles";
    const std::string testFolder = outFolder + "/test-bundles";
    std::filesystem::create_directories(gameFolder);
    std::filesystem::create_directories(testFolder);

    std::vector<BakedBundle> bundles;
    for (const auto& [name, entries] : contents) {
        BakedBundle& bundle = bundles.emplace_back();
        bundle.Name = name;
        bundle.Path = fmt::format("{}/{}.bundle", name == ExamplesBundle ? testFolder : gameFolder, name);
        std::map<std::string, std::string> entryHashes;
        for (const auto& [entryName, entry] : entries) {
            bundle.Entries.push_back(entryName);
            entryHashes[entryName] = entry.Hash;
        }
        bundle.Hash = delivery::BundleContentHash::OfEntries(entryHashes);
        if (HashInBundle(bundle.Path) != bundle.Hash || !IsWholeBundle(bundle.Path))
            WriteZip(bundle, entries);
    }

    // Reached only when every bundle is in place: a write that throws leaves the old files where
    // they are.
    RemoveStaleBundles(gameFolder, bundles);
    RemoveStaleBundles(testFolder, bundles);
    return bundles;
}

} // namespace bake
