/*
 * Lets the child pick nuts in whatever order they like until none is left. OnFingerDown sorts each
 * press: a listed nut goes to PickNut, another thing brings the squirrel's refusal and a miss, and
 * an empty spot only a miss. PickNut locks input, takes the nut off _nuts and plays the flight
 * beside the squirrel's joy. An empty _nuts is what ends the game.
 */
#pragma once

#include "content/forest/squirrel/squirrel_helpers.h"
#include "foundation/feature.h"

namespace content::squirrel {

struct PickNutsGameData {
    SkeletonRenderer* Squirrel = nullptr;
};

/// Nuts lie among other things: each nut that the child taps flies into the squirrel's basket. The basket and the
/// other things are not nuts, and the squirrel says no.
class PickNutsGame : public MiniGame<PickNutsGameData, SquirrelTapGame> {
public:
    void CheckFields() const override
    {
        // GameOver is reached only from PickNut, so without a nut the game could not end.
        if (_nuts.empty())
            throw std::invalid_argument("there are nuts to pick");
    }

private:
    static constexpr float FlightSeconds = 1;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float FlightHeight = 4;
    static constexpr float FlightTurn = 0.7f;

    void OnInitialize() override { _squirrelNegativeReaction = NegativeReactionOf(Data.Squirrel->GetNode()); }

    void OnStartScenario() override
    {
        ListenTo(&PickNutsGame::OnFingerDown);
        AllowInput(true);
    }

    static BaseReactionComponent* NegativeReactionOf(const Node* squirrel)
    {
        for (BaseReactionComponent* reaction : squirrel->AllAttached<BaseReactionComponent>()) {
            if (reaction->Description == "No")
                return reaction;
        }
        // Null is a valid result: OnFingerDown then leaves out the refusal and still counts the
        // miss.
        return nullptr;
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (IsInputLocked || BaseInput.IsLock)
            return;
        TimeHelpInvoker.Reset();
        ResetHelpers();
        if (Node* tapped = hit.Hit2D.GetNode()) {
            if (std::ranges::count(_nuts, tapped) > 0) {
                StartRoutine(PickNut(tapped));
                PlayShortParticlesAtPoint(hit.Point());
                return;
            }
            if (_squirrelNegativeReaction)
                _squirrelNegativeReaction->PlayReaction();
            if (tapped == _busket || std::ranges::count(_incorrectItems, tapped) > 0)
                ShakeToShow(tapped);
            else
                PlayReactionOf(tapped, "Tap");
        }
        MisTap();
    }

    Routine PickNut(Node* nut)
    {
        MisTapHelpInvoker.Reset();
        BaseInput.IsLock = true;
        // Removed before the flight, so both tests for an empty list in this routine give the same
        // answer. For the last nut, BeginEnd runs as the flight starts and GameOver once it has
        // landed.
        std::erase(_nuts, nut);
        PlayActionSound(ActionSound::RightAction);
        if (_nuts.empty())
            BeginEnd({.Confetti = false});
        const Vec3 from = nut->Position(), to = _busketPoint->Position();
        // The peak lies 0.7 of the way to the basket and 4 units above that line. From (0, 0) to
        // (10, 2) the mix gives (7, 1.4), so the nut passes through (7, 5.4).
        const Vec3 top = glm::mix(from, to, FlightTurn) + Vec3(0, FlightHeight, 0);
        const Tween flight =
            Sequence(this)
                .Append(TweenPath(nut, {top, to}, FlightSeconds, PathShape::CatmullRom).SetEase(Ease::OutQuad))
                .Insert(ShrinkSeconds, TweenScale(nut, 0, ShrinkSeconds).SetEase(Ease::OutQuad));
        co_await PerformAnimation(Data.Squirrel, AnimationSquirrel::Sit_Happy);
        LoopAnimation(Data.Squirrel, AnimationSquirrel::Sit);
        // The flight has been running during the happy animation; waiting for it here keeps input
        // shut until both are over.
        co_await flight;
        if (_nuts.empty())
            GameOver();
        else
            BaseInput.IsLock = false;
    }

    /// The squirrel asks again.
    void TaskHelp() override { RepeatLine(Data.Squirrel, AudioNames::SQUIRREL_07); }
    void PulseHelp() override
    {
        for (Node* nut : _nuts)
            ShakeToShow(nut);
    }
    void FingerHelp() override { ShowFingerAtPoint(foundation::Feature::Some(_nuts)->Position()); }
    // A finger that is shown goes by itself.
    void ResetHelpers() override { StopRepeating(Data.Squirrel); }

    std::vector<Node*> _nuts;
    Node* _busket = nullptr;
    Node* _busketPoint = nullptr;
    std::vector<Node*> _incorrectItems;
    BaseReactionComponent* _squirrelNegativeReaction = nullptr;

    FIELDS(MiniGame, Required(_nuts), Required(_busket), Required(_busketPoint), _incorrectItems)
};

REGISTER_TYPE(PickNutsGame);

} // namespace content::squirrel
