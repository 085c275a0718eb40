/*
 * Plays one composite as a set of layers on the tracks of a skeleton, and takes its items, skin
 * and bone overrides away again when it ends. On start the subclass fills the lists through
 * `MixAnimation`, then the layers play, the effects follow and the end is awaited. The primary
 * layer's playback drives the rest: its completion can finish the step, and its interruption
 * cleans up without finishing it. `EndAnimation` empties each list as it undoes it, so a second
 * call finds nothing left to undo.
 */
#include "scenario/companion/mixed_skeleton_animation_scenario.h"

#include "scenario/companion/skeleton_extensions.h"

namespace scenario {
namespace {

constexpr float UnusedTrackFadeOut = 0.2f;

} // namespace

void MixedSkeletonAnimationScenario::OnStart()
{
    _durationEnd.Kill();
    // Comes before `MixAnimation`, which fills the same lists of items, skin and bones that
    // `EndAnimation` empties.
    if (_primary)
        EndAnimation();
    _animationTracks.clear();
    MixAnimation(_data.AnimationName);

    // The layers come before the new name is recorded, because their mix duration depends on the
    // name of the composite before. The start number is read afterwards, once the count has gone
    // up.
    PlayLayers();
    SpineExtensions::SetCurrentMixAnimation(SkeletonAnimation(), _data.AnimationName);
    _startNumber = SpineExtensions::GetMixAnimationDataContainer(SkeletonAnimation())->StartCount;
    StartEffects();
    // Last, because completing may begin the next composite before it returns.
    AwaitEnd();
}

void MixedSkeletonAnimationScenario::OnTerminate()
{
    // Its end would start the transition on a skeleton that the termination has just cleared.
    _durationEnd.Kill();
    EndAnimation();
    SkeletonAnimation()->ClearTracks();
}

void MixedSkeletonAnimationScenario::Complete(const Name& nextAnimation)
{
    if (_primary)
        EndAnimation();
    ReportDone();
}

void MixedSkeletonAnimationScenario::PlayLayers()
{
    SkeletonRenderer* skeleton = SkeletonAnimation();
    const std::string previous = SpineExtensions::GetCurrentMixAnimation(skeleton);
    const float mixDuration =
        _data.ImmediateTransition ? 0 : TumoSkeletonExtensions::GetAnimationMixDuration(previous, _data.AnimationName);

    const int layerCount = static_cast<int>(_animationTracks.size());
    for (int track = 0; track < layerCount; ++track)
        PlayLayer(track, mixDuration);
    // After a composite of five layers, one of three leaves tracks 3 and 4 to fade out here;
    // otherwise they would go on playing beside it.
    for (int track = layerCount; track < skeleton->TrackCount(); ++track) {
        if (skeleton->Current(track))
            skeleton->FadeOutTrack(track, UnusedTrackFadeOut);
    }
}

void MixedSkeletonAnimationScenario::PlayLayer(int track, float mixDuration)
{
    const AnimationTrackData& layer = _animationTracks[track];
    const bool isPrimary = track == _primaryAnimationTrackId;
    // Waiting needs a primary layer that comes to an end, so that one plays once while the others
    // loop. With a `Duration` of 4, none loops.
    const bool loops = !(isPrimary && _data.WaitForEnd) && _data.Duration <= 0;
    // This and the previous name are read before `Play` puts something else on the track.
    const float trackTime = TrackTimeToKeep(track, mixDuration);
    const Name previous = SkeletonAnimation()->CurrentAnimation(track);

    Playback& playback =
        SkeletonAnimation()->Play(layer.AnimationName, {.Track = track, .Loop = loops, .Mix = mixDuration});
    playback.Alpha = layer.Alpha;
    playback.Blend = layer.MixBlend;
    playback.TrackTime = trackTime;
    playback.HoldPrevious =
        _data.HoldPreviousAnimation && std::ranges::count(AnimationsToAvoidHoldPrevious(), previous) == 0;
    if (isPrimary)
        _primary = &playback;
}

// A layer that is already playing goes on where it is, unless it is to be waited for and is all but over.
float MixedSkeletonAnimationScenario::TrackTimeToKeep(int track, float mixDuration) const
{
    const Playback* playing = SkeletonAnimation()->Current(track);
    if (!playing || playing->AnimationName() != _animationTracks[track].AnimationName.Text())
        return 0;
    const bool isWaitedFor = _data.WaitForEnd && track == _primaryAnimationTrackId;
    const bool isAllButOver = playing->Duration() - playing->TrackTime <= mixDuration;
    // In a 2 second animation at 1.9, with a mix of 0.2, only 0.1 is left: a layer that is waited
    // for starts again from 0, any other goes on at 1.9.
    return isWaitedFor && isAllButOver ? 0 : playing->TrackTime;
}

// The skin goes on first, since putting it on resets the slots.
void MixedSkeletonAnimationScenario::StartEffects()
{
    for (const auto& [type, data] : _boneControls)
        SpineExtensions::GetSpineControllerOverride(SkeletonAnimation())->StartOverride(type, data, false);
    if (_skinControl)
        After(_skinCombineDelay, [this] { _skinControl->CombineSkins(); });
    for (const auto& [item, delay] : _attachmentsToShow) {
        After(delay, [this, slot = item.first, attachment = item.second] {
            SkeletonAnimation()->GetSlot(slot).SetAttachment(attachment);
            ChangeSlotVisibility(slot, 1);
        });
    }
}

void MixedSkeletonAnimationScenario::AwaitEnd()
{
    const auto complete = [this] { Complete(_data.TransitionAnimationName); };
    if (_primary)
        _primary->Interrupted.Add(this, [this] { EndAnimation(); });
    // Without a primary layer there is nothing to wait for, and the step is done at once even if
    // `WaitForEnd` is set.
    if (_primary && _data.WaitForEnd) {
        _primary->Completed.Add(this, complete);
        return;
    }
    if (_data.Duration > 0)
        _durationEnd = Delay(this, _data.Duration, complete);
    ReportDone();
}

void MixedSkeletonAnimationScenario::EndAnimation()
{
    if (Playback* primary = std::exchange(_primary, nullptr)) {
        primary->Completed.RemoveAll(this);
        primary->Interrupted.RemoveAll(this);
    }
    if (const std::optional<SkinControl> skin = std::exchange(_skinControl, std::nullopt))
        skin->RestoreToDefault();
    for (const auto& [item, delay] : std::exchange(_attachmentsToShow, {}))
        HideSlot(item.first);
    // An item due at 1.5 seconds would otherwise turn up in the next animation when this one is
    // replaced after 1 second.
    for (const Tween& pending : std::exchange(_attachmentActivators, {}))
        pending.Kill();

    SkeletonRenderer* skeleton = SkeletonAnimation();
    for (int track = 0; track < skeleton->TrackCount(); ++track) {
        if (Playback* playback = skeleton->Current(track))
            playback->HoldPrevious = false;
    }
    // Not a global stop, so an override that a story has set stays in force.
    for (const auto& [type, data] : std::exchange(_boneControls, {}))
        SpineExtensions::GetSpineControllerOverride(skeleton)->StopOverride(type, false);
}

void MixedSkeletonAnimationScenario::After(float delay, Action action)
{
    // Without a delay the action runs before this returns. `EndAnimation` relies on that: a hiding
    // that was put off would be killed with the other pending actions.
    if (delay > 0)
        _attachmentActivators.push_back(Delay(this, delay, std::move(action)));
    else
        action();
}

void MixedSkeletonAnimationScenario::ShowAttachment(const std::string& slot, const std::string& attachment, float delay)
{
    // Only noted here, and carried out by `StartEffects`. The same slot and attachment given twice
    // keep the last delay.
    _attachmentsToShow[{slot, attachment}] = delay;
}

void MixedSkeletonAnimationScenario::ChangeSlotVisibility(const std::string& slot, float alpha, float delay)
{
    After(delay, [changed = SkeletonAnimation()->GetSlot(slot), alpha] {
        changed.SetAlpha(alpha);
        if (alpha <= 0)
            changed.SetAttachment({});
    });
}

void MixedSkeletonAnimationScenario::SetSkin(const Name& skin, float delay)
{
    _skinControl.emplace(SkeletonAnimation(), skin);
    _skinCombineDelay = delay;
}

void MixedSkeletonAnimationScenario::InitBone(SkeletonControllerType type, ControlOverrideData data)
{
    data.OverrideSpace = BoneOverrideSpace::Local;
    _boneControls[type] = data;
}

} // namespace scenario
