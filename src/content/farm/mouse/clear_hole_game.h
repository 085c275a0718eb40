#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"

namespace content::mouse {

class GrassObject : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& args = {}) override { _defaultClick.OnClick(this, args); }

private:
    toolkit::ButtonClickBehaviour _defaultClick;
};

/// Grass has grown over the mouse's hole, and one tap pulls it aside.
class ClearHoleGame : public MouseGame {
    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    void OnFingerDown(const FingerHit& hit);
    void PullAside(GrassObject& grass);
    /// The mouse asks again.
    void Restart();
    void WrongTap();
    void FingerHelp() const { ShowFingerAtPoint(_grassRenderer->GetNode()->Position(), true); }

    /// The tapped grass goes to the first.
    std::vector<Vec2> _grassTargetPoints;
    SpriteRenderer* _grassRenderer = nullptr;
    Tween _mouseTalk;

    FIELDS(MouseGame, Required(_grassTargetPoints), Required(_grassRenderer))
};

} // namespace content::mouse
