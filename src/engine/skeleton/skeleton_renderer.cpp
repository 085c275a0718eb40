#include "engine/skeleton/skeleton_renderer.h"

#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"

namespace engine {

REGISTER_TYPE(SkeletonRenderer);
REGISTER_TYPE(SkeletonPiece);
REGISTER_SHORTHAND("rig", SkeletonRenderer, "rig");

SkeletonRenderer& SkeletonFor(const Component& component, SkeletonRenderer*& field)
{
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
    for (const std::string& part : _parts)
        Whole().GetBone(part);
}

void SkeletonPiece::SetDrawer(Entity* drawer)
{
    for (const std::string& part : _parts)
        Whole().ChangedFigure().Drawers[Whole().GetRig()->PartIndex(part)] = drawer;
}

bool SkeletonPiece::IsDrawn() const
{
    return IsEnabled() && engine::IsAlive(_skeleton) && _skeleton->IsVisible();
}

Matrix SkeletonPiece::ToWorld() const
{
    return GetNode()->WorldMatrix() * Whole().OwnScale();
}

Rect SkeletonPiece::Bounds() const
{
    return Whole().PosedFigure().Bounds(this).Transformed(ToWorld());
}

void SkeletonPiece::Draw(DrawList& list)
{
    Whole().PosedFigure().Draw(list, this, ToWorld(), Whole().GetColor() * GetColor());
}

} // namespace engine
