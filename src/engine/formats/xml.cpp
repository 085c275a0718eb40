/*
 * Converts between XML text and a tree of XmlElement by way of a pugixml document. Both directions
 * recurse over the elements; attributes are neither read nor written.
 */
#include "engine/formats/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr int MaxXmlDepth = 128;

XmlElement ReadXmlElement(const pugi::xml_node& node, int depth)
{
    // The root has depth 0, so an element 128 levels below it is still read.
    if (depth > MaxXmlDepth)
        throw XmlError("The XML document is nested too deeply");
    // Takes the first piece of text directly inside the node, or an empty string.
    XmlElement element{.Name = node.name(), .Text = node.text().get(), .Children = {}};
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(ReadXmlElement(child, depth + 1));
    }
    return element;
}

void AppendXmlElement(pugi::xml_node parent, const XmlElement& element)
{
    pugi::xml_node node = parent.append_child(element.Name.c_str());
    if (!element.Text.empty())
        node.text().set(element.Text.c_str());
    for (const XmlElement& child : element.Children)
        AppendXmlElement(node, child);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document)
{
    pugi::xml_document tree;
    const pugi::xml_parse_result result =
        tree.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw XmlError(fmt::format("{} at byte {} of the XML document", result.description(), result.offset));
    return ReadXmlElement(tree.document_element(), 0);
}

std::string XmlElement::Write() const
{
    pugi::xml_document tree;
    AppendXmlElement(tree, *this);
    std::ostringstream text;
    tree.save(text, "  ");
    return text.str();
}

const XmlElement* XmlElement::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Children, name, &XmlElement::Name);
    // Points into Children, so it is good only until that vector changes.
    return found == Children.end() ? nullptr : &*found;
}

} // namespace engine
