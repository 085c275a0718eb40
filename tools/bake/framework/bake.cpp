/*
 * Turns the source files of a repository into bundles and loose files, doing again just the work
 * whose inputs have changed. Bakers plan jobs, each job gets a key hashed from its code and
 * content, and the cache is asked for that key before anything runs. Independent jobs run in
 * parallel; those that need other jobs' outputs follow one by one. Problems are collected along
 * the way, and output is delivered only if there are none.
 */
#include "bake/framework/bake.h"

#include "bake/framework/bundle_writer.h"
#include "bake/framework/cache.h"
#include "bake/framework/code_hashes.h"
#include "bake/framework/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

struct PlannedJob : Job {
    std::string Key;
    // Empty until the job is found in the cache or has run successfully. A job that failed stays
    // empty, with a problem reported for it.
    std::optional<std::vector<CachedOutput>> Outputs{};

    Place Where() const { return Source->At(Line); }
};

// Hashes the baker's name with the hashes of the files whose paths start with one of its
// beginnings, so "src/engine/ui/font." takes in files such as font.h.
std::string HashOfCode(const std::string& bakerName, const Baker& baker)
{
    std::string hashes = bakerName;
    for (const std::string& beginning : baker.Code()) {
        const size_t sizeBefore = hashes.size();
        for (const CodeHash& file : CodeHashes()) {
            if (file.Path.starts_with(beginning))
                hashes += file.Hash;
        }
        // A beginning that added nothing matches no file, perhaps after a rename. Passing over it
        // would leave stale results in the cache, so it throws.
        if (hashes.size() == sizeBefore)
            throw std::logic_error(fmt::format("{} names code at '{}', but there is none", bakerName, beginning));
    }
    return HashOf(hashes);
}

class BakeRun {
public:
    BakeRun(const BakeOptions& options, const Bakers& bakers)
        : _options(options), _bakers(bakers), _sources(options.Repository), _cache(options.CacheFolder, _sources)
    {
        for (const auto& [name, baker] : bakers)
            _codeHashes[baker.get()] = HashOfCode(name, *baker);
    }

    BakeReport Run()
    {
        PlanJobs();
        // Each call writes to its own job, and the list no longer grows, so no lock is needed
        // here.
        InParallel(_jobs.size(), [this](size_t index) { _jobs[index].Outputs = _cache.Find(_jobs[index].Key); });
        RunMissingJobs();
        // Dependent jobs read the outputs of the independent ones without checking that they
        // exist, which holds only if none has failed.
        if (_problems.Lines().empty())
            RunDependentJobs();
        // Gathering also happens after failures, so that clashing names are reported in the same
        // run.
        const BundleContents contents = GatherEntries();
        if (_problems.Lines().empty())
            Deliver(contents);
        _report.Errors = _problems.Lines();
        return _report;
    }

private:
    void PlanJobs()
    {
        for (const SourceFile& file : _sources.All()) {
            if (Baker* baker = OwnerOf(file))
                AddJobs(*baker, file.At(), [&](std::vector<Job>& jobs) { baker->Plan(file, _sources, jobs); });
            else
                _report.Unclaimed.push_back(file.Path);
        }
        for (const auto& named : _bakers) {
            Baker& baker = *named.second;
            AddJobs(baker, {named.first}, [&](std::vector<Job>& jobs) { baker.PlanShared(_sources, jobs); });
        }
    }

    // The strongest claim wins. Between equal claims the first baker in the map's order keeps the
    // file, and null means that none wants it.
    Baker* OwnerOf(const SourceFile& file) const
    {
        Baker* owner = nullptr;
        Claim strongest = Claim::None;
        for (const auto& [name, baker] : _bakers) {
            const Claim claim = baker->Claims(file, _sources);
            if (claim > strongest) {
                strongest = claim;
                owner = baker.get();
            }
        }
        return owner;
    }

    void AddJobs(const Baker& baker, const Place& place, const std::function<void(std::vector<Job>&)>& plan)
    {
        std::vector<Job> jobs;
        // If planning throws, the problem is reported and the jobs added before that are still
        // taken.
        Guarded(place, [&] { plan(jobs); });
        for (Job& job : jobs) {
            // A job with an excerpt depends on that part of the file alone, so edits elsewhere in
            // it leave the key as it was. Source must be set either way, as the key uses its name.
            const std::string& content = job.Excerpt.empty() ? job.Source->Hash : job.Excerpt;
            const std::string& code = _codeHashes.at(&baker);
            std::string key = HashOf(fmt::format("{}\n{}\n{}\n{}", code, job.Source->Name, job.Name, content));
            _jobs.push_back({std::move(job), std::move(key)});
        }
    }

    void RunMissingJobs()
    {
        std::vector<PlannedJob*> missing;
        for (PlannedJob& job : _jobs) {
            if (job.Outputs)
                ++_report.JobsCached;
            else if (job.Needs.empty())
                missing.push_back(&job);
        }

        std::mutex progressMutex;
        InParallel(missing.size(), [&](size_t index) {
            PlannedJob& job = *missing[index];
            RunJob(job, Work(_sources));
            // Jobs run outside the lock. It guards the count and the callback, so OnProgress is
            // not called by two workers at once.
            const std::scoped_lock lock(progressMutex);
            ++_report.JobsRun;
            if (_options.OnProgress)
                _options.OnProgress(_report.JobsRun, missing.size(), job);
        });
    }

