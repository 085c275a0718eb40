#pragma once

#include "engine/render/draw_list.h"
#include "engine/skeleton/posing.h"
#include "engine/skeleton/rig.h"

namespace engine {

class Tracks;

/// The inside of a `Skeleton`: it goes from tracks to a pose, and from the pose to triangles, each step only on demand.
class Figure {
public:
    struct BoneSettings {
        Vec2 Scale{1, 1};
        Vec2 Offset{0, 0};
        BoneHold Hold;
    };

    struct SlotSettings {
        Color Tint;
        std::optional<int> Show;
        const Sprite* Picture = nullptr;
    };

    explicit Figure(Rig& rig);

    // One of each for every part.
    std::vector<BoneSettings> Bones;
    std::vector<SlotSettings> Slots;
    /// Who draws the part and those inside it in place of the skeleton itself.
    std::vector<Ref<Entity>> Drawers;

    void Wear(std::span<const int> skins);
    /// Around the setup pose, in what it wears.
    const Rect& SetupBounds();
    /// Around what that drawer would draw of the setup pose, or all of it for none; not kept.
    Rect SetupBounds(const Entity* drawer);
    void Pose(Tracks& tracks, bool isBlinking);

    // These need a pose. A null drawer is the skeleton itself.
    const BoneFrame& Frame(int part) const { return _posing.Frame(part); }
    int Shown(int part) const { return static_cast<int>(_posing(part, Channel::Show)); }
    Rect Bounds(const Entity* drawer);
    /// Whether what that drawer draws of it is at least half opaque at that point of the rig's space, in this pose.
    bool IsOpaqueAt(Vec2 point, const Entity* drawer);
    /// Around all that it can draw, from its bones alone, which is much cheaper. Empty where a slot shows a sprite.
    std::optional<Rect> OuterBounds() const;
    void Prefetch(DrawList& list, const Matrix& transform);
    void Draw(DrawList& list, const Entity* drawer, const Matrix& transform, Color tint);

private:
    /// What a part hands down to the parts inside it.
    struct Look {
        bool IsShown = true;
        Color Tint;
        float Order = 0;
        const Entity* Drawer = nullptr;
    };

    struct Patch {
        float Order;
        int Piece;
        std::span<const std::uint16_t> Indices;
        size_t FirstVertex;
        size_t VertexCount;
        /// Around its vertices.
        Rect Area;
    };

    void Blink();
    void BuildPatches();
    void FindLooks();
    bool IsWorn(const RigPiece& piece) const;
    /// Needs the looks.
    bool IsDrawn(int piece) const;
    const Sprite& PictureOf(int piece);
    void AddSpritePatch(int piece, float order);
    /// Valid until more are asked for.
    Vertex* MoreVertices(size_t count);
    const Look& LookOf(const Patch& patch) const { return _looks[_data.Pieces[patch.Piece].Part]; }
    std::span<const Vertex> VerticesOf(const Patch& patch) const;

    Rig& _rig;
    const RigData& _data;
    const std::vector<float> _rest;
    Posing _posing;
    SkinSet _worn = 0;
    int _palette = 0;
    std::optional<Rect> _setupBounds;

    bool _hasPatches = false;
    std::vector<Look> _looks;
    std::vector<Patch> _patches;
    /// Those of the patches come first; the rest are left from larger poses.
    std::vector<Vertex> _vertices;
    size_t _vertexCount = 0;
};

} // namespace engine
