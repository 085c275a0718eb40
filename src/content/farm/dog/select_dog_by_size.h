#pragma once

#include "content/farm/dog/audio_names.h"
#include "templates/asking/asking_game.h"

namespace content::dog {

/// The mother asks for the dogs by their size, one at a time, and the one found answers.
class SelectDogBySize : public templates::AskingGame<> {
    void OnStartScenario() override
    {
        _dogCollider->SetEnabled(true);
        AskingGame::OnStartScenario();
    }

    /// A tap on anything else is a wrong move, and the big dog shakes its head at a thing that was touched.
    void Refuse(const FingerHit& hit, Node*) override
    {
        if (hit.Hit2D)
            _headShake->PlayReaction();
        MisTap();
    }

    void Answer(const FingerHit& hit, const templates::AskingStep& step) override
    {
        BeginAnswer();
        RewardTap(hit, RightSound::PlayOn);
        StartRoutine(Answering(step));
    }

    Reaction* _headShake = nullptr;
    Collider2D* _dogCollider = nullptr;

    FIELDS(AskingGame, Required(_headShake), Required(_dogCollider))
};

REGISTER_TYPE(SelectDogBySize);

} // namespace content::dog
