/*
 * Loads the files under assets and tests/examples into memory with their hashes, sorted by name so
 * that Find can bisect. A file's bundle, asset name and siblings all follow from its name.
 */
#include "bake/framework/sources.h"

#include "bake/framework/files.h"

#include <algorithm>
#include <filesystem>

namespace bake {

std::string SourceFile::Folder() const
{
    return std::filesystem::path(Name).parent_path();
}

std::string SourceFile::FileName() const
{
    return std::filesystem::path(Name).filename();
}

std::string SourceFile::AssetName() const
{
    // Only the last extension goes: "a/b.rig.svg" becomes "a/b.rig".
    return std::filesystem::path(Name).replace_extension();
}

std::string SourceFile::Extension() const
{
    return std::filesystem::path(Name).extension();
}

std::string SourceFile::Sibling(std::string_view fileName) const
{
    return std::filesystem::path(Name).replace_filename(fileName);
}

std::string SourceFile::Bundle() const
{
    constexpr std::string_view episodes = "episodes/";
    if (Name.starts_with("examples/"))
        return std::string(ExamplesBundle);
    // In "episodes/first/map.yaml" the search starts at 9 and finds the slash at 14, which leaves
    // "first". A file directly in episodes/ has no second slash and falls to the common bundle.
    const size_t episodeEnd = Name.find('/', episodes.size());
    if (Name.starts_with(episodes) && episodeEnd != std::string::npos)
        return Name.substr(episodes.size(), episodeEnd - episodes.size());
    return std::string(CommonBundle);
}

engine::Data SourceFile::ParseYaml() const
{
    return engine::Data::ParseYaml(Text, Path);
}

Place SourceFile::At(int line) const
{
    return {Path, line};
}

Place SourceFile::AtOffset(size_t offset) const
{
    return At(1 + static_cast<int>(std::ranges::count(std::string_view(Text).substr(0, offset), '\n')));
}

Sources::Sources(const std::string& repository)
{
    AddFolder(repository, "assets", "");
    // Here the name and the path differ: "examples/a.yaml" is the name of tests/examples/a.yaml.
    AddFolder(repository, "tests/examples", "examples/");
    // Must follow the last AddFolder: Find relies on this order and hands out pointers into the
    // list, which growth or sorting would upset.
    std::ranges::sort(_files, {}, &SourceFile::Name);
}

const SourceFile* Sources::Find(std::string_view name) const
{
    const auto found = std::ranges::lower_bound(_files, name, std::less<>(), &SourceFile::Name);
    // The bisection gives the first name that is not smaller, which may be another file's, so the
    // name is compared too.
    return found != _files.end() && found->Name == name ? &*found : nullptr;
}

void Sources::AddFolder(const std::string& repository, const std::string& folder, const std::string& namePrefix)
{
    const std::filesystem::path root = std::filesystem::path(repository) / folder;
    // A repository without this folder simply adds no files.
    if (!std::filesystem::is_directory(root))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string fileName = entry.path().filename();
        const bool isEditorLitter = fileName.starts_with('.') || fileName.ends_with('~');
        const bool isCode = fileName.ends_with(".cpp") || fileName.ends_with(".h");
        if (!entry.is_regular_file() || isEditorLitter || isCode)
            continue;
        const std::string relative = entry.path().lexically_relative(root);
        std::string text = ReadFile(entry.path());
        // Taken before the text is moved away below. The cache compares this hash to tell whether
        // a job's input has changed.
        std::string hash = HashOf(text);
        _files.push_back(
            {namePrefix + relative, fmt::format("{}/{}", folder, relative), std::move(text), std::move(hash)});
    }
}

} // namespace bake
