/*
 * Animates buttons by tweening their scale, and for one kind their position, as the animator
 * enters its states. A press runs the squash of `ButtonClickBehaviour`, the normal state eases
 * back to rest, and the disabled one shrinks to nothing. Each animation ends the one before it
 * first, because the next reads its rest pose from the node.
 */
#include "toolkit/button_behaviours.h"

#include "engine/tween/tweens.h"

namespace toolkit {
namespace {

constexpr float ButtonScaleSeconds = 0.3f;

/// One beat of a squash or a hop.
struct BouncePose {
    Vec2 Stretch;
    float Lift;
    float Seconds;
};

struct PlayButtonHop {
    Sequence Running;
};

} // namespace

void ButtonClickBehaviour::OnClick(Entity* sender, const scenario::ClickArgs&)
{
    const Component* component = dynamic_cast<Component*>(sender);
    Node* node = component ? component->GetNode() : dynamic_cast<Node*>(sender);
    if (!node)
        return;

    // Finishes a squash still running, so that the scale read next is the rest. Read halfway, at
    // 0.8 of the width, it would leave the button narrower after each quick tap.
    _sequence.Complete();
    const Vec2 rest = node->LocalScale();
    _sequence = Sequence(node);
    // Not among the node's tweens: killing those would leave it squashed.
    _sequence.SetTarget(nullptr);
    const BouncePose squash[]{{{0.8f, 1.2f}, 0, 0.2f}, {{1.1f, 0.9f}, 0, 0.1f}, {{1, 1}, 0, 0.05f}};
    for (const BouncePose& pose : squash)
        _sequence.Append(TweenScale(node, rest * pose.Stretch, pose.Seconds));
}

void AnimatedButton::OnCreate()
{
    _button->OnPressChanged.Add(this, [this](bool isPressed) {
        _animator->SetBool("Held", isPressed);
        if (isPressed)
            _animator->SetTrigger("Pressed");
    });
}

void DefaultButtonBehaviour::OnEnterState(Animator& animator)
{
    Node* button = animator.GetNode();
    // Only the first state after enabling sets the scale at once. The rest keeps just the signs of
    // x and y, so (-0.7, 0.5, 1) becomes (-1, 1, 1) and a mirrored button stays mirrored.
    if (std::exchange(_justEnables, false)) {
        // A button that was disabled has no scale to read its rest from.
        if (const Vec3 scale = button->LocalScale(); scale.x != 0 && scale.y != 0)
            _sign = {Sign(scale.x), Sign(scale.y), scale.z};
        button->SetLocalScale(_clickState == ClickState::Disabled ? Vec3(0) : _sign);
    }

    switch (_clickState) {
    case ClickState::Normal: return Normal(button);
    case ClickState::Highlighted: return Highlighted(button);
    case ClickState::Pressed: return Pressed(button);
    case ClickState::Disabled: return Disabled(button);
    }
}

void DefaultButtonBehaviour::Normal(Node* button)
{
    TweenScale(button, _sign, ButtonScaleSeconds);
}

void DefaultButtonBehaviour::Highlighted(Node* button)
{
    // The qualified call skips overrides, so highlighting a play button does not start its hop
    // afresh.
    DefaultButtonBehaviour::Normal(button);
}

void DefaultButtonBehaviour::Pressed(Node* button)
{
    // The squash takes the current scale as its rest, so a tween towards rest must land first.
    CompleteTweens(button);
    _clickedObject.OnClick(button);
}

void DefaultButtonBehaviour::Disabled(Node* button)
{
    TweenScale(button, 0, ButtonScaleSeconds);
}

void PlayButtonBehaviour::Normal(Node* button)
{
    constexpr float secondsBetweenHops = 3;
    Sequence& hop = State<PlayButtonHop>().Running;
    // Brings the button down before its position is read below; otherwise a hop cut short would
    // shift the rest position.
    hop.Complete();

    DefaultButtonBehaviour::Normal(button);
    // Not the current scale, which the tween just started may still be changing. That tween takes
    // 0.3 seconds and is over well within the pause.
    const Vec2 restScale = RestScale();
    const Vec3 restPosition = button->Position();
    hop = Sequence(button).AppendPause(secondsBetweenHops);
    // The last beat returns to the rest pose, so each loop of 3.35 seconds, pause included, begins
    // where the one before ended.
    const BouncePose poses[]{{{0.95f, 1.05f}, 20, 0.2f}, {{1.05f, 0.98f}, -10, 0.1f}, {{1, 1}, 0, 0.05f}};
    for (const BouncePose& pose : poses) {
        hop.Append(TweenScale(button, restScale * pose.Stretch, pose.Seconds));
        hop.Join(TweenMove(button, restPosition + Vec3(0, pose.Lift, 0), pose.Seconds));
    }
    hop.SetLoops(Endless);
}

REGISTER_TYPE(SquashOnTap);
REGISTER_TYPE(AnimatedButton);
REGISTER_TYPE(DefaultButtonBehaviour);
REGISTER_TYPE(PlayButtonBehaviour);

} // namespace toolkit
