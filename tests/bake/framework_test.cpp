/*
 * Drives the baking framework with two tiny bakers whose output is easy to predict, and checks
 * what runs, what is written and what is reported. Letters turn into entries one by one, while an
 * album joins entries that other jobs made, so the two cover independent and dependent jobs. Most
 * tests bake several times in one repository and compare the number of jobs run, which makes the
 * order of writes and bakes part of each test.
 */
#include "bake/bake_test.h"
#include "engine/platform/files.h"

#include <filesystem>

namespace tests {
namespace {

using namespace bake;
using testing::ElementsAre;
using testing::Pair;

/// Bakes "<name>.txt" and "<name>.text" to "<name>.out", followed by the file "signature" if there is one.
class LetterBaker : public Baker {
public:
    // The string is handed out by Code(), so giving another one stands for a change in the baker's
    // own code and makes its earlier results stale.
    explicit LetterBaker(std::string code) : _code(std::move(code)) {}

    std::vector<std::string> Code() const override { return {_code}; }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Extension() == ".txt" || file.Extension() == ".text" ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // The job runs after Plan has returned, so it captures the source file itself by
        // reference; that file has to live until the jobs are done.
        const auto run = [&file](Work& work) {
            if (const size_t rude = file.Text.find("rude"); rude != std::string::npos)
                throw BakeError(file.AtOffset(rude), "too rude");
            // Looking the file up through Work ties the job to it even when it is absent: a
            // signature that appears later makes the job run again.
            const SourceFile* signature = work.Find("signature");
            work.Emit(file.AssetName() + ".out", file.Text + (signature ? signature->Text : ""));
        };
        jobs.push_back({.Source = &file, .Run = run});
    }

    void AfterBundles(const Baked& baked, Problems& problems) override
    {
        for (const BakedBundle& bundle : baked.Bundles) {
            // The test for the file on disk makes the finding depend on bundles being written
            // before this is called.
            if (bundle.Name == "forbidden" && std::filesystem::exists(bundle.Path))
                problems.Report({bundle.Entries.at(0), 1}, "forbidden");
        }
    }

private:
    std::string _code;
};

/// Bakes an "<name>.album" to "<name>.out": all that was baked under "pages/".
class AlbumBaker : public Baker {
    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Extension() == ".album" ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        const auto run = [&file](Work& work) {
            std::string pages;
            for (const auto& [name, bytes] : work.NeededEntries())
                pages += bytes;
            work.Emit(file.AssetName() + ".out", pages);
        };
        // Naming the folder as a need makes the album wait for the jobs whose entries lie under
        // it, and run again when those entries change.
        jobs.push_back({.Source = &file, .Needs = {"pages/"}, .Run = run});
    }
};

class BakeFramework : public BakeTest {
protected:
    Bakers MakeBakers() const override
    {
        Bakers bakers;
        bakers["Albums"] = std::make_unique<AlbumBaker>();
        bakers["Letters"] = std::make_unique<LetterBaker>(Code);
        return bakers;
    }

    // MakeBakers reads this at each bake, so a test can change it between two bakes.
    std::string Code = "tools/bake/framework/cache";
};

TEST_F(BakeFramework, SortsEntriesIntoBundlesAndRemovesThoseThatAreGone)
{
    Write("assets/menu/a.txt", "A");
    Write("assets/episodes/cat/art/b.txt", "B");
    Write("tests/examples/c.txt", "C");
    Write("assets/stray.bin", "");
    // No baker here claims ".bin", so the file is listed as unclaimed.
    EXPECT_THAT(Bake().Unclaimed, ElementsAre("assets/stray.bin"));
    EXPECT_THAT(Entries(), ElementsAre(Pair("menu/a.out", "A")));
    EXPECT_THAT(Entries("bundles/cat.bundle"), ElementsAre(Pair("episodes/cat/art/b.out", "B")));
    EXPECT_THAT(Entries("test-bundles/examples.bundle"), ElementsAre(Pair("examples/c.out", "C")));

    std::filesystem::remove_all(PathOf("assets/episodes"));
    BakeCleanly();
    EXPECT_FALSE(std::filesystem::exists(PathOf("build/bundles/cat.bundle")));
}

