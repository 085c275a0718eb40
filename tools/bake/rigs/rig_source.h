#pragma once

#include "bake/framework/baker.h"
#include "bake/pictures/cutout.h"
#include "engine/core/data.h"

#include <glm/vec2.hpp>

namespace bake {

/// The text of one rig: its own file on top of the plans and rigs that it builds on.
class RigSource {
public:
    static constexpr std::string_view FileName = "rig.yaml";

    RigSource(const SourceFile& file, Work& work);

    const SourceFile& Drawing() const { return *_drawing; }

    /// The rig's own file first.
    const std::vector<engine::Data>& Files() const { return _files; }
    /// From the topmost file that has it.
    const engine::Data* Setting(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;
    /// The entries of a section such as "poses" in all files, the topmost first; one name may come more than once.
    std::vector<const engine::Data*> Entries(std::string_view section) const;
    /// The same without those that a higher file replaces.
    std::vector<const engine::Data*> TopEntries(std::string_view section) const;

    /// What was not written for this very drawing may name parts and options that it lacks.
    bool IsBorrowed(const engine::Data& data) const { return data.File() != _files.front().File(); }

private:
    void Add(const SourceFile& file, Work& work, int depth);

    std::vector<engine::Data> _files;
    const SourceFile* _drawing = nullptr;
};

/// Looks up poses or animations by name. While one is being read, its name means the one it replaces.
class Definitions {
public:
    Definitions(const RigSource& source, std::string_view section, std::string_view noun);

    template <class Reader>
    auto Read(const std::string& name, const engine::Data& namedAt, Reader reader)
    {
        _open.push_back(&Find(name, namedAt));
        auto result = reader(*_open.back());
        _open.pop_back();
        return result;
    }

private:
    const engine::Data& Find(const std::string& name, const engine::Data& namedAt) const;

    std::string_view _noun;
    std::vector<const engine::Data*> _entries;
    std::vector<const engine::Data*> _open;
};

inline constexpr float UnitsPerPixel = 1 / SvgPixelsPerUnit;

/// From a drawing's pixels, y down, to units, y up.
glm::vec2 FromDrawing(double x, double y);
/// `[x, y]` in a drawing's pixels.
glm::vec2 ReadDrawingPoint(const engine::Data& data);

Place PlaceOf(const engine::Data& data);
/// The items of a list, or anything else by itself; nothing for null.
std::span<const engine::Data> OneOrMany(const engine::Data* data);
/// The pieces between separators, without blanks around them.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);
/// `*` in the pattern stands for anything.
bool MatchesPattern(const std::string& pattern, const std::string& name);

} // namespace bake
