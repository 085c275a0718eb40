/*
 * Turns animation tracks into a posed rig, and the posed rig into sorted triangles that bounds,
 * hit tests and drawing share. `Pose` works out the bones and marks the triangles stale; the first
 * query that needs them has `BuildPatches` make them, and later queries of the same pose reuse
 * them. Once they are made, a new tint or drawer shows only after the next `Pose`. What a part
 * hands down to those inside it passes through `_looks`.
 */
#include "engine/skeleton/figure.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/tracks.h"

#include <limits>

namespace engine {
namespace {

/// Takes the first point that it is grown by as its own.
constexpr Rect NothingYet{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};

} // namespace

// Members are set in the order of their declaration, so `Bones` must take its size from the rig
// itself: `_data` is not bound yet at that point.
Figure::Figure(Rig& rig)
    : Bones(rig.Contents().Parts.size()), Slots(Bones.size()), Drawers(Bones.size()), _rig(rig), _data(rig.Contents()),
      _rest(_data.RestPose()), _posing(_data), _looks(Bones.size())
{
}

// Replaces the whole outfit rather than adding to it. Call `Pose` afterwards, since the skins'
// changes to the pose are laid on only there.
void Figure::Wear(std::span<const int> skins)
{
    _worn = 0;
    _palette = 0;
    _setupBounds.reset();
    for (const int index : skins) {
        const RigSkin& skin = _data.Skins[index];
        _worn |= skin.Wears;
        // The last skin with a palette of its own wins: palettes 2, 0, 3 give 3, while 2, 0 give
        // 2.
        if (skin.Palette != 0)
            _palette = skin.Palette;
    }
}

const Rect& Figure::SetupBounds()
{
    if (!_setupBounds)
        _setupBounds = SetupBounds(nullptr);
    return *_setupBounds;
}

// Poses a second figure on the same rig, so that this one's pose and triangles stay as they are.
// Bone settings, shown options and sprites are left out on purpose of the setup pose. The palette
// is not copied either: it picks pictures, and bounds come from vertices.
Rect Figure::SetupBounds(const Entity* drawer)
{
    Figure still(_rig);
    still._worn = _worn;
    // Without the drawers every part belongs to the null drawer, which gives the bounds of the
    // whole.
    if (drawer)
        still.Drawers = Drawers;
    Tracks none;
    still.Pose(none, false);
    return still.Bounds(drawer);
}

void Figure::Pose(Tracks& tracks, bool isBlinking)
{
    std::vector<float>& pose = _posing.Pose;
    // Starting from rest each time keeps the additions below from piling up from one pose to the
    // next.
    pose = _rest;
    for (int part = 0; part < std::ssize(Slots); ++part) {
        if (Slots[part].Show)
            _posing(part, Channel::Show) = static_cast<float>(*Slots[part].Show);
    }

    tracks.Apply(pose);
    // Comes after the tracks, to see whether they moved the lids, and before the skins, whose
    // changes to a lid would otherwise count as movement and stop the blink.
    if (isBlinking)
        Blink();
    for (size_t skin = 0; skin < _data.Skins.size(); ++skin) {
        // Tests one bit for each skin: a `_worn` of 5, binary 101, applies skins 0 and 2 and
        // passes over 1.
        if ((_worn >> skin & 1) == 0)
            continue;
        for (const ChannelValue& change : _data.Skins[skin].Pose)
            pose[change.Index] = AddToChannel(ChannelAt(change.Index), pose[change.Index], change.Value);
    }

    // Bone settings go over the animated values: an animated scale of 1.2 with a setting of 0.5
    // gives 0.6.
    for (int part = 0; part < std::ssize(Bones); ++part) {
        const BoneSettings& bone = Bones[part];
        _posing(part, Channel::X) += bone.Offset.x;
        _posing(part, Channel::Y) += bone.Offset.y;
        _posing(part, Channel::ScaleX) *= bone.Scale.x;
        _posing(part, Channel::ScaleY) *= bone.Scale.y;
        // Both placing the bones and the aims read the holds, so they must be in before either.
        _posing.Holds[part] = bone.Hold;
    }
    _posing.PlaceBones();
    _posing.ApplyAims();
    _hasPatches = false;
}

void Figure::Blink()
{
    // Exact comparison works here, because a channel that nothing touched is still a plain copy of
    // its rest value.
    const auto isAtRest = [this](const ChannelValue& lid) { return _posing.Pose[lid.Index] == _rest[lid.Index]; };
    // All or nothing: one lid that an animation has moved leaves the eyes to that animation.
    if (!std::ranges::all_of(_data.Blink, isAtRest))
        return;
    for (const ChannelValue& lid : _data.Blink)
        _posing.Pose[lid.Index] = lid.Value;
}

// Goes through the parts once and reads the container's finished look, so a container must come
// before the parts inside it.
void Figure::FindLooks()
{
    for (int part = 0; part < std::ssize(_looks); ++part) {
        const RigPart& slot = _data.Parts[part];
        Look look = slot.Container == NoIndex ? Look() : _looks[slot.Container];
        const auto channel = [&](Channel which) { return _posing(part, which); };
        const Color keyed{channel(Channel::Red), channel(Channel::Green), channel(Channel::Blue),
                          Clamp01(channel(Channel::Alpha))};
        look.Tint = look.Tint * keyed * Slots[part].Tint;
        const bool isChosen = slot.ContainerOption == NoIndex || slot.ContainerOption == Shown(slot.Container);
        // Starts from the container's answer, so nothing inside a hidden or fully transparent part
        // can show again.
        look.IsShown = look.IsShown && isChosen && Shown(part) != HiddenPart && look.Tint.a > 0;
        // Zero means no order of its own, which leaves the container's in force.
        if (channel(Channel::Order) != 0)
            look.Order = channel(Channel::Order);
        if (const Entity* drawer = Drawers[part].Get())
            look.Drawer = drawer;
        _looks[part] = look;
    }
}

bool Figure::IsWorn(const RigPiece& piece) const
{
    // Each entry of `Needs` is a set of which one worn skin is enough, but every entry must be
    // met. With needs 011 and 100, wearing 101 passes and wearing 011 fails on the second. Empty
    // needs pass.
    const auto isAnyWorn = [this](SkinSet skins) { return (skins & _worn) != 0; };
    return !isAnyWorn(piece.Unless) && std::ranges::all_of(piece.Needs, isAnyWorn);
}

void Figure::BuildPatches()
{
    if (std::exchange(_hasPatches, true))
        return;

    // `IsDrawn` and the orders below read the looks, so they must be found first.
    FindLooks();
    _patches.clear();
    _vertexCount = 0;
    for (int index = 0; index < std::ssize(_data.Pieces); ++index) {
        if (!IsDrawn(index))
            continue;
        const RigPiece& piece = _data.Pieces[index];
        const Look& look = _looks[piece.Part];
        // Counting from 1 keeps 0 free for "no order". A keyed order of 2.5 falls between the
        // pieces at index 1 and 2, whose own orders are 2 and 3.
        const float order = look.Order != 0 ? look.Order : static_cast<float>(index + 1);
        if (Slots[piece.Part].Picture) {
            AddSpritePatch(index, order);
            continue;
        }
        // Kept as an index, since the buffer may move when a later piece makes it grow.
        const size_t first = _vertexCount;
        Vertex* const placed = MoreVertices(piece.Vertices.size());
        _posing.PlaceEach(piece.Vertices, [&](size_t vertex, glm::vec2 position) {
            placed[vertex] = {position, piece.Vertices[vertex].Uv};
        });
        // Apart from the placing, so that each vertex's place need not wait for the bounds of those before it.
        Rect area = NothingYet;
        for (const Vertex& vertex : std::span(placed, piece.Vertices.size()))
            area = area.Including(vertex.Position);
        _patches.push_back({order, index, piece.Indices, first, piece.Vertices.size(), area});
    }
    // The piece's index settles equal orders, as this sort does not keep ties in place by itself.
    std::ranges::sort(_patches, {}, [](const Patch& patch) { return std::pair(patch.Order, patch.Piece); });
}

void Figure::AddSpritePatch(int piece, float order)
{
    // Static because the patch keeps only a span of it, beyond this call.
    static constexpr std::uint16_t TwoTriangles[] = {0, 1, 2, 0, 2, 3};
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    const int part = _data.Pieces[piece].Part;
    const Sprite& sprite = *Slots[part].Picture;
    // Added before the vertices are asked for, while `_vertexCount` is still the index of the
    // first one.
    _patches.push_back({order, piece, TwoTriangles, _vertexCount, std::size(corners), NothingYet});
    const Rect area = sprite.Bounds();
    const Rect uv = sprite.Uv();
    Rect& placed = _patches.back().Area;
    Vertex* vertex = MoreVertices(std::size(corners));
    for (const Vec2& corner : corners) {
        const Vec2 position = Frame(part).Point(glm::mix(area.Min, area.Max, corner));
        placed = placed.Including(position);
        *vertex++ = {position, glm::mix(uv.Min, uv.Max, corner)};
    }
}

Vertex* Figure::MoreVertices(size_t count)
{
    // With 10 vertices in use, asking for 4 hands out those from 10 to 13 and leaves the count at
    // 14.
    const size_t first = std::exchange(_vertexCount, _vertexCount + count);
    // The buffer only grows: filling it anew for every pose would cost a good share of placing the vertices.
    if (_vertices.size() < _vertexCount)
        _vertices.resize(_vertexCount);
    return _vertices.data() + first;
}

bool Figure::IsDrawn(int index) const
{
    const RigPiece& piece = _data.Pieces[index];
    const bool isMarker = piece.Pictures.empty();
    const bool showsSprite = Slots[piece.Part].Picture != nullptr;
    const bool isChosen = piece.Option == NoIndex || piece.Option == Shown(piece.Part);
    // A piece without pictures is drawn only while its slot shows a sprite, and one with pictures
    // only while it does not, so the sprite takes the place of the part's own pictures.
    return _looks[piece.Part].IsShown && isMarker == showsSprite && isChosen && IsWorn(piece);
}

// Ask only for pieces that `IsDrawn` accepts: for one without pictures, that is what makes sure
// the slot has a sprite.
const Sprite& Figure::PictureOf(int index)
{
    const RigPiece& piece = _data.Pieces[index];
    return piece.Pictures.empty() ? *Slots[piece.Part].Picture : _rig.Picture(piece.Pictures[_palette]);
}

std::span<const Vertex> Figure::VerticesOf(const Patch& patch) const
{
    return std::span(_vertices).subspan(patch.FirstVertex, patch.VertexCount);
}

Rect Figure::Bounds(const Entity* drawer)
{
    BuildPatches();
    std::optional<Rect> bounds;
    for (const Patch& patch : _patches) {
        if (LookOf(patch).Drawer == drawer)
            bounds = bounds ? bounds->Including(patch.Area) : patch.Area;
    }
    return bounds.value_or(Rect());
}

bool Figure::IsOpaqueAt(Vec2 point, const Entity* drawer)
{
    constexpr float HalfOpaque = 0.5f;
    constexpr float LeastArea = 1e-12f;
    BuildPatches();
    for (const Patch& patch : _patches) {
        const Look& look = LookOf(patch);
        // The area is a cheap test that spares most patches the walk through their triangles.
        if (look.Drawer != drawer || look.Tint.a < HalfOpaque || !patch.Area.Contains(point))
            continue;
        const std::span<const Vertex> vertices = VerticesOf(patch);
        const Sprite& picture = PictureOf(patch.Piece);
        const Rect uv = picture.Uv();
        for (size_t index = 0; index + 2 < patch.Indices.size(); index += 3) {
            const Vertex& a = vertices[patch.Indices[index]];
            const Vertex& b = vertices[patch.Indices[index + 1]];
            const Vertex& c = vertices[patch.Indices[index + 2]];
            // Where the point lies between the corners, to find where it lies in the picture.
            const Vec2 ab = b.Position - a.Position;
            const Vec2 ac = c.Position - a.Position;
            const Vec2 ap = point - a.Position;
            // Twice the triangle's area, signed. The sign cancels out in the divisions below, so
            // either winding works.
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < LeastArea)
                continue;
            // With corners (0, 0), (4, 0), (0, 2) and the point (1, 1), the area is 8, `u` is 0.25
            // and `v` 0.5: inside, as their sum is at most 1.
            const float u = (ap.x * ac.y - ap.y * ac.x) / area;
            const float v = (ab.x * ap.y - ab.y * ap.x) / area;
            if (u < 0 || v < 0 || u + v > 1)
                continue;
            const Vec2 texture = a.Uv + u * (b.Uv - a.Uv) + v * (c.Uv - a.Uv);
            // Turns a place in the texture into a share of the picture: for one that spans 0.25 to
            // 0.75, 0.5 becomes its middle.
            if (picture.IsOpaqueAt((texture - uv.Min) / uv.Size()))
                return true;
        }
    }
    return false;
}

