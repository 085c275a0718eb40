#pragma once

#include <string>

namespace engine {

/// While one lives, an error that the X display reports is kept, where it would otherwise end the process with a dump
/// of the failed request. A display whose graphics driver is missing reports its failure that way.
class DisplayErrors {
public:
    DisplayErrors();
    DisplayErrors(const DisplayErrors&) = delete;
    DisplayErrors& operator=(const DisplayErrors&) = delete;
    ~DisplayErrors();

    /// In the display's words; empty while there was none.
    const std::string& First() const;
};

} // namespace engine
