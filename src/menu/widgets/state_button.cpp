/*
 * Switches buttons, rectangles and graphics between two looks, at once or over time. A state given
 * to StateButton goes on to the effects on and below its node. Their common base drops a state
 * that is already shown, kills the tweens still running and hands over to the derived effect. That
 * one blends from the value found at that moment to the wanted one, so a change that interrupts
 * another starts where the first had got to.
 */
#include "menu/widgets/state_button.h"

#include "engine/tween/tweens.h"

namespace menu {

void StateButton::SetState(bool state, float speed, bool force)
{
    // Looked up on the first call and kept, so an effect added below the node later is told
    // nothing. Initialize runs here, before the first state is shown, because the scale effect
    // must note its default scale first.
    if (!_stateEffects) {
        _stateEffects = GetNode()->FindAllBelow<IButtonStateEffect>();
        for (IButtonStateEffect* effect : *_stateEffects)
            effect->Initialize();
    }
    // With LockOnSelect, interactability is the opposite of the state. Without it, selecting
    // leaves interactability alone, while deselecting still turns it on.
    if (!state || LockOnSelect)
        Button->SetInteractable(!state);
    for (IButtonStateEffect* effect : *_stateEffects)
        effect->SetState(state, speed, force);
}

void AnchoredSizeState::SetState(bool enabled)
{
    Show(enabled ? _enableState : _disableState, _duration);
}

void AnchoredSizeState::Show(Vec2 size, float duration)
{
    // An earlier tween would otherwise go on writing its own sizes over the new one.
    KillTweens(_rectTransform);
    if (duration > 0)
        TweenSizeDelta(_rectTransform, size, duration);
    else
        _rectTransform->SetSizeDelta(size);
}

class ButtonStateEffect : public Component, public IButtonStateEffect {
public:
    void Initialize() override {}

    void SetState(bool state, float speed, bool force) override
    {
        // The new state is stored and compared with the old one in a single step. As the stored
        // state starts as false, a first SetState(false) without force shows nothing.
        if (std::exchange(_currentState, state) == state && !force)
            return;
        // Must happen here and not in Change, which runs once for each task: there, each task
        // would stop the tweens of those before it.
        KillTweens(this);
        Show(state, speed);
    }

protected:
    /// One of several things that an effect changes, which may take its own time.
    struct Task {
        bool OverrideSpeed = false;
        float OverridenSpeed = 0;

        // An immediate change stays immediate for every task. With OverridenSpeed 0.5 switched on,
        // a speed of 0.2 becomes 0.5, but a speed of 0 stays 0.
        float Duration(float speed) const { return speed > 0 && OverrideSpeed ? OverridenSpeed : speed; }
    };

    virtual void Show(bool state, float speed) = 0;

    // The tween runs from 0 to 1 and the value is mixed from that: from 1 to 2, a quarter of the
    // way gives 1.25. Both ends and the setter are copied into the tween, which outlives this
    // call.
    template <class Value, class Setter>
    void Change(Value from, Value to, float duration, Setter set)
    {
        if (duration > 0)
            TweenValue(this, 0, 1, duration, [=](float t) { set(Lerp(from, to, t)); }).SetEase(Ease::Linear);
        else
            set(to);
    }

    template <class Tasks>
    void ChangeAll(const Tasks& tasks, bool state, float speed)
    {
        // The setter keeps a reference to the task until the blend ends. The tasks must therefore
        // be a lasting member of the effect, and the vector must not be resized while a blend
        // runs.
        for (const auto& task : tasks)
            Change(task.Current(), task.Wanted(state), task.Duration(speed), [&task](auto value) { task.Set(value); });
    }

private:
    bool _currentState = false;
};

class ButtonStateScaleEffect final : public ButtonStateEffect {
    void Initialize() override { _defaultScale = GetNode()->LocalScale(); }

    void Show(bool state, float speed) override
    {
        // The selected scale is relative to the default: a default of 2 with a coefficient of 1.5
        // gives 3.
        const Vec3 selected = _defaultScale * (_separatedScale ? _scaleVector : Vec3(_scaleCoefficient));
        Change(_target->LocalScale(), state ? selected : _defaultScale, speed,
               [this](Vec3 scale) { _target->SetLocalScale(scale); });
    }

    Node* _target = nullptr;
    /// Whether the vector or the coefficient counts.
    bool _separatedScale = false;
    Vec3 _scaleVector{1};
    float _scaleCoefficient = 1;
    Vec3 _defaultScale{1};

    FIELDS(ButtonStateEffect, Required(_target), _separatedScale, _scaleVector, _scaleCoefficient)
};

class ButtonStateColorChangingEffect final : public ButtonStateEffect {
public:
    struct ColorChangingTask : Task {
        Graphic* Image = nullptr;
        Color ActiveColor;
        Color InactiveColor;

        Color Current() const { return Image->GetColor(); }
        Color Wanted(bool state) const { return state ? ActiveColor : InactiveColor; }
        void Set(Color color) const { Image->SetColor(color); }

        // The two fields inherited from Task are named here and in SizeChangingTask, as Task
        // itself has no such list.
        RECORD_FIELDS(Required(Image), ActiveColor, InactiveColor, OverrideSpeed, OverridenSpeed)
    };

private:
    void Show(bool state, float speed) override { ChangeAll(_colorChangingTasks, state, speed); }

    std::vector<ColorChangingTask> _colorChangingTasks;

    FIELDS(ButtonStateEffect, _colorChangingTasks)
};

class ButtonStateAnchoredSizeEffect final : public ButtonStateEffect {
public:
    struct SizeChangingTask : Task {
        RectTransform* Target = nullptr;
        Vec2 ActiveSize{};
        Vec2 InactiveSize{};

        Vec2 Current() const { return Target->SizeDelta(); }
        Vec2 Wanted(bool state) const { return state ? ActiveSize : InactiveSize; }
        void Set(Vec2 size) const { Target->SetSizeDelta(size); }

        RECORD_FIELDS(Required(Target), ActiveSize, InactiveSize, OverrideSpeed, OverridenSpeed)
    };

private:
    void Show(bool state, float speed) override { ChangeAll(_sizeChangingTasks, state, speed); }

    std::vector<SizeChangingTask> _sizeChangingTasks;

    FIELDS(ButtonStateEffect, _sizeChangingTasks)
};

REGISTER_TYPE(StateButton);
REGISTER_TYPE(AnchoredSizeState);
REGISTER_TYPE(ColorState);
REGISTER_TYPE(ButtonStateScaleEffect);
REGISTER_TYPE(ButtonStateColorChangingEffect);
REGISTER_TYPE(ButtonStateAnchoredSizeEffect);

} // namespace menu
