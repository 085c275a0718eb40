/*
 * Answers taps on a skeleton, and requests from games, with a reaction animation followed by a
 * looped one. A component builds its AnimatedObjectClickBehaviour in OnCreate, and clicks reach it
 * through Click; it checks the kind of arguments and the time since the last accepted click before
 * it raises their event. The default arguments bring the handler that plays the animation, so a
 * caller can bring another and keep the same time limit. TumoInitialAnimation and
 * AnimationDescriptor stand apart from clicks and start loops directly.
 */
#include "scenario/companion/tap_reactions.h"

#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/skeleton_steps.h"

namespace scenario {
namespace {

constexpr float SecondsBetweenClicks = 1;
/// The clock is a sum of frames, which may fall a hair short of a whole second.
constexpr double ClickClockSlack = 1e-4;

void PlayDefaultReaction(AnimatedObjectClickBehaviour& behaviour)
{
    PlayAnimationOnce(behaviour.SkeletonAnimation, {behaviour.ClickKey, behaviour.CharacterType},
                      behaviour.TransitionKey);
}

} // namespace

REGISTER_TYPE(Reaction);
REGISTER_TYPE(TumoReaction);
REGISTER_TYPE(AnimatedObjectClick);
REGISTER_TYPE(TumoAnimatedObjectClick);
REGISTER_TYPE(TumoInitialAnimation);
REGISTER_TYPE(AnimationDescriptor);

auto AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent() -> AnimatedObjectClickArgs
{
    AnimatedObjectClickArgs args;
    args.ClickEvent.Add(Owner::Process(), PlayDefaultReaction);
    return args;
}

AnimatedObjectClickBehaviour::AnimatedObjectClickBehaviour(SkeletonRenderer* skeleton, Name clickKey,
                                                           Name transitionKey, bool isLooped,
                                                           CharacterWithMixer characterType,
                                                           float minTimeBetweenActions)
    : SkeletonAnimation(skeleton), ClickKey(std::move(clickKey)), TransitionKey(std::move(transitionKey)),
      IsLooped(isLooped), CharacterType(characterType), _minTimeBetweenActions(minTimeBetweenActions)
{
}

void AnimatedObjectClickBehaviour::OnClick(Entity* sender, const ClickArgs& args)
{
    const auto* click = dynamic_cast<const AnimatedObjectClickArgs*>(&args);
    const double now = Time::PreciseNow();
    // With a gap of 1 and the last action at 10, a click at 10.5 is dropped, while one at 10.99995
    // passes, as the slack lifts it to 11.00005. A dropped click leaves the last time alone, so
    // tapping on does not lengthen the wait.
    if (!click || now + ClickClockSlack < _lastActionTime + _minTimeBetweenActions)
        return;
    // Noted before the handlers run, so that a click made from inside one is already timed from
    // this one.
    _lastActionTime = now;
    click->OnClick(*this);
}

void SkeletonReactionSource::MakeBehaviour(float minTimeBetweenActions)
{
    // The keys and the skeleton are read once, here. A later change to the fields reaches the
    // behaviour only if it is made anew, which also forgets the last click time.
    _clickedBehaviour.emplace(SkeletonComponent(), ReactionKey(), TransitionKey(), IsLooped, CharacterType(),
                              minTimeBetweenActions);
}

void SkeletonReactionSource::Click(Entity* sender, const ClickArgs& args)
{
    if (_clickedBehaviour)
        _clickedBehaviour->OnClick(sender, args);
}

void BaseReactionComponent::PlayReaction()
{
    // Goes through the same time check as a tap, so a call too soon after the last accepted one
    // does nothing.
    Click(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
}

BaseReactionComponent* FindReaction(const Node* node, std::string_view description)
{
    if (!node)
        return nullptr;
    for (BaseReactionComponent* reaction : node->AllAttached<BaseReactionComponent>()) {
        if (reaction->Description == description)
            return reaction;
    }
    return nullptr;
}

void PlayReactionOf(const Node* node, std::string_view description)
{
    if (BaseReactionComponent* reaction = FindReaction(node, description))
        reaction->PlayReaction();
}

bool ClickWithDefault(const Node* node, Entity* sender)
{
    auto* clicked = node ? node->Attached<IClickedObject>() : nullptr;
    if (clicked)
        clicked->OnClick(sender, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
    // True says that the node has something to click, even if the click itself was dropped as too
    // soon.
    return clicked;
}

void BaseAnimatedObjectClick::OnCreate()
{
    MakeBehaviour(SecondsBetweenClicks);
}

void TumoInitialAnimation::OnCreate()
{
    auto* skeleton = Attached<SkeletonRenderer>();
    if (SpineExtensions::GetCurrentMixAnimation(skeleton).empty())
        LoopAnimation(skeleton, _animationName);
}

void AnimationDescriptor::OnCreate()
{
    if (!_skeletonAnimation)
        _skeletonAnimation = Attached<SkeletonRenderer>();
    // If a mood is listed twice, the later entry wins.
    for (const DefaultAnimationReactionItem& item : _animationStates)
        _animationStateToAnimationName[item.AnimationType] = item.AnimationKey;
}

void AnimationDescriptor::PlayReaction(DefaultAnimationType type)
{
    const auto found = _animationStateToAnimationName.find(type);
    SkeletonRenderer* skeleton = SkeletonComponent();
    if (found == _animationStateToAnimationName.end() || found->second.IsEmpty() || !engine::IsAlive(skeleton))
        return;
    if (skeleton->CurrentAnimation() != found->second.Text())
        skeleton->PlayLooped(found->second);
}

} // namespace scenario
