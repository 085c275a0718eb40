/*
 * Builds what stands still in a rig: parts, then skins, then pieces with their meshes, then the
 * pivots that nobody gave. Names are turned into indexes into the rig's vectors, so whatever an
 * index points to must be added first and must not move afterwards. The drawing's parts and the
 * bones of the rig's file go into one list and are treated alike from there on.
 */
#include "bake/rigs/rig_body.h"

#include "bake/rigs/rig_mesh.h"
#include "engine/core/math.h"

#include <algorithm>

#include <fmt/core.h>

namespace bake {
namespace {

using engine::Data;
using engine::IndexOfName;
using engine::NoIndex;

// Holds references to the source and the drawing, which must outlive it. Build moves the rig out,
// so it is good for one call.
class RigBodyBuilder {
public:
    RigBodyBuilder(const RigSource& source, const RigDrawing& drawing)
        : _source(source), _drawing(drawing), _drawn(drawing.Parts)
    {
    }

    engine::RigData Build()
    {
        for (const Data* bone : _source.TopEntries("bones"))
            DeclareBone(*bone);
        CheckNames();
        for (const DrawnPart& part : _drawn)
            AddPart(part.Name, part.At);
        // A joint is carried by its limb and so is added after it; the limb can learn its joints'
        // indexes only once all parts are in. AddPiece needs them to tell which pieces bend.
        for (const DrawnPart& part : _drawn) {
            for (const std::string& joint : part.Joints)
                _rig.Parts[IndexOfName(_rig.Parts, part.Name)].Joints.push_back(IndexOfName(_rig.Parts, joint));
        }

        AddSkins();
        for (const DrawnPiece& piece : _drawing.Pieces)
            AddPiece(piece);
        for (const DrawnPart& part : _drawn) {
            if (!part.Pivot)
                CenterPivot(IndexOfName(_rig.Parts, part.Name));
        }
        _rig.PictureCount = static_cast<int>(_drawing.Pictures.size());
        _rig.Scale = _source.Number("scale", 1);
        return std::move(_rig);
    }

private:
    void DeclareBone(const Data& bone)
    {
        // A borrowed bone gives way to a part of the same name. One of the rig's own does not, and
        // CheckNames reports the clash.
        if (_source.IsBorrowed(bone) && IndexOfName(_drawn, bone.Key()) != NoIndex)
            return;
        DrawnPart part{.Name = bone.Key(), .At = PlaceOf(bone), .Container = RigDrawing::RootName};
        if (bone.IsMap()) {
            bone.AllowOnly({"at", "parent"});
            if (const Data* parent = bone.Find("parent"))
                part.Parent = parent->AsText();
        }
        part.Pivot = ReadDrawingPoint(bone.IsMap() ? bone.At("at") : bone);
        _drawn.push_back(part);
    }

    void CheckNames() const
    {
        std::set<std::string> names;
        for (const DrawnPart& part : _drawn) {
            if (!names.insert(part.Name).second)
                throw BakeError(part.At, fmt::format("there is already a part '{}'", part.Name));
        }
        for (const Data* rule : _source.Entries("parents")) {
            const auto matches = [&](const std::string& name) { return MatchesPattern(rule->Key(), name); };
            if (!_source.IsBorrowed(*rule) && std::ranges::none_of(names, matches))
                rule->Fail(fmt::format("the drawing has no part '{}'", rule->Key()));
        }
    }

    std::string ParentByRule(const std::string& name) const
    {
        for (const Data* rule : _source.Entries("parents")) {
            if (!MatchesPattern(rule->Key(), name))
                continue;
            // The first name that exists wins: `head | body` gives `body` in a drawing without a
            // head. If none exists, a borrowed rule lets the next one try, while in the rig's own
            // it is a mistake.
            for (const std::string& parent : SplitTrimmed(rule->AsText(), '|')) {
                if (IndexOfName(_drawn, parent) != NoIndex)
                    return parent;
            }
            if (!_source.IsBorrowed(*rule))
                rule->Fail(fmt::format("the drawing has no part '{}'", rule->AsText()));
        }
        return RigDrawing::RootName;
    }

