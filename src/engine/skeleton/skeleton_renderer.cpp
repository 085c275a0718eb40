/*
 * Puts a skeleton into the scene, whole or in pieces: draws it, measures it and tests whether a
 * point of the world hits it. `SkeletonRenderer` asks the figure with a null piece, while
 * `SkeletonPiece` passes itself to the same calls and finds its skeleton through `SkeletonFor`.
 * `SetDrawer` enters a piece's parts in the figure's `Drawers`. Results in figure units are
 * brought out by `OwnScale`, and into the world by a placement before it, which for a piece is its
 * own node's matrix.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"

namespace engine {

REGISTER_TYPE(SkeletonRenderer);
REGISTER_TYPE(SkeletonPiece);
REGISTER_SHORTHAND("rig", SkeletonRenderer, "rig");

SkeletonRenderer& SkeletonFor(const Component& component, SkeletonRenderer*& field)
{
    // The search up the tree runs only while the field is empty; its result stays there for later
    // calls. The rig is checked on every call, as it can be taken away.
    if (!field)
        field = component.GetNode()->FindAbove<SkeletonRenderer>();
    if (!field || !field->GetRig())
        throw ContentError("it needs a skeleton with a rig, named or on a node above it");
    return *field;
}

SkeletonRenderer::SkeletonRenderer(Rig* rig)
{
    _rig = rig;
    SkipFrameHooks();
}

Rect SkeletonRenderer::LocalBounds() const
{
    // The setup bounds need a figure but no pose. The test for a rig comes first because
    // `GetFigure` throws without one.
    return _rig ? Lazily().GetFigure().SetupBounds().Transformed(OwnScale()) : Rect();
}

Rect SkeletonRenderer::PosedBounds() const
{
    return _rig ? Lazily().PosedFigure().Bounds(nullptr).Transformed(OwnScale()) : Rect();
}

Rect SkeletonRenderer::Bounds() const
{
    if (!_rig)
        return Rect().Transformed(Placement());
    return Lazily().PosedFigure().Bounds(nullptr).Transformed(Placement() * OwnScale());
}

std::optional<Rect> SkeletonRenderer::OuterBounds() const
{
    if (!_rig)
        return std::nullopt;
    const std::optional<Rect> outer = Lazily().PosedFigure().OuterBounds();
    return outer ? std::optional(outer->Transformed(Placement() * OwnScale())) : std::nullopt;
}

namespace {

/// Where a point of the world lies in a figure drawn by that transform; empty under a scale of 0.
std::optional<Vec2> ToFigure(const Matrix& transform, Vec2 worldPoint, float depth)
{
    constexpr float LeastArea = 1e-10f;
    // The determinant is the area that a unit square gets, negative when mirrored, hence `abs`. A
    // scale of 0.01 both ways gives 0.0001 and passes; one of 0 has no inverse.
    if (std::abs(glm::determinant(glm::mat2(transform))) < LeastArea)
        return std::nullopt;
    return Vec2(glm::inverse(transform) * Vec4(worldPoint, depth, 1));
}

} // namespace

bool SkeletonRenderer::IsOpaqueAt(Vec2 worldPoint) const
{
    if (!IsDrawn() || !GetNode()->IsActive() || Alpha() <= 0)
        return false;
    // Without posing one that lies far off.
    if (const std::optional<Rect> outer = OuterBounds(); outer && !outer->Contains(worldPoint))
        return false;
    const std::optional<Vec2> point = ToFigure(Placement() * OwnScale(), worldPoint, GetNode()->Position().z);
    return point && Lazily().PosedFigure().IsOpaqueAt(*point, nullptr);
}

void SkeletonRenderer::Draw(DrawList& list)
{
    PosedFigure().Draw(list, nullptr, Placement() * OwnScale(), GetColor());
}

void SkeletonRenderer::Prefetch(DrawList& list)
{
    PosedFigure().Prefetch(list, Placement() * OwnScale());
}

SkeletonPiece::SkeletonPiece(std::vector<std::string> parts) : _parts(std::move(parts))
{
    SkipFrameHooks();
}

SkeletonRenderer& SkeletonPiece::Whole() const
{
    return SkeletonFor(*this, _skeleton);
}

void SkeletonPiece::CheckFields() const
{
    // Called only for the error that an unknown part or a missing skeleton throws.
    for (const std::string& part : _parts)
        Whole().GetBone(part);
}

void SkeletonPiece::SetDrawer(Entity* drawer)
{
    // The entries lie in the figure, so they go with it when `SetRig` drops it.
    for (const std::string& part : _parts)
        Whole().ChangedFigure().Drawers[Whole().GetRig()->PartIndex(part)] = drawer;
}

bool SkeletonPiece::IsDrawn() const
{
    // Looks at the field itself, since `Whole` would throw where there is no skeleton, and asks
    // whether that is alive before calling it.
    return IsEnabled() && engine::IsAlive(_skeleton) && _skeleton->IsVisible();
}

Matrix SkeletonPiece::ToWorld() const
{
    // The piece follows its own node, not the skeleton's, and borrows only the scale.
    return GetNode()->WorldMatrix() * Whole().OwnScale();
}

Rect SkeletonPiece::LocalBounds() const
{
    if (!IsDrawn())
        return {};
    return Whole().GetFigure().SetupBounds(this).Transformed(Whole().OwnScale());
}

Rect SkeletonPiece::PosedBounds() const
{
    if (!IsDrawn())
        return {};
    return Whole().PosedFigure().Bounds(this).Transformed(Whole().OwnScale());
}

const Renderer* SkeletonPiece::DrawsPartOf() const
{
    return IsDrawn() ? _skeleton : nullptr;
}

Rect SkeletonPiece::Bounds() const
{
    return Whole().PosedFigure().Bounds(this).Transformed(ToWorld());
}

bool SkeletonPiece::IsOpaqueAt(Vec2 worldPoint) const
{
    if (!GetNode()->IsActive() || !IsDrawn() || Alpha() <= 0)
        return false;
    const std::optional<Vec2> point = ToFigure(ToWorld(), worldPoint, GetNode()->Position().z);
    return point && Whole().PosedFigure().IsOpaqueAt(*point, this);
}

void SkeletonPiece::Draw(DrawList& list)
{
    // The colours multiply, so a skeleton faded to half fades its pieces by half too.
    Whole().PosedFigure().Draw(list, this, ToWorld(), Whole().GetColor() * GetColor());
}

} // namespace engine