    void RunDependentJobs()
    {
        for (PlannedJob& job : _jobs) {
            if (job.Needs.empty())
                continue;
            const std::vector<CachedOutput> needed = OutputsNeededBy(job);
            // The names and hashes of the needed outputs go into the key, so a changed input leads
            // to a new key and a new run. This has to come before the cache is asked.
            for (const CachedOutput& output : needed)
                job.Key = HashOf(job.Key + output.Name + output.Hash);
            job.Outputs = _cache.Find(job.Key);
            if (job.Outputs) {
                ++_report.JobsCached;
                continue;
            }

            // File contents are read only now, after the cache has had no answer.
            Work::Entries entries;
            for (const CachedOutput& output : needed)
                entries[output.Name] = ReadFile(output.Path);
            RunJob(job, Work(_sources, std::move(entries)));
            ++_report.JobsRun;
            if (_options.OnProgress)
                _options.OnProgress(_report.JobsRun, _report.JobsRun, job);
        }
    }

    std::vector<CachedOutput> OutputsNeededBy(const Job& dependent) const
    {
        std::vector<CachedOutput> needed;
        const auto isNeeded = [&](const CachedOutput& output) {
            return std::ranges::any_of(dependent.Needs,
                                       [&](const auto& start) { return output.Name.starts_with(start); });
        };
        for (const PlannedJob& job : _jobs) {
            // Outputs of other dependent jobs are left out, so one dependent job cannot feed
            // another.
            if (job.Needs.empty())
                std::ranges::copy_if(*job.Outputs, std::back_inserter(needed), isNeeded);
        }
        return needed;
    }

    void RunJob(PlannedJob& job, Work work)
    {
        Guarded(job.Where(), [&] {
            job.Run(work);
            // Storing is guarded together with running: if either throws, Outputs stays empty.
            job.Outputs = _cache.Store(job.Key, work);
        });
    }

    BundleContents GatherEntries()
    {
        BundleContents contents;
        std::map<std::string, const PlannedJob*> makers;
        for (const PlannedJob& job : _jobs) {
            if (!job.Outputs)
                continue;
            for (const CachedOutput& output : *job.Outputs) {
                // One map serves every bundle and the loose files, so a name may be used once in
                // the whole bake. The first job in planning order keeps it, and later ones are
                // reported.
                const auto [maker, isFirst] = makers.emplace(output.Name, &job);
                if (!isFirst) {
                    const std::string& other = maker->second->Source->Path;
                    _problems.Report(job.Where(), fmt::format("'{}' is made by {} already", output.Name, other));
                } else if (output.IsLooseFile)
                    _looseFiles.push_back(output);
                else
                    contents[job.Bundle.empty() ? job.Source->Bundle() : job.Bundle][output.Name] = output;
            }
        }
        return contents;
    }

    void Deliver(const BundleContents& contents)
    {
        for (const CachedOutput& file : _looseFiles)
            WriteFileIfChanged(_options.OutFolder + "/" + file.Name, ReadFile(file.Path));
        const Baked baked{_sources, _options.OutFolder, WriteBundles(_options.OutFolder, contents)};
        // Runs after the bundles are written, since bakers are handed the result. They may still
        // report problems, so Run copies the errors afterwards.
        for (const auto& named : _bakers)
            Guarded({named.first}, [&] { named.second->AfterBundles(baked, _problems); });
    }

    // Keeps one failure from ending the bake: the exception becomes a problem at the given place
    // and the caller goes on.
    void Guarded(const Place& place, const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception&) {
            _problems.ReportCurrentException(place);
        }
    }

    void InParallel(size_t count, const std::function<void(size_t)>& action) const
    {
        // hardware_concurrency may return 0 when the number is unknown; the max below then still
        // gives one thread.
        const unsigned wanted = _options.Threads > 0 ? _options.Threads : std::thread::hardware_concurrency();
        std::atomic<size_t> next = 0;
        // Declared after the counter, so it is destroyed first: the threads are joined while the
        // counter and the action still exist.
        std::vector<std::jthread> threads(std::max(wanted, 1u));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                // Each worker takes the next free index until they run out, so long jobs do not
                // hold up the others. With a count of 0 the threads end at once.
                for (size_t index = next++; index < count; index = next++)
                    action(index);
            });
        }
    }

    // Options and bakers are held by reference and must outlive the run.
    const BakeOptions& _options;
    const Bakers& _bakers;
    const Sources _sources;
    // Built from the sources, so it must stay declared after them: members are initialized in this
    // order.
    const Cache _cache;
    std::map<const Baker*, std::string> _codeHashes;
    std::vector<PlannedJob> _jobs;
    std::vector<CachedOutput> _looseFiles;
    Problems _problems;
    BakeReport _report;
};

} // namespace

BakeReport Bake(const BakeOptions& options, const Bakers& bakers)
{
    return BakeRun(options, bakers).Run();
}

} // namespace bake
