#pragma once

#include "templates/select/select_game.h"

namespace content::dog {

using namespace minigame;

/// A tap on the doghouse brings out the dog. The story gives it the episode's lines and its task.
class FindDog : public templates::SelectGame {
    void BaseInputOnFingerDown(const FingerHit& hit) override
    {
        TimeHelpInvoker.Reset();
        if (hit.Hit2D.GetNode() != Data.Target) {
            if (BaseReactionComponent* reaction = hit.Get<BaseReactionComponent>())
                reaction->PlayReaction();
            return MisTap();
        }
        ResetHelpers();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction, true);
        EndTurn();
    }

    void MisTap() override { HintedGame::MisTap(); }

    void PulseHelp() override { Punch(Data.Target, 0.3f); }
    void FingerHelp() override { ShowFingerAtPoint(_fingerHelperPoint->Position()); }

    Node* _fingerHelperPoint = nullptr;

    FIELDS(SelectGame, Required(_fingerHelperPoint))
};

REGISTER_TYPE(FindDog);

} // namespace content::dog