    /// Adds first what the part depends on.
    int AddPart(const std::string& name, const Place& namedAt)
    {
        if (const int added = IndexOfName(_rig.Parts, name); added != NoIndex)
            return added;
        const int drawnIndex = IndexOfName(_drawn, name);
        if (drawnIndex == NoIndex)
            throw BakeError(namedAt, fmt::format("the drawing has no part '{}'", name));
        // A name that was begun but is not in the rig yet is still waiting for its parent or
        // container. If `a` rides on `b` and `b` on `a`, the second call for `a` ends here instead
        // of recursing without end.
        if (!_begun.insert(name).second)
            throw BakeError(namedAt, fmt::format("the part '{}' carries itself", name));

        const DrawnPart& drawn = _drawn[drawnIndex];
        // Filled on the side and pushed last, since the calls below add to `_rig.Parts` and could
        // invalidate a reference into it. A parent and a container thus have lower indexes than
        // the part.
        engine::RigPart part;
        part.Name = name;
        if (name != RigDrawing::RootName) {
            part.Parent = AddPart(drawn.Parent.empty() ? ParentByRule(name) : drawn.Parent, drawn.At);
            part.Container = AddPart(drawn.Container, drawn.At);
            part.ContainerOption = _rig.Parts[part.Container].IndexOfOption(drawn.ContainerOption);
        }
        part.Pivot = drawn.Pivot.value_or(glm::vec2(0));
        part.IsUpright = drawn.IsUpright;
        part.Options = drawn.Options;
        part.RestShow = RestShowOf(part, drawn);
        _rig.Parts.push_back(part);
        return static_cast<int>(_rig.Parts.size()) - 1;
    }

    static int RestShowOf(const engine::RigPart& part, const DrawnPart& drawn)
    {
        if (drawn.Show.empty())
            return 0;
        if (drawn.Show == "none")
            return engine::HiddenPart;
        const int option = part.IndexOfOption(drawn.Show);
        if (option == NoIndex)
            throw BakeError(drawn.At, fmt::format("'{}' has no option '{}'", part.Name, drawn.Show));
        return option;
    }

    void DeclareSkin(const std::string& name, const Place& place)
    {
        if (IndexOfName(_rig.Skins, name) != NoIndex)
            return;
        if (_rig.Skins.size() == engine::MaxSkins)
            throw BakeError(place, fmt::format("a rig can have only {} skins", engine::MaxSkins));
        const auto palette = _drawing.Palettes.find(name);
        // A skin wears itself at first: the third, with index 2, gets the bit 4. Palette 0 is for
        // skins that swap no colours.
        _rig.Skins.push_back({.Name = name,
                              .Wears = engine::SkinSet(1) << _rig.Skins.size(),
                              .Palette = palette == _drawing.Palettes.end() ? 0 : palette->second,
                              .Pose = {}});
    }

    int SkinNamed(const std::string& name, const Place& namedAt) const
    {
        const int skin = IndexOfName(_rig.Skins, name);
        if (skin == NoIndex)
            throw BakeError(namedAt, fmt::format("there is no skin '{}'", name));
        return skin;
    }

    engine::SkinSet SkinsNamed(const std::vector<std::string>& names, const Place& namedAt) const
    {
        engine::SkinSet skins = 0;
        for (const std::string& name : names)
            skins |= engine::SkinSet(1) << SkinNamed(name, namedAt);
        return skins;
    }

