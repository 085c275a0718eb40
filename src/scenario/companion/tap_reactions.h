#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/companion/animation_tumo.h"

#include <functional>

namespace scenario {

using namespace engine;

/// What comes with a click. Each kind of clicked object has a subclass of its own, and ignores the others.
struct ClickArgs {
    virtual ~ClickArgs() = default;
};

/// Click arguments that carry one callback, to which a clicked object of the kind hands what it stands for.
template <class T>
struct ReportingClick : ClickArgs {
    std::function<void(const T&)> Report;

    /// The arguments as this kind, or null for another kind.
    static const ReportingClick* Of(const ClickArgs& args) { return dynamic_cast<const ReportingClick*>(&args); }

    /// Hands `what` to the callback of `args` if they are of this kind and have one.
    static void Send(const ClickArgs& args, const T& what)
    {
        if (const ReportingClick* click = Of(args); click && click->Report)
            click->Report(what);
    }
};

class IClickedObject {
public:
    virtual void OnClick(Entity* sender, const ClickArgs& args = {}) = 0;

protected:
    ~IClickedObject() = default;
};

/// Lets taps on a skeleton through, but not so often that a quick child keeps restarting its reaction.
class AnimatedObjectClickBehaviour final : public IClickedObject {
public:
    struct AnimatedObjectClickArgs : ClickArgs {
        /// With a handler that plays `ClickKey` and then loops `TransitionKey`.
        static AnimatedObjectClickArgs DefaultClickEvent();

        void OnClick(AnimatedObjectClickBehaviour& behaviour) const { ClickEvent.Raise(behaviour); }

        /// Raised for a tap that is let through.
        Event<AnimatedObjectClickBehaviour&> ClickEvent;
    };

    AnimatedObjectClickBehaviour(SkeletonRenderer* skeleton, Name clickKey, Name transitionKey, bool isLooped,
                                 CharacterWithMixer characterType, float minTimeBetweenActions);

    void OnClick(Entity* sender, const ClickArgs& args = {}) override;

    SkeletonRenderer* SkeletonAnimation;
    Name ClickKey;
    Name TransitionKey;
    /// For handlers other than the default one.
    bool IsLooped;
    CharacterWithMixer CharacterType;

private:
    float _minTimeBetweenActions;
    double _lastActionTime = 0;
};

/// A component that answers taps with an animation of a skeleton: the nearest one, unless it names another.
class SkeletonReactionSource : public Component {
public:
    SkeletonRenderer* SkeletonAnimation = nullptr;
    bool IsLooped = false;

    virtual Name ReactionKey() const = 0;
    virtual Name TransitionKey() const = 0;
    virtual CharacterWithMixer CharacterType() const { return CharacterWithMixer::None; }
    SkeletonRenderer* SkeletonComponent() { return &SkeletonFor(*this, SkeletonAnimation); }

protected:
    SkeletonReactionSource() { SkipFrameHooks(); }

    void MakeBehaviour(float minTimeBetweenActions);
    void Click(Entity* sender, const ClickArgs& args);

private:
    std::optional<AnimatedObjectClickBehaviour> _clickedBehaviour;

    FIELDS(Component, SkeletonAnimation, IsLooped)
};

/// A reaction that a game plays when it sees fit. An object may have several, told apart by their description.
class BaseReactionComponent : public SkeletonReactionSource {
public:
    std::string Description;
    float MinTimeBetweenActions = 2;

    void PlayReaction();

protected:
    void OnCreate() override { MakeBehaviour(MinTimeBetweenActions); }

    FIELDS(SkeletonReactionSource, Description, MinTimeBetweenActions)
};

/// The node's own first reaction whose description is exactly this one, or null.
BaseReactionComponent* FindReaction(const Node* node, std::string_view description);
/// Plays the node's first reaction with this description, if there is a node and it has one.
void PlayReactionOf(const Node* node, std::string_view description);
/// Hands a tap to the node's own tap reaction, with the default arguments; false when there is none.
bool ClickWithDefault(const Node* node, Entity* sender);

class Reaction : public BaseReactionComponent {
public:
    Name ReactionKey() const override { return _reactionKey; }
    Name TransitionKey() const override { return _transitionKey; }

private:
    Name _reactionKey;
    Name _transitionKey;

    FIELDS(BaseReactionComponent, _reactionKey, _transitionKey)
};

/// Gives a kind of reaction two of Tumo's composites as its keys.
template <class Base>
class WithTumoKeys : public Base {
public:
    Name ReactionKey() const override { return _reactionKey; }
    Name TransitionKey() const override { return _transitionKey; }
    CharacterWithMixer CharacterType() const override { return CharacterWithMixer::Tumo; }

private:
    AnimationTumo _reactionKey = AnimationTumo::Idle;
    AnimationTumo _transitionKey = AnimationTumo::Idle;

    FIELDS(Base, _reactionKey, _transitionKey)
};

class TumoReaction : public WithTumoKeys<BaseReactionComponent> {};

/// The reaction that games find on whatever was tapped.
class BaseAnimatedObjectClick : public SkeletonReactionSource, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override { Click(sender, args); }
    Rig* SkeletonDataAsset() const { return SkeletonAnimation ? SkeletonAnimation->GetRig() : nullptr; }

protected:
    void OnCreate() override;
};

class AnimatedObjectClick : public BaseAnimatedObjectClick {
public:
    Name ReactionKey() const override { return _clickKey; }
    Name TransitionKey() const override { return _transitionKey; }

private:
    Name _clickKey;
    Name _transitionKey;

    FIELDS(BaseAnimatedObjectClick, _clickKey, _transitionKey)
};

class TumoAnimatedObjectClick : public WithTumoKeys<BaseAnimatedObjectClick> {};

/// Starts Tumo's first composite animation as he is made, so that whatever a story has him do first comes after it and
/// stays.
class TumoInitialAnimation : public Component {
public:
    TumoInitialAnimation() { SkipFrameHooks(); }

private:
    void OnCreate() override;

    AnimationTumo _animationName = AnimationTumo::Idle;

    FIELDS(Component, _animationName)
};

/// Says which of a skeleton's animations stand for the moods that games ask of any character.
class AnimationDescriptor : public Component {
public:
    NESTED_ENUM(DefaultAnimationType, Idle, Sad, Dance);

    struct DefaultAnimationReactionItem {
        DefaultAnimationType AnimationType = DefaultAnimationType::Idle;
        Name AnimationKey;

        RECORD_FIELDS(AnimationType, AnimationKey)
    };

    AnimationDescriptor() { SkipFrameHooks(); }

    virtual SkeletonRenderer* SkeletonComponent() { return _skeletonAnimation; }
    /// Loops the mood's animation, unless it is playing already or there is none.
    void PlayReaction(DefaultAnimationType type);

private:
    void OnCreate() override;

    SkeletonRenderer* _skeletonAnimation = nullptr;
    std::vector<DefaultAnimationReactionItem> _animationStates;
    std::map<DefaultAnimationType, Name> _animationStateToAnimationName;

    FIELDS(Component, _skeletonAnimation, _animationStates)
};

} // namespace scenario
