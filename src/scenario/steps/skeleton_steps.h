#pragma once

#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/companion/animation_tumo.h"
#include "scenario/companion/controller_override.h"
#include "scenario/step.h"

namespace scenario {

/// An animation's name, and whether it goes through the companion's mixer, as every member of `AnimationTumo` does.
struct AnimationId {
    engine::Name Name;
    CharacterWithMixer CharacterType = CharacterWithMixer::None;

    AnimationId() = default;
    AnimationId(const char* name) : Name(name) {}
    AnimationId(engine::Name name, CharacterWithMixer characterType = CharacterWithMixer::None)
        : Name(std::move(name)), CharacterType(characterType)
    {
    }
    template <NamedEnum E>
    AnimationId(E animation) : AnimationId(animation, MixedAnimationExtensions::GetCharacterType(animation))
    {
    }
};

/// A scene names an animation as it stands, `talk: Idle_Talk`, or one of Tumo's, which goes through his mixer, as
/// `talk: {tumo: Idle_Talk}`; his names are checked as they are read.
void ReadValue(const Data& data, AnimationId& animation);

struct SkeletonAnimationScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    AnimationId Animation;
    /// The mixer decides looping and tracks by itself.
    bool IsLoop = false;
    bool WaitForEnd = false;
    int TrackIndex = 0;
    /// Loops once the step is done.
    Name TransitionAnimationName;
    bool ImmediateTransition = false;
    bool HoldPreviousAnimation = false;
};

/// Plays an animation, unless it loops already. When a waited animation is replaced, the step never completes.
class SkeletonAnimationScenario final : public StoryStep {
public:
    explicit SkeletonAnimationScenario(SkeletonAnimationScenarioData data) : _scenarioData(std::move(data)) {}

private:
    void OnStart() override;
    void OnTerminate() override;
    void PlayThroughMixer();
    void PlayOnTrack();
    void Finish();

    SkeletonAnimationScenarioData _scenarioData;
    Playback* _awaited = nullptr;
};

/// Loops an animation on any character, as a story step would; for games, which need no step.
void LoopAnimation(SkeletonRenderer* character, AnimationId animation, bool holdPrevious = false);
/// Plays an animation once, and then loops `next` if there is one and calls `onComplete`; neither if it is replaced.
void PlayAnimationOnce(SkeletonRenderer* character, AnimationId animation, Name next = {}, Action onComplete = {});

struct SkeletonAnimationTalkScenarioData {
    SkeletonRenderer* Character = nullptr;
    AnimationId TalkAnimation;
    Name IdleAnimation;
    AudioSource* Source = nullptr;
    AudioClip* Clip = nullptr;
    Component* ParentComponent = nullptr;
    bool WaitForEnd = false;
    bool HoldPreviousAnimation = false;
};

/// Loops the talk animation while the clip plays, and the idle one after it.
class SkeletonAnimationTalkScenario final : public StoryStep {
public:
    explicit SkeletonAnimationTalkScenario(SkeletonAnimationTalkScenarioData data) : _data(std::move(data)) {}

    const SkeletonAnimationTalkScenarioData& Data() const { return _data; }

private:
    void OnStart() override;
    void OnTerminate() override;

    SkeletonAnimationTalkScenarioData _data;
    IGameScenario* _sound = nullptr;
};

struct SkeletonMoveScenarioData {
    SkeletonRenderer* Target = nullptr;
    Vec3 Point;
    AnimationId StartAnimation;
    Name EndAnimation;
    /// Units a second.
    float Speed = 1;
    /// The speed at which the animation looks right at its own pace.
    float NormalSpeed = 1;
    /// Sets both speeds in their stead, from where the target stands when the step is made.
    std::optional<float> Duration;
    bool WaitForEnd = false;
    bool HoldPreviousAnimation = false;
};

/// Walks a character to a point. After termination it still walks on, and arrives.
class SkeletonMoveScenario final : public StoryStep {
public:
    explicit SkeletonMoveScenario(SkeletonMoveScenarioData data);

private:
    void OnStart() override;
    void Loop(const Name& animation) const;
    float DistanceLeft() const { return glm::distance(_data.Target->GetNode()->Position(), _data.Point); }

    SkeletonMoveScenarioData _data;
};

/// A walk to a point at the walker's own depth, at `speed`, that waits for the arrival and then loops `then`. The
/// walk's animation looks right at `normalSpeed`, by default the same as `speed`.
IGameScenario* WalkStep(SkeletonRenderer* who, Vec2 to, AnimationId walk, Name then, float speed,
                        std::optional<float> normalSpeed = {});

/// A step that does what its record says, and is done.
template <class StepData>
class ImmediateScenario final : public StoryStep {
public:
    explicit ImmediateScenario(StepData data) : _data(std::move(data)) {}

private:
    void OnStart() override
    {
        _data.Apply();
        ReportDone();
    }

    StepData _data;
};

struct SkeletonScaleScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    /// Negative faces right.
    float ScaleX = 1;
    float ScaleY = 1;

    void Apply() const { SkeletonAnimation->SetSkeletonScale({ScaleX, ScaleY}); }
};

struct SkeletonOrderInLayerScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    engine::SortingLayer SortingLayer = engine::SortingLayer::Game;
    int SortingOrder = 0;

    void Apply() const;
};

struct StartControlOverrideScenarioData {
    SkeletonRenderer* Skeleton = nullptr;
    SkeletonControllerType ControllerType = SkeletonControllerType::Eyes;
    scenario::ControlOverrideData ControlOverrideData;

    void Apply() const;
};

struct HideControlOverrideScenarioData {
    SkeletonRenderer* Skeleton = nullptr;
    SkeletonControllerType ControllerType = SkeletonControllerType::Eyes;

    void Apply() const;
};

using SkeletonScaleScenario = ImmediateScenario<SkeletonScaleScenarioData>;
using SkeletonOrderInLayerScenario = ImmediateScenario<SkeletonOrderInLayerScenarioData>;
using StartControlOverrideScenario = ImmediateScenario<StartControlOverrideScenarioData>;
using HideControlOverrideScenario = ImmediateScenario<HideControlOverrideScenarioData>;

} // namespace scenario
