/*
 * Turns a pull and release into a leap from branch to branch, on top of the shared throwing rules.
 * For each step InitializeStep sets a throw zone from the squirrel's place to the two ends of the
 * next branch; a good throw arrives in OnJump, a bad one in OnJumpFailed. Jump moves squirrel and
 * camera together and calls ToNextStep after the landing, so the next zone is measured from where
 * the squirrel really came down.
 */
#pragma once

#include "content/cast/squirrel.h"
#include "content/forest/squirrel/audio_names.h"
#include "engine/render/camera.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"
#include "templates/throw_item/throw_item_game.h"

namespace content::squirrel {

using namespace templates;

struct SquirrelJumpingGameData {
    SkeletonRenderer* Squirrel = nullptr;
};

/// A branch to land on: its two ends.
struct SquirrelJumpingGameStep {
    Node* StartZonePosition = nullptr;
    Node* EndZonePosition = nullptr;

    RECORD_FIELDS(Required(StartZonePosition), Required(EndZonePosition))
};

/// The squirrel climbs home with its nut, from branch to branch: the child pulls it back like a slingshot and lets
/// go, and it leaps along the arc while the view climbs with it.
class SquirrelJumpingGame : public ThrowItemGame<SquirrelJumpingGameData, SquirrelJumpingGameStep> {
public:
    SquirrelJumpingGame() { _cameraMoveOffset = 4; }

    void CheckFields() const override
    {
        if (Steps.empty())
            throw std::invalid_argument("the squirrel jumps at least once");
        // Wherever it lands on a branch, it can reach the next one.
        for (size_t i = 1; i < Steps.size(); ++i) {
            // Both ends of a branch are tried as starting points for the next, so three branches
            // give four checks. The first branch is not covered, as the leap to it starts from the
            // squirrel's own place, which is not one of the steps.
            for (const Node* from : {Steps[i - 1].StartZonePosition, Steps[i - 1].EndZonePosition})
                CheckThrowZone(Steps[i].StartZonePosition->Position(), Steps[i].EndZonePosition->Position(),
                               from->Position());
        }
    }

private:
    // The flight gets what the take-off and landing leave: 1.6 - 0.3 - 0.2 = 1.1 seconds. The
    // camera climbs through all 1.6.
    static constexpr float JumpSeconds = 1.6f;
    static constexpr float TakeOffSeconds = 0.3f;
    static constexpr float LandingSeconds = 0.2f;

    void OnInitialize() override
    {
        for (BaseReactionComponent* reaction : Data.Squirrel->GetNode()->AllAttached<BaseReactionComponent>()) {
            if (reaction->Description == "NegativeJump") {
                _negativeReaction = reaction;
                break;
            }
        }
        InitializeSteps();
    }

    void OnStartScenario() override
    {
        ThrowItemRules::OnStartScenario();
        InitializeStep();
        // Must follow InitializeStep, which opens input at its end. In the other order the child
        // could throw while the task is still being spoken.
        BaseInput.IsLock = true;
        ShowFinger();
        PlayTaskSound(true, [this] {
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    }

    void InitializeStep() override
    {
        const SquirrelJumpingGameStep step = CurrentStep();
        // Uses the squirrel's position at this moment, so it must not run while a leap is still
        // under way.
        SetThrowZone(step.StartZonePosition->Position(), step.EndZonePosition->Position(),
                     Data.Squirrel->GetNode()->Position());
        BaseInput.IsLock = false;
    }

    void ToNextStep() override
    {
        // The finished step goes first, so that InitializeStep finds the next branch in front.
        // After the last one the game ends with the squirrel facing as it landed; otherwise it
        // turns round for each new branch.
        GameSteps.pop_front();
        if (GameSteps.empty())
            return GameOver();
        InitializeStep();
        Data.Squirrel->SetSkeletonScaleX(-Data.Squirrel->SkeletonScale().x);
    }

    void OnJump(const std::vector<Vec3>& jumpPath) override
    {
        PlayActionSound(ActionSound::RightAction);
        // Stays locked through the leap and is opened again by InitializeStep; after the last
        // branch nothing here opens it.
        BaseInput.IsLock = true;
        StartRoutine(Jump(jumpPath));
    }

    // The path is taken by value because the routine lives on across its waits, when the list that
    // OnJump was given may be gone.
    Routine Jump(std::vector<Vec3> path)
    {
        Node* squirrel = Data.Squirrel->GetNode();
        Node* camera = CommonData->Camera->GetNode();
        const Tween flight =
            Sequence(this)
                .Append(TweenPath(squirrel, path, JumpSeconds - TakeOffSeconds - LandingSeconds, PathShape::CatmullRom)
                            .SetEase(Ease::Linear)
                            .SetDelay(TakeOffSeconds))
                .Insert(0, TweenMoveY(camera, camera->Position().y + _cameraMoveOffset, JumpSeconds));
        co_await PerformAnimation(Data.Squirrel, AnimationSquirrel::Jump_Long);
        co_await flight;
        LoopAnimation(Data.Squirrel, AnimationSquirrel::Sit_with_nut);
        ToNextStep();
    }

    void OnJumpFailed() override
    {
        // A squirrel without its reaction only stays where it is.
        if (_negativeReaction)
            _negativeReaction->PlayReaction();
    }

    void FingerHelp() override { ShowFinger(); }

    void ResetHelpers() override
    {
        ThrowItemRules::ResetHelpers();
        CompleteTweens(Data.Squirrel->GetNode());
    }

    // Added to the camera's height at the start of each leap, so three leaps raise the view by 12
    // units.
    float _cameraMoveOffset = 4;
    BaseReactionComponent* _negativeReaction = nullptr;

    FIELDS(SteppedMiniGame, _cameraMoveOffset)
};

REGISTER_TYPE(SquirrelJumpingGame);

} // namespace content::squirrel
