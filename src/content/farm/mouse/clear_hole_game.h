#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

class GrassObject : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& args = {}) override { _defaultClick.OnClick(this, args); }

private:
    toolkit::ButtonClickBehaviour _defaultClick;
};

/// Grass has grown over the mouse's hole, and one tap pulls it aside.
class ClearHoleGame : public MouseGame {
    /// The ways in which the picture of the grass draws the eye, and goes.
    class Grass {
    public:
        explicit Grass(SpriteRenderer* renderer);

        Vec2 Position() const { return _spriteRenderer->GetNode()->Position(); }
        void Blink() const { _shiningItemAnimation->StartAnimation(); }
        void Highlight() const { _outlineAnimation->StartAnimation(); }
        void FadeOut() const;

    private:
        SpriteRenderer* _spriteRenderer;
        toolkit::ShiningItemAnimation* _shiningItemAnimation;
        toolkit::OutlineAnimation* _outlineAnimation;
    };

    void OnInitialize() override { _grass.emplace(_grassRenderer); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    void OnFingerDown(const FingerHit& hit);
    void PullAside(GrassObject& grass);
    /// The mouse asks again.
    void Restart();
    void WrongTap();
    /// Everyone says no.
    void WrongAction();
    void FingerHelp() const { ShowFingerAtPoint(_grass->Position(), true); }

    /// The tapped grass goes to the first.
    std::vector<Vec2> _grassTargetPoints;
    SpriteRenderer* _grassRenderer = nullptr;
    std::optional<Grass> _grass;
    Tween _mouseTalk;

    FIELDS(MouseGame, Required(_grassTargetPoints), Required(_grassRenderer))
};

} // namespace content::mouse
