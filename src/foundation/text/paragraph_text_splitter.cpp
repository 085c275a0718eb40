/*
 * Gathers whole lines into a part until the part reaches the limit, then begins the next one.
 */
#include "foundation/text/paragraph_text_splitter.h"

#include <stdexcept>
#include <utility>

#include "foundation/text/string_extensions.h"

namespace foundation {

ParagraphTextSplitter::ParagraphTextSplitter(int maxCharactersPerPart) : _maxCharactersPerPart(maxCharactersPerPart)
{
    if (maxCharactersPerPart <= 0)
        throw std::invalid_argument("A part of a text must hold at least one character");
}

std::vector<std::string> ParagraphTextSplitter::SplitText(std::string_view text) const
{
    if (StringExtensions::Length(text) < _maxCharactersPerPart)
        return {std::string(text)};

    std::vector<std::string> parts;
    std::string waiting;
    const auto closePart = [&] {
        if (!waiting.empty())
            parts.push_back(std::exchange(waiting, {}));
    };

    while (!text.empty()) {
        // The search starts at index 1 because a line after the first begins with its own line
        // feed. With a limit of 5, "ab\ncd\nef" gives the lines "ab", "\ncd" and "\nef", and the
        // parts "ab\ncd" and "\nef".
        const std::string_view line = text.substr(0, text.find('\n', 1));
        text.remove_prefix(line.size());

        // What was gathered so far is closed first, so that a long line is not joined to it.
        if (StringExtensions::Length(line) >= _maxCharactersPerPart)
            closePart();
        waiting += line;
        if (StringExtensions::Length(waiting) >= _maxCharactersPerPart)
            closePart();
    }
    closePart();
    return parts;
}

} // namespace foundation
