/*
 * Records what a running job asks for and makes, and keeps the table of factories from which each
 * run's bakers are built.
 */
#include "bake/framework/baker.h"

#include <fmt/core.h>

#include <filesystem>

namespace bake {
namespace {

std::map<std::string, BakerFactory>& BakerFactories()
{
    // Made on the first call, so registrations that run during static initialisation find the
    // table ready, whichever file comes first.
    static std::map<std::string, BakerFactory> factories;
    return factories;
}

} // namespace

const SourceFile* Work::Find(const std::string& name)
{
    // Noted before the lookup, so a job that did without a file is baked again once that file
    // appears.
    _inputs.insert(name);
    return _sources.Find(name);
}

const SourceFile& Work::Read(const std::string& name, const Place& namedAt)
{
    const SourceFile* file = Find(name);
    if (!file)
        throw BakeError(namedAt, fmt::format("there is no file '{}'", name));
    return *file;
}

std::string Work::UseInstalled(const std::string& path)
{
    if (!std::filesystem::exists(path))
        throw std::runtime_error(fmt::format("{} is not installed; run tools/setup.sh", path));
    _inputs.insert(path);
    return path;
}

void Work::Emit(std::string entry, std::string bytes)
{
    _outputs.push_back({.Name = std::move(entry), .Bytes = std::move(bytes)});
}

void Work::EmitFile(std::string path, std::string bytes)
{
    _outputs.push_back({.Name = std::move(path), .Bytes = std::move(bytes), .IsLooseFile = true});
}

bool RegisterBaker(const char* name, BakerFactory factory)
{
    // The first factory to take a name keeps it; a later one gets false.
    return BakerFactories().emplace(name, factory).second;
}

Bakers MakeRegisteredBakers()
{
    Bakers bakers;
    for (const auto& [name, factory] : BakerFactories())
        bakers[name] = factory();
    return bakers;
}

} // namespace bake
