/*
 * Gathers the YAML files that a rig builds on into one list and answers lookups over it. Add
 * follows "like" and "plan" depth first, and the order in which it appends files is the whole rule
 * of precedence, as a lookup takes the first match. Lookups return pointers into that list, which
 * stops growing once the constructor is done. Definitions keeps a stack of the entries being read,
 * so that an entry can build on the lower one of the same name.
 */
#include "bake/rigs/rig_source.h"

#include <algorithm>
#include <fnmatch.h>

#include <fmt/core.h>

namespace bake {

using engine::Data;

RigSource::RigSource(const SourceFile& file, Work& work)
{
    Add(file, work, 0);
    if (!_drawing)
        throw BakeError(file.At(), "a rig needs an SVG named after its folder beside it");
}

void RigSource::Add(const SourceFile& file, Work& work, int depth)
{
    constexpr int DeepestNesting = 8;
    // Files that name each other would recurse without end, so a chain of more than eight steps
    // below the rig's own file is taken for a circle.
    if (depth > DeepestNesting)
        throw BakeError(file.At(), "it builds on itself");

    const Data data = Data::ParseYaml(file.Text, file.Path);
    data.AllowOnly({"plan", "like", "scale", "resolution", "measure", "parents", "bones", "blink", "aim", "skin",
                    "skins", "poses", "animations"});
    // Appended before the files it builds on, which puts it above them. The local copy stays in
    // use below, because the vector may move its elements as it grows.
    _files.push_back(data);

    // The first rig file with a drawing decides: a folder "rigs/cat" asks for "cat.svg".
    if (!_drawing && file.FileName() == FileName) {
        const std::string folder = file.Folder();
        _drawing = work.Find(file.Sibling(folder.substr(folder.rfind('/') + 1) + ".svg"));
    }
    if (const Data* like = data.Find("like"))
        Add(work.Read(fmt::format("{}/{}", like->AsText(), FileName), PlaceOf(*like)), work, depth + 1);
    // Walked backwards so that a later plan overrides an earlier one: of [a, b], b is added first.
    // All of them stand below "like".
    const std::span<const Data> plans = OneOrMany(data.Find("plan"));
    for (auto plan = plans.rbegin(); plan != plans.rend(); ++plan)
        Add(work.Read(fmt::format("body_plans/{}.yaml", plan->AsText()), PlaceOf(*plan)), work, depth + 1);
}

const Data* RigSource::Setting(std::string_view key) const
{
    for (const Data& file : _files) {
        if (const Data* setting = file.Find(key))
            return setting;
    }
    return nullptr;
}

float RigSource::Number(std::string_view key, float fallback) const
{
    const Data* setting = Setting(key);
    // Only a missing setting gets the fallback; a written 0 or negative number is an error.
    if (setting && setting->AsFloat() <= 0)
        setting->Fail("must be more than 0");
    return setting ? setting->AsFloat() : fallback;
}

std::vector<const Data*> RigSource::Entries(std::string_view section) const
{
    std::vector<const Data*> entries;
    for (const Data& file : _files) {
        if (const Data* found = file.Find(section)) {
            for (const Data& entry : found->AsMap())
                entries.push_back(&entry);
        }
    }
    return entries;
}

std::vector<const Data*> RigSource::TopEntries(std::string_view section) const
{
    std::vector<const Data*> entries = Entries(section);
    std::set<std::string> seen;
    // Entries come topmost first, so the one that gets its name into the set is the one that wins.
    std::erase_if(entries, [&](const Data* entry) { return !seen.insert(entry->Key()).second; });
    return entries;
}

Definitions::Definitions(const RigSource& source, std::string_view section, std::string_view noun)
    : _noun(noun), _entries(source.Entries(section))
{
}

const Data& Definitions::Find(const std::string& name, const Data& namedAt) const
{
    bool exists = false;
    for (const Data* entry : _entries) {
        if (entry->Key() != name)
            continue;
        // Skipping open entries lets a pose "sit" that names "sit" get the one from a lower file.
        // When no lower one is left, the name is a circle rather than unknown.
        if (std::ranges::find(_open, entry) == _open.end())
            return *entry;
        exists = true;
    }
    namedAt.Fail(exists ? fmt::format("the {} '{}' is made of itself", _noun, name)
                        : fmt::format("there is no {} '{}'", _noun, name));
}

glm::vec2 FromDrawing(double x, double y)
{
    return glm::vec2(x, -y) * UnitsPerPixel;
}

glm::vec2 ReadDrawingPoint(const Data& data)
{
    const std::span<const Data> numbers = data.AsList();
    if (numbers.size() != 2)
        data.Fail("expected [x, y]");
    return FromDrawing(numbers[0].AsDouble(), numbers[1].AsDouble());
}

Place PlaceOf(const Data& data)
{
    return {data.File(), data.Line()};
}

std::span<const Data> OneOrMany(const Data* data)
{
    // The span only looks into `data`, which has to outlive it.
    if (!data || data->IsNull())
        return {};
    return data->IsList() ? data->AsList() : std::span(data, 1);
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator)
{
    constexpr std::string_view Blanks = " \t\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the step is held to what is left. Blank
        // pieces are dropped: "a, ,b" gives "a" and "b".
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(Blanks);
        if (first != std::string_view::npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(Blanks) + 1 - first));
    }
    return pieces;
}

bool MatchesPattern(const std::string& pattern, const std::string& name)
{
    // Without flags `*` also runs across a slash, and `?` and `[...]` are special too.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace bake
