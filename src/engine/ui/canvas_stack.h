#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

/// All canvases, seen as one list of things from back to front. Drawing reads it forwards, and hit tests backwards.
class CanvasStack final : Overlay {
public:
    struct Item {
        // One of the two.
        Graphic* Own = nullptr;
        Renderer* Guest = nullptr;
        Rect Clip;
        float Opacity = 1;
        bool TakesHits = true;

        bool IsHitAt(Vec2 point) const;
    };

    CanvasStack();
    ~CanvasStack();

    void Add(Canvas* canvas) { _canvases.emplace_back(canvas); }

    /// What is shown right now. Valid until the next call.
    const std::vector<Item>& Collect();
    /// The node of the topmost graphic that takes hits there, or null.
    Node* HitAt(Vec2 point);

private:
    void Prepare() override;
    bool Holds(const Node& node) const override;
    void Draw(DrawList& list) override;
    /// What the walk needs to know of a component's class, as bits.
    enum KindBit : std::uint8_t {
        IsKnown = 1,
        IsRectTransform = 2,
        IsCanvas = 4,
        IsGroup = 8,
        IsClip = 16,
        IsControl = 32,
        IsGraphic = 64,
        IsRenderer = 128,
    };
    struct KnownKind {
        std::uint32_t Generation = 0;
        std::uint8_t Bits = 0;
    };

    void CollectTree(const Node& node, Item inherited);
    std::uint8_t KindOf(const Component& component);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Canvas*> _outermost;
    std::vector<Item> _items;
    /// By the slot of each component's id.
    std::vector<KnownKind> _kinds;
};

} // namespace engine
