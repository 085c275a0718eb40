#pragma once

#include "content/cast/duck.h"
#include "content/farm/duck/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/asking/asking_game.h"

namespace content::duck {

using namespace minigame;

/// The mother asks for one duckling at a time, from the smallest to the biggest. The child taps it, and it walks to
/// the fish, eats one while the duck talks to it, and walks back.
class FeedDucklingsGame : public templates::AskingGame<> {
public:
    void CheckFields() const override;

private:
    static constexpr int TapsOnNothingForSadness = 5;
    static constexpr float WalkSpeed = 3;
    static constexpr float NormalWalkSpeed = 1.5f;

    void OnStartScenario() override;
    void TapOnNothing(const FingerHit& hit) override;
    void Refuse(const FingerHit& hit, Node* tapped) override;
    void Answer(const FingerHit& hit, const templates::AskingStep& step) override;
    Routine Answering(templates::AskingStep step) override;
    void ResetHelpers() override;
    void PulseHelp(const templates::AskingStep&) override { PlayAll(AnimationDuck::Sad, AnimationDuckling::Sad); }
    /// The request again, heard over the answer to a wrong tap that comes just before it.
    void TaskHelp() override
    {
        if (!GameSteps.empty())
            PlayTaskSound(true);
    }

    void PlayAll(AnimationDuck duck, AnimationDuckling duckling) const;

    SkeletonRenderer* _duck = nullptr;
    std::vector<SkeletonRenderer*> _ducklings;
    Node* _ducklingEatPoint = nullptr;
    /// One is eaten at each step, from the front.
    std::vector<SpriteRenderer*> _fish;

    int _screenTapCount = 0;

    FIELDS(AskingGame, Required(_duck), Required(_ducklings), Required(_ducklingEatPoint), Required(_fish))
};

} // namespace content::duck
