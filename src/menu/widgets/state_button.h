#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace menu {

using namespace engine;

/// Shows whether a `StateButton` is selected: `ButtonStateScaleEffect`, `ButtonStateColorChangingEffect` or
/// `ButtonStateAnchoredSizeEffect`.
class IButtonStateEffect {
public:
    virtual void Initialize() = 0;
    /// `speed` is how many seconds the change takes. The state that it has already is shown anew only with `force`.
    virtual void SetState(bool state, float speed, bool force) = 0;

protected:
    ~IButtonStateEffect() = default;
};

/// A button that can be selected, like a tab. The effects on and below its node show that.
class StateButton final : public Component {
public:
    void SetState(bool state, float speed = 0, bool force = false);

    engine::Button* Button = nullptr;
    /// A selected button cannot be pressed.
    bool LockOnSelect = true;

private:
    std::optional<std::vector<IButtonStateEffect*>> _stateEffects;

    FIELDS(Component, Required(Button), LockOnSelect)
};

/// A rectangle with two sizes.
class AnchoredSizeState final : public Component {
public:
    void SetState(bool enabled);
    // At once, whatever the duration.
    void SetStateEnabled() { Show(_enableState, 0); }
    void SetStateDisabled() { Show(_disableState, 0); }

private:
    void Show(Vec2 size, float duration);

    RectTransform* _rectTransform = nullptr;
    Vec2 _enableState{};
    Vec2 _disableState{};
    float _duration = 0;

    FIELDS(Component, Required(_rectTransform), _enableState, _disableState, _duration)
    METHODS(Component, &AnchoredSizeState::SetState, &AnchoredSizeState::SetStateEnabled,
            &AnchoredSizeState::SetStateDisabled)
};

/// A graphic with two colours.
class ColorState final : public Component {
public:
    void SetState(bool enabled) { _graphic->SetColor(enabled ? _enableState : _disableState); }
    void SetStateEnabled() { SetState(true); }
    void SetStateDisabled() { SetState(false); }

private:
    Graphic* _graphic = nullptr;
    Color _enableState;
    Color _disableState;

    FIELDS(Component, Required(_graphic), _enableState, _disableState)
    METHODS(Component, &ColorState::SetState, &ColorState::SetStateEnabled, &ColorState::SetStateDisabled)
};

} // namespace menu
