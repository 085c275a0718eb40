/*
 * Runs free play in which a child's tap, or the finger's own, starts an animal's action until the
 * time is up. OnFrame first handles input, then counts the time of play, then lets the idle hints
 * advance. OnFingerDown and FinishAutoClick look an action up with FindIdleAction and start it
 * with PlayAnimalScenario, which keeps its address in _activeActions until the run ends. That list
 * blocks a second start and shields acting animals from mood changes; it relies on the actions
 * keeping their addresses during play.
 */
#include "templates/animal_actions/animal_actions_game.h"

#include "foundation/feature.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_steps.h"
#include "toolkit/draggable/drop_place.h"

namespace templates {
namespace {

constexpr float FingerHeight = 1;

} // namespace

void AnimalActionsRules::OnInitialize()
{
    _timer = GameTime();
    _voiceSources = _audioSourcesContainer->AllAttached<AudioSource>();
}

void AnimalActionsRules::OnInitializeHelpers()
{
    NameHint("Sad", [this] { PlaySadAnimation(); });
    NameHint("AutoTap", [this] { AutoClickAnimal(); });
    NameHint("TaskOverVoices", [this] { PlayTaskSound(true); });
    DefaultHints("AnimalActions");
}

void AnimalActionsRules::OnStartScenario()
{
    _animationDescriptors.clear();
    for (const CharacterAction& action : AnimalActions()) {
        for (const Node* character : action.Characters) {
            // An animal may belong to several actions; it is listed once, so that PlayMood starts
            // its reaction once.
            auto* descriptor = character->Attached<AnimationDescriptor>();
            if (descriptor && std::ranges::count(_animationDescriptors, descriptor) == 0)
                _animationDescriptors.push_back(descriptor);
        }
    }
    // The time of play counts from the child's first tap on an animal: a child who only waits is helped along by the
    // hints, and the game does not end before the child has played.
    _timer = GameTime();
    _hasPlayed = false;
    ListenTo(&AnimalActionsRules::OnFingerDown);
    if (!_taskFirst)
        return;
    // While the lock is on, OnFingerDown drops every tap, so the time of play cannot start before
    // the task has been said.
    BaseInput.IsLock = true;
    PlayTaskSound(true, [this] {
        _timer = GameTime();
        TimeHelpInvoker.Reset();
        BaseInput.IsLock = false;
    });
}

void AnimalActionsRules::OnFrame()
{
    // Cleared before input is handled: a tap in this frame sets it again through RestartHints, and
    // the idle count then leaves this frame out.
    _hintsRestarted = false;
    BaseInput.Update();
    if (_hasPlayed)
        _timer -= Time::Delta();
    // Checked in each frame, so TimeIsUp is called again as long as frames come after the time has
    // run out; an override that puts off the end must allow for that.
    if (_timer <= 0)
        TimeIsUp();
    else if (IdleClockRuns() && !_hintsRestarted)
        TimeHelpInvoker.Update();
}

void AnimalActionsRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    // Even a tap on nothing ends the sad mood. This comes before the action starts, while the
    // tapped animal is not yet in _activeActions and still gets its idle reaction.
    if (_isSadAnimation)
        PlayIdleAnimation();

    const Hit& tapped = Use3dColliders() ? hit.Hit3D : hit.Hit2D;
    // A hit on any collider resets the mistaps first; if it starts no action, it is then counted
    // as one itself.
    if (tapped)
        MisTapHelpInvoker.Reset();
    const CharacterAction* action = FindIdleAction(tapped.GetNode());
    if (!action)
        return MisTap();
    // An action started by the finger does not set this, so the time of play waits for the child.
    _hasPlayed = true;
    PlayShortParticlesAtPoint(tapped.Point);
    PlayAnimalScenario(*action);
}

const AnimalActionsRules::CharacterAction* AnimalActionsRules::FindIdleAction(const Node* character) const
{
    for (const CharacterAction& action : AnimalActions()) {
        // The first action that has the character decides: while it runs the result is null, even
        // if a later action lists the same animal.
        if (action.ContainsCharacter(character))
            return std::ranges::count(_activeActions, &action) == 0 ? &action : nullptr;
    }
    return nullptr;
}

void AnimalActionsRules::RestartHints()
{
    HideFinger();
    TimeHelpInvoker.Reset();
    _hintsRestarted = true;
}

