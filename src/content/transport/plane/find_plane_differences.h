#pragma once

#include "content/transport/plane/audio_names.h"
#include "templates/find_differences/ringed_difference.h"

namespace content::plane {

using namespace minigame;

struct FindDifferencesGameData {
    /// Said after each find, in the order of finding.
    std::vector<AudioNames> Counters;
};

/// One side of a difference between the two planes.
class PlaneDifferenceObject : public templates::RingedDifferenceObject {
    FIELDS(RingedDifferenceObject)
};

/// Two planes side by side differ in five places. The child taps them in any order; each is ringed in both pictures and
/// counted aloud.
class FindPlaneDifferences : public templates::FindDifferencesGame<FindDifferencesGameData, PlaneDifferenceObject> {
private:
    static constexpr float RestSeconds = 1;
    static constexpr float ShineTravel = 15;
    static constexpr float ShineSeconds = 3;
    static constexpr float PulseScale = 0.2f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float EndSeconds = 1;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override {}
    /// Confetti, and after `EndSeconds` the praise, as the game is over.
    void Win();
    void InitializeStep() override {}
    void ToNextStep() override;
    void RightClick(PlaneDifferenceObject* object) override;

    void Shine();
    void PulseHelp() override;
    void TaskSpeech();
    void FingerHelp() override;

    Node* _shineObject = nullptr;
    std::vector<Node*> _planes;
    int _stepIndex = 0;
    bool _isTaskSpeaking = false;

    FIELDS(FindDifferencesGame, Required(_shineObject), Required(_planes))
};

} // namespace content::plane
