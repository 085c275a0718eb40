#pragma once

#include "engine/animator/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "scenario/companion/tap_reactions.h"

namespace toolkit {

using namespace engine;

/// Squashes and stretches whatever was tapped: the sender, which is a node or a component.
class ButtonClickBehaviour final : public scenario::IClickedObject {
public:
    void OnClick(Entity* sender, const scenario::ClickArgs& args = {}) override;
    /// Stops a squash where it is.
    void Dispose() { _sequence.Kill(); }

private:
    Sequence _sequence;
};

/// A thing that squashes and stretches when a game hands it a tap.
class SquashOnTap : public Component, public scenario::IClickedObject {
public:
    void OnClick(Entity*, const scenario::ClickArgs& args = {}) override { _squash.OnClick(this, args); }

private:
    ButtonClickBehaviour _squash;

    FIELDS(Component)
};

/// A thing that squashes when tapped, and tells the game what it stands for: the game hands it a
/// `ReportingClick<What>`, whose callback gets `Reported()`. Other clicks leave it still.
template <class What>
class ReportingTap : public SquashOnTap {
public:
    void OnClick(Entity* sender, const scenario::ClickArgs& args = {}) override
    {
        if (!scenario::ReportingClick<What>::Of(args))
            return;
        SquashOnTap::OnClick(sender, args);
        scenario::ReportingClick<What>::Send(args, Reported());
    }

protected:
    virtual What Reported() const = 0;
};

/// Tells the animator what becomes of its button: the trigger "Pressed", the bools "Held" and "Disabled".
class AnimatedButton : public Component {
    void OnCreate() override;
    void OnFrame() override { _animator->SetBool("Disabled", !_button->IsInteractable()); }

    Control* _button = nullptr;
    Animator* _animator = nullptr;

    FIELDS(Component, Required(_button), Required(_animator))
};

/// On the states of a button's animator: scales the button as it turns normal, pressed or disabled.
/// See `prefabs/animated_button`.
class DefaultButtonBehaviour : public StateBehaviour {
public:
    NESTED_ENUM(ClickState, Normal, Highlighted, Pressed, Disabled);

    void OnAnimatorStart(Animator&) override { _justEnables = true; }
    void OnEnterState(Animator& animator) override;

protected:
    virtual void Normal(Node* button);
    virtual void Highlighted(Node* button);
    virtual void Pressed(Node* button);
    virtual void Disabled(Node* button);

    Vec3 RestScale() const { return _sign; }

private:
    ClickState _clickState = ClickState::Normal;
    ButtonClickBehaviour _clickedObject;
    bool _justEnables = false;
    /// The scale at rest: 1 or -1 along x and y, so that a mirrored button stays mirrored.
    Vec3 _sign{1};

    FIELDS(StateBehaviour, _clickState)
};

/// Hops every few seconds to invite a tap. Only the button that turned normal last does.
class PlayButtonBehaviour : public DefaultButtonBehaviour {
protected:
    void Normal(Node* button) override;
};

} // namespace toolkit