    void AddSkins()
    {
        const std::vector<const Data*> entries = _source.TopEntries("skins");
        // The file's skins come first and in its order, since the rounds below use one index for
        // both lists.
        for (const Data* skin : entries) {
            skin->AllowOnly({"colors", "with", "pose"});
            DeclareSkin(skin->Key(), PlaceOf(*skin));
        }
        // A skin that only the drawing names, under `data-skin`, is made here. One named only
        // under `data-unless` is not, and fails in AddPiece.
        for (const DrawnPiece& piece : _drawing.Pieces) {
            for (const std::vector<std::string>& names : piece.Needs) {
                for (const std::string& name : names)
                    DeclareSkin(name, piece.At);
            }
        }
        // Each round follows `with` one skin further.
        for (size_t round = 0; round < entries.size(); ++round) {
            // If `a` comes with `b` and `b` with `c`, the first round may give `a` only `b`, and
            // the second adds `c`. As many rounds as entries reach the end of the longest chain,
            // and skins in a circle end up with equal sets.
            for (size_t skin = 0; skin < entries.size(); ++skin) {
                for (const Data& other : OneOrMany(entries[skin]->Find("with")))
                    _rig.Skins[skin].Wears |= _rig.Skins[SkinNamed(other.AsText(), PlaceOf(other))].Wears;
            }
        }
        if (const Data* worn = _source.Setting("skin"))
            _rig.DefaultSkin = SkinNamed(worn->AsText(), PlaceOf(*worn));
    }

    void AddPiece(const DrawnPiece& drawn)
    {
        engine::RigPiece piece;
        piece.Part = IndexOfName(_rig.Parts, drawn.Part);
        piece.Option = _rig.Parts[piece.Part].IndexOfOption(drawn.Option);
        for (const std::vector<std::string>& names : drawn.Needs)
            piece.Needs.push_back(SkinsNamed(names, drawn.At));
        piece.Unless = SkinsNamed(drawn.Unless, drawn.At);
        piece.Pictures = drawn.Pictures;
        if (!piece.Pictures.empty()) {
            // One mesh serves all palettes, laid out on the first one's picture.
            const int picture = piece.Pictures.front();
            if (!_boxes.contains(picture))
                _boxes[picture] = _drawing.BoxOf(picture);
            // All parts are in by now, so this is a lookup that also reports an unknown
            // `data-parent`.
            const int bone = AddPart(drawn.Bone, drawn.At);
            // Only what rides on its own jointed part bends; a piece given to another bone stays
            // rigid.
            if (drawn.Bone == drawn.Part && !_rig.Parts[bone].Joints.empty())
                MakeBendingMesh(piece, _boxes[picture], _rig, bone);
            else
                MakeRigidMesh(piece, _boxes[picture], bone);
        }
        _rig.Pieces.push_back(std::move(piece));
    }

    void CenterPivot(int part)
    {
        std::optional<engine::Rect> bounds;
        for (const engine::RigPiece& piece : _rig.Pieces) {
            if (!IsWithin(_rig, piece.Part, part))
                continue;
            for (const engine::RigVertex& vertex : piece.Vertices)
                bounds = bounds.value_or(engine::Rect{vertex.Position, vertex.Position}).Including(vertex.Position);
        }
        // With nothing drawn inside, the parent's pivot is taken. The root comes with a pivot of
        // its own and so never gets here, where it would have no parent to ask.
        _rig.Parts[part].Pivot = bounds ? bounds->Center() : _rig.Parts[_rig.Parts[part].Parent].Pivot;
    }

    const RigSource& _source;
    const RigDrawing& _drawing;
    std::vector<DrawnPart> _drawn;
    std::set<std::string> _begun;
    std::map<int, SvgBox> _boxes;
    engine::RigData _rig;
};

} // namespace

engine::RigData BuildRigBody(const RigSource& source, const RigDrawing& drawing)
{
    return RigBodyBuilder(source, drawing).Build();
}

// Climbs by Container, not by Parent: a hand drawn inside an arm is within it even if another bone
// carries it.
bool IsWithin(const engine::RigData& rig, int part, int container)
{
    while (part != container && part != NoIndex)
        part = rig.Parts[part].Container;
    return part == container;
}

} // namespace bake
