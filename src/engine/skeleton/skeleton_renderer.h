#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

/// A character in the world or on a canvas: `Cat: {rig: characters/cat, animation: Idle, skin: Kitten}`.
/// Disabled, it stays drawn and stands still; `SetVisible` hides it.
class SkeletonRenderer : public Renderer, public Skeleton {
public:
    explicit SkeletonRenderer(Rig* rig = nullptr);

    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    /// Around the setup pose.
    Rect LocalBounds() const override;
    Rect PosedBounds() const override;
    /// Around the pose that it has now.
    Rect Bounds() const override;
    std::optional<Rect> OuterBounds() const override;
    bool IsPicture() const override { return _rig != nullptr; }
    /// Of the parts that it draws itself; those that a piece draws are the piece's.
    bool IsOpaqueAt(Vec2 worldPoint) const override;
    void CheckFields() const override { CheckStart(); }

protected:
    void OnEnable() override { SetRunning(true); }
    void OnDisable() override { SetRunning(false); }

    void Draw(DrawList& list) override;
    void Prefetch(DrawList& list) override;
    bool IsDrawn() const override { return _visible && _rig; }
    Matrix Placement() const override { return GetNode()->WorldMatrix(); }

private:
    /// Making and posing the figure on demand changes nothing that can be seen from outside.
    SkeletonRenderer& Lazily() const { return const_cast<SkeletonRenderer&>(*this); }

    bool _visible = true;

    FIELDS(Renderer, _rig, _animation, _loop, _skin, _timeScale, _unscaledTime, _skeletonScale, _visible)
};

/// While enabled, draws some parts of a skeleton in its stead, from its own node and at its own place in the order: the
/// near side of a motorcycle, so that the rider sits behind it. The skeleton is the nearest one above unless named.
class SkeletonPiece : public Renderer {
public:
    explicit SkeletonPiece(std::vector<std::string> parts = {});

    /// Around its parts in the setup pose, in the node's space; empty while it draws none.
    Rect LocalBounds() const override;
    Rect PosedBounds() const override;
    Rect Bounds() const override;
    const Renderer* DrawsPartOf() const override;
    bool IsPicture() const override { return true; }
    bool IsOpaqueAt(Vec2 worldPoint) const override;
    void CheckFields() const override;

protected:
    void OnEnable() override { SetDrawer(this); }
    void OnDisable() override { SetDrawer(nullptr); }

    void Draw(DrawList& list) override;
    bool IsDrawn() const override;

private:
    SkeletonRenderer& Whole() const;
    Matrix ToWorld() const;
    void SetDrawer(Entity* drawer);

    mutable SkeletonRenderer* _skeleton = nullptr;
    /// Each with the parts inside it.
    std::vector<std::string> _parts;

    FIELDS(Renderer, _skeleton, _parts)
};

/// The skeleton in a component's field. An empty field is filled with the nearest skeleton on or above its node, so
/// that it stays the same when the node gets another parent. Throws when there is none.
SkeletonRenderer& SkeletonFor(const Component& component, SkeletonRenderer*& field);

} // namespace engine