TEST_F(BakeFramework, AJobThatNeedsOthersResultsFollowsThoseAlone)
{
    Write("assets/all.album", "");
    Write("assets/pages/a.txt", "A");
    // One job for the page and one for the album. The loose letter then costs its own job alone,
    // as it lies outside "pages/", while a second page costs two again.
    EXPECT_EQ(BakeCleanly(), 2);
    Write("assets/loose.txt", "L");
    EXPECT_EQ(BakeCleanly(), 1);
    Write("assets/pages/b.txt", "B");
    EXPECT_EQ(BakeCleanly(), 2);
    EXPECT_EQ(Entries().at("all.out"), "AB");
}

TEST_F(BakeFramework, BakesAndWritesOnlyWhatAChangeTouches)
{
    Write("assets/a.txt", "A");
    Write("assets/episodes/cat/b.txt", "B");
    EXPECT_EQ(BakeCleanly(), 2);
    const std::string catBundle = PathOf("build/bundles/cat.bundle");
    // Moving the time back an hour makes a rewrite visible even where file times are coarse or the
    // bakes follow each other quickly.
    const auto longAgo = std::filesystem::last_write_time(catBundle) - std::chrono::hours(1);
    std::filesystem::last_write_time(catBundle, longAgo);
    EXPECT_EQ(BakeCleanly(), 0);

    Write("assets/a.txt", "A2");
    EXPECT_EQ(BakeCleanly(), 1);
    EXPECT_EQ(Entries().at("a.out"), "A2");
    EXPECT_EQ(std::filesystem::last_write_time(catBundle), longAgo);

    // Going back to the first text runs no job, because the result for "A" is still in the cache,
    // yet the bundle has to be written again.
    Write("assets/a.txt", "A");
    EXPECT_EQ(BakeCleanly(), 0);
    EXPECT_EQ(Entries().at("a.out"), "A");
}

TEST_F(BakeFramework, BakesAgainWhenAnInputOrTheCodeChangesOrTheCacheIsDamaged)
{
    Write("assets/a.txt", "A");
    BakeCleanly();
    for (const std::string signature : {", Mum", ", Dad"}) {
        Write("assets/signature", signature);
        EXPECT_EQ(BakeCleanly(), 1);
        EXPECT_EQ(Entries().at("a.out"), "A" + signature);
    }

    Code = "tools/bake/framework/files";
    EXPECT_EQ(BakeCleanly(), 1);

    // Emptying the cached bytes while their files stay in place forces the bake to notice the
    // damage. The build folder goes too, so that the bundle can't supply the result.
    for (const auto& file : std::filesystem::recursive_directory_iterator(PathOf("cache/bytes"))) {
        if (file.is_regular_file())
            std::filesystem::resize_file(file, 0);
    }
    std::filesystem::remove_all(PathOf("build"));
    EXPECT_EQ(BakeCleanly(), 1);
    EXPECT_EQ(Entries().at("a.out"), "A, Dad");
}

TEST_F(BakeFramework, WritesABundleAgainThatIsDamagedInsideAnEntry)
{
    Write("assets/a.txt", "Dear Tumo");
    BakeCleanly();
    const std::string bundle = "build/bundles/common_assets.bundle";
    std::string bytes = engine::Files::Read(PathOf(bundle)).value();
    // One letter is replaced by another, so the archive keeps its length and the damage shows in
    // the content alone. Finding "Dear" relies on the entry being stored uncompressed.
    Write(bundle, bytes.replace(bytes.find("Dear"), 1, "B"));
    BakeCleanly();
    EXPECT_EQ(Entries().at("a.out"), "Dear Tumo");
}

TEST_F(BakeFramework, ReportsEveryProblemEveryTimeAndKeepsTheOldBundles)
{
    Write("assets/a.txt", "A");
    BakeCleanly();
    Write("assets/a.text", "A again");
    Write("assets/b.txt", "Dear\nrude");
    // The second run must repeat both messages, although nothing has changed since the first. The
    // earlier bundle, with "A" in it, survives the failed bakes.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake().Errors,
                    ElementsAre("assets/a.txt: 'a.out' is made by assets/a.text already", "assets/b.txt:2: too rude"));
    }
    EXPECT_THAT(Entries(), ElementsAre(Pair("a.out", "A")));
}

TEST_F(BakeFramework, AChecksFindingFailsEvenARunThatBakedNothing)
{
    Write("assets/episodes/forbidden/a.txt", "A");
    // In the second run the letter comes from the cache, and the check after bundling must report
    // it all the same.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(Bake().Errors, ElementsAre("episodes/forbidden/a.out:1: forbidden"));
}

} // namespace
} // namespace tests
