#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// Splits a long text into parts of about the same length without ever cutting a line.
class ParagraphTextSplitter {
public:
    /// Throws std::invalid_argument unless the limit is positive.
    explicit ParagraphTextSplitter(int maxCharactersPerPart);

    /// The parts, joined, give the text again: a line keeps the line feed before it. A part may pass the limit by up
    /// to one line, and a line that reaches the limit by itself is a part of its own.
    std::vector<std::string> SplitText(std::string_view text) const;

private:
    int _maxCharactersPerPart;
};

} // namespace foundation
