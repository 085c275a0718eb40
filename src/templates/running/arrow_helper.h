#pragma once

#include "engine/render/sprite_renderer.h"

namespace templates {

using namespace engine;

/// The arrow that points to a free lane. Its picture points up.
class ArrowHelper : public Component {
public:
    /// A direction above 0 is up.
    void Show(const Node* anchor, float direction);
    void Hide();
    void HighlightArrow();
    bool IsShown() const { return _isShown; }
    /// Whether the arrow is shown, and a touch there answers on its collider (its picture, within a fingertip): a tap
    /// there asks for the lane it points to.
    bool Covers(Vec2 point) const;
    /// The middle of its picture, where a finger shows it.
    Vec2 Middle() const;

private:
    void SetTouchable(bool touchable) const;

    bool _isShown = false;
    float _highlightPower = 1.3f;
    SpriteRenderer* _spriteRenderer = nullptr;
    float _topDirectionOffset = 0;
    int _topDirectionOrder = 0;
    SortingLayer _topDirectionLayer = SortingLayer::Game;
    float _bottomDirectionOffset = 0;
    int _bottomDirectionOrder = 0;
    SortingLayer _bottomDirectionLayer = SortingLayer::Game;

    FIELDS(Component, _highlightPower, Required(_spriteRenderer), _topDirectionOffset, _topDirectionOrder,
           _topDirectionLayer, _bottomDirectionOffset, _bottomDirectionOrder, _bottomDirectionLayer)
};

} // namespace templates
