/*
 * Serves the pictures of the installed Noto icon set as SVG source files that exist only in
 * memory. The first call of NotoProp reads the whole set and wraps each icon in a root of its own;
 * later calls just look names up.
 */
#include "bake/pictures/noto.h"

#include "bake/framework/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

// In pixels: 1.5 units at 100 pixels to a unit.
constexpr double PropSize = 150;

/// The whole set is one large file, so it is read at most once in a run and shared by all threads.
class NotoSet {
public:
    explicit NotoSet(const std::string& path)
    {
        const nlohmann::json set = nlohmann::json::parse(ReadFile(path));
        const double size = set.at("width");
        for (const auto& [name, icon] : set.at("icons").items())
            Add(name, icon.at("body"), size);
        for (const auto& [name, alias] : set.at("aliases").items())
            _aliases[name] = alias.at("parent");
    }

    const SourceFile* Find(const std::string& name) const
    {
        // An alias may lead to another alias, so this follows the chain to a real prop.
        if (const auto alias = _aliases.find(name); alias != _aliases.end())
            return Find(alias->second);
        const auto prop = _props.find(name);
        return prop == _props.end() ? nullptr : &prop->second;
    }

    /// The shortest names that share a word with this one.
    std::vector<std::string> NamesLike(const std::string& name) const
    {
        constexpr size_t MostOffered = 6;
        std::set<std::string> sharing;
        std::istringstream words(name);
        for (std::string word; std::getline(words, word, '-');) {
            for (const auto& [other, file] : _props) {
                // The added dashes let a word match only where a word of the other name begins:
                // "cat" finds "cat-face" and "black-cat", but not "bobcat".
                if (("-" + other).find("-" + word) != std::string::npos)
                    sharing.insert(other);
            }
        }
        std::vector<std::string> names(sharing.begin(), sharing.end());
        // The set is alphabetical and the sort is stable, so names of equal length stay in that
        // order.
        std::ranges::stable_sort(names, {}, &std::string::size);
        names.resize(std::min(names.size(), MostOffered));
        return names;
    }

private:
    void Add(const std::string& name, const std::string& body, double size)
    {
        SourceFile& file = _props[name];
        file.Name = fmt::format("noto/{}.svg", name);
        file.Path = fmt::format("{}{}", NotoScheme, name);
        // Scales the icon to PropSize and centres it: a set 100 wide gets the scale 1.5 and a
        // shift of -75.
        file.Text = fmt::format(R"svg(<svg viewBox="{0} {0} {1} {1}" fill="#000" stroke="none">)svg"
                                R"svg(<g transform="translate({0} {0}) scale({2})">{3}</g></svg>)svg",
                                -PropSize / 2, PropSize, PropSize / size, body);
    }

    std::map<std::string, SourceFile> _props;
    std::map<std::string, std::string> _aliases;
};

} // namespace

const SourceFile& NotoProp(const std::string& name, const Place& namedAt, Work& work)
{
    const std::string path = work.UseInstalled(UserCacheFolder() + "/npm/node_modules/@iconify-json/noto/icons.json");
    // The language lets one thread build this while others wait. The returned references last as
    // long as the set, to the end of the run. UseInstalled stays outside, so it runs for each call
    // and not just the first.
    static const NotoSet set(path);
    if (const SourceFile* prop = set.Find(name))
        return *prop;

    const std::vector<std::string> similar = set.NamesLike(name);
    const std::string offer = similar.empty() ? "" : fmt::format("; it has {}", fmt::join(similar, ", "));
    throw BakeError(namedAt, fmt::format("the Noto set has no '{}'{}", name, offer));
}

} // namespace bake