std::optional<Rect> Figure::OuterBounds() const
{
    const auto showsSprite = [](const SlotSettings& slot) { return slot.Picture != nullptr; };
    // The reaches are measured from the rig's own vertices and know nothing of a sprite's size.
    if (std::ranges::any_of(Slots, showsSprite))
        return std::nullopt;
    return _posing.Around(_rig.Reaches());
}

void Figure::Prefetch(DrawList& list, const Matrix& transform)
{
    // Only the pictures are wanted: placing the vertices would cost far more than getting them ready.
    if (!_hasPatches)
        FindLooks();
    for (int piece = 0; piece < std::ssize(_data.Pieces); ++piece) {
        if (IsDrawn(piece))
            list.Prefetch(PictureOf(piece), PictureOf(piece).Size(), transform);
    }
}

void Figure::Draw(DrawList& list, const Entity* drawer, const Matrix& transform, Color tint)
{
    BuildPatches();
    // Goes in sorted order, so meshes enter the list by rising order.
    for (const Patch& patch : _patches) {
        const Look& look = LookOf(patch);
        if (look.Drawer == drawer)
            list.AddMesh(&PictureOf(patch.Piece).GetTexture(), VerticesOf(patch), patch.Indices, transform,
                         look.Tint * tint);
    }
}

} // namespace engine
