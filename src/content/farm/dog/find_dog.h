#pragma once

#include "templates/select/select_game.h"

namespace content::dog {

using namespace minigame;

/// A tap on the doghouse brings out the dog. The record's `Data` is the story's `DogGameContext*`.
class FindDog : public templates::SelectGame {
    void OnInitialize() override;
    void OnStartScenario() override;
    void HelpActionRegistration() override;
    void BaseInputOnFingerDown(const FingerHit& hit) override;
    void MisTap() override;
    void PulseHelp() override;
    void FingerHelp() override { ShowFingerAtPoint(_fingerHelperPoint->Position()); }

    Node* _fingerHelperPoint = nullptr;

    FIELDS(SelectGame, Required(_fingerHelperPoint))
};

} // namespace content::dog
