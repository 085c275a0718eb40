#pragma once

#include "bake/framework/problems.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One file that an author wrote.
struct SourceFile {
    std::string
        Name; ///< "episodes/cat/voice.yaml": its path under assets/. Those of tests/examples/ begin "examples/".
    std::string Path; ///< "assets/episodes/cat/voice.yaml": its path in the repository, for messages.
    std::string Text;
    std::string Hash;

    std::string Folder() const;    ///< "episodes/cat"
    std::string FileName() const;  ///< "voice.yaml"
    std::string AssetName() const; ///< "episodes/cat/voice"
    std::string Extension() const; ///< ".yaml"

    /// The name of a file in the same folder.
    std::string Sibling(std::string_view fileName) const;

    /// The bundle that what is made from this file goes into.
    std::string Bundle() const;

    engine::Data ParseYaml() const;

    Place At(int line = 0) const;
    Place AtOffset(size_t offset) const;
};

inline constexpr std::string_view CommonBundle = "common_assets";
inline constexpr std::string_view ExamplesBundle = "examples";

/// Everything under assets/ and tests/examples/, read once, so that a whole run sees one state of it.
class Sources {
public:
    explicit Sources(const std::string& repository);

    /// Sorted by name.
    const std::vector<SourceFile>& All() const { return _files; }
    const SourceFile* Find(std::string_view name) const;

private:
    void AddFolder(const std::string& repository, const std::string& folder, const std::string& namePrefix);

    std::vector<SourceFile> _files;
};

} // namespace bake
