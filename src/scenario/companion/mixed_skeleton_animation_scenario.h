#pragma once

#include "scenario/companion/controller_override.h"
#include "scenario/companion/skins.h"
#include "scenario/step.h"

namespace scenario {

struct MixedSkeletonAnimationScenarioData {
    SkeletonRenderer* SkeletonAnimation = nullptr;
    Name AnimationName;
    /// The composite to go on with when this one ends.
    Name TransitionAnimationName;
    /// Until the primary layer ends. If another animation replaces it first, the step never completes.
    bool WaitForEnd = false;
    /// When above 0 no layer loops, and an animation that is not waited for ends after so many seconds.
    float Duration = -1;
    bool ImmediateTransition = false;
    bool HoldPreviousAnimation = false;
};

/// Plays a composite animation: a layer on each track, with items, a skin and controller overrides that last until it
/// ends or is replaced. A subclass says what a name is made of.
class MixedSkeletonAnimationScenario : public StoryStep {
protected:
    struct AnimationTrackData {
        Name AnimationName;
        float Alpha = 1;
        TrackBlend MixBlend = TrackBlend::Replace;
    };

    explicit MixedSkeletonAnimationScenario(MixedSkeletonAnimationScenarioData data) : _data(std::move(data)) {}

    /// The base animations that are never held while the next one mixes in.
    virtual std::vector<Name> AnimationsToAvoidHoldPrevious() const = 0;
    /// Ends the animation and completes the step.
    virtual void Complete(const Name& nextAnimation);
    virtual void MixAnimation(const Name& animation) {}

    // For `MixAnimation`. Delays are seconds from the start.
    void AppendAnimation(AnimationTrackData layer) { _animationTracks.push_back(std::move(layer)); }
    void SetPrimaryAnimationTrack(int track) { _primaryAnimationTrackId = track; }
    void ShowAttachment(const std::string& slot, const std::string& attachment, float delay = 0);
    /// At alpha 0 the slot is emptied too.
    void ChangeSlotVisibility(const std::string& slot, float alpha, float delay = 0);
    void HideSlot(const std::string& slot, float delay = 0) { ChangeSlotVisibility(slot, 0, delay); }
    void SetSkin(const Name& skin, float delay = 0);
    /// Its point is local to the controller's bone.
    void InitBone(SkeletonControllerType type, ControlOverrideData data);

    SkeletonRenderer* SkeletonAnimation() const { return _data.SkeletonAnimation; }
    /// Which of the skeleton's composites this step last began: see `MixAnimationDataContainer::StartCount`.
    unsigned StartNumber() const { return _startNumber; }

private:
    void OnStart() override;
    void OnTerminate() override;

    void PlayLayers();
    void PlayLayer(int track, float mixDuration);
    float TrackTimeToKeep(int track, float mixDuration) const;
    void StartEffects();
    void AwaitEnd();
    void EndAnimation();
    void After(float delay, Action action);

    MixedSkeletonAnimationScenarioData _data;
    std::vector<AnimationTrackData> _animationTracks;
    int _primaryAnimationTrackId = 0;
    /// Null once the animation has ended.
    Playback* _primary = nullptr;
    /// Slot and attachment, to delay.
    std::map<std::pair<std::string, std::string>, float> _attachmentsToShow;
    std::vector<Tween> _attachmentActivators;
    /// Ends an animation that is not waited for after its `Duration`.
    Tween _durationEnd;
    std::map<SkeletonControllerType, ControlOverrideData> _boneControls;
    std::optional<SkinControl> _skinControl;
    float _skinCombineDelay = 0;
    unsigned _startNumber = 0;
};

} // namespace scenario
