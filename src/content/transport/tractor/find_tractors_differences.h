#pragma once

#include "content/transport/tractor/audio_names.h"
#include "templates/find_differences/ringed_difference.h"

namespace content::tractor {

using namespace minigame;

struct FindTractorDifferencesGameData {};

/// One side of a difference between the two tractors.
class TractorDifferenceObject : public templates::RingedDifferenceObject {
    FIELDS(RingedDifferenceObject)
};

/// Two tractors side by side differ in five places. The child taps them in any order, in either picture; each is
/// ringed in both and counted aloud, and the counter shows how many are found.
class FindTractorsDifferences
    : public templates::FindDifferencesGame<FindTractorDifferencesGameData, TractorDifferenceObject> {
public:
    FindTractorsDifferences()
        : _countPhrases{AudioNames::T_3_1, AudioNames::T_3_2, AudioNames::T_3_3, AudioNames::T_3_4, AudioNames::T_3_5}
    {
    }

private:
    static constexpr float StartDelay = 1;
    static constexpr float ShineTravel = 15;
    static constexpr float ShineSeconds = 3;
    static constexpr float PulseScale = 0.5f;
    static constexpr float PulseSeconds = 0.5f;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;
    /// Every difference found: the praise ends the game.
    void Win();
    /// The shine and the counter go.
    void ClearTheView();
    void InitializeStep() override {}
    void ToNextStep() override;
    void BaseInput_OnFingerDown(const FingerHit& hit) override;
    void RightClick(TractorDifferenceObject* object) override;

    void ResetHelpers() override;
    void ResetShine();
    void Shine();
    void PulseHelp() override;
    void FingerHelp() override;
    int Needed() const { return static_cast<int>(_countPhrases.size()); }

    std::vector<Node*> _tractorPoints;
    std::vector<Node*> _tractors;
    Node* _shineObject = nullptr;
    /// One for each difference, said as it is found.
    std::vector<AudioNames> _countPhrases;

    Tween _shineTween;
    FIELDS(FindDifferencesGame, Required(_tractorPoints), Required(_tractors), Required(_shineObject))
};

} // namespace content::tractor
