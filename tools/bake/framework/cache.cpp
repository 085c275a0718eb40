/*
 * Finds results in two steps: a job's key leads to the list of inputs it asked for last time, and
 * the key with the present state of those inputs leads to the list of outputs. Store goes the
 * other way round, bytes first and inputs last, so whatever a reader finds already has behind it
 * what it points to.
 */
#include "bake/framework/cache.h"

#include "bake/framework/files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace bake {

Cache::Cache(std::string folder, const Sources& sources) : _folder(std::move(folder)), _sources(sources) {}

std::optional<std::vector<CachedOutput>> Cache::Find(const std::string& jobKey) const
{
    const std::optional<std::string> inputs = engine::Files::Read(PathOf("inputs", jobKey));
    if (!inputs)
        return std::nullopt;
    const std::optional<std::string> result = engine::Files::Read(ResultPath(jobKey, *inputs));
    if (!result)
        return std::nullopt;

    std::istringstream fields(*result);
    size_t count = 0;
    if (!(fields >> count))
        return std::nullopt;
    std::vector<CachedOutput> outputs(count);
    for (CachedOutput& output : outputs) {
        uintmax_t size = 0;
        // The fields must come in the order in which Store writes them. Quoting keeps names with
        // spaces in one piece.
        fields >> std::quoted(output.Name) >> output.Hash >> size >> output.IsLooseFile;
        output.Path = PathOf("bytes", output.Hash);
        std::error_code missing;
        // For a missing file file_size gives the largest uintmax_t, which matches no recorded
        // size, so lost or cut bytes are a miss rather than an error.
        if (!fields || std::filesystem::file_size(output.Path, missing) != size)
            return std::nullopt;
    }
    return outputs;
}

std::vector<CachedOutput> Cache::Store(const std::string& jobKey, const Work& work) const
{
    std::vector<CachedOutput> outputs;
    std::ostringstream result;
    result << work.Outputs().size() << '\n';
    for (const auto& [name, bytes, isLooseFile] : work.Outputs()) {
        const std::string hash = HashOf(bytes);
        outputs.push_back({name, hash, PathOf("bytes", hash), isLooseFile});
        WriteFileIfChanged(outputs.back().Path, bytes);
        result << std::quoted(name) << ' ' << hash << ' ' << bytes.size() << ' ' << isLooseFile << '\n';
    }

    std::string inputs;
    // The names come from a set and so in sorted order: the same inputs give the same text,
    // whatever order the job asked in.
    for (const std::string& input : work.Inputs())
        inputs += input + '\n';
    WriteFile(ResultPath(jobKey, inputs), result.str());
    WriteFile(PathOf("inputs", jobKey), inputs);
    return outputs;
}

std::string Cache::PathOf(std::string_view kind, std::string_view hash) const
{
    // The first two digits make a subfolder: bytes with the hash "ab12" lie in bytes/ab/ab12.
    return fmt::format("{}/{}/{:.2}/{}", _folder, kind, hash, hash);
}

std::string Cache::ResultPath(const std::string& jobKey, const std::string& inputs) const
{
    std::string state = jobKey;
    std::istringstream lines(inputs);
    for (std::string input; std::getline(lines, input);)
        state += fmt::format("\n{} {}", input, StateOf(input));
    return PathOf("results", HashOf(state));
}

std::string Cache::StateOf(const std::string& input) const
{
    // Names of sources are relative, so a leading slash marks an installed file.
    if (!input.starts_with('/')) {
        const SourceFile* file = _sources.Find(input);
        return file ? file->Hash : "missing";
    }

    // Installed files are too large to hash on every run, and only a package manager changes them.
    struct stat status = {};
    if (stat(input.c_str(), &status) != 0)
        return "missing";
    return fmt::format("{} {}", status.st_size, status.st_mtime);
}

} // namespace bake
