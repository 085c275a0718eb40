#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element that holds either a text or further elements, which is all
/// that a stored record needs.
struct XmlElement {
    std::string Name;
    std::string Text;
    std::vector<XmlElement> Children;

    /// The root of a document. Throws XmlError.
    static XmlElement Parse(std::string_view document);
    /// An indented UTF-8 document with this element as its root.
    std::string Write() const;

    /// The first child of that name, or none.
    const XmlElement* Find(std::string_view name) const;

    bool operator==(const XmlElement&) const = default;
};

} // namespace engine
