/*
 * Bakes a temporary repository and opens the resulting bundles as zip archives, so that a test can
 * compare what it wrote with what came out. Build and cache folders lie inside that repository and
 * outlast a single bake, so a later bake in the same test starts from what the earlier one left.
 */
#include "bake/bake_test.h"

#include "bake/framework/files.h"

#include <zip.h>

namespace tests {

void BakeTest::Write(const std::string& path, std::string_view text) const
{
    bake::WriteFile(PathOf(path), text);
}

bake::BakeReport BakeTest::Bake() const
{
    return bake::Bake({.Repository = _repository.Path(), .OutFolder = PathOf("build"), .CacheFolder = PathOf("cache")},
                      MakeBakers());
}

size_t BakeTest::BakeCleanly() const
{
    const bake::BakeReport report = Bake();
    EXPECT_THAT(report.Errors, testing::IsEmpty());
    return report.JobsRun;
}

std::map<std::string, std::string> BakeTest::Entries(const std::string& bundle) const
{
    std::map<std::string, std::string> entries;
    zip_t* archive = zip_open(PathOf("build/" + bundle).c_str(), ZIP_RDONLY, nullptr);
    // A bundle that is missing or can't be opened gives an empty map, the same answer as a bundle
    // without entries.
    if (!archive)
        return entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        zip_stat_index(archive, index, 0, &entry);
        std::string& bytes = entries[entry.name] = std::string(entry.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
    }
    zip_discard(archive);
    return entries;
}

bake::Bakers BakeTest::OnlyBaker(const std::string& name)
{
    bake::Bakers only;
    only[name] = std::move(bake::MakeRegisteredBakers().at(name));
    return only;
}

} // namespace tests
