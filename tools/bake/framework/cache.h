#pragma once

#include "bake/framework/baker.h"

#include <optional>
#include <string>
#include <vector>

namespace bake {

/// An output of a job, with its bytes in a file of the cache.
struct CachedOutput {
    std::string Name;
    std::string Hash;
    std::string Path;
    bool IsLooseFile = false;
};

/// Results of jobs, shared by all checkouts. It has three kinds of file:
///  - inputs/<job key>: the names of the files that the job asked for when it last ran;
///  - results/<hash of the job key and the state of those files>: the names and hashes of its outputs;
///  - bytes/<hash>: one output.
/// Each is written whole, the last two never change, and a stale list of inputs can only lead to a miss. So runs
/// need no locks, and any file may be deleted between them.
class Cache {
public:
    Cache(std::string folder, const Sources& sources);

    std::optional<std::vector<CachedOutput>> Find(const std::string& jobKey) const;
    std::vector<CachedOutput> Store(const std::string& jobKey, const Work& work) const;

private:
    std::string PathOf(std::string_view kind, std::string_view hash) const;
    std::string ResultPath(const std::string& jobKey, const std::string& inputs) const;
    std::string StateOf(const std::string& input) const;

    std::string _folder;
    const Sources& _sources;
};

} // namespace bake
