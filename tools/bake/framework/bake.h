#pragma once

#include "bake/framework/baker.h"

#include <functional>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::string Repository;
    std::string OutFolder;
    std::string CacheFolder;

    /// 0 for one to each processor.
    unsigned Threads = 0;

    /// Told of each job that had to be run, one call at a time.
    std::function<void(size_t done, size_t total, const Job& job)> OnProgress{};
};

struct BakeReport {
    size_t JobsRun = 0;
    size_t JobsCached = 0;

    /// "file:line: reason". If a job fails, the bundles stay as they were.
    std::vector<std::string> Errors;

    /// Paths of files that no baker knows what to do with.
    std::vector<std::string> Unclaimed;
};

/// One whole run: plans the jobs, runs those that the cache lacks, writes the bundles and lets the bakers check them.
BakeReport Bake(const BakeOptions& options, const Bakers& bakers);

} // namespace bake
