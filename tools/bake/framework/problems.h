#pragma once

#include "engine/core/data.h"

#include <mutex>
#include <string>
#include <vector>

namespace bake {

/// Where an author has to look. A line of 0 means the file as a whole.
struct Place {
    std::string File;
    int Line = 0;
};

/// Bad content. Its text is "file:line: reason", which editors and terminals can jump to.
class BakeError : public engine::ContentError {
public:
    BakeError(const Place& place, const std::string& reason);
};

/// Gathers what is wrong from all threads, so that one run tells the author everything.
class Problems {
public:
    void Report(const Place& place, const std::string& reason);

    /// Reports the exception that is being handled; at `fallback` if it does not say where it belongs.
    void ReportCurrentException(const Place& fallback);

    /// Sorted and without repeats: a broken file that ten others use is one problem.
    std::vector<std::string> Lines() const;

private:
    void Add(std::string line);

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace bake