void AnimalActionsRules::PlayAnimalScenario(const CharacterAction& action)
{
    RestartHints();
    IGameScenario* act = action.ActionScenario();
    if (!act)
        return;
    // Listed before the start, so that a run which ends at once still finds its entry to erase.
    _activeActions.push_back(&action);

    SequenceScenarioData run;
    // The joined wait sets the lower limit: with 2 seconds, an action of 1.2 counts as running for
    // 2, and one of 5 for 5.
    run.Append(act).Join(Make<WaitScenario>(WaitScenarioData{ActionDuration()}));
    Make<SequenceScenario>(run)->StartScenario([this, &action] { std::erase(_activeActions, &action); });
}

void AnimalActionsRules::PlaySadAnimation()
{
    _isSadAnimation = true;
    PlayMood(AnimationDescriptor::DefaultAnimationType::Sad);
}

void AnimalActionsRules::PlayIdleAnimation()
{
    _isSadAnimation = false;
    PlayMood(AnimationDescriptor::DefaultAnimationType::Idle);
}

void AnimalActionsRules::PlayMood(AnimationDescriptor::DefaultAnimationType mood)
{
    for (AnimationDescriptor* descriptor : _animationDescriptors) {
        // An action that waits for its animation would never end if that were replaced.
        const auto isItsAction = [&](const auto* action) { return action->ContainsCharacter(descriptor->GetNode()); };
        if (std::ranges::none_of(_activeActions, isItsAction))
            descriptor->PlayReaction(mood);
    }
}

AudioSource* AnimalActionsRules::GetFreeAudioSource() const
{
    const auto free = std::ranges::find_if_not(_voiceSources, &AudioSource::IsPlaying);
    return free != _voiceSources.end() ? *free : nullptr;
}

IGameScenario* AnimalActionsRules::TalkOnFreeVoice(SkeletonRenderer* who, AnimationId talk, Name idle, const Line& line,
                                                   Name silentIdle)
{
    // The voice is picked when the run is made, not when it plays, so two runs made before either
    // starts can get the same source.
    AudioSource* voice = GetFreeAudioSource();
    if (!voice) {
        return Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{.SkeletonAnimation = who,
                                                                             .Animation = std::move(talk),
                                                                             .WaitForEnd = true,
                                                                             .TransitionAnimationName = silentIdle});
    }
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{
        .Character = who,
        .TalkAnimation = std::move(talk),
        .IdleAnimation = std::move(idle),
        .Source = voice,
        .Clip = ClipOf(line),
        .ParentComponent = this,
        .WaitForEnd = true,
    });
}

Tween AnimalActionsRules::PointAtAnimal()
{
    using foundation::Feature;
    // The choice is kept until an automatic tap finishes, so a finger hint and the AutoTap after
    // it show the same animal.
    if (!_pointedCharacter)
        _pointedCharacter = Feature::Random(Feature::Random(AnimalActions()).Characters);
    // A little above the animal's feet; for one that stands high on its legs (the deer) that is the grass between them,
    // and the finger shows the nearest of its picture.
    return CommonData->Finger->InitInPoint(
        toolkit::OnItsPicture(*_pointedCharacter, Vec2(_pointedCharacter->Position()) + Vec2(0, FingerHeight)));
}

void AnimalActionsRules::ShowFinger()
{
    PointAtAnimal().OnComplete([this] { CommonData->Finger->LoopTapAnimation(); });
}

void AnimalActionsRules::AutoClickAnimal()
{
    const Tween fadeIn = PointAtAnimal();
    // The character is captured because the member may have changed by the time the delay ends.
    // The delay is unscaled and goes on while game time stands still, so FinishAutoClick checks
    // the state again.
    fadeIn.OnComplete([this, character = _pointedCharacter] {
        CommonData->Finger->TapAnimation();
        Delay(this, _idleHints.AutoTapSeconds, [this, character] { FinishAutoClick(character); }).Unscaled();
    });
}

void AnimalActionsRules::FinishAutoClick(const Node* character)
{
    // Cleared before the early return as well, so the next hint draws an animal anew.
    _pointedCharacter = nullptr;
    if (HasEnded())
        return;
    // Meanwhile the child may have paused the game, or tapped that very animal.
    if (const CharacterAction* action = FindIdleAction(character); action && IsEnabled())
        return PlayAnimalScenario(*action);
    HideFinger();
    TimeHelpInvoker.Reset();
}

} // namespace templates
