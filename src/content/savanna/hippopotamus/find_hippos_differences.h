#pragma once

#include "content/savanna/hippopotamus/audio_names.h"
#include "templates/find_differences/ringed_difference.h"
#include "toolkit/effects/pulsable_spine_bone.h"

namespace content::hippopotamus {

using namespace minigame;

struct FindHipposDifferencesGameData {};

/// One side of a difference between the two pictures, with the bones of the hippo that carry it, which pulse as a hint.
class HippoDifferenceObject : public templates::RingedDifferenceObject {
public:
    void Pulse();
    /// Whether the thing that differs is drawn on this side, rather than missing from it.
    bool ShowsThing() const { return !_objectBones.empty(); }
    /// The ring fades away, and the object with it.
    void Hide() const;

private:
    void OnFirstFrame() override;

    std::vector<toolkit::PulsableSpineBone> _objectBones;

    FIELDS(RingedDifferenceObject, _objectBones)
};

/// Two pictures of hippos that differ in a few places. A tap on a difference in either picture rings it in both, and
/// the hippos wink; a tap on a hippo makes them shake their heads. When all are found the mother praises the child.
class FindHipposDifferences
    : public templates::FindDifferencesGame<FindHipposDifferencesGameData, HippoDifferenceObject> {
private:
    static constexpr float ShineTravel = 15;
    static constexpr float ShineSeconds = 3;

    /// The count of the differences shows once the task has been said, and only where there are several.
    void OnInitialize() override { Moves.ShowsLater = true; }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;
    void Win();
    void InitializeStep() override {}
    void ToNextStep() override {}
    void BaseInput_OnFingerDown(const FingerHit& hit) override;
    void RightClick(HippoDifferenceObject* object) override;

    Routine Tutorial();
    void PlayHipposAnimation(const std::string& name, const std::string& transition = {});
    void ResetHelpers() override;
    void ResetShine();
    void Shine();
    void PulseHelp() override;
    void FingerHelp() override;

    bool _playParticlesOnEnd = false;
    Node* _shineObject = nullptr;
    std::vector<AudioNames> _taskSoundsNames;
    AudioNames _taskHelperName{};
    AudioNames _taskCompleteSoundName{};
    std::vector<Node*> _hipposPoints;
    std::vector<SkeletonRenderer*> _hippos;
    std::string _idleAnimationName = "Idle";
    std::string _rightChoiseAnimationName = "Winks";
    std::string _wrongChoiseAnimationName = "No";
    std::string _smileAnimationName = "Smile";

    Tween _shineTween;

    FIELDS(FindDifferencesGame, _playParticlesOnEnd, _shineObject, _taskSoundsNames, _taskHelperName,
           _taskCompleteSoundName, _hipposPoints, _hippos, _idleAnimationName, _rightChoiseAnimationName,
           _wrongChoiseAnimationName, _smileAnimationName)
};

} // namespace content::hippopotamus
