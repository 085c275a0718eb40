#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A fresh folder among the system's temporary files, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// The path of a file in it.
    std::string operator/(std::string_view name) const;

private:
    std::string _path;
};

} // namespace engine
