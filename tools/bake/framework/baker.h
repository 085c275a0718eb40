#pragma once

#include "bake/framework/problems.h"
#include "bake/framework/sources.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// What a running job reads from and writes to. It notes every file that the job asks for, found or not, and the
/// job's cached result holds for as long as those stay the same. A job must therefore read nothing behind its back.
class Work {
public:
    struct Output {
        std::string Name;
        std::string Bytes;
        bool IsLooseFile = false;
    };

    /// Bytes by the entry's name.
    using Entries = std::map<std::string, std::string>;

    explicit Work(const Sources& sources, Entries needed = {}) : _sources(sources), _needed(std::move(needed)) {}

    const SourceFile* Find(const std::string& name);

    /// Like Find, but a missing file is an error at the place that names it.
    const SourceFile& Read(const std::string& name, const Place& namedAt);

    /// Notes a file of an installed package, by its absolute path, and returns that path. It must exist.
    std::string UseInstalled(const std::string& path);

    /// What the job's `Needs` stand for.
    const Entries& NeededEntries() const { return _needed; }

    /// Adds an entry to the job's bundle: an asset's name with the extension of its type.
    void Emit(std::string entry, std::string bytes);

    /// Adds a file outside the bundles, by its path under the build folder.
    void EmitFile(std::string path, std::string bytes);

    const std::set<std::string>& Inputs() const { return _inputs; }
    const std::vector<Output>& Outputs() const { return _outputs; }

private:
    const Sources& _sources;
    Entries _needed;
    std::set<std::string> _inputs;
    std::vector<Output> _outputs;
};

/// The unit of caching and of parallel work. It refuses bad content by throwing a BakeError or through Data::Fail.
struct Job {
    const SourceFile* Source = nullptr;
    int Line = 0;

    /// For one of several jobs of a file: what tells it from the others.
    std::string Name{};

    /// Set to all that the job takes from its source, and edits elsewhere in that file will not bake it again.
    std::string Excerpt{};

    /// If not the bundle of its source.
    std::string Bundle{};

    /// For a job that works on what the others have made: the beginnings of those entries' names. It runs after them,
    /// alone and on the main thread, and again when one of the entries changes.
    std::vector<std::string> Needs{};

    /// Called on any thread, and only if the cache has no result.
    std::function<void(Work&)> Run;
};

/// A bundle as it lies on disk after the jobs.
struct BakedBundle {
    std::string Name;
    std::string Path;
    std::string Hash; ///< Of its entries' names and bytes.
    std::vector<std::string> Entries;
};

struct Baked {
    const Sources& Files;
    std::string OutFolder;
    std::vector<BakedBundle> Bundles;
};

/// How well a file fits a baker. The strongest claim wins, so that the baker of all SVGs need not know about rigs.
enum class Claim {
    None,
    ByExtension,
    ByName,
};

/// Turns one kind of source into assets. Derive from it in any file under tools/bake and add REGISTER_BAKER.
class Baker {
public:
    virtual ~Baker() = default;

    /// The code that shapes this baker's results, as beginnings of paths under tools/bake/ or src/engine/, such as
    /// "tools/bake/pictures/". A change there bakes its jobs again.
    virtual std::vector<std::string> Code() const { return {}; }

    virtual Claim Claims(const SourceFile& /*file*/, const Sources& /*sources*/) const { return Claim::None; }

    /// Adds the jobs of a file that it has won. This runs on every bake, so leave what is slow to the jobs.
    virtual void Plan(const SourceFile& /*file*/, const Sources& /*sources*/, std::vector<Job>& /*jobs*/) {}

    /// Adds jobs that belong to no single file.
    virtual void PlanShared(const Sources& /*sources*/, std::vector<Job>& /*jobs*/) {}

    /// Runs on the main thread once all jobs have succeeded and the bundles are written, on every bake: the place
    /// for checks across assets and for what is made from whole bundles.
    virtual void AfterBundles(const Baked& /*baked*/, Problems& /*problems*/) {}
};

/// By name, which also fixes their order.
using Bakers = std::map<std::string, std::unique_ptr<Baker>>;
using BakerFactory = std::unique_ptr<Baker> (*)();

bool RegisterBaker(const char* name, BakerFactory factory);
Bakers MakeRegisteredBakers();

} // namespace bake

#define REGISTER_BAKER(Type)                                                                                           \
    static const bool Type##IsRegistered =                                                                             \
        ::bake::RegisterBaker(#Type, []() -> std::unique_ptr<::bake::Baker> { return std::make_unique<Type>(); })
